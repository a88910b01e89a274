// SPDX-License-Identifier: GPL-3.0-or-later
#include "Benches.h"
#include "DataSets.h"
#include "Floors.h"
#include "LexiconLookup.h"

#include <benchmark/benchmark.h>
#include <stdexcept>
#include <unistd.h>

namespace quarvel::bench {

namespace {

class Box : public DefinitionBox {
public:
    std::string Text() const override { return text; }
    void SetText(const std::string& t) override { text = t; }
    std::string text;
};

std::size_t LinesOf(const std::string& text) {
    std::size_t n = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos;
         at = text.find("\r\n", at + 2))
        ++n;
    return n;
}

void LookUp(benchmark::State& state, const std::string& folder, const LookupCase& c) {
    if (::chdir(folder.c_str()) != 0)
        throw std::runtime_error(folder + ": cannot be entered");
    WorkingFolder here;
    Box box;
    LexiconLookup lookup(here, box);
    for (auto _ : state) {
        lookup.Word = c.word;
        lookup.LookUpWord();
        benchmark::DoNotOptimize(box.text.data());
    }
    if (LinesOf(box.text) != c.keys.size())
        state.SkipWithError("the lookup found a different number of entries");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(ReadFile(folder + "/quahdwds.dat")));
}

// The same work done plainly: the index searched for the word in blocks, the lexicon read up to
// the line of each matching key.
void Floor(benchmark::State& state, const std::string& folder, const LookupCase& c, Search how) {
    const std::string index = folder + "/quahdwds.dat";
    const std::string lexicon = folder + "/qualex.txt";
    const std::string needle = "/" + c.word + "/";
    for (auto _ : state) {
        std::size_t found = CountInFile(index, needle, how);
        for (const std::string& key : c.keys)
            benchmark::DoNotOptimize(ReadToLine(lexicon, key, how));
        if (found != c.keys.size())
            state.SkipWithError("the floor found a different number of pairs");
    }
}

} // namespace

void RegisterLookup(const std::string& folder, std::vector<Figure>& figures) {
    static const std::vector<LookupCase> cases = WriteDictionary(folder);
    const std::pair<const char*, Search> searches[] = {{"memmem", Search::Memmem},
                                                       {"horspool", Search::Horspool},
                                                       {"string_view::find", Search::StringFind}};
    int n = 0;
    for (const LookupCase& c : cases) {
        std::string name = "Lookup/" + std::to_string(++n) + "/";
        Figure figure{"1. lookup, " + c.name, name + "LookUpWord", {}, 1.3};
        benchmark::RegisterBenchmark((name + "LookUpWord").c_str(), LookUp, folder, c)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5);
        for (const auto& [label, how] : searches) {
            std::string floor = name + "floor/" + label;
            benchmark::RegisterBenchmark(floor.c_str(), Floor, folder, c, how)
                ->Unit(benchmark::kMillisecond)
                ->Repetitions(5);
            figure.floors.push_back(floor);
        }
        figures.push_back(figure);
    }
}

} // namespace quarvel::bench
