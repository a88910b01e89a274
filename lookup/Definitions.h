// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quarvel {

// One entry of the definition box: the lexicon line of a headword, and what the word looked up
// is under that headword. Code page 1252 bytes, neither with a line end.
struct Definition {
    std::string entry;    // the lexicon line, long-vowel marks expanded
    std::string analyses; // in the interface language, "gen. sg.; dat. sg."; empty when unknown

    bool operator==(const Definition&) const = default;
};

// What the definition box shows after a lookup: the entries in index order, then at most one
// quiet line that is not an entry (a lookup that found nothing, or the entries left out).
struct DefinitionPage {
    std::vector<Definition> entries;
    std::string note;

    // The entry lines, each ending with CR LF: the box's text without analyses and note.
    std::string EntryText() const;

    bool operator==(const DefinitionPage&) const = default;
};

// The most the box shows of one lookup, so that no index or lexicon can make a lookup's time or
// memory grow without bound: 300 entries, about a hundred times what the box shows at once, and
// 1 MiB of their lexicon lines with the analyses shown beside them, what a text box lays out
// within a few frames (the first entry is shown whatever its size). The entries beyond either
// limit are counted in the note.
constexpr std::size_t MostEntries = 300;
constexpr std::size_t MostEntryBytes = 1 << 20;

// The definition box of the main window.
class DefinitionBox {
public:
    virtual ~DefinitionBox() = default;
    // Shows the page in place of all that the box showed.
    virtual void Show(const DefinitionPage& page) = 0;
};

} // namespace quarvel
