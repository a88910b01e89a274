// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParagraphCheck.h"

#include "DataFileError.h"
#include "LineReader.h"
#include "MarkCheck.h"
#include "ParagraphReader.h"

#include <algorithm>

namespace quarvel::datacheck {

namespace {

constexpr const char* File = ParagraphReader::FileName;

bool BeginsWith(std::string_view line, char mark) {
    return !line.empty() && line[0] == mark;
}

std::string Para(std::size_t n) {
    return "paragraph " + std::to_string(n);
}

// Walks the sections of the file and reports what it meets.
class ParagraphWalk {
public:
    explicit ParagraphWalk(Findings& findings) : findings_(findings) {}

    // Whether the most paragraphs the reader shows have been read, after which lines are only
    // counted.
    bool Done() const { return result_.paragraphs >= ParagraphCount; }

    // Takes the next line; throws DataFileError with the reader's message when the line makes a
    // section larger than the reader shows.
    void Take(std::size_t line, std::string_view text) {
        if (result_.paragraphs >= ParagraphCount) {
            TakeExtra(line, text);
            return;
        }
        if (inNotes_)
            TakeNotes(line, text);
        else
            TakeLatin(line, text);
    }

    // The lines after the last paragraph shown go on from line from, which is not taken, to lastLine.
    void SkipRest(std::size_t from, std::size_t lastLine) {
        if (extraFrom_ == 0)
            extraFrom_ = from;
        skippedTo_ = lastLine;
    }

    // Reports what the end of the file tells, unless the reading was refused on the way.
    ParagraphText Finish(std::size_t lastLine, bool read) {
        if (!read)
            return std::move(result_);
        lastLine = std::max(lastLine, skippedTo_);
        std::size_t current = result_.paragraphs + 1;
        if (started_)
            findings_.Fault(File, paraStart_,
                            Para(current) + ", which begins here, is cut short: the file ends " +
                                (inNotes_ ? "inside its notes (no line begins with \"#\")"
                                          : "inside its Latin text (no line begins with \"*\")"));
        const std::string most = std::to_string(ParagraphCount);
        if (extraFrom_ > 0) {
            std::size_t extra = lastLine - extraFrom_ + 1;
            findings_.Fault(File, extraFrom_,
                            std::to_string(extra) + (extra == 1 ? " line" : " lines") +
                                " after the end of paragraph " + most +
                                "; the reader never shows them");
        }
        if (result_.paragraphs == 0 || result_.paragraphs > ParagraphCount)
            findings_.Fault(File, 0,
                            "holds " + std::to_string(result_.paragraphs) +
                                (result_.paragraphs == 1 ? " paragraph" : " paragraphs") +
                                "; a reading has 1 to " + most);
        return std::move(result_);
    }

private:
    void Begin(std::size_t line) {
        if (!started_) {
            started_ = true;
            paraStart_ = line;
            sectionLines_ = 0;
        }
    }

    void TakeNotes(std::size_t line, std::string_view text) {
        std::size_t para = result_.paragraphs + 1;
        Begin(line);
        if (BeginsWith(text, ParagraphReader::NotesEndMark)) {
            if (sectionLines_ == 0)
                findings_.Warn(File, line, Para(para) + " has no notes");
            inNotes_ = false;
            sectionLines_ = 0;
            sectionBytes_ = 0;
            return;
        }
        ++sectionLines_;
        Count(line, text, "notes of its paragraph");
        if (BeginsWith(text, ParagraphReader::ParaEndMark))
            findings_.Fault(File, line,
                            "notes line of " + Para(para) +
                                " begins with \"*\", the end-of-paragraph mark");
        CheckVowelMarks(File, line, text, findings_);
        result_.notes.push_back({line, Hold(text)});
    }

    void TakeLatin(std::size_t line, std::string_view text) {
        std::size_t para = result_.paragraphs + 1;
        if (BeginsWith(text, ParagraphReader::ParaEndMark)) {
            if (sectionLines_ == 0)
                findings_.Warn(File, line, Para(para) + " has no Latin text");
            ++result_.paragraphs;
            inNotes_ = true;
            started_ = false;
            sectionBytes_ = 0;
            return;
        }
        ++sectionLines_;
        Count(line, text, "Latin text of its paragraph");
        CheckNoVowelMarks(File, line, text, findings_);
        result_.latin.push_back({line, para, Hold(text)});
    }

    // Adds a line of a section to its size, which the reader counts with CR LF.
    void Count(std::size_t line, std::string_view text, const char* section) {
        sectionBytes_ += text.size() + 2;
        if (sectionBytes_ > LargestSection)
            throw DataFileError(File, SectionTooLarge(line, section));
    }

    std::string_view Hold(std::string_view text) { return result_.held.emplace_back(text); }

    // Past the last paragraph shown only whole paragraphs are counted, by the same rules.
    void TakeExtra(std::size_t line, std::string_view text) {
        if (extraFrom_ == 0)
            extraFrom_ = line;
        if (inNotes_ && BeginsWith(text, ParagraphReader::NotesEndMark))
            inNotes_ = false;
        else if (!inNotes_ && BeginsWith(text, ParagraphReader::ParaEndMark)) {
            inNotes_ = true;
            ++result_.paragraphs;
        }
    }

    Findings& findings_;
    ParagraphText result_;
    bool inNotes_ = true;
    bool started_ = false;
    std::size_t paraStart_ = 0;
    std::size_t sectionLines_ = 0;
    std::size_t sectionBytes_ = 0;
    std::size_t extraFrom_ = 0;
    std::size_t skippedTo_ = 0;
};

} // namespace

ParagraphText CheckParagraphs(const std::vector<std::string>& lines, Findings& findings) {
    ParagraphWalk walk(findings);
    try {
        for (std::size_t i = 0; i < lines.size(); ++i)
            walk.Take(i + 1, lines[i]);
    } catch (const DataFileError& refused) {
        findings.Fault(File, 0, FaultOf(refused));
        return walk.Finish(0, false);
    }
    return walk.Finish(lines.size(), true);
}

ParagraphText CheckParagraphFile(Folder& folder, Findings& findings) {
    ParagraphWalk walk(findings);
    LineReader file(folder, File, ShownLine);
    try {
        while (!file.AtEnd() && !walk.Done()) {
            const std::string_view line = file.NextLine();
            walk.Take(file.LineNumber(), line);
        }
    } catch (const DataFileError& refused) {
        // The reader stops at the first line it refuses, and so does the check.
        findings.Fault(File, 0, FaultOf(refused));
        return walk.Finish(0, false);
    }
    // Past the last paragraph shown the reader reads nothing: lines are only counted, whatever
    // their length.
    try {
        while (!file.AtEnd()) {
            const std::string_view line = file.NextLine();
            walk.Take(file.LineNumber(), line);
        }
    } catch (const DataFileError&) {
        walk.SkipRest(file.LineNumber() + 1, CountLines(folder, File, static_cast<std::size_t>(-1)));
    }
    return walk.Finish(file.LineNumber(), true);
}

} // namespace quarvel::datacheck
