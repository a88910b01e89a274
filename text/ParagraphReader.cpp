#include "ParagraphReader.h"

#include "DataFileError.h"
#include "VowelMarks.h"

#include <stdexcept>

namespace quarvel {

namespace {

bool BeginsWith(const std::string& line, char mark) {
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

bool ParagraphReader::ReadLine(const char* where) {
    if (!file_)
        throw std::logic_error("the paragraph file is read before it is opened");
    if (file_->AtEnd())
        throw DataFileError(FileName, "the file ends after line " + std::to_string(LinesInFile()) +
                                          ", " + where);
    LineBuf.assign(file_->NextLine());
    return !file_->AtEnd();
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
    // paragraph does not grow a new string from nothing on every read.
    std::string& notes = section_;
    notes.clear();
    display_.SetBoxText(Box::Notes, notes);
    if (viewMode == 0)
        display_.HideBox(Box::Notes);
    for (bool more = ReadLine(BeforeParagraph);; more = ReadLine(BeforeParagraph)) {
        notesEnded_ = BeginsWith(LineBuf, NotesEndMark);
        if (notesEnded_)
            break;
        ExpandVowelMarks(LineBuf);
        notes += LineBuf;
        notes += "\r\n";
        if (!more)
            break;
    }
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
    bool more = ReadLine(notesEnded_ ? AfterNotes : InsideNotes);
    while (!BeginsWith(LineBuf, ParaEndMark)) {
        text += LineBuf;
        text += "\r\n";
        if (!more)
            break;
        more = ReadLine(InsideNotes);
    }
    display_.SetBoxText(Box::Latin, text);
    if (viewMode == 1)
        display_.ShowBox(Box::Latin);
    ++para;
    display_.SetTitle(ParagraphTitle(para));
}

} // namespace quarvel
