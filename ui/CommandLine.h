// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace quarvel {

// What the command line asks of the reader, which has no option but --help and --version: to
// open the reading (no argument), or to print one line and end with a status.
struct CommandLineAnswer {
    bool read = true;
    std::string line;     // with its line end; empty when reading
    bool onError = false; // the line goes to the standard error
    int status = 0;
};

// The status of a command line that the reader does not take (the usual one for a wrong use).
inline constexpr int WrongUseStatus = 2;

// The answer to the arguments after the program's name: none opens the reading, --help and
// --version print their line to the standard output with status 0, anything else a usage line to
// the standard error with status 2. The toolkit's own options are not options of the reader.
CommandLineAnswer ReadCommandLine(int argc, const char* const argv[]);

} // namespace quarvel
