// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarvel::datacheck {
namespace {

// Feeds argument lists to the command line reader and compares the action, the error text and, for
// a check, the folder it settles on.
struct CommandRow {
    const char* name;
    std::vector<std::string> args;
    Command::Action action;
    std::string folder;
    std::string error;
};

TEST(CommandLine, ReadsTheFolderOrAUsageError) {
    using A = Command::Action;
    // Without a folder the current one is taken. Help wins even after a folder, and "--" ends the
    // options, so that "-x" after it is a folder and not an unknown option.
    const std::vector<CommandRow> rows = {
        {"no argument", {}, A::Check, ".", ""},
        {"a folder", {"data"}, A::Check, "data", ""},
        {"short help", {"-h"}, A::Help, ".", ""},
        {"long help after a folder", {"data", "--help"}, A::Help, ".", ""},
        {"two folders", {"a", "b"}, A::UsageError, ".", "one folder at most, not 2"},
        {"unknown option", {"-x"}, A::UsageError, ".", "unknown option -x"},
        {"folder named like an option", {"--", "-x"}, A::Check, "-x", ""},
        {"empty folder name", {""}, A::UsageError, ".", "the folder name is empty"},
    };
    for (const CommandRow& row : rows) {
        SCOPED_TRACE(row.name);
        Command command = ParseCommandLine(row.args);
        EXPECT_EQ(command.action, row.action);
        // Compared in every row, so a check or a help request must leave the error empty.
        EXPECT_EQ(command.error, row.error);
        // The folder counts only when there is something to check; the "." in the other rows is
        // never compared.
        if (row.action == A::Check) {
            EXPECT_EQ(command.folder, row.folder);
        }
    }
}

} // namespace
} // namespace quarvel::datacheck
