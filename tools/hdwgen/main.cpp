// SPDX-License-Identifier: GPL-3.0-or-later
// quarvel-hdwgen: writes the headword index and the form file from the headword source list.
//   quarvel-hdwgen [--no-enclitics] SOURCE INDEX [FORMS]
// FORMS defaults to quaforms.dat in the folder of INDEX.
// Exit status: 0 written, 1 errors in the source list (nothing written), 2 usage or file error
// (two of the paths the same file included). Whatever fails, the old index and form file are left
// as they were; a run killed on the way leaves them together, the index alone, or the new pair,
// and the next run removes what it left.

#include "DataFileError.h"
#include "DataFiles.h"
#include "IndexBuilder.h"
#include "OutputFiles.h"
#include "SourceParser.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <iostream>
#include <new>
#include <string>
#include <vector>

namespace {

// Prints the first ShownErrors errors, and how many more there are.
void ReportErrors(const std::vector<std::string>& errors) {
    const std::size_t shown = std::min(errors.size(), quarvel::hdwgen::ShownErrors);
    for (std::size_t i = 0; i < shown; ++i) {
        std::cerr << errors[i] << '\n';
    }
    if (errors.size() > shown) {
        const std::size_t more = errors.size() - shown;
        std::cerr << "... and " << more << (more == 1 ? " more error" : " more errors")
                  << " not shown\n";
    }
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    quarvel::hdwgen::IndexOptions options;
    if (!args.empty() && args.front() == "--no-enclitics") {
        options.enclitics = false;
        args.erase(args.begin());
    }
    if (args.size() != 2 && args.size() != 3) {
        std::cerr << "usage: quarvel-hdwgen [--no-enclitics] SOURCE INDEX [FORMS]\n";
        return 2;
    }
    const std::string& source = args[0];
    const std::string& index = args[1];
    const std::string forms =
        args.size() == 3 ? args[2]
                         : (std::filesystem::path(index).parent_path() / "quaforms.dat").string();
    try {
        // Nothing else is worth doing when the files cannot be put where they are asked for.
        quarvel::hdwgen::CheckDistinct(
            {{"the source list", source}, {"the index", index}, {"the form file", forms}});
        quarvel::hdwgen::CheckOutputPath(index);
        quarvel::hdwgen::CheckOutputPath(forms);
        quarvel::hdwgen::RemoveLeftovers(index);
        quarvel::hdwgen::RemoveLeftovers(forms);
        quarvel::WorkingFolder folder;
        const quarvel::hdwgen::IndexResult result = quarvel::hdwgen::BuildIndex(
            quarvel::hdwgen::ReadSource(folder, source), source, options);
        if (!result.errors.empty()) {
            ReportErrors(result.errors);
            return 1;
        }
        quarvel::hdwgen::WriteFiles(
            {{index, result.index}, {forms, quarvel::hdwgen::WithOffsets(result)}});
    } catch (const std::bad_alloc&) {
        std::cerr << "quarvel-hdwgen: the run ran out of memory; " << index << " and " << forms
                  << " are as they were\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "quarvel-hdwgen: " << e.what() << '\n';
        return 2;
    } catch (...) {
        std::cerr << "quarvel-hdwgen: an unknown error ended the run; " << index << " and " << forms
                  << " are as they were\n";
        return 2;
    }
    return 0;
}
