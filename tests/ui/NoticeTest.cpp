// SPDX-License-Identifier: GPL-3.0-or-later
#include "Notice.h"

#include <gtest/gtest.h>

namespace quarvel {
namespace {

// This test is built with the notice lines of tests/ui/CMakeLists.txt, which hold what a C string
// literal could not take as it is: quotes, backslashes, a semicolon, a CMake variable reference,
// and letters beyond ASCII in UTF-8 (or, with NOTICE_IN_CP1252, as code page 1252 bytes).
TEST(Notice, EveryCharacterOfTheSettingsComesThroughAsCodePage1252) {
    EXPECT_EQ(NoticeText(), "\xA9"
                            "Say \"salve\"\r\n"
                            "C:\\Quarvel\\\r\n"
                            "C\xE6sar \xE9 \x80 \xA9\r\n"
                            "a;b [c] ${NOTICE} @QUARVEL_NOTICE_BYTES@\r\n");
}

} // namespace
} // namespace quarvel
