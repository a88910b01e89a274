// SPDX-License-Identifier: GPL-3.0-or-later
#include "FirstLines.h"

#include "Definitions.h"
#include "LineReader.h"

namespace quarvel {

// Finds the lexicon lines for a lookup's keys in a single pass over the file. KeyMatches gathers
// the index pairs and gives each distinct key one place, which the other classes use as its
// number. FirstLineSearch puts those keys into a KeyPrefixes, Read matches each line against the
// keys still waiting, and Entries then walks the pairs in index order to gather the lines within
// the limits. All pairs must be added before the search is built, since it sizes its state from
// them and keeps a reference to the matches.
void KeyMatches::Add(std::string_view key, std::size_t pair) {
    auto [at, added] = places_.try_emplace(std::string(key), keys_.size());
    if (added) {
        keys_.emplace_back(key);
        firstPairs_.push_back(pair);
    }
    pairs_.push_back(at->second);
}

FirstLineSearch::FirstLineSearch(const KeyMatches& matches)
    : matches_(matches), keys_(matches.Keys().size()), cut_(matches.Pairs().size()) {
    const auto& pairs = matches.Pairs();
    // Runs backwards so that the last write for a key is its earliest pair: with pairs 0, 1, 0 key
    // 0 gets 2 first and then 0.
    for (std::size_t p = pairs.size(); p-- > 0;)
        keys_[pairs[p]].firstPair = p;
    for (std::size_t k = 0; k < keys_.size(); ++k)
        pending_.Add(matches.Keys()[k], k);
}

void KeyPrefixes::Add(std::string_view key, std::size_t place) {
    waiting_[key.size()].try_emplace(std::string(key), place);
}

std::vector<std::size_t> KeyPrefixes::TakeWaiting() {
    std::vector<std::size_t> places;
    for (auto& [length, keys] : waiting_)
        for (auto& [text, place] : keys)
            places.push_back(place);
    waiting_.clear();
    return places;
}

std::vector<std::optional<std::string>> FirstLinesOf(Folder& folder, const std::string& name,
                                                     const std::vector<std::string>& keys) {
    std::vector<std::optional<std::string>> lines(keys.size());
    KeyPrefixes waiting;
    for (std::size_t k = 0; k < keys.size(); ++k)
        waiting.Add(keys[k], k);
    // Returns before the reader is built, so no file is opened without keys.
    if (waiting.Empty())
        return lines;
    LineReader file(folder, name, ShownLine);
    while (!waiting.Empty() && !file.AtEnd()) {
        const std::string_view line = file.NextLine();
        waiting.Match(line, [&](std::size_t k) { lines[k].emplace(line); });
    }
    // A key given twice has the line of its first place; the other places get the same.
    std::unordered_map<std::string_view, std::size_t> first;
    for (std::size_t k = 0; k < keys.size(); ++k)
        if (auto [at, added] = first.try_emplace(keys[k], k); !added)
            lines[k] = lines[at->second];
    return lines;
}

void FirstLineSearch::Read(Folder& folder, const std::string& name) {
    if (pending_.Empty())
        return;
    LineReader lexicon(folder, name, ShownLine);
    while (!pending_.Empty() && !lexicon.AtEnd()) {
        const std::string_view line = lexicon.NextLine();
        pending_.Match(line, [&](std::size_t k) { Found(k, line); });
    }
    // Reached only when reading did not throw. After a fault the unmet keys stay Pending, which is
    // where Entries stops.
    for (std::size_t k : pending_.TakeWaiting())
        keys_[k].state = State::Absent;
}

void FirstLineSearch::Found(std::size_t k, std::string_view line) {
    Key& key = keys_[k];
    key.state = State::Found;
    key.bytes = line.size() + 2;
    // The key still counts as found, with its size, so Entries can number it among those left out.
    if (key.firstPair >= cut_)
        return;
    key.line.emplace(line);
    ++keptLines_;
    keptBytes_ += key.bytes;
    // Dropping starts only at twice a limit, so that the walk over all pairs is not repeated for
    // each new line.
    if (keptLines_ > 2 * MostEntries || keptBytes_ > 2 * MostEntryBytes)
        DropLinesPastTheLimits();
}

std::vector<std::size_t> FirstLineSearch::Shown(bool stopAtPending, std::size_t& cut) const {
    std::vector<std::size_t> shown;
    std::size_t bytes = 0;
    const auto& pairs = matches_.Pairs();
    for (cut = 0; cut < pairs.size(); ++cut) {
        const Key& key = keys_[pairs[cut]];
        if (key.state == State::Pending && stopAtPending)
            break;
        if (key.state != State::Found)
            continue;
        // A key shared by several pairs counts once for each pair. The cut stays at the first pair
        // that does not fit.
        if (shown.size() == MostEntries || bytes + key.bytes > MostEntryBytes)
            break;
        bytes += key.bytes;
        shown.push_back(cut);
    }
    return shown;
}

void FirstLineSearch::DropLinesPastTheLimits() {
    // Keys found later only add entries before any pair, so a key whose first pair already lies
    // past the limits is never shown.
    Shown(false, cut_);
    for (Key& key : keys_)
        if (key.line && key.firstPair >= cut_) {
            key.line.reset();
            --keptLines_;
            // Only the text goes; the size stays, because Shown still adds it up.
            keptBytes_ -= key.bytes;
        }
}

FoundEntries FirstLineSearch::Entries() const {
    FoundEntries entries;
    std::size_t cut = 0;
    for (std::size_t pair : Shown(true, cut)) {
        const std::size_t k = matches_.Pairs()[pair];
        // The line is present: later finds can only move the cut earlier, so no pair shown here
        // had its line dropped.
        entries.lines.push_back(*keys_[k].line);
        entries.keys.push_back(k);
    }
    const auto& pairs = matches_.Pairs();
    // Goes on from the cut: 350 found pairs with short lines give 300 lines and 50 left.
    for (; cut < pairs.size(); ++cut) {
        const State state = keys_[pairs[cut]].state;
        if (state == State::Pending)
            break;
        entries.left += state == State::Found;
    }
    return entries;
}

} // namespace quarvel
