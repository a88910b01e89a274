// SPDX-License-Identifier: GPL-3.0-or-later
#include "Preface.h"
#include "MemoryFolder.h"
#include "DataFileError.h"

#include <gtest/gtest.h>

namespace quarvel {
namespace {

// Pins how ReadPreface turns the preface.doc of an in-memory folder into text: CR LF, a lone LF
// and a lone CR each end a line as CR LF, and a missing or empty file throws DataFileError.
TEST(ReadPreface, ShowsEveryLineEachWithALineEnd) {
    const std::pair<std::string, std::string> rows[] = {
        {"one line", "one line\r\n"},
        {"one\r\ntwo\r\nthree\r\n", "one\r\ntwo\r\nthree\r\n"},
        {"one\r\ntwo\r\nthree", "one\r\ntwo\r\nthree\r\n"},
        {"a\r\n\r\n", "a\r\n\r\n"},
        {"a\nb\rc~a", "a\r\nb\r\nc~a\r\n"},
    };
    for (const auto& [file, text] : rows) {
        MemoryFolder folder;
        folder.Put("preface.doc", file);
        EXPECT_EQ(ReadPreface(folder), text) << file;
    }
}

TEST(ReadPreface, AnEmptyOrMissingFileIsAnError) {
    MemoryFolder folder;
    EXPECT_THROW(ReadPreface(folder), DataFileError);
    folder.Put("preface.doc", "");
    // EXPECT_THROW checks the type alone, so the message has to be caught here to be compared.
    try {
        ReadPreface(folder);
        FAIL() << "no error";
    } catch (const DataFileError& e) {
        EXPECT_STREQ(e.what(), "preface.doc: the file is empty; it should hold the preface text");
    }
}

} // namespace
} // namespace quarvel
