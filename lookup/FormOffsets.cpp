// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormOffsets.h"

#include "DataFileError.h"
#include "LineReader.h"

#include <algorithm>
#include <charconv>
#include <numeric>

namespace quarvel {

namespace {

std::optional<std::size_t> Number(std::string_view text) {
    std::size_t n = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || fault != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return n;
}

std::string Head(IndexShape index, std::size_t fileBytes) {
    return std::string(OffsetTableHead) + std::to_string(index.pairs) + " " +
           std::to_string(index.bytes) + " " + std::to_string(fileBytes) + "\r\n";
}

std::string Entry(std::size_t offset) {
    std::string digits = std::to_string(offset);
    return std::string(OffsetDigits - digits.size(), '0') + digits + "\r\n";
}

// The offsets in blocks of its key lines.
std::vector<std::size_t> KeyLines(std::string_view blocks) {
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < blocks.size();) {
        if (blocks[at] == '@')
            starts.push_back(at);
        const std::size_t end = blocks.find('\n', at);
        if (end == std::string_view::npos)
            break;
        at = end + 1;
    }
    return starts;
}

// Reads the blocks of keys through the table of file, whose head line has been read; nothing
// when the table proves stale.
std::optional<std::vector<FormBlock>> ReadByTable(LineReader& file, const OffsetTableHeadLine& head,
                                                  const std::vector<std::string>& keys,
                                                  const std::vector<std::size_t>& pairs) {
    const std::size_t entries = file.Offset();
    const std::size_t firstBlock = entries + head.pairs * OffsetEntryBytes;
    // The blocks in the order of the file, so that the reads go forward.
    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](auto a, auto b) { return pairs[a] < pairs[b]; });
    std::vector<FormBlock> blocks(keys.size());
    for (std::size_t i : order) {
        if (pairs[i] >= head.pairs || !file.SeekTo(entries + pairs[i] * OffsetEntryBytes) ||
            file.AtEnd())
            return std::nullopt;
        const std::optional<std::size_t> at = ParseOffsetEntry(file.NextLine());
        if (!at || *at < firstBlock || *at >= head.fileBytes || !file.SeekTo(*at) ||
            file.AtEnd() || file.NextLine() != "@" + keys[i])
            return std::nullopt;
        FormBlockSize size;
        while (!file.AtEnd() && !file.NextBeginsWith('@')) {
            const std::string_view line = file.NextLine();
            const std::optional<FormAnalysis> analysis = ParseFormLine(line);
            if (!analysis)
                throw NotAnAnalysisLine(file.LineNumber());
            if (!size.Add(line.size()))
                throw DataFileError(FormFile, size.Fault(file.LineNumber()));
            blocks[i].push_back(*analysis);
        }
    }
    return blocks;
}

} // namespace

std::optional<OffsetTableHeadLine> ParseOffsetTableHead(std::string_view line) {
    if (!line.starts_with(OffsetTableHead))
        return std::nullopt;
    line.remove_prefix(OffsetTableHead.size());
    std::optional<std::size_t> numbers[3];
    for (auto& n : numbers) {
        const std::size_t blank = std::min(line.find(' '), line.size());
        n = Number(line.substr(0, blank));
        if (!n)
            return std::nullopt;
        line.remove_prefix(std::min(blank + 1, line.size()));
    }
    if (!line.empty())
        return std::nullopt;
    return OffsetTableHeadLine{*numbers[0], *numbers[1], *numbers[2]};
}

std::optional<std::size_t> ParseOffsetEntry(std::string_view line) {
    if (line.size() != OffsetDigits)
        return std::nullopt;
    return Number(line);
}

std::string OffsetTable(const std::vector<std::size_t>& blockStarts, std::size_t blocksBytes,
                        IndexShape index) {
    // The head line holds the file's size, which holds the head line's: a few rounds settle it.
    const std::size_t entries = blockStarts.size() * OffsetEntryBytes;
    std::size_t head = Head(index, 0).size();
    while (Head(index, head + entries + blocksBytes).size() != head)
        head = Head(index, head + entries + blocksBytes).size();
    std::string table = Head(index, head + entries + blocksBytes);
    table.reserve(head + entries);
    for (std::size_t start : blockStarts)
        table += Entry(head + entries + start);
    return table;
}

std::string WithOffsetTable(std::string_view blocks, IndexShape index) {
    const std::vector<std::size_t> starts = KeyLines(blocks);
    if (starts.size() != index.pairs)
        return std::string(blocks);
    std::string file = OffsetTable(starts, blocks.size(), index);
    file += blocks;
    return file;
}

std::vector<FormBlock> ReadFormBlocks(Folder& folder, const std::vector<std::string>& keys,
                                      const std::vector<std::size_t>& pairs, IndexShape index) {
    if (keys.empty())
        return {};
    std::optional<LineReader> file = OpenFormFile(folder);
    if (!file)
        return std::vector<FormBlock>(keys.size());
    // The head line in a small read: a file with a table needs no more of its start. A fault on
    // the way is left to the reading through, which names it where it stands.
    try {
        if (file->SeekTo(0) && file->NextBeginsWith(OffsetTableMark)) {
            const std::optional<OffsetTableHeadLine> head = ParseOffsetTableHead(file->NextLine());
            if (head && head->pairs == index.pairs && head->indexBytes == index.bytes &&
                head->fileBytes == file->Size())
                if (auto blocks = ReadByTable(*file, *head, keys, pairs))
                    return *std::move(blocks);
        }
    } catch (const DataFileError&) {
    }
    if (file->Offset() == 0 || file->SeekTo(0))
        return ReadFormBlocksFrom(*file, keys);
    return ReadFormBlocks(folder, keys);
}

} // namespace quarvel
