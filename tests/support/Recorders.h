// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small recording fakes of the display interfaces and fixture builders, shared by the core tests.

#include "Captions.h"
#include "ReadingDisplay.h"

#include <map>
#include <string>
#include <vector>

namespace quarvel::testing {

// Records every display call as a line ("text Latin ...", "show Notes", "title ...") and keeps
// the current state of both boxes and the title.
class RecordingDisplay : public ReadingDisplay {
public:
    void SetBoxText(Box box, const std::string& text) override {
        Text[box] = text;
        Calls.push_back("text " + Name(box) + " " + text);
    }
    void ShowBox(Box box) override {
        Visible[box] = true;
        Calls.push_back("show " + Name(box));
    }
    void HideBox(Box box) override {
        Visible[box] = false;
        Calls.push_back("hide " + Name(box));
    }
    void SetTitle(const std::string& title) override {
        Title = title;
        Calls.push_back("title " + title);
    }
    static std::string Name(Box box) { return box == Box::Latin ? "Latin" : "Notes"; }

    std::map<Box, std::string> Text;
    std::map<Box, bool> Visible{{Box::Latin, true}, {Box::Notes, false}};
    std::string Title;
    std::vector<std::string> Calls;
};

// Records captions by control, in the order written.
class RecordingCaptions : public CaptionSink {
public:
    void SetCaption(Caption which, const std::string& text) override {
        Current[which] = text;
        Order.push_back(which);
    }
    std::map<Caption, std::string> Current;
    std::vector<Caption> Order;
};

// A paragraph file of count paragraphs: paragraph n has the notes line "note n" and the Latin
// line "textus n", with CR LF line ends.
inline std::string Paragraphs(int count) {
    std::string file;
    for (int n = 1; n <= count; ++n)
        file += "note " + std::to_string(n) + "\r\n#\r\ntextus " + std::to_string(n) + "\r\n*\r\n";
    return file;
}

} // namespace quarvel::testing
