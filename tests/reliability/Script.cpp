// SPDX-License-Identifier: GPL-3.0-or-later
#include "Script.h"

#include "DataFileError.h"
#include "LexiconLookup.h"
#include "Preface.h"
#include "Reading.h"
#include "Recorders.h"
#include "WordCapture.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace quarvel::reliability {

namespace {

// Runs a script such as "start next*2 jump:3" against the reading, lookup and preface code without
// any windows. RunScript builds a fresh Program for each call, so no state carries over between
// scripts; Actions expands the script into single actions and Program::Do carries them out in
// turn. The small classes here hold in memory what the program shows, selects or copies.
class LexBox : public DefinitionBox {
public:
    void Show(const DefinitionPage& page) override { text = page.EntryText(); }
    std::string text;
};

class Selection : public TextSelection {
public:
    std::string SelectedText() const override { return text; }
    std::string text;
};

class Board : public Clipboard {
public:
    void SetText(const std::string& text) override { text_ = text; }
    std::string Text() const override { return text_; }

private:
    std::string text_;
};

// The whole program's state that the actions need, as the windows would hold it.
class Program {
public:
    explicit Program(Folder& folder)
        : folder_(folder), language_(flags_, titleCaptions_, mainCaptions_),
          reading_(flags_, language_, folder, display_, mainCaptions_), lookup_(folder, lexBox_),
          capture_(selection_, clipboard_, lookup_) {}

    // Carries out one action and returns what it put on show.
    std::string Do(const std::string& action) {
        // "jump:3" splits into "jump" and "3". With no colon, substr takes npos as its length and
        // the whole word is the verb.
        const auto colon = action.find(':');
        const std::string verb = action.substr(0, colon);
        const std::string arg = colon == std::string::npos ? "" : action.substr(colon + 1);
        if (verb == "start")
            reading_.StartReading();
        else if (verb == "next")
            reading_.StepForward();
        else if (verb == "back")
            reading_.StepBack();
        else if (verb == "jump")
            reading_.GoToParagraph(arg);
        else if (verb == "toggle")
            reading_.ToggleView();
        else if (verb == "lookup")
            return Lookup(arg);
        else if (verb == "preface")
            return ReadPreface(folder_);
        else
            throw std::invalid_argument("unknown action " + action);
        return std::to_string(reading_.Para) + " | " + display_.Text[Box::Notes] + " | " +
               display_.Text[Box::Latin];
    }

private:
    std::string Lookup(const std::string& selected) {
        // The box is not cleared first, so a lookup that shows nothing returns the text of an
        // earlier one in the same script, or "" if there was none.
        selection_.text = selected;
        capture_.Capture();
        return lexBox_.text;
    }

    // Members are built in the order declared here, whatever the initialiser list says, so each
    // must stay below those its constructor is given: capture_ below selection_, clipboard_ and
    // lookup_.
    Folder& folder_;
    SharedFlags flags_;
    testing::RecordingDisplay display_;
    testing::RecordingCaptions titleCaptions_;
    testing::RecordingCaptions mainCaptions_;
    InterfaceLanguage language_;
    Reading reading_;
    LexBox lexBox_;
    Selection selection_;
    Board clipboard_;
    LexiconLookup lookup_;
    WordCapture capture_;
};

std::vector<std::string> Actions(const std::string& script) {
    std::vector<std::string> actions;
    std::istringstream words(script);
    std::string word;
    while (words >> word) {
        // "next*20" becomes twenty "next" actions; a count of 0 gives none, and std::stoi throws
        // if no number follows the star.
        const auto star = word.find('*');
        const int times = star == std::string::npos ? 1 : std::stoi(word.substr(star + 1));
        for (int i = 0; i < times; ++i)
            actions.push_back(word.substr(0, star));
    }
    return actions;
}

} // namespace

Outcome RunScript(Folder& folder, const std::string& actions) {
    Program program(folder);
    Outcome outcome;
    for (const std::string& action : Actions(actions)) {
        try {
            // When Do throws, the assignment does not happen, so shown keeps the text of the last
            // action that completed. An unknown action's std::invalid_argument is not caught here
            // and reaches the caller.
            outcome.shown = program.Do(action);
        } catch (const DataFileError& e) {
            outcome.error = e.what();
            break;
        }
    }
    return outcome;
}

std::string Visible(const std::string& bytes) {
    std::string out;
    // Unsigned, so that byte 0xF4 prints as \xF4 and not as a sign-extended negative number. A
    // backslash is written as \x5C, which keeps it distinct from the escapes.
    for (unsigned char c : bytes) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c >= 32 && c < 127 && c != '\\')
            out += static_cast<char>(c);
        else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

} // namespace quarvel::reliability
