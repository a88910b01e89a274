// SPDX-License-Identifier: GPL-3.0-or-later
#include "Forms.h"

#include <unordered_set>

namespace quarvel::hdwgen {

namespace {

// Cuts, joins and compares written forms, in which "~" stands before a long vowel, and turns entry
// text into forms with slots. Comparison runs on Unmarked text while cutting works on the marked
// text, so a stem keeps its marks for the endings joined to it later. Append pairs an ending table
// with slots by position, ParseAnalysed reads pairs spelled out as FORM=SLOT, and IndexForms
// reduces forms to distinct plain words. Faulty input ends in ParadigmError, a table that does not
// fit its slots in std::logic_error.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsVowel(char c) {
    c = Lower(c);
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y';
}

// The blank-separated words of text.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    // The words are views into text, so text must outlive them.
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find(separator, pos);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        // Empty pieces are dropped, so doubled, leading or trailing separators add no word.
        if (end > pos) {
            words.push_back(text.substr(pos, end - pos));
        }
        // Without a further separator end is text.size(), so pos passes it and the loop stops.
        pos = end + 1;
    }
    return words;
}

} // namespace

std::string Unmarked(std::string_view marked) {
    std::string result;
    for (char c : marked) {
        if (c != '~') {
            result += Lower(c);
        }
    }
    return result;
}

bool EndsWith(std::string_view s, std::string_view suffix) {
    // Kept in a named string because the view compared below points into it. The size test must
    // come first, as the unsigned subtraction would wrap for a suffix longer than the word.
    const std::string plain = Unmarked(s);
    return plain.size() >= suffix.size() &&
           std::string_view(plain).substr(plain.size() - suffix.size()) == suffix;
}

std::string Cut(const std::string& s, std::string_view suffix, std::string_view what) {
    if (!EndsWith(s, suffix) || Unmarked(s).size() == suffix.size()) {
        throw ParadigmError(std::string(what) + " '" + Unmarked(s) + "' should end in -" +
                            std::string(suffix));
    }
    // Marks make s longer than its letters, so the cut is found by walking back and counting
    // letters. For "am~are" and "are", end goes from 6 to 3; the check above guarantees enough
    // letters.
    std::size_t end = s.size();
    std::size_t letters = suffix.size();
    while (letters > 0) {
        --end;
        if (s[end] != '~') {
            --letters;
        }
    }
    // A mark just before the cut belongs to the first letter removed: end goes from 3 to 2,
    // leaving "am" and not "am~".
    if (end > 0 && s[end - 1] == '~') {
        --end;
    }
    return s.substr(0, end);
}

std::string WithoutFirstLetter(std::string_view ending) {
    std::size_t start = 0;
    while (start < ending.size() && ending[start] == '~') {
        ++start;
    }
    // An ending that is empty or holds nothing but marks gives an empty string.
    return std::string(ending.substr(start < ending.size() ? start + 1 : start));
}

std::string ShortenedEnd(const std::string& s) {
    if (s.size() >= 2 && IsVowel(s.back()) && s[s.size() - 2] == '~') {
        return s.substr(0, s.size() - 2) + s.back();
    }
    return s;
}

void Append(Forms& out, std::string_view stem, std::string_view endings, const Slots& slots) {
    const std::vector<std::string_view> list = Split(endings, ' ');
    // "-" counts as an ending here, which keeps the later endings level with their slots.
    if (list.size() != slots.size()) {
        // Not a ParadigmError, so BuildIndex does not report it as a fault of a source line.
        throw std::logic_error("ending table of " + std::to_string(list.size()) + " endings for " +
                               std::to_string(slots.size()) + " slots: " + std::string(endings));
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] != "-") {
            out.push_back({std::string(stem) + std::string(list[i]), slots[i]});
        }
    }
}

void Append(Forms& out, const Forms& more) {
    out.insert(out.end(), more.begin(), more.end());
}

void AppendEach(Forms& out, const std::string& form, const Slots& slots) {
    for (const Slot& slot : slots) {
        out.push_back({form, slot});
    }
}

Words IndexForms(const Forms& forms) {
    Words result;
    std::unordered_set<std::string> seen;
    for (const Form& form : forms) {
        std::string plain = Unmarked(form.marked);
        // insert copies plain, so it can still be moved into result. "ros~a" and "rosa" both
        // become "rosa" and are kept once.
        if (seen.insert(plain).second) {
            result.push_back(std::move(plain));
        }
    }
    return result;
}

Slots ParseSlots(std::string_view text, std::string_view entry) {
    Slots slots;
    for (std::string_view words : Split(text, ',')) {
        const std::optional<Slot> slot = ParseSlot(words);
        if (!slot) {
            throw ParadigmError("'" + std::string(entry) + "': '" + std::string(words) +
                                "' is not an analysis (words of the form file, joined by dots, "
                                "in its order)");
        }
        slots.push_back(*slot);
    }
    // Split drops empty pieces, so an entry with nothing or only commas after "=" ends here.
    if (slots.empty()) {
        throw ParadigmError("'" + std::string(entry) + "' has no analysis after =");
    }
    return slots;
}

Forms ParseAnalysed(std::string_view text) {
    Forms forms;
    for (std::string_view entry : Split(text, ' ')) {
        const std::size_t equals = entry.find('=');
        if (equals == std::string_view::npos) {
            throw ParadigmError("'" + std::string(entry) + "' has no analysis");
        }
        AppendEach(forms, std::string(entry.substr(0, equals)),
                   ParseSlots(entry.substr(equals + 1), entry));
    }
    return forms;
}

void RequireParts(const Parts& parts, std::size_t least, std::size_t most, std::string_view names) {
    if (parts.size() < least || parts.size() > most) {
        std::string wanted = least == most ? std::to_string(least)
                                           : std::to_string(least) + " to " + std::to_string(most);
        throw ParadigmError("takes " + wanted + " parts (" + std::string(names) + "), found " +
                            std::to_string(parts.size()));
    }
}

void RequirePresent(const std::string& part, std::string_view what) {
    if (part == "-") {
        throw ParadigmError(std::string(what) + " may not be missing");
    }
}

} // namespace quarvel::hdwgen
