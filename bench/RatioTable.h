// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs the registered benchmarks and prints, after Google Benchmark's own report, one table of
// each figure beside its floor: absolute median times, the ratio, and the target.

#include <string>
#include <vector>

namespace quarvel::bench {

struct Figure {
    std::string label;
    std::string benchmark;
    // The floor is the fastest of these benchmarks.
    std::vector<std::string> floors;
    // The ratio that the figure must stay within; 0 for none.
    double target = 0;
};

// Runs the benchmarks that argv selects, then prints the table of the figures that ran. Returns
// the number of figures over their target.
int RunAndTabulate(int argc, char** argv, const std::vector<Figure>& figures);

} // namespace quarvel::bench
