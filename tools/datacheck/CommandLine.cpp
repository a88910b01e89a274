// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

namespace quarvel::datacheck {

// The exit statuses 0 and 1 told here are those ExitStatus in DataCheck.cpp returns, so the two
// change together.
std::string Usage(const std::string& program) {
    return "usage: " + program +
           " [FOLDER]\n"
           "Checks the data files quarvel.txt, quahdwds.dat, qualex.txt and preface.doc in FOLDER\n"
           "(the current folder when none is given) and reports every fault as FILE:LINE: "
           "message.\n"
           "Exit status: 0 when there is no fault, 1 when there is one, 2 for a usage error.\n";
}

Command ParseCommandLine(const std::vector<std::string>& args) {
    Command command;
    std::vector<std::string> folders;
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        // The first option met decides: "data --help" gives Help, but "-x --help" stops at "-x"
        // with a usage error.
        if (!optionsEnded && (arg == "-h" || arg == "--help")) {
            command.action = Command::Action::Help;
            return command;
        }
        if (!optionsEnded && arg == "--") {
            // From here on each argument is a folder name, so a folder called "-data" can be given
            // after "--".
            optionsEnded = true;
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            command.action = Command::Action::UsageError;
            command.error = "unknown option " + arg;
            return command;
        } else {
            folders.push_back(arg);
        }
    }
    // Counted after the loop, so a request for help or an unknown option wins over too many
    // folders.
    if (folders.size() > 1) {
        command.action = Command::Action::UsageError;
        command.error = "one folder at most, not " + std::to_string(folders.size());
    } else if (folders.size() == 1) {
        // An empty argument is refused rather than taken as no argument, which leaves the default
        // ".".
        if (folders[0].empty()) {
            command.action = Command::Action::UsageError;
            command.error = "the folder name is empty";
        } else {
            command.folder = folders[0];
        }
    }
    return command;
}

} // namespace quarvel::datacheck
