// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormFile.h"

#include "DataFileError.h"
#include "LineReader.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <string_view>

namespace quarvel {

namespace {

const char* const BeforeFirstKey = " comes before the first headword line (\"@\" and its key)";
const char* const NotAnAnalysis = " is not a form followed by the words of its analysis";

bool IsFormByte(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '~'; }

// Whether line is "FORM WORD..." with single blanks, the form of letters and marks.
bool IsAnalysisLine(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && IsFormByte(line[i]))
        ++i;
    if (i == 0 || i == line.size() || line[i] != ' ')
        return false;
    bool blank = true; // the byte before is a blank
    for (++i; i < line.size(); ++i) {
        const bool isBlank = line[i] == ' ';
        if (isBlank && blank)
            return false;
        blank = isBlank;
    }
    return !blank;
}

// The analysis of a line that IsAnalysisLine accepts.
FormAnalysis ParseAnalysis(std::string_view line) {
    const std::size_t blank = line.find(' ');
    FormAnalysis analysis;
    analysis.form.assign(line.substr(0, blank));
    for (std::size_t from = blank + 1; from <= line.size();) {
        const std::size_t to = std::min(line.find(' ', from), line.size());
        analysis.words.emplace_back(line.substr(from, to - from));
        from = to + 1;
    }
    return analysis;
}

} // namespace

std::vector<FormBlock> ReadFormBlocks(Folder& folder, const std::vector<std::string>& keys) {
    std::vector<FormBlock> blocks(keys.size());
    // The keys not yet met, each with the places in keys that its block fills.
    std::unordered_map<std::string_view, std::vector<std::size_t>> waiting;
    for (std::size_t i = 0; i < keys.size(); ++i)
        waiting[keys[i]].push_back(i);
    if (waiting.empty())
        return blocks;
    std::optional<LineReader> file;
    try {
        file.emplace(folder, FormFile, ShownLine);
    } catch (const MissingFileError&) {
        return blocks;
    }
    // The places that the block being read fills; none before the first key line. A block that
    // no key wants is passed over unread, up to the next key line.
    std::vector<std::size_t> filling;
    while (!file->AtEnd()) {
        const std::string_view line = file->NextLine();
        if (!line.empty() && line[0] == '@') {
            const auto met = waiting.find(line.substr(1));
            if (met == waiting.end()) {
                // Every key met, or a block that no key wants.
                if (waiting.empty() || !file->SkipTo('@'))
                    break;
                continue;
            }
            filling = std::move(met->second);
            waiting.erase(met);
            continue;
        }
        if (filling.empty() || !IsAnalysisLine(line))
            throw DataFileError(FormFile, "line " + std::to_string(file->LineNumber()) +
                                              (filling.empty() ? BeforeFirstKey : NotAnAnalysis));
        const FormAnalysis analysis = ParseAnalysis(line);
        for (std::size_t i : filling)
            blocks[i].push_back(analysis);
    }
    return blocks;
}

} // namespace quarvel
