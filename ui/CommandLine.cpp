// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <string_view>

namespace quarvel {

namespace {

constexpr std::string_view HelpLine =
    "Usage: quarvel [--help | --version]: opens the reader of the Latin text in a window; "
    "it takes no other argument.\n";
// QUARVEL_VERSION must be a macro for a string literal, as the compiler joins the adjacent
// literals into one.
constexpr std::string_view VersionLine = "quarvel " QUARVEL_VERSION "\n";
constexpr std::string_view UsageLine =
    "quarvel: takes no argument but --help or --version; usage: quarvel [--help | --version]\n";

} // namespace

CommandLineAnswer ReadCommandLine(int argc, const char* const argv[]) {
    // The default answer has read set to true. Returning here also keeps argv[1] from being read
    // when there is no argument.
    if (argc <= 1)
        return {};
    const std::string_view first = argv[1];
    // The exact count matters: "--help --version" has argc 3 and gets the usage line with status
    // 2.
    if (argc == 2 && first == "--help")
        return {false, std::string(HelpLine), false, 0};
    if (argc == 2 && first == "--version")
        return {false, std::string(VersionLine), false, 0};
    return {false, std::string(UsageLine), true, WrongUseStatus};
}

} // namespace quarvel
