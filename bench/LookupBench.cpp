// SPDX-License-Identifier: GPL-3.0-or-later
// Figure 1: a lookup beside its floor, a plain read in the reader's block size of exactly the
// bytes that the lookup must read: the whole index, the lexicon up to the end of the last entry
// it shows, and of the form file the head line of its offset table, the table's line of each
// headword on show and that headword's block (the file up to the last block shown, when it has
// no table). On the dictionaries the lookup is held to one and a half times that read: the
// search of the index, the split into lines and the analyses may add half of what the bytes
// cost to come from the page cache.
#include "Benches.h"
#include "DataFiles.h"
#include "Floors.h"
#include "FormOffsets.h"
#include "LexiconLookup.h"
#include "LookupBenchData.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace quarvel::bench {

namespace {

constexpr double Target = 1.5;

class Box : public DefinitionBox {
public:
    void Show(const DefinitionPage& shown) override { page = shown; }
    DefinitionPage page;
};

// The lookup of the case's word in folder, as a figure without its floor.
Figure LookupFigure(const std::string& label, const std::string& folder, const LookupCase& c,
                    bool analysed) {
    struct State {
        WorkingFolder here;
        Box box;
        SharedFlags flags;
        LexiconLookup lookup{here, box, flags};
    };
    auto state = std::make_shared<State>();
    Figure figure;
    figure.label = label;
    figure.prepare = [folder] { Enter(folder); };
    figure.run = [state, c] {
        state->lookup.Word = c.word;
        state->lookup.LookUpWord();
    };
    figure.check = [state, c, analysed] {
        const auto& entries = state->box.page.entries;
        const std::string& note = state->box.page.note;
        const std::size_t left = note.empty() || c.keys.empty() ? 0 : std::stoul(note);
        if (entries.size() + left != c.keys.size())
            return std::string("the lookup found a different number of entries");
        for (const Definition& d : entries)
            if (d.analyses.empty() == analysed)
                return std::string(analysed ? "an entry without" : "an entry with") + " analyses";
        return std::string();
    };
    return figure;
}

std::string Slurp(const std::string& path, std::size_t from, std::size_t size) {
    std::ifstream in(path, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(from));
    std::string bytes(size, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// The bytes of the lexicon up to the end of the first line that begins with the last of keys
// to be met.
std::size_t LexiconBytes(const std::string& path, const std::vector<std::string>& keys) {
    if (keys.empty())
        return 0;
    const std::string text = Slurp(path, 0, std::filesystem::file_size(path));
    std::size_t end = 0;
    for (const std::string& key : keys) {
        const std::size_t at = text.starts_with(key) ? 0 : text.find("\n" + key) + 1;
        end = std::max(end, std::min(text.find('\n', at), text.size() - 1) + 1);
    }
    return end;
}

// The end of the block that begins at offset of the form file.
std::size_t BlockEnd(const std::string& path, std::size_t offset) {
    for (std::size_t size = 64 * 1024;; size *= 2) {
        const std::string bytes = Slurp(path, offset, size);
        const std::size_t next = bytes.find("\n@");
        if (next != std::string::npos)
            return offset + next + 1;
        if (bytes.size() < size)
            return offset + bytes.size();
    }
}

// The stretches of the form file that a lookup of the case must read.
std::vector<ByteRange> FormBytes(const std::string& path, const LookupCase& c) {
    if (c.keys.empty())
        return {};
    const std::string start = Slurp(path, 0, 4096);
    const std::size_t head = start.find('\n') + 1;
    if (!ParseOffsetTableHead(start.substr(0, head - 2)))
        return {{0, BlockEnd(path, LexiconBytes(path, {"@" + c.keys.back()}) - 1)}};
    std::vector<ByteRange> ranges = {{0, head}};
    std::vector<std::size_t> pairs = c.pairs;
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    for (std::size_t pair : pairs) {
        const std::size_t entry = head + pair * OffsetEntryBytes;
        const std::size_t block = *ParseOffsetEntry(Slurp(path, entry, OffsetDigits));
        ranges.push_back({entry, entry + OffsetEntryBytes});
        ranges.push_back({block, BlockEnd(path, block)});
    }
    return ranges;
}

// The floor: a plain read of the bytes that the lookup must read.
void AddFloor(Figure& figure, const std::string& folder, const LookupCase& c) {
    const std::string index = folder + "/quahdwds.dat";
    const std::string lexicon = folder + "/qualex.txt";
    const std::string formFile = folder + "/quaforms.dat";
    const std::size_t lexiconBytes = LexiconBytes(lexicon, c.keys);
    const std::vector<ByteRange> forms =
        std::filesystem::exists(formFile) ? FormBytes(formFile, c) : std::vector<ByteRange>{};
    figure.floors.push_back([=] {
        ReadFile(index);
        if (lexiconBytes > 0)
            ReadFile(lexicon, lexiconBytes);
        if (!forms.empty())
            ReadRanges(formFile, forms);
    });
}

void Add(const std::string& label, const std::string& folder, const LookupCase& c, bool forms,
         int passes, double target, std::vector<Figure>& figures) {
    Figure figure = LookupFigure(label, folder, c, forms);
    AddFloor(figure, folder, c);
    figure.target = target;
    figure.passes = passes;
    figures.push_back(figure);
}

std::string Thousands(std::size_t n) {
    std::string s = std::to_string(n);
    for (int at = static_cast<int>(s.size()) - 3; at > 0; at -= 3)
        s.insert(static_cast<std::size_t>(at), ",");
    return s;
}

} // namespace

void AddLookup(const std::string& folder, std::vector<Figure>& figures) {
    for (int headwords : {5000, 50000, 500000}) {
        const std::string data = folder + "/dictionary-" + std::to_string(headwords);
        const int passes = headwords > 100000 ? 1 : 5;
        const double target = headwords >= 50000 ? Target : 0;
        for (const LookupCase& c : WriteDictionary(data, headwords))
            Add("1. lookup, " + Thousands(static_cast<std::size_t>(headwords)) + " headwords, " +
                    c.word + ", " + c.name,
                data, c, !c.keys.empty(), passes, target, figures);
    }

    // Many matches: the time grows with the matches, not with matches times the lexicon.
    for (int matches : {1000, 10000}) {
        const std::string data = folder + "/lookup-matches-" + std::to_string(matches);
        const LookupCase c = WriteManyMatches(data, matches, matches, 20000);
        Add("1. lookup, " + c.name, data, c, false, 1, 0, figures);
    }
    {
        const std::string data = folder + "/lookup-fifty";
        const LookupCase c = WriteManyMatches(data, 50, 50000, 80);
        Add("1. lookup, " + c.name, data, c, false, 5, 0, figures);
    }

    // The shipped reading, with its form file.
    const std::string shipped = QUARVEL_SHIPPED_DATA;
    for (const char* word : {"annos", "quam", "natura", "populusque"}) {
        const LookupCase c = CaseFromIndex(shipped, "", word);
        Figure figure = LookupFigure(std::string("1. lookup, shipped reading, ") + word, shipped, c, true);
        AddFloor(figure, shipped, c);
        figure.check = {}; // not every form of the shipped index need have an analysis
        figures.push_back(figure);
    }
}

} // namespace quarvel::bench
