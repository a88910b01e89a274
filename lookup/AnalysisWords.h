// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

// Whether word is one of the closed vocabulary of the form file's analyses.
bool IsAnalysisWord(std::string_view word);

// The abbreviation of a word of the form file's analyses ("gen", "3", "futp") in the interface
// language: 1 English ("gen.", "3rd", "fut. perf."), anything else Latin ("gen.", "tert.",
// "fut. ex."). A word outside the vocabulary is given as the file writes it.
std::string_view AnalysisWord(std::string_view word, std::int16_t language);

// The words of one analysis, each abbreviated, separated by blanks: "tert. sing. praes. act. ind.".
std::string PrintAnalysis(const std::vector<std::string>& words, std::int16_t language);

} // namespace quarvel
