# SPDX-License-Identifier: GPL-3.0-or-later
# The accessible names and descriptions of the windows' controls, read through Qt's
# accessibility interface on the offscreen platform.
find_package(Qt6 REQUIRED COMPONENTS Widgets)

add_executable(quarvel_accessibility_tests ${CMAKE_CURRENT_LIST_DIR}/AccessibilityTest.cpp)
target_link_libraries(quarvel_accessibility_tests PRIVATE quarvel_ui GTest::gtest GTest::gtest_main)

set(accessibility_runtime "${CMAKE_CURRENT_BINARY_DIR}/accessibility-runtime")
file(MAKE_DIRECTORY "${accessibility_runtime}")
file(CHMOD "${accessibility_runtime}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
gtest_discover_tests(quarvel_accessibility_tests
    TEST_PREFIX "ui.accessibility."
    NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${accessibility_runtime}")
