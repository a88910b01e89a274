// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Findings.h"
#include "ParagraphCheck.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace quarvel::datacheck {

// The lookup words of a Latin line, as a double-click would give them: the line is cut at every
// byte that is neither a letter (A to Z, a to z or a letter of code page 1252), an apostrophe nor
// a hyphen, each piece goes through the reader's CleanWord, and pieces left empty are dropped.
std::vector<std::string> LookupWords(std::string_view line);

// Reports each lookup word of the Latin lines that no form list holds, once, at its first line
// and with its paragraph. Returns how many different words the lines hold.
std::size_t CheckWords(const std::vector<LatinLine>& latin,
                       const std::unordered_set<std::string_view>& forms, Findings& findings);

} // namespace quarvel::datacheck
