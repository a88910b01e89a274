// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CoreViews.h"
#include "InterfaceLanguage.h"
#include "LexiconLookup.h"
#include "MarkedText.h"
#include "Reading.h"
#include "SharedFlags.h"
#include "TextMapLoader.h"
#include "WordCapture.h"

#include <QPointer>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace quarvel {

class Folder;
class Paradigm;
class Preface;
class Quarvel;
class StudyWindows;
class Titlepg;

// One run of the reader: the state the three windows share, the core operations they forward
// their events to, and the windows themselves.
class Session {
public:
    // Creates the main window, hidden, and the reading around it; nothing is read yet.
    explicit Session(Folder& folder);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Runs the main window's load: the reading starts and the title window is shown. False when
    // it failed; the failure has then been shown and the program is to end with status 1.
    bool Start();
    // Runs an action of a window; whatever escapes it (a data file that fails, memory that runs
    // out, any other error) is shown and ends the program with status 1.
    void Attempt(const std::function<void()>& action);
    // Shows what escaped an action, in a message box and on the standard error, and ends the
    // program with status 1.
    void Fail(const std::exception_ptr& failure);
    // Ends the program: every window disappears and the event loop returns the status.
    void End(int status);
    // The status the program ends with, once End has run.
    std::optional<int> ExitStatus() const { return exitStatus_; }

    // Shows the window and gives it the keyboard; the first time, starts building the text map.
    void ShowMainWindow();
    void ShowTitleWindow();
    // The about window, created and loaded on first use.
    void ShowAboutWindow();
    // The paradigm window of the entry of the definition box with that index (0 the first),
    // for the word last looked up; created on first use, sized to its table and placed
    // beside the main window at every opening. Nothing happens when there is no such entry or no
    // form of its headword is known.
    void ShowParadigm(std::size_t entry);
    // The language key of any window: the language switch, then the paradigm window's headings.
    void SwitchLanguage(int keyCode, int modifiers);
    // The long-vowel key of the main window: the Latin text with its long vowels marked, or as
    // the file holds it again.
    void ToggleLongVowels();

    Quarvel& MainWindow() { return *mainWindow_; }
    Titlepg& TitleWindow() { return titleWindow_.Window(); }
    bool TitleWindowExists() const { return titleWindow_.Exists(); }
    // Null while the about window does not exist.
    Preface* AboutWindow() const;
    // Null until the paradigm window is first opened.
    Paradigm* ParadigmWindow() const { return paradigmWindow_.get(); }

    // The vocabulary, the occurrences, the lookup field, the list and the handout.
    StudyWindows& Study() { return *study_; }
    Folder& DataFolder() { return folder_; }

    SharedFlags& Flags() { return flags_; }
    InterfaceLanguage& Language() { return language_; }
    Reading& Reader() { return reading_; }
    WordCapture& Capture() { return capture_; }
    const LexiconLookup& Lookup() const { return lookup_; }
    const MarkedText& Marked() const { return markedText_; }
    // The text map of the reading, built away from the window's thread when the main window is
    // first shown and again when a file it was built from has changed.
    TextMapLoader& TextMaps() { return textMaps_; }

private:
    // Hands the loader's maps to the marked text; a failed build fails the program when the
    // marked text waits for it.
    void ConnectTextMaps();

    // What the toolkit needs before the first window is made.
    struct ToolkitSetUp {
        ToolkitSetUp();
    };

    ToolkitSetUp toolkitSetUp_;
    Folder& folder_;
    SharedFlags flags_;
    std::unique_ptr<Quarvel> mainWindow_;
    ReadingBoxes boxes_;
    TextMapLoader textMaps_;
    MarkedText markedText_;
    MainCaptions mainCaptions_;
    LexBoxText lexBox_;
    LatinSelection selection_;
    SystemClipboard clipboard_;
    LazyTitleWindow titleWindow_;
    InterfaceLanguage language_;
    Reading reading_;
    LexiconLookup lookup_;
    WordCapture capture_;
    QPointer<Preface> aboutWindow_;
    std::unique_ptr<Paradigm> paradigmWindow_;
    std::unique_ptr<StudyWindows> study_;
    std::optional<int> exitStatus_;
};

// Runs the reader on the data files of the folder until it ends; returns the exit status.
int RunReader(Folder& folder);

} // namespace quarvel
