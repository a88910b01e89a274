// SPDX-License-Identifier: GPL-3.0-or-later
// The reading control over a real paragraph file on disk that changes while it is read: the file
// is written into a folder of this process's own, and before any move it may be shrunk, grown or
// replaced by another file. Whatever the file held at any time, every move must end with a
// paragraph that one of the file's versions holds under the counter (by the reading rules), or
// with a DataFileError naming quarvel.txt; any other exception, a crash or a hang is a fault. A
// paragraph that joins two versions, as one read on from a file grown in place after it was
// shrunk would show, is a fault too.
//
// Input: byte 0 the number of moves, then one byte per move (low three bits the move, the next two
// the change made before it, the high three how much), then the first content of quarvel.txt.

#include "DataFileError.h"
#include "DataFiles.h"
#include "Reading.h"
#include "Recorders.h"
#include "Reference.h"
#include "Require.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace quarvel;
using fuzzing::Require;
namespace fs = std::filesystem;

const char* const FileName = "quarvel.txt";
constexpr std::size_t Largest = 32 * 1024;

void Write(const std::string& name, const std::string& content) {
    std::ofstream(name, std::ios::binary | std::ios::trunc) << content;
}

// The folder the files are written in, the current folder from the first input on; removed
// again when the fuzzer ends.
const fs::path& OwnFolder() {
    static const fs::path dir =
        fs::temp_directory_path() / ("quarvel-fuzz-" + std::to_string(::getpid()));
    return dir;
}

void EnterOwnFolder() {
    static const bool entered = [] {
        fs::create_directories(OwnFolder());
        fs::current_path(OwnFolder());
        std::atexit([] {
            std::error_code ec;
            fs::current_path(fs::temp_directory_path(), ec);
            fs::remove_all(OwnFolder(), ec);
        });
        return true;
    }();
    (void)entered;
}

class Session {
public:
    explicit Session(Folder& folder)
        : language_(flags_, titleWindow_, mainWindow_),
          reading_(flags_, language_, folder, display_, mainWindow_) {}

    // Writes the file's next version and keeps what reading it from the start shows.
    void Hold(const std::string& content) {
        Write("next.txt", content);
        fs::rename("next.txt", FileName);
        versions_.push_back(reference::Paragraphs(reference::Lines(content)));
        content_ = content;
    }

    // Shrinks, grows or replaces the file, as the move byte says.
    void Change(std::uint8_t byte) {
        const std::size_t amount = byte >> 5;
        // The file grows at most to what a few moves make of an input, not without end.
        const bool small = content_.size() < Largest;
        switch ((byte >> 3) & 3) {
        case 1: // shrunk in place, the reader's open file with it
            content_.resize(content_.size() * amount / 8);
            fs::resize_file(FileName, content_.size());
            Written();
            break;
        case 2: { // grown in place
            if (!small)
                break;
            const std::string more = content_.substr(content_.size() * amount / 8);
            std::ofstream(FileName, std::ios::binary | std::ios::app) << more;
            content_ += more;
            Written();
            break;
        }
        case 3: // replaced by another file under the same name
            Hold(small ? content_.substr(content_.size() * amount / 8) + content_
                       : content_.substr(content_.size() * amount / 8));
            break;
        default:
            break;
        }
    }

    // Keeps the version a change in place made, and gives the file a last-write time of its own,
    // as a change a moment after the last has: the file system's clock moves in steps of
    // milliseconds, and changes within one step that keep the size can be told by no reader.
    void Written() {
        stamp_ += std::chrono::seconds(1);
        fs::last_write_time(FileName, stamp_);
        versions_.push_back(reference::Paragraphs(reference::Lines(content_)));
    }

    // Carries out one move; false when it ended in a DataFileError.
    bool Do(std::uint8_t byte) {
        return Read([&] {
            switch (byte & 7) {
            case 0:
            case 1:
                reading_.StepForward();
                break;
            case 2:
                reading_.StepBack();
                break;
            case 3:
                reading_.ToggleView();
                break;
            default:
                reading_.GoToParagraph(std::to_string((byte >> 3) % 23));
                break;
            }
        });
    }

    // Starts the reading; false when it ended in a DataFileError.
    bool Start() {
        return Read([&] { reading_.StartReading(); });
    }

private:
    // Carries out the action and checks what it shows; false when it ended in a DataFileError,
    // which must name the file.
    template <typename Action> bool Read(Action action) {
        try {
            action();
        } catch (const DataFileError& e) {
            Require(std::string(e.what()).rfind("quarvel.txt: ", 0) == 0,
                    std::string("the error does not name the file: ") + e.what());
            return false;
        }
        Check();
        return true;
    }

    void Check() {
        const int para = reading_.Para;
        // The file may have changed since the paragraph on show was read, so the counter is held
        // to the most a reading has; that the paragraph is one version's is checked below.
        Require(para >= 1 && para <= MostParagraphs, "the counter left 1 to the most paragraphs");
        Require(display_.Visible[Box::Latin] == (flags_.ViewMode == 1) &&
                    display_.Visible[Box::Notes] == (flags_.ViewMode == 0),
                "not exactly the one box of the view is on show");
        Require(display_.Title == "Quarvel Dravonis   Capitulum  " + std::to_string(para),
                "the title does not name the counter");
        for (const auto& version : versions_) {
            if (para <= static_cast<int>(version.size()) &&
                display_.Text[Box::Notes] == version[static_cast<std::size_t>(para - 1)].notes &&
                display_.Text[Box::Latin] == version[static_cast<std::size_t>(para - 1)].latin)
                return;
        }
        fuzzing::Fail("paragraph " + std::to_string(para) +
                      " on show is that of none of the file's versions");
    }

    SharedFlags flags_;
    testing::RecordingDisplay display_;
    testing::RecordingCaptions titleWindow_;
    testing::RecordingCaptions mainWindow_;
    InterfaceLanguage language_;
    Reading reading_;
    std::string content_;
    std::vector<std::vector<reference::Paragraph>> versions_;
    // The last-write time given to the last change in place.
    fs::file_time_type stamp_ = fs::file_time_type::clock::now();
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    EnterOwnFolder();
    const std::size_t moves = std::min<std::size_t>(data[0], size - 1);
    const std::uint8_t* move = data + 1;
    WorkingFolder folder;
    Session session(folder);
    session.Hold(std::string(reinterpret_cast<const char*>(move + moves), size - 1 - moves));
    if (!session.Start())
        return 0;
    for (std::size_t i = 0; i < moves; ++i) {
        session.Change(move[i]);
        if (!session.Do(move[i]))
            return 0;
    }
    return 0;
}
