// SPDX-License-Identifier: GPL-3.0-or-later
#include "Reference.h"

namespace quarvel::reference {

std::string ExpandVowelMarks(std::string s) {
    for (;;) {
        std::size_t p = s.find('~');
        if (p == std::string::npos || p + 1 >= s.size())
            return s;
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
    if (!(value > 0) || value > static_cast<double>(last))
        return 0;
    return static_cast<int>(value + 0.5);
}

LookupResult LookUp(const std::vector<std::string>& index, const std::vector<std::string>& lexicon,
                    const std::string& word) {
    LookupResult result;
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

} // namespace quarvel::reference
