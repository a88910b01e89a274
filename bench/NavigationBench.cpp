// SPDX-License-Identifier: GPL-3.0-or-later
#include "Benches.h"
#include "DataSets.h"
#include "Floors.h"
#include "Reading.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

namespace quarvel::bench {

namespace {

// Takes every call of the reading control and keeps only the sizes of the texts.
class NullDisplay : public ReadingDisplay, public CaptionSink {
public:
    void SetBoxText(Box, const std::string& text) override { shown += text.size(); }
    void ShowBox(Box) override {}
    void HideBox(Box) override {}
    void SetTitle(const std::string&) override {}
    void SetCaption(Caption, const std::string&) override {}
    std::size_t shown = 0;
};

// The offset just after the end line of paragraph n of the paragraph file.
std::size_t EndOfParagraph(const std::string& path, int n) {
    std::ifstream in(path, std::ios::binary);
    std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t at = 0;
    for (int p = 0; p < n; ++p) {
        at = file.find("\n*", at);
        if (at == std::string::npos)
            throw std::runtime_error(path + ": fewer paragraphs than the benchmark needs");
        at = file.find('\n', at + 1) + 1;
    }
    return at;
}

struct Setup {
    explicit Setup(const std::string& folder) {
        if (::chdir(folder.c_str()) != 0)
            throw std::runtime_error(folder + ": cannot be entered");
        reading.StartReading();
    }
    SharedFlags flags;
    NullDisplay display;
    InterfaceLanguage language{flags, display, display};
    WorkingFolder here;
    Reading reading{flags, language, here, display, display};
};

void StepBackFrom21(benchmark::State& state, const std::string& folder) {
    Setup s(folder);
    for (auto _ : state) {
        state.PauseTiming();
        s.reading.GoToParagraph("21");
        state.ResumeTiming();
        s.reading.StepBack();
    }
    if (s.reading.Para != 20)
        state.SkipWithError("StepBack did not reach paragraph 20");
}

void GoTo21(benchmark::State& state, const std::string& folder) {
    Setup s(folder);
    for (auto _ : state)
        s.reading.GoToParagraph("21");
    if (s.reading.Para != 21)
        state.SkipWithError("GoToParagraph did not reach paragraph 21");
}

void ReadOnce(benchmark::State& state, const std::string& path, std::size_t bytes) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadFile(path, bytes));
}

} // namespace

void RegisterNavigation(const std::string& folder, std::vector<Figure>& figures) {
    WriteLongParagraphs(folder);
    const std::string path = folder + "/quarvel.txt";
    benchmark::RegisterBenchmark("Navigation/StepBackFrom21", StepBackFrom21, folder)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5);
    benchmark::RegisterBenchmark("Navigation/floor/read20", ReadOnce, path,
                                 EndOfParagraph(path, 20))
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5);
    benchmark::RegisterBenchmark("Navigation/GoToParagraph21", GoTo21, folder)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5);
    benchmark::RegisterBenchmark("Navigation/floor/read21", ReadOnce, path,
                                 EndOfParagraph(path, 21))
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5);
    figures.push_back(
        {"2. StepBack from 21", "Navigation/StepBackFrom21", {"Navigation/floor/read20"}, 1.5});
    figures.push_back(
        {"2. GoToParagraph 21", "Navigation/GoToParagraph21", {"Navigation/floor/read21"}, 1.5});
}

} // namespace quarvel::bench
