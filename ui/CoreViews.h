// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Captions.h"
#include "LexiconLookup.h"
#include "ReadingDisplay.h"
#include "WordCapture.h"

#include <memory>
#include <string>

namespace quarvel {

class Quarvel;
class Session;
class Titlepg;

// The core's view of the main window's text boxes and title bar.
class ReadingBoxes final : public ReadingDisplay {
public:
    explicit ReadingBoxes(Quarvel& window) : window_(window) {}
    void SetBoxText(Box box, const std::string& text) override;
    void ShowBox(Box box) override;
    void HideBox(Box box) override;
    void SetTitle(const std::string& title) override;

private:
    Quarvel& window_;
};

// The main window's captions: NoteButton and the four menu items.
class MainCaptions final : public CaptionSink {
public:
    explicit MainCaptions(Quarvel& window) : window_(window) {}
    void SetCaption(Caption which, const std::string& text) override;

private:
    Quarvel& window_;
};

// LexBox, the definition box.
class LexBoxText final : public DefinitionBox {
public:
    explicit LexBoxText(Quarvel& window) : window_(window) {}
    void Show(const DefinitionPage& page) override;

private:
    Quarvel& window_;
};

// The selection of LatinTextBox, with CR LF between its lines.
class LatinSelection final : public TextSelection {
public:
    explicit LatinSelection(Quarvel& window) : window_(window) {}
    std::string SelectedText() const override;

private:
    Quarvel& window_;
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
