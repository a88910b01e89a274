// SPDX-License-Identifier: GPL-3.0-or-later
// The reading control over any paragraph file: the input gives the size of the reader's blocks,
// a sequence of moves and the file itself. After every move the state must be what the reading
// rules make of the file: the counter within 1 to its paragraphs, exactly one box on show, the title naming
// the counter, both boxes holding that paragraph as reading from the start finds it (so a step
// back or a jump shows what forward reading showed under the same number). A move that needs a
// paragraph the file does not hold must end in a DataFileError naming quarvel.txt and the number
// of its last line; any other exception or crash is a fault.
//
// Input: byte 0 the block size (0: unlimited), byte 1 the number of moves, then one byte per
// move, then the content of quarvel.txt.

#include "DataFileError.h"
#include "Folder.h"
#include "MemoryFolder.h"
#include "Reading.h"
#include "Recorders.h"
#include "Reference.h"
#include "Require.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace quarvel;
using fuzzing::Require;

// Typed answers to the paragraph prompt and the number each one is read as.
struct Answer {
    const char* text;
    double value;
};
constexpr Answer Answers[] = {
    {"", 0},        {"x", 0},      {"0", 0},     {"-3", -3},   {" 7abc", 7}, {"  21", 21},
    {"+3", 3},      {"0.4", 0.4},  {"0.5", 0.5}, {"1.5", 1.5}, {"2.6", 2.6}, {"20.5", 20.5},
    {"21.4", 21.4}, {"21.5", 21.5}, {"22", 22},  {".5", 0.5},  {"-0.5", -0.5},
    {"99999999999999999999", 1e20}, {"1.4", 1.4}, {"2.5", 2.5},
};

enum class Move { Forward, Back, Toggle, JumpNumber, JumpAnswer, Language };

Move Decode(std::uint8_t byte) {
    switch (byte % 8) {
    case 3:
        return Move::Back;
    case 4:
        return Move::Toggle;
    case 5:
        return Move::JumpNumber;
    case 6:
        return Move::JumpAnswer;
    case 7:
        return Move::Language;
    default:
        return Move::Forward;
    }
}

class Session {
public:
    Session(Folder& folder, std::size_t lines, std::vector<reference::Paragraph> paragraphs,
            std::size_t last)
        : language_(flags_, titleWindow_, mainWindow_),
          reading_(flags_, language_, folder, display_, mainWindow_), lines_(lines),
          paragraphs_(std::move(paragraphs)), last_(last) {}

    // Starts the reading; false when it ended in the expected error.
    bool Start() {
        return Read(1, [&] { reading_.StartReading(); });
    }

    // Carries out one move; false when it ended in the expected error.
    bool Do(std::uint8_t byte) {
        const int para = reading_.Para;
        switch (Decode(byte)) {
        case Move::Forward:
            if (para >= static_cast<int>(last_))
                return Nothing([&] { reading_.StepForward(); });
            return Read(para + 1, [&] { reading_.StepForward(); });
        case Move::Back:
            if (para <= 1)
                return Nothing([&] { reading_.StepBack(); });
            return Read(para - 1, [&] { reading_.StepBack(); });
        case Move::JumpNumber:
            return Jump(std::to_string(byte >> 3), reference::AnsweredParagraph(byte >> 3, last_));
        case Move::JumpAnswer: {
            const Answer& a = Answers[(byte >> 3) % std::size(Answers)];
            return Jump(a.text, reference::AnsweredParagraph(a.value, last_));
        }
        case Move::Toggle:
            view_ = 1 - view_;
            reading_.ToggleView();
            Check("toggle");
            return true;
        case Move::Language:
            language_.KeyDown(InterfaceLanguage::LanguageKey, 0);
            Check("language switch");
            return true;
        }
        return true;
    }

private:
    bool Jump(const std::string& answer, int paragraph) {
        auto go = [&] { reading_.GoToParagraph(answer); };
        return paragraph == 0 ? Nothing(go) : Read(paragraph, go);
    }

    // A move that must change nothing and tell the display nothing.
    template <typename Action> bool Nothing(Action action) {
        const std::size_t calls = display_.Calls.size();
        action();
        Require(display_.Calls.size() == calls, "a refused move touched the display");
        Check("refused move");
        return true;
    }

    // A move that shows the given paragraph, or fails with a DataFileError when the file does
    // not hold it.
    template <typename Action> bool Read(int paragraph, Action action) {
        const bool held = paragraph <= static_cast<int>(paragraphs_.size());
        try {
            action();
        } catch (const DataFileError& e) {
            Require(!held, "paragraph " + std::to_string(paragraph) +
                               " is in the file but reading it failed: " + e.what());
            const std::string begins =
                "quarvel.txt: the file ends after line " + std::to_string(lines_) + ", ";
            Require(std::string(e.what()).rfind(begins, 0) == 0,
                    "the error does not name the file and its last line: " + std::string(e.what()));
            return false;
        }
        Require(held, "paragraph " + std::to_string(paragraph) +
                          " is not in the file but was shown without an error");
        para_ = paragraph;
        Check("reading paragraph " + std::to_string(paragraph));
        return true;
    }

    void Check(const std::string& after) {
        const std::string where = " after " + after;
        Require(reading_.Para == para_, "the counter is not the paragraph on show" + where);
        Require(para_ >= 1 && para_ <= static_cast<int>(last_),
                "the counter left 1 to the paragraph count" + where);
        Require(reading_.ParaCount() == static_cast<int>(last_),
                "the reading counts " + std::to_string(reading_.ParaCount()) + " paragraphs, not " +
                    std::to_string(last_) + where);
        Require(flags_.ViewMode == view_, "the view changed by itself" + where);
        Require(display_.Visible[Box::Latin] == (view_ == 1) &&
                    display_.Visible[Box::Notes] == (view_ == 0),
                "not exactly the one box of the view is on show" + where);
        Require(display_.Title == "Quarvel Dravonis   Capitulum  " + std::to_string(para_),
                "the title does not name the counter" + where + ": " + display_.Title);
        const reference::Paragraph& p = paragraphs_[static_cast<std::size_t>(para_ - 1)];
        Require(display_.Text[Box::Notes] == p.notes, "the notes box is wrong" + where);
        Require(display_.Text[Box::Latin] == p.latin, "the Latin box is wrong" + where);
        const LanguageTexts& texts = TextsFor(flags_.Language);
        Require(mainWindow_.Current[Caption::NoteButton] ==
                    (view_ == 1 ? texts.ShowNotes : texts.ShowText),
                "the notes button does not offer the other view" + where);
    }

    SharedFlags flags_;
    testing::RecordingDisplay display_;
    testing::RecordingCaptions titleWindow_;
    testing::RecordingCaptions mainWindow_;
    InterfaceLanguage language_;
    Reading reading_;
    std::size_t lines_;
    std::vector<reference::Paragraph> paragraphs_;
    std::size_t last_;
    int para_ = 0;
    std::int16_t view_ = 1;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const std::size_t moves = std::min<std::size_t>(data[1], size - 2);
    const std::uint8_t* move = data + 2;
    const std::string content(reinterpret_cast<const char*>(move + moves), size - 2 - moves);

    // The first byte: at most its low seven bits a read (0: no limit).
    MemoryFolder folder(data[0] & 0x7F);
    folder.Put(ParagraphReader::FileName, content);
    const auto lines = reference::Lines(content);
    Session session(folder, lines.size(), reference::Paragraphs(lines),
                    reference::ParagraphStarts(lines));
    if (!session.Start())
        return 0;
    for (std::size_t i = 0; i < moves; ++i)
        if (!session.Do(move[i]))
            return 0;
    return 0;
}
