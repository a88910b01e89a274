// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace quarvel::datacheck {

// What the command line asks for.
struct Command {
    enum class Action { Check, Help, UsageError };

    Action action = Action::Check;
    std::string folder = "."; // the folder to check
    std::string error;        // what is wrong with the command line, for a usage error
};

// The usage text of the program, ending in a line break.
std::string Usage(const std::string& program);

// Reads the arguments after the program name: none checks the current folder, one names the
// folder, "-h" or "--help" asks for the usage; more arguments or another option are usage errors.
Command ParseCommandLine(const std::vector<std::string>& args);

} // namespace quarvel::datacheck
