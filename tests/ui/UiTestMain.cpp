// SPDX-License-Identifier: GPL-3.0-or-later
#include "Failure.h"

#include <QApplication>

#include <gtest/gtest.h>

// Window tests need one application object per process. Listing the tests needs none, so the
// test discovery of the build runs without a display.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    // The reader's own application, so that the tests see what escapes an event as it does.
    quarvel::GuardedApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
