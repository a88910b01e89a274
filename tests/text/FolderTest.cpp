// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFileError.h"
#include "MemoryFolder.h"

#include <gtest/gtest.h>

namespace quarvel {
namespace {

// Checks that MemoryFolder counts repeated opens under the file's name and throws a DataFileError
// for a name never put.
TEST(MemoryFolder, CountsOpensAndMissesNames) {
    MemoryFolder folder;
    folder.Put("a", "text");
    folder.Open("a");
    folder.Open("a");
    EXPECT_EQ(folder.OpenCount("a"), 2);
    EXPECT_THROW(folder.Open("b"), DataFileError);
}

} // namespace
} // namespace quarvel
