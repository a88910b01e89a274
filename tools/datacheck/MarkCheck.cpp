// SPDX-License-Identifier: GPL-3.0-or-later
#include "MarkCheck.h"

#include <string>

namespace quarvel::datacheck {

namespace {

constexpr char Mark = '~';

bool IsVowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

} // namespace

void CheckVowelMarks(std::string_view file, std::size_t line, std::string_view text,
                     Findings& findings) {
    for (std::size_t at = text.find(Mark); at != std::string_view::npos;
         at = text.find(Mark, at + 2)) {
        std::string column = std::to_string(at + 1);
        if (at + 1 == text.size()) {
            findings.Fault(
                file, line,
                "\"~\" at column " + column +
                    " ends the line; a long-vowel mark needs a lower-case vowel after it");
            return;
        }
        if (!IsVowel(text[at + 1]))
            findings.Fault(file, line,
                           "\"~\" at column " + column + " is followed by " +
                               Quote(text.substr(at + 1, 1)) + ", not by a lower-case vowel");
    }
}

void CheckNoVowelMarks(std::string_view file, std::size_t line, std::string_view text,
                       Findings& findings) {
    for (std::size_t at = text.find(Mark); at != std::string_view::npos;
         at = text.find(Mark, at + 1))
        findings.Fault(file, line,
                       "\"~\" at column " + std::to_string(at + 1) +
                           " of a Latin line; Latin lines are shown as stored, so it would show");
}

} // namespace quarvel::datacheck
