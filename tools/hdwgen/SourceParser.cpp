// SPDX-License-Identifier: GPL-3.0-or-later
#include "SourceParser.h"

#include "DataFileError.h"
#include "LineReader.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace quarvel::hdwgen {

namespace {

// These names need a colon and at least one word after it; ParseModifier refuses them otherwise.
constexpr std::array<std::string_view, 7> kModifierNames = {"also", "not", "keep", "comp",
                                                            "adv",  "pos", "voc"};

// The modifiers that are a single word without a colon.
constexpr std::array<std::string_view, 4> kFlagNames = {"intr", "ubus", "sg", "sup"};

// Carries what is wrong with one line, without file or line number. ParseSource catches exactly
// this type and adds the place, so a parsing function that reports a bad line must throw it; other
// exceptions end the whole parse.
class LineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The carriage return counts as a blank, so lines ending in CR LF read the same as lines ending in
// LF.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// Keeps empty pieces, since the position of a field decides its meaning: "a||b" gives "a", "" and
// "b", and an empty text gives one empty piece. The loop runs one step past the end to deliver the
// last piece. The pieces are views into s and must not outlive its text.
std::vector<std::string_view> Split(std::string_view s, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == separator) {
            pieces.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return pieces;
}

// Unlike Split, drops empty pieces: blanks in a row separate once, and a text of blanks gives no
// words.
std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && IsBlank(s[i])) {
            ++i;
        }
        std::size_t start = i;
        while (i < s.size() && !IsBlank(s[i])) {
            ++i;
        }
        if (i > start) {
            words.push_back(s.substr(start, i - start));
        }
    }
    return words;
}

// A part or form as written, checked to be letters and long-vowel marks ~ only, or "-".
std::string Checked(std::string_view word) {
    // Has to come before the loop, which would refuse the hyphen as a character that is not a
    // letter.
    if (word == "-") {
        return "-";
    }
    bool letter = false;
    for (char c : word) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            letter = true;
        } else if (c != '~') {
            throw LineError("'" + std::string(word) +
                            "' holds a character other than a letter or ~");
        }
    }
    // Catches an empty word, as from "=nom.sg", and one made of marks alone, such as "~".
    if (!letter) {
        throw LineError("'" + std::string(word) + "' holds no letter");
    }
    return std::string(word);
}

// The words of text, each split at its "=" into the word (Checked) and its analyses.
void CheckedWords(std::string_view text, std::vector<std::string>& words,
                  std::vector<std::string>& analyses) {
    // Each round adds one entry to both lists, so words[i] and analyses[i] belong together.
    // "ego=nom.sg" gives "ego" and "nom.sg"; a word without "=" gets an empty analysis. The
    // analysis itself is not checked here.
    for (std::string_view word : Words(text)) {
        const std::size_t equals = word.find('=');
        words.push_back(Checked(word.substr(0, equals)));
        analyses.push_back(equals == std::string_view::npos ? std::string()
                                                            : std::string(word.substr(equals + 1)));
    }
}

Modifier ParseModifier(std::string_view field) {
    // The whole field must equal the flag: "sg" matches, while "sg x" falls through and is refused
    // below for want of a colon.
    for (std::string_view flag : kFlagNames) {
        if (Trim(field) == flag) {
            return Modifier{std::string(flag), {}, {}};
        }
    }
    const std::size_t colon = field.find(':');
    const std::string_view name = Trim(field.substr(0, colon));
    bool known = false;
    for (std::string_view candidate : kModifierNames) {
        known = known || candidate == name;
    }
    // Without a colon, name is the whole field, so a bare "also" would pass as known; the test for
    // npos refuses it and keeps colon + 1 below meaningful.
    if (colon == std::string_view::npos || !known) {
        throw LineError(
            "unknown modifier '" + std::string(Trim(field)) +
            "'; expected also:, not:, keep:, comp:, adv:, pos:, voc:, intr, ubus or sg");
    }
    Modifier modifier{std::string(name), {}, {}};
    CheckedWords(field.substr(colon + 1), modifier.words, modifier.analyses);
    if (modifier.words.empty()) {
        throw LineError("modifier " + modifier.name + ": lists nothing");
    }
    return modifier;
}

SourceLine ParseLine(std::string_view text) {
    // The key ends at the first bar of the full text, before a comment is cut off, so a # inside
    // the key belongs to the key.
    const std::size_t bar = text.find('|');
    if (bar == std::string_view::npos) {
        throw LineError("expected KEY | CLASS | PARTS");
    }
    SourceLine line;
    line.key = std::string(Trim(text.substr(0, bar)));
    if (line.key.empty()) {
        throw LineError("the key is empty");
    }
    std::string_view rest = text.substr(bar + 1);
    // The comment goes before the split, so a bar inside it does not start another field.
    rest = rest.substr(0, rest.find('#'));
    const std::vector<std::string_view> fields = Split(rest, '|');
    if (fields.size() < 2) {
        throw LineError("expected KEY | CLASS | PARTS");
    }
    const std::vector<std::string_view> classWords = Words(fields[0]);
    if (classWords.size() != 1) {
        throw LineError("expected one class name, found '" + std::string(Trim(fields[0])) + "'");
    }
    line.className = std::string(classWords[0]);
    CheckedWords(fields[1], line.parts, line.partAnalyses);
    if (line.parts.empty()) {
        throw LineError("no parts given");
    }
    // Every field after the parts must be a modifier. A bar at the end of the line leaves an empty
    // field, which ParseModifier refuses.
    for (std::size_t i = 2; i < fields.size(); ++i) {
        line.modifiers.push_back(ParseModifier(fields[i]));
    }
    return line;
}

} // namespace

// The text takes the form "name:12: no parts given", with the line number also kept apart as a
// value.
SourceError MakeSourceError(std::string_view fileName, std::size_t number, std::string_view what) {
    return {number,
            std::string(fileName) + ":" + std::to_string(number) + ": " + std::string(what)};
}

// Each line gets a line feed, the last one too, whether or not the file ends in one.
std::string ReadSource(Folder& folder, const std::string& name) {
    LineReader file(folder, name, ShownLine);
    std::string text;
    while (!file.AtEnd()) {
        text += file.NextLine();
        text += '\n';
        // Tested after every line, the added line feeds included, so reading stops at the first
        // line that passes the limit and the message can name it.
        if (text.size() > LargestSource)
            throw DataFileError(name, "line " + std::to_string(file.LineNumber()) +
                                          " makes the source list longer than the generator "
                                          "reads (at most " +
                                          std::to_string(LargestSource) + " bytes)");
    }
    return text;
}

// A bad line is recorded and parsing goes on, so one run reports the errors of the whole list.
// Both lists can be filled at once, and lines then holds just those that parsed.
ParsedSource ParseSource(std::string_view text, std::string_view fileName) {
    ParsedSource parsed;
    std::size_t number = 0;
    std::size_t errors = 0;
    // A last line without LF is a line; nothing after the last LF is none.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view row = text.substr(start, end - start);
        start = end + 1;
        // Counted before blank and comment lines are skipped, so the number is the line's place in
        // the file.
        ++number;
        const std::string_view trimmed = Trim(row);
        if (trimmed.empty() || trimmed.front() == '#') {
            continue;
        }
        try {
            SourceLine line = ParseLine(trimmed);
            line.number = number;
            parsed.lines.push_back(std::move(line));
        } catch (const LineError& e) {
            // Past ShownErrors an error keeps its line number but gets an empty text, so the size
            // of errors still tells how many lines failed.
            parsed.errors.push_back(++errors <= ShownErrors
                                        ? MakeSourceError(fileName, number, e.what())
                                        : SourceError{number, {}});
        }
    }
    // Number 0 marks an error of the list as a whole. If lines failed, their own errors already
    // explain why there is no headword.
    if (parsed.lines.empty() && parsed.errors.empty()) {
        parsed.errors.push_back(
            {0, std::string(fileName) +
                    ": the list holds no headword; an index of none would find no word"});
    }
    return parsed;
}

} // namespace quarvel::hdwgen
