// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"
#include "Display.h"
#include "Failure.h"
#include "Folder.h"
#include "ReadingFolder.h"
#include "Session.h"

#include <array>
#include <exception>
#include <memory>
#include <optional>

#include <cstdio>
#include <malloc.h>

namespace {

// One malloc arena for every thread. glibc reserves address space for an arena of each thread
// that allocates; under a small address-space limit (prlimit --as) those reservations leave no
// room for the toolkit's painting threads, which then cannot start while the main thread waits
// for them for ever. The reader allocates little off its main thread, so one arena costs nothing.
// Must run before the first thread starts.
void UseOneMallocArena() {
    mallopt(M_ARENA_MAX, 1);
}

} // namespace

// The reader takes no options of its own, and gives the toolkit none: --help and --version
// print their line, any other argument a usage line. It reads its data files from the folder it
// is started in when that holds them, else from the installed reading. It ends with status 0 on
// Quit and 1 after any failure, which it shows first; never by a signal.
int main(int argc, char* argv[]) {
    UseOneMallocArena();
    const quarvel::CommandLineAnswer asked = quarvel::ReadCommandLine(argc, argv);
    if (!asked.read) {
        std::fputs(asked.line.c_str(), asked.onError ? stderr : stdout);
        return asked.status;
    }
    if (!quarvel::DisplayReachable()) {
        std::fputs(quarvel::NoDisplayLine, stderr);
        return quarvel::FailedStatus;
    }
    quarvel::RuntimeFolder runtime;
    try {
        // The toolkit is given the program's name alone, so that it takes no option of its own.
        int toolkitArgc = 1;
        std::array<char*, 2> toolkitArgv = {argv[0], nullptr};
        std::optional<quarvel::GuardedApplication> app;
        {
            quarvel::PlatformStartGuard guard;
            app.emplace(toolkitArgc, toolkitArgv.data());
        }
        app->setEndAtOnceAfterFailure(true);
        QApplication::setApplicationName(QStringLiteral("Quarvel"));
        const std::unique_ptr<quarvel::Folder> folder =
            quarvel::ChooseReadingFolder(quarvel::InstalledReading());
        return quarvel::RunReader(*folder);
    } catch (...) {
        quarvel::PrintFailure(std::current_exception());
        return quarvel::FailedStatus;
    }
}
