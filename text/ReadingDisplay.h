// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace quarvel {

// The two text boxes of the main window that the paragraph reader fills.
enum class Box { Notes, Latin };

// What the paragraph reader and the reading control need of the main window.
class ReadingDisplay {
public:
    virtual ~ReadingDisplay() = default;
    // Replaces the whole text of the box (code page 1252, lines ending in CR LF).
    virtual void SetBoxText(Box box, const std::string& text) = 0;
    virtual void ShowBox(Box box) = 0;
    virtual void HideBox(Box box) = 0;
    // Sets the title bar text of the main window.
    virtual void SetTitle(const std::string& title) = 0;
};

} // namespace quarvel
