// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Folder.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quarvel {

// The matching pairs of a lookup, in index order, and their distinct keys.
class KeyMatches {
public:
    // Adds a pair whose form list holds the word: the index's pair number pair (from 0).
    void Add(std::string_view key, std::size_t pair);

    // The distinct keys, in the order first met.
    const std::vector<std::string>& Keys() const { return keys_; }
    // For each pair in index order, its key's place in Keys.
    const std::vector<std::size_t>& Pairs() const { return pairs_; }
    // For each distinct key, the number in the index of its first pair.
    const std::vector<std::size_t>& FirstPairs() const { return firstPairs_; }

private:
    std::vector<std::size_t> firstPairs_;
    std::vector<std::string> keys_;
    std::vector<std::size_t> pairs_;
    std::unordered_map<std::string, std::size_t> places_;
};

// Keys waiting for the first line that begins with each: a line is compared with every length of
// key that it is long enough for, once per length, whatever the number of keys.
class KeyPrefixes {
public:
    // Adds a key, known by its place (the caller's number for it); a key added again keeps the
    // place it was first given.
    void Add(std::string_view key, std::size_t place);
    // Calls found(place) for each waiting key that begins line, shortest first, and stops
    // waiting for those keys.
    template <typename Found> void Match(std::string_view line, Found&& found);
    // True when no key is waiting.
    bool Empty() const { return waiting_.empty(); }
    // The places of the keys still waiting, in no particular order; they stop waiting.
    std::vector<std::size_t> TakeWaiting();

private:
    // Finds a key by a slice of a line, without a copy of the slice.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    // The waiting keys by length, each by its text.
    std::map<std::size_t, std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>>>
        waiting_;
};

template <typename Found> void KeyPrefixes::Match(std::string_view line, Found&& found) {
    for (auto byLength = waiting_.begin();
         byLength != waiting_.end() && byLength->first <= line.size();) {
        auto& keys = byLength->second;
        auto match = keys.find(line.substr(0, byLength->first));
        if (match != keys.end()) {
            found(match->second);
            keys.erase(match);
        }
        byLength = keys.empty() ? waiting_.erase(byLength) : std::next(byLength);
    }
}

// For each of keys, the first line of the named file of the folder that begins with it, or
// nothing when no line does. Reads the file once, until every key has its line; throws
// DataFileError when the file fails. No file is opened when keys is empty.
std::vector<std::optional<std::string>> FirstLinesOf(Folder& folder, const std::string& name,
                                                     const std::vector<std::string>& keys);

// The entries of a lookup: for each pair in index order, the first lexicon line that begins with
// its key, within MostEntries and MostEntryBytes.
struct FoundEntries {
    // The lines as the lexicon has them (marks not expanded), in index order.
    std::vector<std::string> lines;
    // For each line, its key's place in KeyMatches::Keys.
    std::vector<std::size_t> keys;
    // The entries beyond the limits.
    std::size_t left = 0;
};

// Finds the first line of the lexicon that begins with each key of the matches in one pass over
// the file, which ends as soon as every key has its line. Only the lines that may still be shown
// are kept, so that its memory stays within a few times the limits whatever the matches.
class FirstLineSearch {
public:
    explicit FirstLineSearch(const KeyMatches& matches);

    // Reads the named file of the folder; throws DataFileError when it fails, after which
    // Entries gives those that the lines read before the fault decide.
    void Read(Folder& folder, const std::string& name);
    // The entries found: all of them after a complete Read; after a failed one, those of the
    // pairs before the first whose key has not been met.
    FoundEntries Entries() const;

private:
    enum class State { Pending, Found, Absent };
    struct Key {
        State state = State::Pending;
        std::size_t firstPair = 0;
        std::size_t bytes = 0;           // of its line with CR LF, once found
        std::optional<std::string> line; // kept while it may be shown
    };

    void Found(std::size_t key, std::string_view line);
    // The pairs whose entries are shown, counting the keys found so far; stops at a pending key
    // when told to.
    std::vector<std::size_t> Shown(bool stopAtPending, std::size_t& cut) const;
    void DropLinesPastTheLimits();

    const KeyMatches& matches_;
    std::vector<Key> keys_;
    KeyPrefixes pending_;
    // The pairs from this one on are past the limits whatever is found yet; their lines are not
    // kept.
    std::size_t cut_;
    std::size_t keptLines_ = 0;
    std::size_t keptBytes_ = 0;
};

} // namespace quarvel
