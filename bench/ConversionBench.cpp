// A section of many short lines converted for the window (code page 1252 decoded, CR LF made a
// line break), beside its floor: the same bytes widened into a Qt string, measured in the same
// repetition, one after the other. The ratio is taken per repetition; its median is the figure.

#include "Cp1252.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

// Lines of nine letters and CR LF, as a paragraph section of short lines holds them.
std::string ShortLines(std::int64_t count) {
    std::string text;
    text.reserve(static_cast<std::size_t>(count) * 11);
    for (std::int64_t i = 0; i < count; ++i)
        text.append("Gallia es").append("\r\n");
    return text;
}

template <class Work> double Seconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void FromCoreBesideItsFloor(benchmark::State& state) {
    const std::string bytes = ShortLines(state.range(0));
    double floor = 0;
    double figure = 0;
    for (auto _ : state) {
        floor += Seconds([&] {
            QString widened =
                QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
            benchmark::DoNotOptimize(widened.data());
        });
        const double once = Seconds([&] {
            QString shown = quarvel::FromCore(bytes);
            benchmark::DoNotOptimize(shown.data());
        });
        figure += once;
        state.SetIterationTime(once);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["floor_ms"] = floor / n * 1e3;
    state.counters["figure_ms"] = figure / n * 1e3;
    state.counters["ratio"] = figure / floor;
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

} // namespace

// One conversion per repetition, so that each ratio pairs a figure with the floor measured next
// to it; 1 million lines beside 10 million shows the time growing in proportion.
BENCHMARK(FromCoreBesideItsFloor)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Iterations(1)
    ->Repetitions(9)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
