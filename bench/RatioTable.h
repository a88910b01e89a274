// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs each figure and its floor in turn, repetition by repetition, so that the machine's drift
// lands on both alike, and prints one table: the median times, the median of the paired ratios,
// and the target.

#include <functional>
#include <string>
#include <vector>

namespace quarvel::bench {

struct Figure {
    std::string label;
    // One pass of the figure's work, timed; prepare, when given, runs untimed before each pass.
    std::function<void()> run;
    std::function<void()> prepare;
    // The floor's passes; in each repetition the floor is the fastest of them.
    std::vector<std::function<void()>> floors;
    // The ratio that the figure must stay within; 0 for none.
    double target = 0;
    // Why the target is what it is, printed under the table.
    std::string reason;
    // Passes per repetition, for the figure and for each floor alike.
    int passes = 5;
    // Runs once after the figure's passes; returns what is wrong, or "" when the work was right.
    std::function<std::string()> check;
};

// Runs the figures whose label contains filter (all when it is empty), repetitions times each, and
// prints the table. Returns the number of figures over their target or whose check failed.
int RunAndTabulate(const std::vector<Figure>& figures, int repetitions, const std::string& filter);

} // namespace quarvel::bench
