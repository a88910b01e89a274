#include "ParagraphReader.h"

#include "DataFileError.h"
#include "VowelMarks.h"

#include <stdexcept>

namespace quarvel {

namespace {

bool BeginsWith(std::string_view line, char mark) {
    return !line.empty() && line[0] == mark;
}

const char* const BeforeParagraph =
    "before the paragraph asked for. A reading needs 21 paragraphs, "
    "each ending with a line that begins with \"*\".";
const char* const AfterNotes = "after the notes of a paragraph. The Latin text and a line that "
                               "begins with \"*\" must follow them.";
const char* const InsideNotes = "inside the notes of a paragraph. The notes must be followed by a "
                                "line that begins with \"#\" and then the Latin text.";

} // namespace

std::string ParagraphTitle(std::int16_t para) {
    return std::string("Quarvel Dravonis   Capitulum ") + (para >= 0 ? " " : "") +
           std::to_string(para);
}

void ParagraphReader::OpenText() {
    file_.emplace(folder_, FileName);
}

void ParagraphReader::CloseText() {
    file_.reset();
}

std::string_view ParagraphReader::ReadLine(const char* where) {
    if (!file_)
        throw std::logic_error("the paragraph file is read before it is opened");
    if (file_->AtEnd())
        throw DataFileError(FileName, "the file ends after line " + std::to_string(LinesInFile()) +
                                          ", " + where);
    return file_->NextLine();
}

std::size_t ParagraphReader::LinesInFile() {
    // Only asked when the file has been read to its end, which a skip reaches without counting.
    LineReader file(folder_, FileName);
    std::size_t lines = 0;
    for (; !file.AtEnd(); ++lines)
        file.NextLine();
    return lines;
}

void ParagraphReader::SeekParagraph(std::int16_t para) {
    CloseText();
    OpenText();
    // Whole paragraphs are passed over by the rules that reading them uses, so a notes line that
    // begins with "*" does not count as the end of a paragraph.
    for (std::int16_t passed = 0; passed < para; ++passed) {
        if (!file_->SkipPast(NotesEndMark) || !file_->SkipPast(ParaEndMark))
            return;
    }
}

void ParagraphReader::ReadNotes(std::int16_t viewMode) {
    // The section is gathered in a buffer that lives as long as the reader, so that a long
    // paragraph does not grow a new string from nothing on every read. Its lines are taken as
    // they stand and their long-vowel marks expanded all at once.
    std::string& notes = section_;
    notes.clear();
    display_.SetBoxText(Box::Notes, notes);
    if (viewMode == 0)
        display_.HideBox(Box::Notes);
    std::size_t last = 0;
    notesEnded_ = false;
    // Each line after the first is read only while the file goes on.
    for (bool first = true; first || !file_->AtEnd(); first = false) {
        std::string_view line = ReadLine(BeforeParagraph);
        if (BeginsWith(line, NotesEndMark)) {
            notesEnded_ = true;
            LineBuf.assign(line);
            break;
        }
        last = notes.size();
        notes += line;
        notes += "\r\n";
    }
    if (!notesEnded_) {
        // The file ended with a notes line, which is the line last read.
        LineBuf.assign(notes, last, notes.size() - last - 2);
        ExpandVowelMarks(LineBuf);
    }
    ExpandVowelMarksInLines(notes);
    display_.SetBoxText(Box::Notes, notes);
    if (viewMode == 0)
        display_.ShowBox(Box::Notes);
}

void ParagraphReader::ReadText(std::int16_t viewMode, std::int16_t& para) {
    std::string& text = section_;
    text.clear();
    display_.SetBoxText(Box::Latin, text);
    if (viewMode == 1)
        display_.HideBox(Box::Latin);
    std::size_t last = 0;
    bool ended = false;
    const char* where = notesEnded_ ? AfterNotes : InsideNotes;
    for (bool first = true; first || !file_->AtEnd(); first = false) {
        std::string_view line = ReadLine(where);
        if (BeginsWith(line, ParaEndMark)) {
            ended = true;
            LineBuf.assign(line);
            break;
        }
        last = text.size();
        text += line;
        text += "\r\n";
    }
    if (!ended)
        LineBuf.assign(text, last, text.size() - last - 2);
    display_.SetBoxText(Box::Latin, text);
    if (viewMode == 1)
        display_.ShowBox(Box::Latin);
    ++para;
    display_.SetTitle(ParagraphTitle(para));
}

} // namespace quarvel
