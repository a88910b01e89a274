// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Folder.h"
#include "LineReader.h"
#include "ReadingDisplay.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quarvel {

// Reads the paragraph file quarvel.txt one paragraph at a time: each paragraph is its notes, a
// line beginning with "#", its Latin text, and a line beginning with "*". The file stays open
// between calls; going back means reopening it and passing over whole paragraphs.
class ParagraphReader {
public:
    static constexpr const char* FileName = "quarvel.txt";
    static constexpr char NotesEndMark = '#';
    static constexpr char ParaEndMark = '*';

    ParagraphReader(Folder& folder, ReadingDisplay& display) : folder_(folder), display_(display) {}

    // Opens quarvel.txt; the next read returns line 1.
    void OpenText();
    // Closes the file.
    void CloseText();
    // Reopens the file and passes over the first para paragraphs, so that the next ReadNotes reads
    // the notes of paragraph para + 1 (none are passed over when para is 0 or less).
    void SeekParagraph(std::int16_t para);
    // Reads a notes section with its end line into the notes box, long-vowel marks expanded.
    // viewMode 0 means the notes box is the one on show.
    void ReadNotes(std::int16_t viewMode);
    // Reads a Latin section with its end line into the Latin box, adds one to para and writes
    // the main window's title. viewMode 1 means the Latin box is the one on show.
    void ReadText(std::int16_t viewMode, std::int16_t& para);
    // True when quarvel.txt has changed on disk since it was last opened.
    bool TextChanged();
    // True when nothing follows the paragraph read last: it is the last of the file.
    bool AtLastParagraph();
    // The paragraphs of the file (CountParagraphs), counted when first asked for and again when
    // the file has changed since; the start and the steps never need them, so that they read no
    // more of the file than their paragraphs. Throws DataFileError as CountParagraphs does.
    std::int16_t ParagraphCount();

    // The line most recently read, without its line end; of an end line only its mark, as the
    // rest of it is never shown and not held.
    std::string LineBuf;

private:
    // Appends lines to section_, each with CR LF and its long-vowel marks expanded when expand
    // says so, up to the line that begins with endMark, which is passed over; true when that
    // line was there, false when the file ended first. LineBuf holds the last line read. The
    // first line must be there, or the message names where the file ends; a section larger than
    // the reader shows is refused, the message naming it as section.
    bool GatherSection(char endMark, bool expand, const char* where, const char* section);
    // The number of lines in the whole file, for a message.
    std::size_t LinesInFile();

    Folder& folder_;
    ReadingDisplay& display_;
    std::optional<LineReader> file_;
    // Where a section's lines are gathered before they go to their box; it lives as long as the
    // reader, so that a long paragraph does not grow a new string on every read. While a section
    // is gathered it is longer than its lines, and the bytes behind them mean nothing.
    std::string section_;
    // The paragraphs last counted, while the file has not changed since (0: not counted).
    std::int16_t count_ = 0;
    // Whether the last notes read ended with their end line, rather than with the file.
    bool notesEnded_ = false;
};

// The paragraphs of quarvel.txt, counted by the rules of the skip: those that end with their "*"
// line, and one more when lines follow the last of them. Throws DataFileError when the file
// cannot be read or holds more than MostParagraphs.
std::int16_t CountParagraphs(Folder& folder);

// The main window's title for the paragraph counter: "Quarvel Dravonis   Capitulum " then the
// number, with one leading blank when it is 0 or more.
std::string ParagraphTitle(std::int16_t para);

} // namespace quarvel
