// SPDX-License-Identifier: GPL-3.0-or-later
#include "RatioTable.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <limits>
#include <map>

namespace quarvel::bench {

namespace {

// Keeps the time per iteration of every repetition of every benchmark, in milliseconds.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations == 0)
                continue;
            const std::string name = run.run_name.function_name + run.run_name.args;
            const double ms = run.real_accumulated_time * 1e3 / static_cast<double>(run.iterations);
            if (run.run_type == Run::RT_Iteration)
                times_[name].push_back(ms);
            else if (run.aggregate_name == "median")
                medians_[name] = ms;
        }
    }

    // The median time of the named benchmark, or a negative number when it did not run.
    double Median(const std::string& name) const {
        if (auto median = medians_.find(name); median != medians_.end())
            return median->second;
        auto it = times_.find(name);
        if (it == times_.end() || it->second.empty())
            return -1;
        std::vector<double> t = it->second;
        std::sort(t.begin(), t.end());
        std::size_t n = t.size();
        return n % 2 ? t[n / 2] : (t[n / 2 - 1] + t[n / 2]) / 2;
    }

private:
    std::map<std::string, std::vector<double>> times_;
    std::map<std::string, double> medians_;
};

std::string Millis(double ms) {
    char text[32];
    std::snprintf(text, sizeof text, ms < 1 ? "%.3f ms" : "%.2f ms", ms);
    return text;
}

} // namespace

int RunAndTabulate(int argc, char** argv, const std::vector<Figure>& figures) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    int over = 0;
    std::printf("\n%-44s %12s %12s %8s %8s\n", "figure", "time", "floor", "ratio", "target");
    for (const Figure& f : figures) {
        double time = reporter.Median(f.benchmark);
        double floor = std::numeric_limits<double>::max();
        for (const std::string& name : f.floors) {
            double t = reporter.Median(name);
            if (t >= 0)
                floor = std::min(floor, t);
        }
        if (time < 0 || floor == std::numeric_limits<double>::max())
            continue;
        double ratio = time / floor;
        bool missed = f.target > 0 && ratio > f.target;
        over += missed;
        char target[16] = "-";
        if (f.target > 0)
            std::snprintf(target, sizeof target, "%.2f", f.target);
        std::printf("%-44s %12s %12s %8.2f %8s%s\n", f.label.c_str(), Millis(time).c_str(),
                    Millis(floor).c_str(), ratio, target, missed ? "  OVER" : "");
    }
    return over;
}

} // namespace quarvel::bench
