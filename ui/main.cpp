#include "Failure.h"
#include "Folder.h"
#include "Session.h"

#include <exception>

// The reader takes no options of its own and reads its data files from the folder it is started
// in. It ends with status 0 on Quit and 1 after any failure, which it shows first; never by a
// signal.
int main(int argc, char* argv[]) {
    try {
        quarvel::GuardedApplication app(argc, argv);
        app.setEndAtOnceAfterFailure(true);
        QApplication::setApplicationName(QStringLiteral("Quarvel"));
        quarvel::WorkingFolder folder;
        return quarvel::RunReader(folder);
    } catch (...) {
        quarvel::PrintFailure(std::current_exception());
        return 1;
    }
}
