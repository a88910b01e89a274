// SPDX-License-Identifier: GPL-3.0-or-later
#include "SourceLines.h"

#include "DataFileError.h"
#include "LexiconLookup.h"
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

} // namespace

std::map<std::size_t, std::size_t> SourceLinesOfIndex(Folder& folder,
                                                      const std::vector<IndexPair>& pairs,
                                                      Findings& findings) {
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
    std::map<std::size_t, std::size_t> lines;
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        lines[pairs[k].keyLine] = parsed->lines[k].number;
        lines[pairs[k].keyLine + 1] = parsed->lines[k].number;
    }
    return lines;
}

} // namespace quarvel::datacheck
