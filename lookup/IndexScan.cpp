// SPDX-License-Identifier: GPL-3.0-or-later
#include "IndexScan.h"

#include "DataFileError.h"
#include "LexiconLookup.h"
#include "LineReader.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace quarvel {

namespace {

// Finds "/" + word + "/" in form lists. The list is searched for the word's letter that is the
// rarest in form lists, by the library's memchr, which runs to each place of it at the speed of
// the machine; at each place the rest of the needle is compared. Form lists are mostly letters
// and slashes, and a slash every few bytes would stop the search at every form.
class FormSearch {
public:
    explicit FormSearch(std::string_view needle) : needle_(needle) {
        // The letters from the most to the least common in the form lists of an index, the
        // enclitics' -que, -ne and -ve joined to every form among them.
        constexpr std::string_view ByFrequency = "eiruasntvmocdqplbgfxhyzkjw";
        std::size_t rarest = 0;
        for (std::size_t i = 1; i + 1 < needle.size(); ++i) {
            const std::size_t rank = std::min(ByFrequency.find(needle[i]), ByFrequency.size());
            if (rank >= rarest) {
                rarest = rank;
                split_ = i;
            }
        }
    }

    // Whether forms holds the needle. The bytes after each place found are compared one by one
    // in place: most places differ at the next byte, where a call of the library's comparison
    // would cost more than the comparison itself.
    bool In(std::string_view forms) const {
        if (forms.size() < needle_.size())
            return false;
        const char* const start = forms.data();
        const char* const last = start + forms.size() - (needle_.size() - split_);
        const char first = needle_[split_];
        for (const char* at = start + split_; at <= last; ++at) {
            at = static_cast<const char*>(std::memchr(at, first, static_cast<std::size_t>(last - at) + 1));
            if (at == nullptr)
                return false;
            if (Matches(at - split_))
                return true;
        }
        return false;
    }

private:
    // Whether the needle stands at text, whose byte at split_ is the needle's.
    bool Matches(const char* text) const {
        for (std::size_t i = split_ + 1; i < needle_.size(); ++i)
            if (text[i] != needle_[i])
                return false;
        for (std::size_t i = 0; i < split_; ++i)
            if (text[i] != needle_[i])
                return false;
        return true;
    }

    std::string_view needle_;
    std::size_t split_ = 0;
};

// A line of a part kept for the key of the line after it: its text when short, as keys are,
// else where it begins, to be read again in the rare case that it is wanted.
struct KeptLine {
    std::string text;
    std::size_t offset = 0;
    bool whole = true;

    void Keep(std::string_view line, std::size_t at) {
        whole = line.size() <= 256;
        offset = at;
        if (whole)
            text.assign(line);
    }
};

// What a part found: every line that holds the needle (as if it were a form list; which lines
// are depends on the lines before the part), with the line before it.
struct PartResult {
    struct Hit {
        std::size_t line; // from 0 within the part
        KeptLine before;  // for line 0, the last line of the part before
    };
    std::vector<Hit> hits;
    std::size_t lines = 0;
    KeptLine last;
    std::size_t end = 0;      // the offset after its last line
    bool textEnded = false;   // a byte 26 or the file's end came within it
    std::exception_ptr fault; // after the lines counted
};

// Reads the lines that begin in [from, to) of the index open in reader.
void ScanPart(LineReader& reader, const FormSearch& search, std::size_t from, std::size_t to,
              PartResult& result) {
    try {
        if (from > 0) {
            // The line end at or after the byte before from ends the line of the part before.
            if (!reader.SeekTo(from - 1))
                throw DataFileError(LexiconLookup::IndexFile, "the file cannot be read in parts");
            reader.SkipLine();
        }
        KeptLine before;
        while (reader.Offset() < to && !reader.AtEnd()) {
            const std::size_t at = reader.Offset();
            const std::string_view line = reader.NextLine();
            if (search.In(line))
                result.hits.push_back({result.lines, before});
            before.Keep(line, at);
            ++result.lines;
        }
        result.last = before;
        result.end = reader.Offset();
        result.textEnded = reader.AtEnd();
    } catch (...) {
        result.fault = std::current_exception();
    }
}

std::string KeyText(Folder& folder, const KeptLine& line) {
    if (line.whole)
        return line.text;
    LineReader again(folder, LexiconLookup::IndexFile, IndexLine);
    if (!again.SeekTo(line.offset))
        throw DataFileError(LexiconLookup::IndexFile, "the file cannot be read again");
    return std::string(again.NextLine());
}

// Puts the parts together in order, as one reading from the start would have found them.
void Merge(Folder& folder, std::vector<PartResult>& parts, KeyMatches& matches, IndexShape& shape) {
    std::size_t lines = 0;
    KeptLine lastOfBefore;
    for (PartResult& part : parts) {
        for (const PartResult::Hit& hit : part.hits)
            if ((lines + hit.line) % 2 == 1)
                matches.Add(KeyText(folder, hit.line == 0 ? lastOfBefore : hit.before),
                            (lines + hit.line) / 2);
        lines += part.lines;
        shape.bytes = part.end;
        if (part.fault)
            std::rethrow_exception(part.fault);
        if (part.lines > 0)
            lastOfBefore = part.last;
        if (part.textEnded)
            break;
    }
    shape.pairs = lines / 2;
    if (lines % 2 == 1)
        throw DataFileError(LexiconLookup::IndexFile,
                            "the file ends after line " + std::to_string(lines) +
                                ", a headword key without its list of forms");
}

std::size_t PartCount(LineReader& first, const ScanParts& parts) {
    const std::optional<std::size_t> size = first.Size();
    const std::size_t most =
        parts.most > 0 ? parts.most : std::min<std::size_t>(8, std::thread::hardware_concurrency());
    if (!size || most < 2 || *size < 2 * parts.leastBytes)
        return 1;
    return std::min(most, *size / parts.leastBytes);
}

} // namespace

void ScanIndex(Folder& folder, std::string_view needle, KeyMatches& matches, IndexShape& shape,
               ScanParts scan) {
    std::vector<std::unique_ptr<LineReader>> readers;
    readers.push_back(std::make_unique<LineReader>(folder, LexiconLookup::IndexFile, IndexLine));
    std::size_t count = PartCount(*readers.front(), scan);
    const std::size_t size = readers.front()->Size().value_or(0);
    // Each part its own reader, all opened here; a file whose size changes meanwhile is read in one.
    for (std::size_t i = 1; i < count; ++i) {
        readers.push_back(std::make_unique<LineReader>(folder, LexiconLookup::IndexFile, IndexLine));
        if (readers.back()->Size() != size)
            count = 1;
    }
    readers.resize(count);
    const FormSearch search(needle);
    std::vector<PartResult> parts(count);
    const std::size_t end = count == 1 ? static_cast<std::size_t>(-1) : size;
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < count; ++i) {
        const std::size_t from = size / count * i;
        const std::size_t to = i + 1 == count ? end : size / count * (i + 1);
        try {
            threads.emplace_back(ScanPart, std::ref(*readers[i]), std::cref(search), from, to,
                                 std::ref(parts[i]));
        } catch (const std::system_error&) {
            // No thread to be had: the part is read here, after the others have been started.
            ScanPart(*readers[i], search, from, to, parts[i]);
        }
    }
    ScanPart(*readers[0], search, 0, count == 1 ? end : size / count, parts[0]);
    for (std::thread& t : threads)
        t.join();
    Merge(folder, parts, matches, shape);
}

} // namespace quarvel
