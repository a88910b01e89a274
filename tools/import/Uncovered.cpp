// SPDX-License-Identifier: GPL-3.0-or-later
#include "Uncovered.h"

#include "WordCheck.h"

#include <unordered_set>

namespace quarvel::import {

std::vector<Uncovered> UncoveredWords(const std::vector<LatinSource>& latin,
                                      std::string_view index) {
    // The forms of every second line of the index, the form lists.
    std::unordered_set<std::string_view> forms;
    // The set holds views into these strings, so they must stay unchanged for as long as the set
    // is searched.
    const std::vector<std::string> lines = SplitLines(index);
    for (std::size_t i = 1; i < lines.size(); i += 2) {
        std::string_view list = lines[i];
        // The search starts after the first character, the opening slash: "/amo/amas/" gives "amo"
        // from 1 and "amas" from 5. What follows the last slash is not taken as a form.
        for (std::size_t start = 1; start < list.size();) {
            const std::size_t end = list.find('/', start);
            if (end == std::string_view::npos)
                break;
            forms.insert(list.substr(start, end - start));
            start = end + 1;
        }
    }
    std::vector<Uncovered> result;
    std::unordered_set<std::string> seen;
    // The set of seen words takes its own copy before the word is moved into the result, so the
    // order of these steps matters.
    for (const LatinSource& line : latin)
        for (std::string& word : datacheck::LookupWords(line.bytes))
            if (forms.count(word) == 0 && seen.insert(word).second)
                result.push_back({line.line, line.paragraph, std::move(word)});
    return result;
}

} // namespace quarvel::import
