// SPDX-License-Identifier: GPL-3.0-or-later
#include "Reference.h"

#include <algorithm>
#include <utility>

namespace quarvel::reference {

// Works out from a file's bytes what reading the paragraph, index, lexicon and form files should
// give, by plain walks that keep no state between calls. Lines cuts the bytes, and the walks over
// paragraphs, index pairs and form blocks take such a vector of lines. Notes and lexicon lines go
// through ExpandVowelMarks, while Latin text and form lines keep their marks. FormBlocks feeds a
// FormWalk line by line until it has its blocks or meets a fault.
std::string ExpandVowelMarks(std::string s) {
    for (;;) {
        std::size_t p = s.find('~');
        if (p == std::string::npos || p + 1 >= s.size())
            return s;
        // Stays empty for any byte but the five small vowels, so the mark and that byte both
        // vanish: "b~xc" becomes "bc", and "~~a" becomes a plain "a".
        std::string c;
        switch (s[p + 1]) {
        case 'a':
            c = "\xE2";
            break;
        case 'e':
            c = "\xEA";
            break;
        case 'i':
            c = "\xEE";
            break;
        case 'o':
            c = "\xF4";
            break;
        case 'u':
            c = "\xFB";
            break;
        default:
            break;
        }
        s = s.substr(0, p) + c + s.substr(p + 2);
    }
}

std::string CleanWord(std::string_view w) {
    const std::string upper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const std::string lower = "abcdefghijklmnopqrstuvwxyz";
    // Each marked vowel of code page 1252, with the letter it stands for.
    const std::pair<std::string_view, char> marked[] = {
        {"\xC0\xC1\xC2\xC3\xC4\xC5\xE0\xE1\xE2\xE3\xE4\xE5", 'a'},
        {"\xC8\xC9\xCA\xCB\xE8\xE9\xEA\xEB", 'e'},
        {"\xCC\xCD\xCE\xCF\xEC\xED\xEE\xEF", 'i'},
        {"\xD2\xD3\xD4\xD5\xD6\xF2\xF3\xF4\xF5\xF6", 'o'},
        {"\xD9\xDA\xDB\xDC\xF9\xFA\xFB\xFC", 'u'},
        {"\x9F\xDD\xFD\xFF", 'y'},
    };
    std::string result;
    for (char c : w) {
        for (const auto& [bytes, letter] : marked)
            if (bytes.find(c) != std::string_view::npos)
                c = letter;
        if (std::size_t at = upper.find(c); at != std::string::npos)
            c = lower[at];
        if (lower.find(c) != std::string::npos)
            result += c;
    }
    return result;
}

std::vector<std::string> Lines(std::string_view content) {
    content = content.substr(0, content.find('\x1A'));
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < content.size(); ++i) {
        char c = content[i];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        // Steps over the LF of a CR LF pair, which would otherwise end a second, empty line:
        // "a\r\nb" gives two lines, but "a\n\rb" three.
        if (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n')
            ++i;
        lines.push_back(line);
        line.clear();
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

namespace {

bool Starts(const std::string& line, char mark) {
    return !line.empty() && line.front() == mark;
}

} // namespace

// Only "#" ends notes and only "*" ends Latin text, so a "*" line inside notes is kept as notes.
// The lines n, #, l, *, m give one paragraph, since the file ends inside the second notes.
std::vector<Paragraph> Paragraphs(const std::vector<std::string>& lines) {
    std::vector<Paragraph> paragraphs;
    std::size_t i = 0;
    while (i < lines.size()) {
        Paragraph p;
        while (i < lines.size() && !Starts(lines[i], '#'))
            p.notes += ExpandVowelMarks(lines[i++]) + "\r\n";
        if (i == lines.size())
            break; // the file ends inside the notes: the Latin text cannot be read
        ++i;       // the end-of-notes line
        if (i == lines.size())
            break; // nothing after the end of the notes
        while (i < lines.size() && !Starts(lines[i], '*'))
            p.latin += lines[i++] + "\r\n";
        if (i < lines.size())
            ++i; // the end-of-paragraph line
        paragraphs.push_back(p);
    }
    return paragraphs;
}

// Counts a paragraph on entry, before it is known to be whole, so the result can exceed the size
// of Paragraphs: n, #, l, *, m count two here.
std::size_t ParagraphStarts(const std::vector<std::string>& lines) {
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < lines.size()) {
        ++count;
        while (i < lines.size() && !Starts(lines[i], '#'))
            ++i;
        if (i++ >= lines.size())
            break;
        while (i < lines.size() && !Starts(lines[i], '*'))
            ++i;
        ++i;
    }
    return count;
}

int AnsweredParagraph(double value, std::size_t last) {
    // The negated test refuses NaN too. The upper bound is tested before rounding, so 21.4 with 21
    // paragraphs gives 0 and a huge value never reaches the cast to int. 0.4 passes and becomes 0
    // when 0.9 is cut.
    if (!(value > 0) || value > static_cast<double>(last))
        return 0;
    return static_cast<int>(value + 0.5);
}

LookupResult LookUp(const std::vector<std::string>& index, const std::vector<std::string>& lexicon,
                    const std::string& word) {
    LookupResult result;
    // The slashes make the search match whole forms: "/am/" is not found in "/amo/".
    const std::string wrapped = "/" + word + "/";
    for (std::size_t i = 0; i < index.size(); i += 2) {
        if (i + 1 == index.size()) {
            result.incomplete = true;
            break;
        }
        const std::string& key = index[i];
        if (index[i + 1].find(wrapped) == std::string::npos)
            continue;
        for (const std::string& line : lexicon) {
            if (line.size() >= key.size() && line.compare(0, key.size(), key) == 0) {
                result.text += ExpandVowelMarks(line) + "\r\n";
                break;
            }
        }
    }
    return result;
}

namespace {

// A form of letters and marks, a blank, and words each of at least one byte, one blank apart.
std::optional<FormAnalysisLine> AnalysisLine(const std::string& line) {
    const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ~";
    FormAnalysisLine parsed;
    // Starts with one empty part, so a blank at either end, or two in a row, leaves an empty part
    // that is refused below. "am~o 1 sg" gives the form "am~o" and the words "1" and "sg".
    std::vector<std::string> parts{""};
    for (char c : line) {
        if (c == ' ')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    if (parts.size() < 2)
        return std::nullopt;
    for (const std::string& part : parts)
        if (part.empty())
            return std::nullopt;
    for (char c : parts[0])
        if (letters.find(c) == std::string::npos)
            return std::nullopt;
    parsed.form = parts[0];
    parsed.words.assign(parts.begin() + 1, parts.end());
    return parsed;
}

std::string FormFault(std::size_t line, const std::string& what) {
    return "quaforms.dat: line " + std::to_string(line) + " " + what;
}

} // namespace

namespace {

// The walk over the lines: the keys still wanted, the blocks found, the block being read.
class FormWalk {
public:
    // Keeps a repeated key once: Key erases one entry per block found, and a second copy would
    // send the walk on for a block it already has.
    explicit FormWalk(const std::vector<std::string>& keys) {
        for (const std::string& key : keys)
            if (std::find(pending_.begin(), pending_.end(), key) == pending_.end())
                pending_.push_back(key);
    }

    // Takes line n (from 1); false when the walk ends there, with error set on a fault.
    bool Take(std::size_t n, const std::string& line) {
        const bool keyLine = !line.empty() && line[0] == '@';
        // Comes before the length and form checks, so the lines of an unwanted block cannot cause
        // a fault, though an overlong key line still does.
        if (!keyLine && state_ == Skipping)
            return true;
        if (line.size() > 20000)
            return Fault(n, "is longer than the reader shows (at most 20000 bytes)");
        if (keyLine)
            return Key(line.substr(1));
        if (state_ == BeforeFirstKey)
            return Fault(n, "comes before the first headword line (\"@\" and its key)");
        const std::optional<FormAnalysisLine> analysis = AnalysisLine(line);
        if (!analysis)
            return Fault(n, "is not a form followed by the words of its analysis");
        ++lines_;
        bytes_ += line.size() + 2;
        if (lines_ > 4000)
            return Fault(n, std::string(TooLarge) + "4000 lines)");
        if (bytes_ > 262144)
            return Fault(n, std::string(TooLarge) + "262144 bytes)");
        found.back().second.push_back(*analysis);
        return true;
    }

    std::vector<std::pair<std::string, std::vector<FormAnalysisLine>>> found;
    std::string error;

private:
    static constexpr const char* TooLarge =
        "makes the block of its headword longer than the reader reads (at most ";

    // Ends the walk at the first key line after the last wanted block, so that block is read to
    // its end. A found key is no longer pending, so a later block with the same key is skipped.
    bool Key(const std::string& key) {
        const auto wanted = std::find(pending_.begin(), pending_.end(), key);
        if (wanted == pending_.end()) {
            state_ = Skipping;
            return !pending_.empty();
        }
        state_ = Filling;
        found.push_back({key, {}});
        pending_.erase(wanted);
        lines_ = bytes_ = 0;
        return true;
    }
    bool Fault(std::size_t n, const std::string& what) {
        error = FormFault(n, what);
        return false;
    }

    std::vector<std::string> pending_;
    enum { BeforeFirstKey, Filling, Skipping } state_ = BeforeFirstKey;
    std::size_t lines_ = 0, bytes_ = 0;
};

} // namespace

FormReading FormBlocks(const std::vector<std::string>& lines, const std::vector<std::string>& keys) {
    FormWalk walk(keys);
    // An offset table at the head ("%" and its lines) is passed over unread, to the first block.
    std::size_t first = 0;
    if (!lines.empty() && !lines[0].empty() && lines[0][0] == '%')
        while (first < lines.size() && (lines[first].empty() || lines[first][0] != '@'))
            ++first;
    // Line numbers count from the top of the file, table lines included. Without keys no line is
    // taken and no fault can arise.
    for (std::size_t i = first; i < lines.size() && !keys.empty(); ++i)
        if (!walk.Take(i + 1, lines[i]))
            break;
    FormReading reading;
    reading.error = walk.error;
    // Gives one block per key in the order asked: repeated keys get equal blocks, a key not found
    // an empty one. After a fault the blocks hold what was read before it.
    for (const std::string& key : keys) {
        reading.blocks.emplace_back();
        for (const auto& [k, block] : walk.found)
            if (k == key)
                reading.blocks.back() = block;
    }
    return reading;
}

} // namespace quarvel::reference
