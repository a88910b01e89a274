// SPDX-License-Identifier: GPL-3.0-or-later
#include "Layout.h"

#include "Limits.h"
#include "Unicode.h"

#include <cstdio>

namespace quarvel::import {

namespace {

// The count given to substr is clamped to the line, so a line shorter than the head compares
// unequal instead of failing.
bool BeginsWith(std::string_view line, std::string_view head) {
    return line.substr(0, head.size()) == head;
}

// An empty line counts as blank too, since nothing is found and npos comes back. Only space and
// tab are skipped: a no-break space makes a line text.
bool Blank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

// One line of the teacher's text in code page 1252, or the faults that stop it.
std::string Encode(std::size_t number, std::string_view line, LongVowels vowels,
                   std::vector<std::string>& faults) {
    const DecodedLine decoded = DecodeUtf8(line);
    const std::string at = std::to_string(number) + ": ";
    // The position counts from 1, so 0 can mean a good line. Decoding stops at the first bad byte;
    // the empty result lets the caller go on and gather the faults of later lines.
    if (decoded.badByte != 0) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", decoded.bad);
        faults.push_back(at + "byte " + hex + " at byte " + std::to_string(decoded.badByte) +
                         " is not UTF-8; save the text in UTF-8");
        return {};
    }
    EncodedLine encoded = EncodeCp1252(decoded.text, vowels);
    // The length is measured after encoding, so a long vowel written as "~a" counts as two bytes.
    // Refused characters are not in the bytes and do not count.
    if (encoded.bytes.size() > ShownLine.bytes)
        faults.push_back(at + "the line is longer than the reader shows (at most " +
                         std::to_string(ShownLine.bytes) + " bytes in code page 1252)");
    for (const Refusal& r : encoded.refused)
        faults.push_back(at + "\"" + Utf8(r.character) + "\" (" + CodePoint(r.character) +
                         ") at column " + std::to_string(r.column) +
                         " is not in code page 1252, which the reader reads; write it otherwise");
    // The bytes come back even when faults were added, with the refused characters left out; the
    // text made is whole only if the faults stay empty.
    return std::move(encoded.bytes);
}

// A section's lines without the blank lines at either end.
struct Section {
    // The number of each line in the teacher's text, from 1, and the line itself, still in UTF-8
    // until Encode.
    std::vector<std::pair<std::size_t, std::string>> lines;
    void Trim() {
        // The end is trimmed first, so a section of blank lines alone is empty by now and the
        // erase below removes nothing.
        while (!lines.empty() && Blank(lines.back().second))
            lines.pop_back();
        std::size_t first = 0;
        while (first < lines.size() && Blank(lines[first].second))
            ++first;
        lines.erase(lines.begin(), lines.begin() + static_cast<long>(first));
    }
};

struct Paragraph {
    std::size_t line = 0;
    Section latin;
    Section notes;
};

// The paragraphs of the teacher's text, by its headings.
std::vector<Paragraph> Paragraphs(const std::vector<std::string>& lines,
                                  std::vector<std::string>& faults) {
    std::vector<Paragraph> paragraphs;
    bool inNotes = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::size_t number = i + 1;
        // A "###" line also begins with "##", so it must be ruled out here or each notes heading
        // would open a paragraph.
        if (BeginsWith(line, "##") && !BeginsWith(line, "###")) {
            paragraphs.push_back({number, {}, {}});
            inNotes = false;
        } else if (BeginsWith(line, "###") && !paragraphs.empty() && !inNotes) {
            // Only the first "###" of a paragraph gets here. A second one falls through to the
            // notes as a line, where CheckMarker faults its "#"; one before any paragraph is
            // faulted below as stray text.
            inNotes = true;
        } else if (paragraphs.empty()) {
            if (!Blank(line))
                faults.push_back(std::to_string(number) +
                                 ": text before the first paragraph heading (a line that begins "
                                 "with \"##\")");
        } else {
            (inNotes ? paragraphs.back().notes : paragraphs.back().latin)
                .lines.push_back({number, line});
        }
    }
    return paragraphs;
}

// Checks a line for the markers that would cut the reader's paragraph where it does not end.
void CheckMarker(std::size_t number, std::string_view line, bool notes,
                 std::vector<std::string>& faults) {
    // The tests form one chain, so a line gets at most one marker fault. A "~" passes in the
    // notes, where it marks a long vowel.
    const std::string at = std::to_string(number) + ": ";
    if (notes && BeginsWith(line, "#"))
        faults.push_back(at + "a notes line that begins with \"#\" would end the notes; begin it "
                              "otherwise");
    else if (BeginsWith(line, "*"))
        faults.push_back(at + (notes ? "a notes line" : "a Latin line") +
                         " that begins with \"*\" would end the paragraph; begin it otherwise");
    else if (!notes && line.find('~') != std::string_view::npos)
        faults.push_back(at + "a \"~\" in the Latin text would show as it stands; write long "
                              "vowels with macrons, or plain");
}

// Adds a line of bytes (with its CR LF) to the size of its section; a fault at the line that
// makes the section larger than the reader shows.
void CheckSection(std::size_t number, std::size_t& size, std::size_t bytes, const char* what,
                  std::vector<std::string>& faults) {
    // Taken before the line is added, so that only the line that crosses the limit is faulted.
    // Were the limit 100, a line of 4 bytes after 95 would make 101 and give the fault; the next
    // line starts above 100 and adds none. Exactly 100 would still pass.
    const bool within = size <= LargestSection;
    size += bytes + 2;
    if (within && size > LargestSection)
        faults.push_back(std::to_string(number) + ": " +
                         SectionTooLarge(number, std::string(what) + " of its paragraph"));
}

} // namespace

std::vector<std::string> SplitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    // A byte order mark, which some editors put before UTF-8, is no character of the text.
    std::size_t start = BeginsWith(bytes, "\xEF\xBB\xBF") ? 3 : 0;
    // A line end at the very end of the bytes leaves start at the size, so no empty line is added
    // after it; "a\n\nb" gives "a", "" and "b".
    while (start < bytes.size()) {
        const std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(bytes.substr(start));
            break;
        }
        lines.emplace_back(bytes.substr(start, end - start));
        // CR LF is skipped as one line end: in "a\r\nb" the CR is at 1 and the next line starts at
        // 3. The bound is tested before the look at the next byte, as a CR may be the last.
        start =
            end + (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

// The sections change places: the teacher writes the Latin text first, the file has the notes
// first. The text is built even when there are faults, so a caller must look at the faults before
// using it.
Imported ImportText(const std::vector<std::string>& lines) {
    Imported result;
    std::vector<Paragraph> paragraphs = Paragraphs(lines, result.faults);
    result.paragraphs = paragraphs.size();
    if (paragraphs.empty())
        result.faults.push_back("1: no paragraph heading (a line that begins with \"##\"); the "
                                "reading needs at least one paragraph");
    // Counted from 0, the paragraph at index MostParagraphs is the first one too many. It alone is
    // reported, however many follow.
    if (paragraphs.size() > static_cast<std::size_t>(MostParagraphs))
        result.faults.push_back(std::to_string(paragraphs[MostParagraphs].line) + ": paragraph " +
                                std::to_string(MostParagraphs + 1) + "; a reading has at most " +
                                std::to_string(MostParagraphs));
    for (std::size_t p = 0; p < paragraphs.size(); ++p) {
        Paragraph& paragraph = paragraphs[p];
        // Trimming comes before the checks, so blank lines at the ends add nothing to the
        // section's size.
        paragraph.notes.Trim();
        paragraph.latin.Trim();
        std::size_t size = 0;
        for (const auto& [number, line] : paragraph.notes.lines) {
            CheckMarker(number, line, true, result.faults);
            const std::string bytes = Encode(number, line, LongVowels::Marks, result.faults);
            CheckSection(number, size, bytes.size(), "notes", result.faults);
            result.text += bytes + "\r\n";
        }
        // Written even when there are no notes, as the "#" is what leads from the notes to the
        // Latin text.
        result.text += "#\r\n";
        size = 0;
        for (const auto& [number, line] : paragraph.latin.lines) {
            CheckMarker(number, line, false, result.faults);
            std::string bytes = Encode(number, line, LongVowels::Plain, result.faults);
            CheckSection(number, size, bytes.size(), "Latin text", result.faults);
            result.text += bytes + "\r\n";
            // The bytes are moved away here, so this must stay after their last use above.
            // Paragraphs are numbered from 1.
            result.latin.push_back({number, p + 1, std::move(bytes)});
        }
        result.text += "*\r\n";
    }
    return result;
}

// Unlike ImportText, this keeps every line, blank or marker, in its place, checks neither markers
// nor section sizes, and leaves the list of Latin lines empty.
Imported ConvertFile(std::string_view name, const std::vector<std::string>& lines) {
    Imported result;
    const bool paragraphs = name == "quarvel.txt";
    const LongVowels shown =
        name == "preface.doc" || name == "quatitle.txt" ? LongVowels::Shown : LongVowels::Marks;
    // The file opens with the notes of its first paragraph, the order ImportText writes.
    bool inNotes = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        LongVowels vowels = shown;
        if (paragraphs) {
            // Chosen before the switch below, so a marker line is encoded by the rule of the
            // section it closes.
            vowels = inNotes ? LongVowels::Marks : LongVowels::Plain;
            // Each section looks for its own end marker only: a "#" among the Latin lines switches
            // nothing. A paragraph is counted at its closing "*".
            if (BeginsWith(line, inNotes ? "#" : "*")) {
                inNotes = !inNotes;
                result.paragraphs += inNotes ? 1 : 0;
            }
        }
        result.text += Encode(i + 1, line, vowels, result.faults) + "\r\n";
    }
    return result;
}

} // namespace quarvel::import
