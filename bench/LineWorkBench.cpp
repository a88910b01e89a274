// SPDX-License-Identifier: GPL-3.0-or-later
#include "Benches.h"
#include "CleanWord.h"
#include "DataSets.h"
#include "VowelMarks.h"

#include <benchmark/benchmark.h>

namespace quarvel::bench {

namespace {

constexpr std::size_t InputSize = 1 << 20;

// The floor's work: none beyond the copy.
void Copy(std::string&) {}

// Each pass copies the input into a string of its own and rewrites that in place; the floor is
// the copy alone.
template <void (*Work)(std::string&)> void Rewrite(benchmark::State& state) {
    const std::string input = MarkedText(InputSize);
    std::string s;
    s.reserve(input.size());
    for (auto _ : state) {
        s.assign(input);
        Work(s);
        benchmark::DoNotOptimize(s.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
}

} // namespace

void RegisterLineWork(std::vector<Figure>& figures) {
    benchmark::RegisterBenchmark("LineWork/copy", Rewrite<Copy>)->Repetitions(5);
    benchmark::RegisterBenchmark("LineWork/ExpandVowelMarks", Rewrite<ExpandVowelMarks>)
        ->Repetitions(5);
    benchmark::RegisterBenchmark("LineWork/CleanWord", Rewrite<CleanWord>)->Repetitions(5);
    figures.push_back(
        {"5. ExpandVowelMarks, 1 MB", "LineWork/ExpandVowelMarks", {"LineWork/copy"}});
    figures.push_back({"5. CleanWord, 1 MB", "LineWork/CleanWord", {"LineWork/copy"}});
}

} // namespace quarvel::bench
