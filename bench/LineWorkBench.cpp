// SPDX-License-Identifier: GPL-3.0-or-later
#include "Benches.h"
#include "CleanWord.h"
#include "DataSets.h"
#include "VowelMarks.h"

#include <memory>

namespace quarvel::bench {

namespace {

constexpr std::size_t InputSize = 1 << 20;

// Each pass copies the input into a string of its own and rewrites that in place; the floor is
// the copy alone.
Figure Rewrite(const std::string& label, void (*work)(std::string&)) {
    auto input = std::make_shared<const std::string>(MarkedText(InputSize));
    auto s = std::make_shared<std::string>();
    s->reserve(input->size());
    Figure f;
    f.label = label;
    f.run = [input, s, work] {
        s->assign(*input);
        work(*s);
    };
    f.floors = {[input, s] { s->assign(*input); }};
    f.passes = 20;
    return f;
}

} // namespace

void AddLineWork(std::vector<Figure>& figures) {
    figures.push_back(Rewrite("5. ExpandVowelMarks, 1 MB", ExpandVowelMarks));
    figures.push_back(Rewrite("5. CleanWord, 1 MB", CleanWord));
}

} // namespace quarvel::bench
