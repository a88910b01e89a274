// SPDX-License-Identifier: GPL-3.0-or-later
#include "Script.h"

#include "DataFileError.h"
#include "FormFile.h"
#include "LexiconLookup.h"
#include "ParadigmTable.h"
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

// The entries as the box shows them: each line followed by its analyses, after two blanks.
class LexBox : public DefinitionBox {
public:
    // Each page replaces the one before, so after several lookups text holds the last page only.
    // An entry without analyses gets no trailing blanks: "amor" alone gives "amor\r\n", with "gen.
    // sing." it gives "amor  gen. sing.\r\n". A page without entries leaves text empty.
    void Show(const DefinitionPage& page) override {
        text.clear();
        for (const Definition& d : page.entries)
            text += d.entry + (d.analyses.empty() ? "" : "  " + d.analyses) + "\r\n";
    }
    std::string text;
};

// The paradigm table as lines: "[title]" for a title row, else the row's heading, ":", and its
// cells separated by " | "; the columns first.
std::string Lines(const ParadigmTable& table) {
    std::string text = "columns:";
    for (const std::string& column : table.columns)
        text += " " + column;
    text += "\n";
    for (const ParadigmRow& row : table.rows) {
        std::string heading;
        for (const std::string& word : row.heading)
            heading += (heading.empty() ? "" : " ") + word;
        // A row without cells counts as a title and gets brackets instead of the colon.
        if (row.cells.empty()) {
            text += "[" + heading + "]\n";
            continue;
        }
        // The blank before the first cell is written even when that cell is empty, so an empty
        // dative row reads "dat: " with the blank at its end, as NounRows() in GoodData.h expects.
        text += heading + ":";
        for (std::size_t i = 0; i < row.cells.size(); ++i)
            text += (i == 0 ? " " : " | ") + row.cells[i].text;
        text += "\n";
    }
    return text;
}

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
        // Splits at the first colon only: "jump:3" gives "jump" and "3", and a later colon stays
        // in the argument. Without a colon, substr(0, npos) takes the whole action as the verb.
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
        else if (verb == "paradigm")
            return Paradigm();
        else
            throw std::invalid_argument("unknown action " + action);
        // Only the reading moves get here, since the other verbs return their own text above. The
        // moves' result is read back from the counter and the recording display, both boxes
        // whichever view is on.
        return std::to_string(reading_.Para) + " | " + display_.Text[Box::Notes] + " | " +
               display_.Text[Box::Latin];
    }

private:
    // The paradigm of the first entry on show, as the paradigm window would lay it out; nothing
    // when there is no entry or its headword has no block (the window beeps).
    std::string Paradigm() {
        if (lookup_.ShownKeys().empty())
            return {};
        // One key is asked for, so front() is its block. This relies on ReadFormBlocks giving an
        // element for the key even when the file has no block for it; that element is then empty.
        const FormBlock block = ReadFormBlocks(folder_, {lookup_.ShownKeys().front()}).front();
        return block.empty() ? std::string() : Lines(BuildParadigm(block, lookup_.ShownWord()));
    }

    // Goes through the word capture rather than calling the lookup directly, so the selection must
    // be set before Capture(). The box is not cleared here: if a capture shows no page, the text
    // of the previous lookup is returned again.
    std::string Lookup(const std::string& selected) {
        selection_.text = selected;
        capture_.Capture();
        return lexBox_.text;
    }

    // Members are built in the order declared here, whatever the constructor's list says: the
    // flags and captions must stand before language_, the display before reading_, and the box,
    // selection and clipboard before lookup_ and capture_, which are handed them.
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

// "next*20 next" becomes 21 actions. The repeat count follows the first star and applies to all
// before it, so "jump:3*2" jumps twice; a count of 0 gives no action. Blanks separate actions, so
// an argument cannot contain one.
std::vector<std::string> Actions(const std::string& script) {
    std::vector<std::string> actions;
    std::istringstream words(script);
    std::string word;
    while (words >> word) {
        const auto star = word.find('*');
        const int times = star == std::string::npos ? 1 : std::stoi(word.substr(star + 1));
        for (int i = 0; i < times; ++i)
            actions.push_back(word.substr(0, star));
    }
    return actions;
}

} // namespace

Outcome RunScript(Folder& folder, const std::string& actions) {
    // A new program for each run: the position, view and last lookup carry over between actions of
    // one script but not between scripts.
    Program program(folder);
    Outcome outcome;
    for (const std::string& action : Actions(actions)) {
        // Only a DataFileError becomes part of the outcome. The invalid_argument for an unknown
        // verb leaves this function, so a misspelt script cannot pass for a result.
        try {
            // When Do() throws, the assignment does not happen, and shown keeps the text of the
            // last completed action.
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
    // Unsigned, so that byte 0xF4 is printed as \xF4 and not as a negative number widened to int.
    for (unsigned char c : bytes) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c >= 32 && c < 127 && c != '\\')
            out += static_cast<char>(c);
        else {
            // A backslash comes here too and is written \x5C, so every backslash in the result
            // begins an escape.
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

} // namespace quarvel::reliability
