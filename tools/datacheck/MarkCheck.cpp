// SPDX-License-Identifier: GPL-3.0-or-later
#include "MarkCheck.h"

#include "Letters.h"

#include <string>

namespace quarvel::datacheck {

namespace {

// How many syllables word has, near enough to tell one from more: its vowels, but for the
// second of ae, au, oe and the u after q.
std::size_t Syllables(std::string_view word) {
    const std::string letters = Bare(word);
    std::size_t count = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (!IsVowel(letters[i]) && letters[i] != 'y')
            continue;
        char before = i > 0 ? letters[i - 1] : ' ';
        bool second = (letters[i] == 'e' && (before == 'a' || before == 'o')) ||
                      (letters[i] == 'u' && (before == 'a' || before == 'q'));
        if (!second)
            ++count;
    }
    return count;
}

// What follows the marked vowel at mark + 1 of word up to its end, lower-cased.
std::string Rest(std::string_view word, std::size_t mark) {
    std::string rest;
    for (char c : word.substr(mark + 2))
        rest += Lower(c);
    return rest;
}

// Reports the marks of one word of the line (starting at column start) that stand on a vowel
// Latin has short before the word's final consonants.
void CheckShortEnding(std::string_view file, std::size_t line, std::string_view word,
                      std::size_t start, Findings& findings) {
    for (std::size_t at = word.find(Mark); at != std::string_view::npos;
         at = word.find(Mark, at + 1)) {
        if (at + 1 >= word.size() || !IsVowel(word[at + 1]))
            continue;
        std::string rest = Rest(word, at);
        std::string column = std::to_string(start + at + 1);
        if (rest == "m" || rest == "t" || rest == "nt" || rest == "ntur")
            findings.Fault(file, line,
                           Quote(word) + ": the \"~\" at column " + column +
                               " marks a vowel long before the final \"" + rest +
                               "\"; a vowel is short before a final m, t, nt or ntur");
        else if ((rest == "r" || rest == "l") && Syllables(word) > 1)
            findings.Fault(file, line,
                           Quote(word) + ": the \"~\" at column " + column +
                               " marks a vowel long before the final \"" + rest +
                               "\"; in a word of more than one syllable a vowel is short before "
                               "a final r or l");
    }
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
            break;
        }
        if (!IsVowel(text[at + 1]))
            findings.Fault(file, line,
                           "\"~\" at column " + column + " is followed by " +
                               Quote(text.substr(at + 1, 1)) + ", not by a lower-case vowel");
    }
    for (const Run& word : Runs(text, InMarkedWord))
        CheckShortEnding(file, line, word.text, word.start, findings);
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
