// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParagraphCheck.h"

#include "MarkCheck.h"
#include "ParagraphReader.h"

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

    ParagraphText Finish(std::size_t lastLine) {
        std::size_t current = result_.paragraphs + 1;
        if (started_)
            findings_.Fault(File, paraStart_,
                            Para(current) + ", which begins here, is cut short: the file ends " +
                                (inNotes_ ? "inside its notes (no line begins with \"#\")"
                                          : "inside its Latin text (no line begins with \"*\")"));
        if (extraFrom_ > 0) {
            std::size_t extra = lastLine - extraFrom_ + 1;
            findings_.Fault(File, extraFrom_,
                            std::to_string(extra) + (extra == 1 ? " line" : " lines") +
                                " after the end of paragraph 21; the reader never shows them");
        }
        if (result_.paragraphs != ParagraphCount)
            findings_.Fault(File, 0,
                            "holds " + std::to_string(result_.paragraphs) +
                                (result_.paragraphs == 1 ? " paragraph" : " paragraphs") +
                                "; the reading needs exactly 21");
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
            return;
        }
        ++sectionLines_;
        if (BeginsWith(text, ParagraphReader::ParaEndMark))
            findings_.Fault(File, line,
                            "notes line of " + Para(para) +
                                " begins with \"*\", the end-of-paragraph mark");
        CheckVowelMarks(File, line, text, findings_);
        result_.notes.push_back({line, text});
    }

    void TakeLatin(std::size_t line, std::string_view text) {
        std::size_t para = result_.paragraphs + 1;
        if (BeginsWith(text, ParagraphReader::ParaEndMark)) {
            if (sectionLines_ == 0)
                findings_.Warn(File, line, Para(para) + " has no Latin text");
            ++result_.paragraphs;
            inNotes_ = true;
            started_ = false;
            return;
        }
        ++sectionLines_;
        CheckNoVowelMarks(File, line, text, findings_);
        result_.latin.push_back({line, para, text});
    }

    // Past paragraph 21 only whole paragraphs are counted, by the same rules.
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
    std::size_t extraFrom_ = 0;
};

} // namespace

ParagraphText CheckParagraphs(const std::vector<std::string>& lines, Findings& findings) {
    ParagraphWalk walk(findings);
    for (std::size_t i = 0; i < lines.size(); ++i)
        walk.Take(i + 1, lines[i]);
    return walk.Finish(lines.size());
}

} // namespace quarvel::datacheck
