// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormFile.h"

#include "DataFileError.h"
#include "LineReader.h"

#include <optional>
#include <string_view>

namespace quarvel {

namespace {

bool IsFormByte(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '~'; }

// The analysis of line, or nothing when the line is not "FORM WORD..." with single blanks.
std::optional<FormAnalysis> ParseAnalysis(std::string_view line) {
    const std::size_t blank = line.find(' ');
    if (blank == 0 || blank == std::string_view::npos)
        return std::nullopt;
    FormAnalysis analysis;
    analysis.form.assign(line.substr(0, blank));
    for (char c : analysis.form)
        if (!IsFormByte(c))
            return std::nullopt;
    std::size_t from = blank + 1;
    for (;;) {
        const std::size_t to = std::min(line.find(' ', from), line.size());
        if (to == from)
            return std::nullopt;
        analysis.words.emplace_back(line.substr(from, to - from));
        if (to == line.size())
            return analysis;
        from = to + 1;
    }
}

} // namespace

std::vector<FormBlock> ReadFormBlocks(Folder& folder, const std::vector<std::string>& keys) {
    std::vector<FormBlock> blocks(keys.size());
    std::vector<bool> met(keys.size(), false);
    std::size_t left = keys.size();
    if (left == 0)
        return blocks;
    std::optional<LineReader> file;
    try {
        file.emplace(folder, FormFile, ShownLine);
    } catch (const MissingFileError&) {
        return blocks;
    }
    // The indices of keys that the block being read fills; empty while a block no key wants is
    // passed over.
    std::vector<std::size_t> filling;
    bool inBlock = false;
    while (left > 0 || !filling.empty()) {
        if (file->AtEnd())
            break;
        const std::string_view line = file->NextLine();
        if (!line.empty() && line[0] == '@') {
            inBlock = true;
            filling.clear();
            if (left == 0)
                break;
            const std::string_view key = line.substr(1);
            for (std::size_t i = 0; i < keys.size(); ++i)
                if (!met[i] && keys[i] == key) {
                    met[i] = true;
                    --left;
                    filling.push_back(i);
                }
            continue;
        }
        std::optional<FormAnalysis> analysis = ParseAnalysis(line);
        if (!inBlock || !analysis)
            throw DataFileError(FormFile,
                                "line " + std::to_string(file->LineNumber()) +
                                    (inBlock ? " is not a form followed by the words of its analysis"
                                             : " comes before the first headword line (\"@\" and its key)"));
        for (std::size_t i : filling)
            blocks[i].push_back(*analysis);
    }
    return blocks;
}

} // namespace quarvel
