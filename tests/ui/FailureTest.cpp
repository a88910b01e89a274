// SPDX-License-Identifier: GPL-3.0-or-later
#include "Failure.h"
#include "DataFileError.h"
#include "ReaderTest.h"

#include <QApplication>
#include <QTimer>

#include <new>
#include <stdexcept>

namespace quarvel::test {
namespace {

const char* const OutOfMemory = "There is not enough memory for this: the reader has to end.";

// What the function throws.
std::exception_ptr Raised(void (*raise)()) {
    try {
        raise();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

struct MessageRow {
    const char* name;
    void (*raise)();
    const char* message;
};

class FailureMessages : public ::testing::TestWithParam<MessageRow> {};

TEST_P(FailureMessages, SayWhatWentWrong) {
    EXPECT_EQ(FailureMessage(Raised(GetParam().raise)).toStdString(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FailureMessages,
    ::testing::Values(
        MessageRow{"DataFile", [] { throw DataFileError("quarvel.txt", "the file is missing"); },
                   "quarvel.txt: the file is missing"},
        MessageRow{"OutOfMemory", [] { throw std::bad_alloc(); }, OutOfMemory},
        MessageRow{"ArrayTooLong", [] { throw std::bad_array_new_length(); }, OutOfMemory},
        MessageRow{"StandardError", [] { throw std::length_error("basic_string::_M_create"); },
                   "The reader has to end after an unexpected error: basic_string::_M_create"},
        MessageRow{"AnythingElse", [] { throw 42; },
                   "The reader has to end after an unexpected error."}),
    [](const auto& info) { return std::string(info.param.name); });

constexpr int NoFailure = 99;

struct ActionRow {
    const char* name;
    void (*raise)();
};

// Whatever escapes an action is shown, every window disappears and the event loop ends with
// status 1, where a signal would end the program without a word.
class EscapingAction : public ReaderTest, public ::testing::WithParamInterface<ActionRow> {};

TEST_P(EscapingAction, IsShownAndEndsTheProgramWithStatusOne) {
    const std::exception_ptr raised = Raised(GetParam().raise);
    StartReader();
    ContinueReading();
    QString shown;
    ModalAnswer reply([&shown](QWidget* dialog) { shown = AnswerMessageBox(dialog); });
    QTimer::singleShot(0, &Main(), [this] {
        session->Attempt([] { GetParam().raise(); });
        if (!session->ExitStatus())
            QCoreApplication::exit(NoFailure);
    });
    EXPECT_EQ(QApplication::exec(), 1);
    EXPECT_TRUE(reply.Answered());
    EXPECT_EQ(shown, FailureMessage(raised));
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Rows, EscapingAction,
                         ::testing::Values(ActionRow{"OutOfMemory", [] { throw std::bad_alloc(); }},
                                           ActionRow{"StandardError",
                                                     [] { throw std::out_of_range("position"); }},
                                           ActionRow{"AnythingElse", [] { throw 7; }}),
                         [](const auto& info) { return std::string(info.param.name); });

class Thrower : public QObject {
protected:
    bool event(QEvent*) override { throw std::bad_alloc(); }
};

TEST(GuardedApplication, HandsWhatEscapesAnEventToItsHandler) {
    auto* application = qobject_cast<GuardedApplication*>(QCoreApplication::instance());
    ASSERT_NE(application, nullptr);
    std::exception_ptr caught;
    application->setFailureHandler([&caught](const std::exception_ptr& e) { caught = e; });
    Thrower thrower;
    QEvent event(QEvent::User);
    EXPECT_TRUE(QCoreApplication::sendEvent(&thrower, &event));
    application->setFailureHandler({});
    ASSERT_TRUE(caught);
    EXPECT_EQ(FailureMessage(caught).toStdString(), OutOfMemory);
}

TEST(GuardedApplication, SetToEndAtOnceItEndsWithStatusOneAfterItsMessage) {
    auto* application = qobject_cast<GuardedApplication*>(QCoreApplication::instance());
    ASSERT_NE(application, nullptr);
    EXPECT_EXIT(
        {
            application->setEndAtOnceAfterFailure(true);
            Thrower thrower;
            QEvent event(QEvent::User);
            QCoreApplication::sendEvent(&thrower, &event);
        },
        ::testing::ExitedWithCode(1), "quarvel: There is not enough memory for this");
}

using ToolkitHandler = ReaderTest;

// A slot that is not run through Attempt, here one that a timer calls once the title window is
// on show: what escapes it is caught where the application delivers the timer's event. (The
// toolkit's widget code, a button's click say, is built without exceptions in mind and leaks
// what it holds when one passes through it; the program ends without tearing down after such a
// failure, but a test that goes on afterwards would report the leaks.)
TEST_F(ToolkitHandler, WhatEscapesItEndsTheReaderWithItsMessageAndStatusOne) {
    QString shown;
    ModalAnswer reply([&shown](QWidget* dialog) { shown = AnswerMessageBox(dialog); });
    QTimer::singleShot(0, [] { throw std::bad_alloc(); });
    EXPECT_EQ(RunReader(folder), 1);
    EXPECT_TRUE(reply.Answered());
    EXPECT_EQ(shown.toStdString(), OutOfMemory);
}

} // namespace
} // namespace quarvel::test
