// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QString>

#include <exception>
#include <functional>

namespace quarvel {

// The status the program ends with after any failure.
inline constexpr int FailedStatus = 1;

// The message the user is shown for what escaped an action: a data file's own message (which
// names the file), a plain word about memory for std::bad_alloc, the error's own words for any
// other std::exception, and a general sentence for anything else.
QString FailureMessage(const std::exception_ptr& failure);

// The application of the reader. Every event, and so every action of a window, runs inside its
// notify; whatever escapes one is handed to the failure handler instead of ending the program by
// a signal.
class GuardedApplication : public QApplication {
    Q_OBJECT

public:
    using FailureHandler = std::function<void(const std::exception_ptr&)>;

    GuardedApplication(int& argc, char** argv);

    // The handler of what escapes an event; without one, the message goes to the standard error
    // and the event loop ends with status 1.
    void setFailureHandler(FailureHandler handler) { handler_ = std::move(handler); }
    // Once the handler has run, the program ends at once with status 1, without taking its
    // windows down: what escaped may have passed through the toolkit's own code, which is built
    // without exceptions in mind and may have been left half-way through a change.
    void setEndAtOnceAfterFailure(bool atOnce) { endAtOnce_ = atOnce; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    FailureHandler handler_;
    bool endAtOnce_ = false;
};

// Prints the message of what escaped on the standard error; for failures that cannot be shown in
// a window.
void PrintFailure(const std::exception_ptr& failure);

} // namespace quarvel
