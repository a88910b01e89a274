#include "Failure.h"
#include "Folder.h"
#include "Session.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

// The reader takes no options of its own and reads its data files from the folder it is started
// in. It ends with status 0 on Quit and 1 after any failure, which it shows first; never by a
// signal.
int main(int argc, char* argv[]) {
    try {
        quarvel::GuardedApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Quarvel"));
        quarvel::WorkingFolder folder;
        const int status = quarvel::RunReader(folder);
        // A failure that passed through the toolkit's code may have left its objects half-way
        // through a change: end without taking the windows down.
        if (app.failed()) {
            std::fflush(nullptr);
            std::_Exit(status);
        }
        return status;
    } catch (...) {
        quarvel::PrintFailure(std::current_exception());
        return 1;
    }
}
