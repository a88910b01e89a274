// SPDX-License-Identifier: GPL-3.0-or-later
#include "Benches.h"
#include "DataFileError.h"
#include "DataSets.h"
#include "Floors.h"
#include "Limits.h"
#include "Reading.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace quarvel::bench {

namespace {

// Takes every call of the reading control and keeps only the sizes of the texts.
class NullDisplay : public ReadingDisplay, public CaptionSink {
public:
    void SetBoxText(Box, const std::string& text) override { shown += text.size(); }
    void ShowBox(Box) override {}
    void HideBox(Box) override {}
    void SetTitle(const std::string&) override {}
    void SetCaption(Caption, const std::string&) override {}
    std::size_t shown = 0;
};

// The offset just after the end line of paragraph n of the paragraph file, whose lines end with
// end.
std::size_t EndOfParagraph(const std::string& path, int n, const std::string& end) {
    std::ifstream in(path, std::ios::binary);
    std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t at = 0;
    for (int p = 0; p < n; ++p) {
        at = file.find(end + "*", at);
        if (at == std::string::npos)
            throw std::runtime_error(path + ": fewer paragraphs than the benchmark needs");
        at = file.find(end, at + end.size()) + end.size();
    }
    return at;
}

struct Session {
    SharedFlags flags;
    NullDisplay display;
    InterfaceLanguage language{flags, display, display};
    WorkingFolder here;
    Reading reading{flags, language, here, display, display};
};

} // namespace

// Why a move may take three times the plain read of its bytes: a move reads the file up to the
// paragraph (about 10 MB here), looks through it for the marks, then splits the 500 KB paragraph
// into lines, expands the marks of its notes and gathers both sections; each of those is a pass
// over bytes at least as costly as the read itself. The user waits for the window's drawing
// beside it (qt-notes: setPlainText of 250 KB alone is about 5 ms), so even three times a read
// of 0.3 ms is far below a frame; what the target guards against is a move that grows faster
// than its bytes, such as one line end searched again for each line.
// Why counting the paragraphs may take twice the plain read of the file: the count looks through
// every block for the markers at the starts of lines (memchr) and takes each marked line; it
// runs once when the paragraph prompt opens, and a user waits for the prompt's window beside it.
const char* const CountReason = "the prompt counts the paragraphs in one pass over the file; 2x "
                                "the plain read of it stays far below a frame";

const char* const MoveReason = "a move reads up to its paragraph once and splits only that "
                               "paragraph into lines; 3x the plain read stays far below a frame";

void AddNavigation(const std::string& folder, std::vector<Figure>& figures) {
    const struct {
        const char* name;
        const char* end;
    } kinds[] = {{"CR LF", "\r\n"}, {"LF", "\n"}, {"CR", "\r"}};
    for (const auto& kind : kinds) {
        const std::string dir = folder + "/long " + kind.name;
        WriteLongParagraphs(dir, kind.end);
        const std::string path = dir + "/quarvel.txt";
        auto s = std::make_shared<Session>();
        Enter(dir);
        s->reading.StartReading();

        const std::size_t read20 = EndOfParagraph(path, 20, kind.end);
        const std::size_t read21 = EndOfParagraph(path, 21, kind.end);
        Figure back;
        back.label = std::string("2. StepBack from 21, ") + kind.name;
        back.prepare = [s, dir] {
            Enter(dir);
            s->reading.GoToParagraph("21");
        };
        back.run = [s] { s->reading.StepBack(); };
        back.floors = {[path, read20] { ReadFile(path, read20); }};
        back.target = 3;
        back.reason = MoveReason;
        back.passes = 20;
        back.check = [s] {
            return s->reading.Para == 20 ? "" : "StepBack did not reach paragraph 20";
        };
        figures.push_back(back);

        Figure jump;
        jump.label = std::string("2. GoToParagraph 21, ") + kind.name;
        jump.prepare = [dir] { Enter(dir); };
        jump.run = [s] { s->reading.GoToParagraph("21"); };
        jump.floors = {[path, read21] { ReadFile(path, read21); }};
        jump.target = 3;
        jump.reason = MoveReason;
        jump.passes = 20;
        jump.check = [s] {
            return s->reading.Para == 21 ? "" : "GoToParagraph did not reach paragraph 21";
        };
        figures.push_back(jump);

        // The paragraphs counted for the prompt: one pass over the whole file.
        Figure count;
        count.label = std::string("2. counting the paragraphs for the prompt, ") + kind.name;
        count.prepare = [dir] { Enter(dir); };
        auto counted = std::make_shared<int>(0);
        count.run = [s, counted] { *counted = CountParagraphs(s->here); };
        const auto size = static_cast<std::size_t>(std::filesystem::file_size(path));
        count.floors = {[path, size] { ReadFile(path, size); }};
        count.target = 2;
        count.reason = CountReason;
        count.passes = 20;
        count.check = [counted] { return *counted == 21 ? "" : "the count is not 21"; };
        figures.push_back(count);
    }

    // Ten million short lines and no marker: the notes of paragraph 1 reach the largest section
    // the reader shows, and the start ends there with its message. The floor reads the blocks the
    // reader reads before it.
    const std::string shortLines = folder + "/short-lines";
    const std::size_t reached = WriteShortLines(shortLines);
    auto message = std::make_shared<std::string>();
    Figure lines;
    lines.label = "2. 10 million short lines, no marker, to the message";
    lines.prepare = [shortLines] { Enter(shortLines); };
    lines.run = [message] {
        Session fresh;
        try {
            fresh.reading.StartReading();
        } catch (const DataFileError& e) {
            *message = e.what();
        }
    };
    const std::size_t block = 64 * 1024;
    const std::size_t read = (reached + block - 1) / block * block;
    lines.floors = {[shortLines, read] { ReadFile(shortLines + "/quarvel.txt", read); }};
    lines.check = [message] {
        return message->find("longer than the reader shows") != std::string::npos
                   ? ""
                   : "the start did not end with the message: " + *message;
    };
    figures.push_back(lines);
}

} // namespace quarvel::bench
