// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParagraphReader.h"

#include "DataFileError.h"
#include "VowelMarks.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace quarvel {

namespace {

const char* const BeforeParagraph =
    "before the paragraph asked for. A reading needs at least one paragraph, "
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

std::int16_t CountParagraphs(Folder& folder) {
    LineReader file(folder, ParagraphReader::FileName, ShownLine);
    std::int16_t count = 0;
    while (!file.AtEnd()) {
        if (count == MostParagraphs)
            throw DataFileError(ParagraphReader::FileName,
                                "the file holds more than " + std::to_string(MostParagraphs) +
                                    " paragraphs; a reading has at most " +
                                    std::to_string(MostParagraphs));
        ++count;
        if (!file.SkipPast(ParagraphReader::NotesEndMark) ||
            !file.SkipPast(ParagraphReader::ParaEndMark))
            break;
    }
    return count;
}

void ParagraphReader::OpenText() {
    file_.emplace(folder_, FileName, ShownLine);
}

bool ParagraphReader::AtLastParagraph() {
    return !file_ || file_->AtEnd();
}

std::int16_t ParagraphReader::ParagraphCount() {
    if (TextChanged())
        count_ = 0;
    // Counted through a reader of its own, so that the reading's place in the file stays.
    if (count_ == 0)
        count_ = CountParagraphs(folder_);
    return count_;
}

void ParagraphReader::CloseText() {
    file_.reset();
}

std::size_t ParagraphReader::LinesInFile() {
    // Only asked when the file has been read to its end, which a skip reaches without counting.
    return CountLines(folder_, FileName, static_cast<std::size_t>(-1));
}

bool ParagraphReader::TextChanged() {
    return file_ && file_->Changed();
}

void ParagraphReader::SeekParagraph(std::int16_t para) {
    if (TextChanged())
        count_ = 0;
    CloseText();
    OpenText();
    // Whole paragraphs are passed over by the rules that reading them uses, so a notes line that
    // begins with "*" does not count as the end of a paragraph.
    for (std::int16_t passed = 0; passed < para; ++passed) {
        if (!file_->SkipPast(NotesEndMark) || !file_->SkipPast(ParaEndMark))
            return;
    }
}

bool ParagraphReader::GatherSection(char endMark, bool expand, const char* where,
                                    const char* section) {
    if (!file_)
        throw std::logic_error("the paragraph file is read before it is opened");
    if (file_->AtEnd())
        throw DataFileError(FileName, "the file ends after line " + std::to_string(LinesInFile()) +
                                          ", " + where);
    // Each line after the first is read only while the file goes on; each goes straight into
    // the section, where its marks are expanded. The section is sized ahead of its lines and cut
    // to its length when it is complete.
    std::size_t length = 0;
    std::size_t last = 0;
    do {
        if (file_->NextBeginsWith(endMark)) {
            file_->SkipPast(endMark);
            LineBuf.assign(1, endMark);
            section_.resize(length);
            return true;
        }
        const std::string_view line = file_->NextLine();
        last = length;
        if (section_.size() < length + line.size() + 2)
            section_.resize(std::max(2 * section_.size(), length + line.size() + 2));
        char* const at = section_.data() + length;
        length += expand ? ExpandVowelMarks(line.data(), line.size(), at)
                         : (std::memcpy(at, line.data(), line.size()), line.size());
        section_[length++] = '\r';
        section_[length++] = '\n';
        if (length > LargestSection)
            throw DataFileError(
                FileName,
                SectionTooLarge(file_->LineNumber(), std::string(section) + " of its paragraph"));
    } while (!file_->AtEnd());
    // The file ended with a line of the section, the line read last.
    section_.resize(length);
    LineBuf.assign(section_, last, length - last - 2);
    return false;
}

void ParagraphReader::ReadNotes(std::int16_t viewMode) {
    display_.SetBoxText(Box::Notes, std::string());
    if (viewMode == 0)
        display_.HideBox(Box::Notes);
    notesEnded_ = GatherSection(NotesEndMark, true, BeforeParagraph, "notes");
    display_.SetBoxText(Box::Notes, section_);
    if (viewMode == 0)
        display_.ShowBox(Box::Notes);
}

void ParagraphReader::ReadText(std::int16_t viewMode, std::int16_t& para) {
    display_.SetBoxText(Box::Latin, std::string());
    if (viewMode == 1)
        display_.HideBox(Box::Latin);
    GatherSection(ParaEndMark, false, notesEnded_ ? AfterNotes : InsideNotes, "Latin text");
    display_.SetBoxText(Box::Latin, section_);
    if (viewMode == 1)
        display_.ShowBox(Box::Latin);
    ++para;
    display_.SetTitle(ParagraphTitle(para));
}

} // namespace quarvel
