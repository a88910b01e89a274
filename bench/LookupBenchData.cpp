// SPDX-License-Identifier: GPL-3.0-or-later
#include "LookupBenchData.h"

#include "DataSets.h"
#include "DictionarySource.h"
#include "FormOffsets.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <iterator>
#include <thread>

#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string_view>

namespace quarvel::bench {

namespace {

// The generator takes a source list of at most 512 KiB: the list is given to it in parts of this
// many headwords, four at a time.
constexpr std::size_t PartHeadwords = 6000;
// Also the number of threads that Generate starts, even when there are fewer parts; a thread that
// finds none left ends at once.
constexpr std::size_t PartsAtOnce = 4;

// Runs the generator on each part's headwords.txt, writing its quahdwds.dat and quaforms.dat.
void Generate(const std::vector<std::string>& parts) {
    // Shared by the threads: the atomic increment hands each part to exactly one of them,
    // whichever is free first.
    std::atomic<std::size_t> next = 0;
    // One slot per part, sized before the threads start, so that they write to different elements
    // and need no lock. A failed command is noted here and thrown after the join, since an
    // exception that leaves a thread's function ends the program.
    std::vector<std::string> faults(parts.size());
    auto work = [&] {
        for (std::size_t i; (i = next++) < parts.size();) {
            const std::string& p = parts[i];
            const std::string command = std::string("'") + QUARVEL_HDWGEN + "' '" + p +
                                        "/headwords.txt' '" + p + "/quahdwds.dat' '" + p +
                                        "/quaforms.dat' 2>'" + p + "/errors'";
            if (std::system(command.c_str()) != 0)
                faults[i] = p + ": the generator failed: " + ReadAll(p + "/errors").substr(0, 2000);
        }
    };
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < PartsAtOnce; ++t)
        threads.emplace_back(work);
    // The join comes before the throw below: destroying a thread that is still joinable ends the
    // program. Of several faults, the first in part order is the one reported.
    for (std::thread& t : threads)
        t.join();
    for (const std::string& fault : faults)
        if (!fault.empty())
            throw std::runtime_error(fault);
}

// Joins the parts' indexes into folder's, and their form files' blocks into one form file with
// the offset table for the whole index, as the generator writes it.
void Join(const std::string& folder, const std::vector<std::string>& parts) {
    std::ofstream index(folder + "/quahdwds.dat", std::ios::binary | std::ios::trunc);
    IndexShape shape;
    // Where each block begins, counted from the first block of the joined file and in the order of
    // the parts, which is also the order of the joined index.
    std::vector<std::size_t> starts;
    std::vector<std::pair<std::string, std::size_t>> blocks; // each part's file, where its blocks begin
    std::size_t blockBytes = 0;
    for (const std::string& p : parts) {
        const std::string part = ReadAll(p + "/quahdwds.dat");
        index.write(part.data(), static_cast<std::streamsize>(part.size()));
        shape.bytes += part.size();
        // A pair is two lines, the key and its forms, so 12,000 line ends count as 6,000 pairs.
        shape.pairs += static_cast<std::size_t>(std::count(part.begin(), part.end(), '\n')) / 2;
        const std::string forms = ReadAll(p + "/quaforms.dat");
        // What precedes the first block is the part's own table and is left out. If a part has
        // blocks at 100 and 160 and is 200 bytes long, its starts are 0 and 60 and blockBytes
        // becomes 100; the next part's first block then starts at 100, wherever it lay in its own
        // file.
        const std::size_t first = forms.find("\n@") + 1;
        // The search's npos ends the blocks as 0.
        for (std::size_t at = first; at != 0; at = forms.find("\n@", at) + 1)
            starts.push_back(blockBytes + at - first);
        // The blocks are read again when they are written, as the table that goes before them
        // needs the totals of every part.
        blocks.emplace_back(p + "/quaforms.dat", first);
        blockBytes += forms.size() - first;
    }
    if (!index.flush())
        throw std::runtime_error(folder + "/quahdwds.dat: cannot be written");
    std::ofstream forms(folder + "/quaforms.dat", std::ios::binary | std::ios::trunc);
    const std::string table = OffsetTable(starts, blockBytes, shape);
    forms.write(table.data(), static_cast<std::streamsize>(table.size()));
    for (const auto& [path, first] : blocks) {
        const std::string part = ReadAll(path);
        forms.write(part.data() + first, static_cast<std::streamsize>(part.size() - first));
    }
    if (!forms.flush())
        throw std::runtime_error(folder + "/quaforms.dat: cannot be written");
}

// What the data set is made from: when it is the same, the files in the folder are kept.
std::string Stamp(std::size_t headwords) {
    namespace fs = std::filesystem;
    // Size and modification time stand for the content, so a file merely written anew also has the
    // data set made again.
    auto about = [](const std::string& path) {
        return std::to_string(fs::file_size(path)) + " " +
               std::to_string(fs::last_write_time(path).time_since_epoch().count());
    };
    // The shape of the list made from them: raise it when MakeDictionarySource changes.
    return "shape 2\nheadwords " + std::to_string(headwords) + "\nsource " +
           about(std::string(QUARVEL_SHIPPED_DATA) + "/headwords.txt") + "\nlexicon " +
           about(std::string(QUARVEL_SHIPPED_DATA) + "/qualex.txt") + "\ngenerator " +
           about(QUARVEL_HDWGEN) + "\n";
}

// The keys and pairs of each case, by a plain reading of the pairs.
void FindKeys(const std::string& folder, std::vector<LookupCase>& cases) {
    std::ifstream in(folder + "/quahdwds.dat", std::ios::binary);
    std::string key, forms;
    for (std::size_t pair = 0; std::getline(in, key) && std::getline(in, forms); ++pair) {
        if (!key.empty() && key.back() == '\r')
            key.pop_back();
        // The slashes on both sides make this a match of a whole form: annos is not found in
        // /annosque/. A pair that lists the word twice still counts once.
        for (LookupCase& c : cases)
            if (forms.find("/" + c.word + "/") != std::string::npos) {
                c.keys.push_back(key);
                c.pairs.push_back(pair);
            }
    }
}

void MakeDictionary(const std::string& folder, std::size_t headwords) {
    const DictionarySource source = MakeDictionarySource(QUARVEL_SHIPPED_DATA, headwords);
    std::vector<std::string> parts;
    // The last part takes what is left: 50,000 lines make eight parts of 6,000 and one of 2,000.
    for (std::size_t from = 0; from < source.lines.size(); from += PartHeadwords) {
        const std::string part = folder + "/parts/" + std::to_string(parts.size());
        std::filesystem::create_directories(part);
        std::string list;
        for (std::size_t i = from; i < std::min(from + PartHeadwords, source.lines.size()); ++i)
            list += source.lines[i] + "\r\n";
        Write(part + "/headwords.txt", list);
        parts.push_back(part);
    }
    Generate(parts);
    Join(folder, parts);
    std::filesystem::remove_all(folder + "/parts");
    std::string lexicon;
    for (const std::string& line : source.lexicon)
        lexicon += line + "\r\n";
    Write(folder + "/qualex.txt", lexicon);
}

} // namespace

std::vector<LookupCase> WriteDictionary(const std::string& folder, int headwords) {
    std::filesystem::create_directories(folder);
    const std::string stamp = Stamp(static_cast<std::size_t>(headwords));
    const std::string stampFile = folder + "/made-from";
    if (!std::filesystem::exists(stampFile) || ReadAll(stampFile) != stamp) {
        // The stamp goes first and is written last, so that a run broken off midway leaves none
        // and the next call makes the files again.
        std::filesystem::remove(stampFile);
        MakeDictionary(folder, static_cast<std::size_t>(headwords));
        Write(stampFile, stamp);
    }
    std::vector<LookupCase> cases = {
        {"text word, one match near the end", "annos", {}, {}},
        {"text word with q, several matches near the end", "quam", {}, {}},
        {"made-up word, one match near the start", CopyPrefix(0) + "annos", {}, {}},
        {"word with q, no match", "equitibus", {}, {}},
    };
    // Searched even when the folder was kept, since the stamp holds no keys.
    FindKeys(folder, cases);
    return cases;
}

LookupCase CaseFromIndex(const std::string& folder, const std::string& name, const std::string& word) {
    std::vector<LookupCase> cases = {{name, word, {}, {}}};
    FindKeys(folder, cases);
    return cases.front();
}

LookupCase WriteManyMatches(const std::string& folder, int matches, int fillerPairs,
                            std::size_t lineBytes) {
    std::filesystem::create_directories(folder);
    LookupCase c{std::to_string(matches) + " matches of " + std::to_string(fillerPairs) +
                     " pairs, " + std::to_string(lineBytes) + "-byte entries",
                 "quaeritur",
                 {},
                 {}};
    std::string index, lexicon;
    // Spreads the matches evenly: 50 among 50,000 pairs fall on 0, 1,000 and so on up to 49,000.
    // With fewer filler pairs than matches the step is 1 and every pair matches.
    const int every = std::max(1, fillerPairs / matches);
    for (int n = 0; n < std::max(matches, fillerPairs); ++n) {
        // The comma ends the number, so that the key of pair 1 is not the beginning of the key of
        // pair 10.
        const std::string key = "h~ead" + std::to_string(n) + ",";
        // The count matters when the division leaves a rest: 4 matches among 10 pairs give a step
        // of 2, and pair 8 would be a fifth.
        const bool match = n % every == 0 && static_cast<int>(c.keys.size()) < matches;
        index += key + "\r\n/quaero/quaeris/" + (match ? c.word + "/" : "") + "quaerit/\r\n";
        if (match) {
            c.keys.push_back(key);
            c.pairs.push_back(static_cast<std::size_t>(n));
        }
        std::string line = key + " -~i, m.: a headword of its own, ";
        while (line.size() < lineBytes)
            line += "with many words of gloss ";
        // The loop may overshoot, so the line is cut to exactly lineBytes, its line end not
        // counted.
        line.resize(lineBytes);
        lexicon += line + "\r\n";
    }
    Write(folder + "/quahdwds.dat", index);
    Write(folder + "/qualex.txt", lexicon);
    // A form file left in the folder would not belong to this index. Removing one that is not
    // there is no error.
    std::filesystem::remove(folder + "/quaforms.dat");
    return c;
}

} // namespace quarvel::bench
