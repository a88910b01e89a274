#pragma once

#include "Captions.h"
#include "LexiconLookup.h"
#include "ReadingDisplay.h"
#include "WordCapture.h"

#include <QString>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace quarvel {

class Quarvel;
class Session;
class Titlepg;

// The main window, which does not exist until it is first asked for: when it is first shown, or
// when one of its controls is read. What is written into its text boxes, title and captions
// before then (the reading's start and the language key of the title window write there) is
// kept, the last write to each place, and written into the window as soon as it is created.
class LazyMainWindow {
public:
    explicit LazyMainWindow(Session& session);
    ~LazyMainWindow();

    // The main window, created first if it does not exist yet.
    Quarvel& Window();
    // Null while the main window does not exist.
    Quarvel* IfExists() const { return window_.get(); }

    void SetBoxText(Box box, const QString& text);
    void SetBoxShown(Box box, bool shown);
    void SetTitle(const QString& title);
    // Captions of other windows are ignored.
    void SetCaption(Caption which, const QString& text);

private:
    // What was written while the window did not exist.
    struct Kept {
        std::array<std::optional<QString>, 2> boxText;
        std::array<std::optional<bool>, 2> boxShown;
        std::optional<QString> title;
        std::map<Caption, QString> captions;
    };

    Session& session_;
    std::unique_ptr<Quarvel> window_;
    Kept kept_;
};

// The core's view of the main window's text boxes and title bar.
class ReadingBoxes final : public ReadingDisplay {
public:
    explicit ReadingBoxes(LazyMainWindow& window) : window_(window) {}
    void SetBoxText(Box box, const std::string& text) override;
    void ShowBox(Box box) override;
    void HideBox(Box box) override;
    void SetTitle(const std::string& title) override;

private:
    LazyMainWindow& window_;
};

// The main window's captions: NoteButton and the four menu items.
class MainCaptions final : public CaptionSink {
public:
    explicit MainCaptions(LazyMainWindow& window) : window_(window) {}
    void SetCaption(Caption which, const std::string& text) override;

private:
    LazyMainWindow& window_;
};

// LexBox, the definition box.
class LexBoxText final : public DefinitionBox {
public:
    explicit LexBoxText(LazyMainWindow& window) : window_(window) {}
    std::string Text() const override;
    void SetText(const std::string& text) override;

private:
    LazyMainWindow& window_;
};

// The selection of LatinTextBox, with CR LF between its lines.
class LatinSelection final : public TextSelection {
public:
    explicit LatinSelection(LazyMainWindow& window) : window_(window) {}
    std::string SelectedText() const override;

private:
    LazyMainWindow& window_;
};

// The system clipboard; it holds the platform's line breaks.
class SystemClipboard final : public Clipboard {
public:
    void SetText(const std::string& text) override;
    std::string Text() const override;
};

// The title window as the caption procedures see it. It does not exist until its first caption is
// written; that write creates it and runs its load, and from the moment its controls exist it
// counts as existing, so the captions its own load writes go straight to it.
class LazyTitleWindow final : public CaptionSink {
public:
    explicit LazyTitleWindow(Session& session);
    ~LazyTitleWindow() override;
    void SetCaption(Caption which, const std::string& text) override;

    // The title window, created and loaded first if it does not exist yet.
    Titlepg& Window();
    bool Exists() const { return window_ != nullptr; }

private:
    Session& session_;
    std::unique_ptr<Titlepg> window_;
};

} // namespace quarvel
