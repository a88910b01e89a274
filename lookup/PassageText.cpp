// SPDX-License-Identifier: GPL-3.0-or-later
#include "PassageText.h"

#include "DataFileError.h"
#include "Limits.h"
#include "LineReader.h"
#include "ParagraphReader.h"
#include "VowelMarks.h"

#include <algorithm>

namespace quarvel {

namespace {

// Reads the paragraph file into memory and cuts single lines and sentences out of the text.
// ReadPassage takes each paragraph's notes and then its Latin through ReadSection, both from one
// LineReader, so the two calls must keep that order. LineStarts then records where the Latin's
// lines begin, and LineAt relies on those offsets still matching the text. SentenceAt needs only a
// text and an offset.
bool EndsSentence(char c) {
    return c == '.' || c == '?' || c == '!';
}

// Appends the lines up to the one that begins with endMark, which is passed over; false when the
// file ends first.
bool ReadSection(LineReader& file, char endMark, bool expand, std::string& section,
                 const char* what) {
    while (!file.AtEnd()) {
        if (file.NextBeginsWith(endMark)) {
            file.SkipPast(endMark);
            return true;
        }
        // A notes line has its marks expanded on its way from the reader's buffer.
        const std::string_view line = file.NextLine();
        const std::size_t start = section.size();
        if (expand) {
            // Makes room for the whole line, then cuts off what the expansion left unused; this
            // relies on the expanded line being no longer than the marked one.
            section.resize(start + line.size());
            section.resize(start +
                           ExpandVowelMarks(line.data(), line.size(), section.data() + start));
        } else {
            section += line;
        }
        section += "\r\n";
        // Tested after each line with its CR LF counted, so a section of exactly LargestSection
        // bytes still passes.
        if (section.size() > LargestSection)
            throw DataFileError(
                ParagraphReader::FileName,
                SectionTooLarge(file.LineNumber(), std::string(what) + " of its paragraph"));
    }
    return false;
}

// "ab\r\ncd\r\n" gives 0 and 4: the last line feed opens no further line.
std::vector<std::uint32_t> LineStarts(std::string_view text) {
    std::vector<std::uint32_t> starts;
    for (std::size_t at = 0; at < text.size();) {
        starts.push_back(static_cast<std::uint32_t>(at));
        const std::size_t end = text.find('\n', at);
        at = end == std::string_view::npos ? text.size() : end + 1;
    }
    if (starts.empty())
        starts.push_back(0);
    return starts;
}

} // namespace

std::vector<PassageParagraph> ReadPassage(Folder& folder) {
    std::vector<PassageParagraph> paragraphs;
    LineReader file(folder, ParagraphReader::FileName, ShownLine);
    while (!file.AtEnd() && paragraphs.size() < static_cast<std::size_t>(MostParagraphs)) {
        PassageParagraph& p = paragraphs.emplace_back();
        const bool notesEnded =
            ReadSection(file, ParagraphReader::NotesEndMark, true, p.notes, "notes");
        // When the notes' end mark never came, the file is used up and the Latin stays empty.
        if (notesEnded)
            ReadSection(file, ParagraphReader::ParaEndMark, false, p.latin, "Latin text");
        p.lineStarts = LineStarts(p.latin);
    }
    return paragraphs;
}

std::string_view LineAt(const PassageParagraph& paragraph, std::size_t line) {
    const std::string_view text = paragraph.latin;
    // An empty text still has the one start 0, so the count of starts alone would not rule it out.
    if (line == 0 || line > paragraph.lineStarts.size() || text.empty())
        return {};
    const std::size_t start = paragraph.lineStarts[line - 1];
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos)
        end = text.size();
    return text.substr(start, end - start);
}

// In "Veni. Vidi. Vici." offset 8 widens to bytes 5 up to 11, " Vidi.", and the leading blank is
// dropped. An offset on an end mark belongs to the sentence which that mark closes.
std::string SentenceAt(std::string_view text, std::size_t offset) {
    std::size_t start = std::min<std::size_t>(offset, text.size());
    while (start > 0 && !EndsSentence(text[start - 1]))
        --start;
    std::size_t end = std::min<std::size_t>(offset, text.size());
    while (end < text.size() && !EndsSentence(text[end]))
        ++end;
    if (end < text.size())
        ++end;
    std::string sentence;
    for (char c : text.substr(start, end - start)) {
        const bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n';
        if (!blank)
            sentence += c;
        else if (!sentence.empty() && sentence.back() != ' ')
            sentence += ' ';
    }
    while (!sentence.empty() && sentence.back() == ' ')
        sentence.pop_back();
    return sentence;
}

} // namespace quarvel
