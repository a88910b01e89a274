// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Layout.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel::import {

// A word of the text that no form list of the index holds, at its first line.
struct Uncovered {
    std::size_t line = 0;
    std::size_t paragraph = 0;
    std::string word; // as a lookup has it: lower-case a to z
};

// The words of the Latin lines, cut and cleaned as a double-click and a lookup do, that are in
// no form list of the index (the bytes of a quahdwds.dat), each once, in the order of the text.
std::vector<Uncovered> UncoveredWords(const std::vector<LatinSource>& latin,
                                      std::string_view index);

} // namespace quarvel::import
