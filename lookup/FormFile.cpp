// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormFile.h"

#include "DataFileError.h"
#include "LineReader.h"

#include <algorithm>
#include <unordered_map>
#include <string_view>

namespace quarvel {

namespace {

const char* const BeforeFirstKey = " comes before the first headword line (\"@\" and its key)";
const char* const NotAnAnalysis = " is not a form followed by the words of its analysis";

} // namespace

DataFileError NotAnAnalysisLine(std::size_t line) {
    return DataFileError(FormFile, "line " + std::to_string(line) + NotAnAnalysis);
}

std::optional<FormAnalysis> ParseFormLine(std::string_view line) {
    const std::size_t blank = line.find(' ');
    if (blank == 0 || blank == std::string_view::npos)
        return std::nullopt;
    FormAnalysis analysis;
    analysis.form.assign(line.substr(0, blank));
    for (char c : analysis.form)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '~'))
            return std::nullopt;
    for (std::size_t from = blank + 1;;) {
        const std::size_t to = std::min(line.find(' ', from), line.size());
        if (to == from)
            return std::nullopt;
        analysis.words.emplace_back(line.substr(from, to - from));
        if (to == line.size())
            return analysis;
        from = to + 1;
    }
}

namespace {

// The blocks of keys, read on from file's start, each handed to each as soon as it has been read.
void ReadBlocks(LineReader& file, const std::vector<std::string>& keys,
                const std::function<void(std::size_t, const FormBlock&)>& each) {
    // The keys not yet met, each with the places in keys that its block fills.
    std::unordered_map<std::string_view, std::vector<std::size_t>> waiting;
    for (std::size_t i = 0; i < keys.size(); ++i)
        waiting[keys[i]].push_back(i);
    // The block being read and the places it fills; none before the first key line. A block that
    // no key wants is passed over unread, up to the next key line.
    std::vector<std::size_t> filling;
    FormBlock block;
    FormBlockSize size;
    auto hand = [&] {
        for (std::size_t i : filling)
            each(i, block);
        filling.clear();
        block.clear();
    };
    if (file.NextBeginsWith('%'))
        file.SkipTo('@');
    while (!file.AtEnd()) {
        const std::string_view line = file.NextLine();
        if (!line.empty() && line[0] == '@') {
            hand();
            const auto met = waiting.find(line.substr(1));
            if (met == waiting.end()) {
                // Every key met, or a block that no key wants.
                if (waiting.empty() || !file.SkipTo('@'))
                    break;
                continue;
            }
            filling = std::move(met->second);
            waiting.erase(met);
            size = FormBlockSize{};
            continue;
        }
        std::optional<FormAnalysis> analysis =
            filling.empty() ? std::nullopt : ParseFormLine(line);
        if (!analysis && !filling.empty())
            throw NotAnAnalysisLine(file.LineNumber());
        if (!analysis)
            throw DataFileError(FormFile, "line " + std::to_string(file.LineNumber()) +
                                              BeforeFirstKey);
        if (!size.Add(line.size()))
            throw DataFileError(FormFile, size.Fault(file.LineNumber()));
        block.push_back(std::move(*analysis));
    }
    hand();
}

} // namespace

std::optional<LineReader> OpenFormFile(Folder& folder) {
    std::optional<LineReader> file;
    try {
        file.emplace(folder, FormFile, ShownLine);
    } catch (const MissingFileError&) {
    }
    return file;
}

std::vector<FormBlock> ReadFormBlocks(Folder& folder, const std::vector<std::string>& keys) {
    if (keys.empty())
        return {};
    std::optional<LineReader> file = OpenFormFile(folder);
    if (!file)
        return std::vector<FormBlock>(keys.size());
    return ReadFormBlocksFrom(*file, keys);
}

std::vector<FormBlock> ReadFormBlocksFrom(LineReader& reader, const std::vector<std::string>& keys) {
    std::vector<FormBlock> blocks(keys.size());
    ReadBlocks(reader, keys,
               [&blocks](std::size_t place, const FormBlock& block) { blocks[place] = block; });
    return blocks;
}

void ReadFormBlocks(Folder& folder, const std::vector<std::string>& keys,
                    const std::function<void(std::size_t, const FormBlock&)>& each) {
    if (keys.empty())
        return;
    std::optional<LineReader> file = OpenFormFile(folder);
    if (file)
        ReadBlocks(*file, keys, each);
}

} // namespace quarvel
