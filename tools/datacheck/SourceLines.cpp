// SPDX-License-Identifier: GPL-3.0-or-later
#include "SourceLines.h"

#include "DataFileError.h"
#include "FormFile.h"
#include "LexiconLookup.h"
#include "LineReader.h"
#include "SourceParser.h"

#include <optional>

namespace quarvel::datacheck {

namespace {

// The parsed list, or nothing when it is not there or cannot be used (a note says why).
std::optional<hdwgen::ParsedSource> ParsedList(Folder& folder, Findings& findings) {
    try {
        hdwgen::ParsedSource parsed =
            hdwgen::ParseSource(hdwgen::ReadSource(folder, SourceList), SourceList);
        if (parsed.errors.empty())
            return parsed;
        findings.Note(SourceList, 0,
                      "the list has faults (quarvel-hdwgen names them); the faults of " +
                          std::string(LexiconLookup::IndexFile) + " are told at its own lines");
    } catch (const MissingFileError&) {
    } catch (const DataFileError& error) {
        findings.Note(SourceList, 0, FaultOf(error));
    }
    return std::nullopt;
}

// The form file's lines by the block they stand in, when its blocks are the headwords' in order.
std::map<std::size_t, std::size_t> FormLines(Folder& folder, const hdwgen::ParsedSource& parsed) {
    std::map<std::size_t, std::size_t> lines;
    try {
        LineReader file(folder, FormFile, ShownLine);
        std::size_t block = 0;
        while (!file.AtEnd()) {
            const std::string_view line = file.NextLine();
            if (line.empty() || line[0] != '@')
                continue;
            if (block == parsed.lines.size() || line.substr(1) != parsed.lines[block].key)
                return {};
            // A block's lines, from its "@" line to the next block, come from its headword.
            lines[file.LineNumber()] = parsed.lines[block++].number;
        }
    } catch (const DataFileError&) {
        // The form file's own check tells what is wrong with it.
        return {};
    }
    return lines;
}

} // namespace

SourceLines SourceLinesOf(Folder& folder, const std::vector<IndexPair>& pairs, Findings& findings) {
    const std::optional<hdwgen::ParsedSource> parsed = ParsedList(folder, findings);
    if (!parsed)
        return {};
    bool same = parsed->lines.size() == pairs.size();
    for (std::size_t k = 0; same && k < pairs.size(); ++k)
        same = parsed->lines[k].key == pairs[k].key;
    if (!same) {
        findings.Warn(SourceList, 0,
                      "its headwords are not those of " + std::string(LexiconLookup::IndexFile) +
                          ", which is out of date; write it anew with quarvel-hdwgen");
        return {};
    }
    SourceLines lines;
    // A pair's two lines come from its headword; a line after the last pair from none.
    for (std::size_t k = 0; k < pairs.size(); ++k)
        lines.index[pairs[k].keyLine] = parsed->lines[k].number;
    if (!pairs.empty())
        lines.index[pairs.back().keyLine + 2] = 0;
    lines.forms = FormLines(folder, *parsed);
    return lines;
}

} // namespace quarvel::datacheck
