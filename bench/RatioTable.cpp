// SPDX-License-Identifier: GPL-3.0-or-later
#include "RatioTable.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>

namespace quarvel::bench {

namespace {

// Sorts its own copy, so the caller's list keeps its order. The list must hold at least one value;
// an even count averages the middle two, so 1, 2, 4, 9 gives 3.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The milliseconds of one pass, averaged over the given number of passes.
double Time(const std::function<void()>& run, const std::function<void()>& prepare, int passes) {
    double total = 0;
    for (int i = 0; i < passes; ++i) {
        if (prepare)
            prepare();
        const auto start = std::chrono::steady_clock::now();
        run();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count();
    }
    return total / passes;
}

std::string Millis(double ms) {
    char text[32];
    // Short times keep a third decimal: 0.3 prints as "0.300 ms", 12.5 as "12.50 ms".
    std::snprintf(text, sizeof text, ms < 1 ? "%.3f ms" : "%.2f ms", ms);
    return text;
}

} // namespace

int RunAndTabulate(const std::vector<Figure>& figures, int repetitions, const std::string& filter) {
    int over = 0;
    std::printf("%-50s %11s %11s %8s %8s %8s\n", "figure", "time", "floor", "ratio", "spread",
                "target");
    for (const Figure& f : figures) {
        if (!filter.empty() && f.label.find(filter) == std::string::npos)
            continue;
        // One untimed round, so that the files are in the page cache and the code is warm.
        Time(f.run, f.prepare, 1);
        for (const auto& floor : f.floors)
            Time(floor, {}, 1);
        std::vector<double> times, floors, ratios;
        for (int r = 0; r < repetitions; ++r) {
            const double time = Time(f.run, f.prepare, f.passes);
            // Starts at the largest double so that the first floor timed replaces it.
            double floor = std::numeric_limits<double>::max();
            for (const auto& run : f.floors)
                floor = std::min(floor, Time(run, {}, f.passes));
            times.push_back(time);
            floors.push_back(floor);
            // Divided within the repetition, before any median: a slow spell that turns 6 ms over
            // 2 ms into 12 over 4 still gives 3.
            ratios.push_back(time / floor);
        }
        // The floors ran after the figure's last pass, so a check that reads state left by run
        // relies on the floors leaving it alone.
        const std::string fault = f.check ? f.check() : "";
        const double ratio = Median(ratios);
        std::sort(ratios.begin(), ratios.end());
        char spread[32];
        // The middle half of the sorted ratios: 15 repetitions take indexes 3 and 11, a single one
        // takes index 0 twice.
        std::snprintf(spread, sizeof spread, "%.2f-%.2f", ratios[ratios.size() / 4],
                      ratios[ratios.size() * 3 / 4]);
        // A figure that is both over its target and wrong counts once; with target 0 only its
        // check can fail it.
        const bool missed = (f.target > 0 && ratio > f.target) || !fault.empty();
        over += missed;
        char target[16] = "-";
        if (f.target > 0)
            std::snprintf(target, sizeof target, "%.2f", f.target);
        std::printf("%-50s %11s %11s %8.2f %8s %8s%s%s\n", f.label.c_str(),
                    Millis(Median(times)).c_str(), Millis(Median(floors)).c_str(), ratio, spread,
                    target, f.target > 0 && ratio > f.target ? "  OVER" : "",
                    fault.empty() ? "" : ("  WRONG: " + fault).c_str());
        // Shows each row as soon as its figure ends, even when the output goes to a pipe.
        std::fflush(stdout);
    }
    // Each reason once, with the figures it stands for.
    std::vector<std::string> reasons;
    // Applies the filter again, so that figures left out of the table add no reason; equal texts
    // keep the place of the first.
    for (const Figure& f : figures)
        if (!f.reason.empty() && std::find(reasons.begin(), reasons.end(), f.reason) == reasons.end() &&
            (filter.empty() || f.label.find(filter) != std::string::npos))
            reasons.push_back(f.reason);
    for (const std::string& reason : reasons)
        std::printf("  target: %s\n", reason.c_str());
    return over;
}

} // namespace quarvel::bench
