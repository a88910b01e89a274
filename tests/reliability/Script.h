// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Drives the core as the program does, from a short script of actions, over any folder, and
// reports what was on show after the last action that completed and the error, if any, that
// ended the run.

#include "Folder.h"

#include <string>

namespace quarvel::reliability {

struct Outcome {
    // After a reading move: "<counter> | <notes box> | <Latin box>"; after a lookup: the
    // definition box, each entry followed by its analyses; after "preface": the preface text;
    // after "paradigm": the table of the first entry's headword, a line a row. Empty before any
    // action completed.
    std::string shown;
    // The DataFileError's message, or empty when every action completed.
    std::string error;
};

// Runs the actions, separated by blanks: "start", "next", "back", "jump:<answer>", "toggle",
// "lookup:<selection>", "preface", "paradigm" (F6); "next*<n>" is n times "next". Stops at the
// first DataFileError.
Outcome RunScript(Folder& folder, const std::string& actions);

// The bytes with CR, LF, NUL and bytes outside 32 to 126 written as escapes, for messages.
std::string Visible(const std::string& bytes);

} // namespace quarvel::reliability
