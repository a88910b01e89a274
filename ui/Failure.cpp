// SPDX-License-Identifier: GPL-3.0-or-later
#include "Failure.h"

#include "Cp1252.h"
#include "DataFileError.h"

#include <cstdio>
#include <cstdlib>
#include <new>

namespace quarvel {

QString FailureMessage(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const DataFileError& error) {
        return FromSystemMessage(error.what());
    } catch (const std::bad_alloc&) {
        return QStringLiteral("There is not enough memory for this: the reader has to end.");
    } catch (const std::exception& error) {
        return QStringLiteral("The reader has to end after an unexpected error: ") +
               FromSystemMessage(error.what());
    } catch (...) {
        return QStringLiteral("The reader has to end after an unexpected error.");
    }
}

void PrintFailure(const std::exception_ptr& failure) {
    try {
        std::fprintf(stderr, "quarvel: %s\n", FailureMessage(failure).toLocal8Bit().constData());
    } catch (...) {
        std::fputs("quarvel: the reader has to end after an unexpected error\n", stderr);
    }
    std::fflush(stderr);
}

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        bool handled = false;
        try {
            if (handler_) {
                handler_(failure);
                handled = true;
            }
        } catch (...) {
            // The handler failed in its turn: the message goes to the standard error below.
        }
        if (!handled) {
            PrintFailure(failure);
            QCoreApplication::exit(FailedStatus);
        }
        if (endAtOnce_) {
            std::fflush(nullptr);
            // No destructor runs; what was registered for a quick exit does (the runtime
            // folder the program made for itself goes).
            std::quick_exit(FailedStatus);
        }
        return true;
    }
}

} // namespace quarvel
