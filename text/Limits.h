// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace quarvel {

// The most that the reader takes in, so that every action answers within about a second and
// no file, whatever its size, can make the program's memory grow without bound. A file beyond a
// limit is refused with a message that names the file, the line and the limit.
struct LineLimit {
    std::size_t bytes;
    // What the reader does with such lines, for the message: "shows" or "reads".
    const char* use;
};

// A line that a window shows: of the paragraph file, the lexicon and the preface. The windows
// lay out a line of letters without a blank (one word) of this length within a second.
constexpr LineLimit ShownLine{20000, "shows"};
// A line of the headword index, which is only searched and never shown.
constexpr LineLimit IndexLine{1 << 20, "reads"};
// The notes or the Latin text of one paragraph, and the whole preface, in bytes with their CR LF.
constexpr std::size_t LargestSection = 1 << 20;

// The most paragraphs a reading may have. The paragraph counter is a 16-bit signed integer
// (up to 32767) and is one above the paragraph on show only for a moment inside a move; four
// digits keep the prompt's range and the window's title short, and a jump never passes over
// more than 9998 paragraphs.
constexpr std::int16_t MostParagraphs = 9999;

// The fault of a section that line N makes larger than LargestSection, for the message of the
// file: "line N makes the WHAT longer than the reader shows (at most ... bytes)".
inline std::string SectionTooLarge(std::size_t line, const std::string& what) {
    return "line " + std::to_string(line) + " makes the " + what +
           " longer than the reader shows (at most " + std::to_string(LargestSection) + " bytes)";
}

// The most lines and bytes (with their CR LF) that a block of the form file read for a lookup or
// a paradigm may hold, about thirteen and twenty-seven times the largest block of the shipped
// reading: so that no form file makes a lookup or the paradigm window take time or memory
// without bound.
constexpr std::size_t MostBlockLines = 4000;
constexpr std::size_t MostBlockBytes = 1 << 18;

// Counts the lines of one block against MostBlockLines and MostBlockBytes.
class FormBlockSize {
public:
    // Counts a line of the block, of bytes bytes without its line end; false when it takes the
    // block past a limit.
    bool Add(std::size_t bytes);
    // The fault of the line that Add refused, the file's line number line: "line N makes the
    // block of its headword longer than the reader reads (at most 4000 lines)".
    std::string Fault(std::size_t line) const;

private:
    std::size_t lines_ = 0;
    std::size_t bytes_ = 0;
};

inline bool FormBlockSize::Add(std::size_t bytes) {
    ++lines_;
    bytes_ += bytes + 2;
    return lines_ <= MostBlockLines && bytes_ <= MostBlockBytes;
}

inline std::string FormBlockSize::Fault(std::size_t line) const {
    const bool lines = lines_ > MostBlockLines;
    return "line " + std::to_string(line) +
           " makes the block of its headword longer than the reader reads (at most " +
           std::to_string(lines ? MostBlockLines : MostBlockBytes) +
           (lines ? " lines)" : " bytes)");
}

} // namespace quarvel
