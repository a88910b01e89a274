// SPDX-License-Identifier: GPL-3.0-or-later
// quarvel-datacheck [FOLDER]: checks the data files of a folder as the reader would read them.
#include "CommandLine.h"
#include "DataCheck.h"
#include "DataFiles.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <new>
#include <system_error>

using namespace quarvel::datacheck;

namespace {

int Check(const std::string& program, const Command& command) {
    // The reader opens its files by bare name in the folder it runs in; so does the check.
    std::error_code ec;
    std::filesystem::current_path(command.folder, ec);
    if (ec) {
        std::cerr << program << ": cannot enter the folder " << command.folder << ": "
                  << ec.message() << "\n";
        return 2;
    }
    quarvel::WorkingFolder folder;
    CheckResult result = CheckDataFolder(folder);
    for (const Finding& finding : result.findings.All())
        std::cout << FormatFinding(finding) << "\n";
    std::cout << Summary(result, command.folder) << "\n";
    std::cout.flush();
    if (!std::cout) {
        std::cerr << program << ": the report cannot be written\n";
        return 2;
    }
    return ExitStatus(result);
}

} // namespace

int main(int argc, char** argv) {
    std::string program =
        argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "quarvel-datacheck";
    try {
        Command command =
            ParseCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
        if (command.action == Command::Action::Help) {
            std::cout << Usage(program);
            return 0;
        }
        if (command.action == Command::Action::UsageError) {
            std::cerr << program << ": " << command.error << "\n" << Usage(program);
            return 2;
        }
        return Check(program, command);
    } catch (const std::bad_alloc&) {
        std::cerr << program << ": the check was stopped: it ran out of memory\n";
        return 2;
    } catch (const std::exception& e) {
        // Whatever escapes the checks ends the run with its reason, never with a signal.
        std::cerr << program << ": the check was stopped: " << e.what() << "\n";
        return 2;
    } catch (...) {
        std::cerr << program << ": the check was stopped by an unknown error\n";
        return 2;
    }
}
