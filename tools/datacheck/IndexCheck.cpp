// SPDX-License-Identifier: GPL-3.0-or-later
#include "IndexCheck.h"

#include "DataFileError.h"
#include "LexiconLookup.h"
#include "LineReader.h"
#include "MarkCheck.h"

#include <algorithm>

namespace quarvel::datacheck {

namespace {

// Checks the headword index as pairs of a key line and a form-list line, and hands them on as
// views, so the text behind them must stay alive. The pairs come from lines in memory or straight
// from the file, and both paths put each pair through the same checks of key and form list. The
// keys can then be matched against the lexicon, in a fixed order: construct KeyCheck, give it the
// lexicon lines from the first on, then call Finish.
constexpr const char* IndexFile = LexiconLookup::IndexFile;
constexpr char Slash = '/';

bool IsFormLetter(char c) {
    return c >= 'a' && c <= 'z';
}

std::string Column(std::size_t at) {
    return "column " + std::to_string(at + 1);
}

// Reports the form that starts at byte at when it holds a byte other than a to z.
void CheckForm(std::size_t line, std::string_view form, std::size_t at, Findings& findings) {
    if (!std::all_of(form.begin(), form.end(), IsFormLetter))
        findings.Fault(IndexFile, line,
                       "form " + Quote(form) + " at " + Column(at) +
                           " holds a byte other than a to z");
}

// Checks one complete pair.
void CheckPair(const IndexPair& pair, Findings& findings) {
    if (pair.key.empty())
        findings.Fault(IndexFile, pair.keyLine,
                       "empty key line; it would reach the first line of qualex.txt");
    CheckVowelMarks(IndexFile, pair.keyLine, pair.key, findings);
    CheckFormList(pair.keyLine + 1, pair.forms, findings);
}

void OddLine(std::size_t line, Findings& findings) {
    findings.Fault(IndexFile, line,
                   "key line without its form-list line; the file has an odd number of lines");
}

} // namespace

std::vector<IndexPair> CheckIndex(const std::vector<std::string>& lines, Findings& findings) {
    std::vector<IndexPair> pairs;
    std::size_t i = 0;
    for (; i + 1 < lines.size(); i += 2) {
        IndexPair pair{i + 1, lines[i], lines[i + 1]};
        CheckPair(pair, findings);
        pairs.push_back(pair);
    }
    if (i < lines.size())
        OddLine(i + 1, findings);
    return pairs;
}

IndexText CheckIndexFile(Folder& folder, Findings& findings) {
    IndexText index;
    LineReader file(folder, IndexFile, IndexLine);
    std::string key;
    try {
        while (!file.AtEnd()) {
            // Copied, since the key is still needed after the next NextLine call.
            key.assign(file.NextLine());
            const std::size_t keyLine = file.LineNumber();
            if (file.AtEnd()) {
                OddLine(keyLine, findings);
                break;
            }
            const std::string_view forms = file.NextLine();
            ++index.headwords;
            IndexPair pair{keyLine, key, forms};
            CheckPair(pair, findings);
            if (key.empty() && forms.empty())
                continue;
            // Growing a deque at its end leaves its strings in place, so views already stored in
            // pairs stay valid; a vector could move the strings and leave them dangling.
            pair.key = index.held.emplace_back(key);
            pair.forms = index.held.emplace_back(forms);
            index.pairs.push_back(pair);
        }
    } catch (const DataFileError& refused) {
        findings.Fault(IndexFile, 0, FaultOf(refused));
        index.complete = false;
    }
    return index;
}

void CheckFormList(std::size_t line, std::string_view forms, Findings& findings) {
    if (forms.empty()) {
        findings.Fault(IndexFile, line, "form list is empty; it should read \"/form/.../form/\"");
        return;
    }
    // A lone "/" needs its own test: the loop below would meet only the empty texts on either side
    // of it, and neither counts as an empty form.
    if (forms == "/") {
        findings.Fault(IndexFile, line, "form list holds no form");
        return;
    }
    if (forms.front() != Slash)
        findings.Fault(IndexFile, line, "form list does not begin with \"/\"");
    if (forms.back() != Slash)
        findings.Fault(IndexFile, line, "form list does not end with \"/\"");
    std::size_t start = 0;
    for (;;) {
        std::size_t slash = forms.find(Slash, start);
        std::size_t end = slash == std::string_view::npos ? forms.size() : slash;
        std::string_view form = forms.substr(start, end - start);
        // In "/amo//" the empty text at byte 5 lies between two slashes and is reported at column
        // 5, the first of them. Empty text before a leading slash or after the last one is no
        // fault.
        if (!form.empty())
            CheckForm(line, form, start, findings);
        else if (start > 0 && slash != std::string_view::npos)
            findings.Fault(IndexFile, line,
                           "form list holds an empty form (\"//\") at " + Column(start - 1));
        if (slash == std::string_view::npos)
            return;
        start = slash + 1;
    }
}

KeyCheck::KeyCheck(const std::vector<IndexPair>& index) : index_(index) {
    for (const IndexPair& pair : index) {
        if (pair.key.empty())
            continue;
        // Only a key not met before raises left_, so a duplicated key counts once; were it counted
        // twice, left_ would never come down to 0.
        left_ += reached_.emplace(pair.key, Reach{}).second;
        firstKeyLine_.emplace(pair.key, pair.keyLine);
        longest_ = std::max(longest_, pair.key.size());
    }
}

void KeyCheck::Line(std::size_t number, std::string_view line) {
    if (left_ == 0)
        return;
    const std::size_t most = std::min(longest_, line.size());
    for (std::size_t n = 1; n <= most; ++n) {
        auto it = reached_.find(line.substr(0, n));
        // A line other than 0 means an earlier lexicon line already reached this key, and that
        // first one stands. This is why lines must be numbered from 1.
        if (it == reached_.end() || it->second.line != 0)
            continue;
        Reach& reach = it->second;
        reach.line = number;
        --left_;
        // Going down from the longest prefix makes the first hit the longest key. With keys "am",
        // "amo" and "amor", a line beginning "amor" that is the first for all three gives "am" and
        // "amo" the longer key "amor".
        for (std::size_t m = most; m > n; --m) {
            auto other = firstKeyLine_.find(line.substr(0, m));
            if (other == firstKeyLine_.end())
                continue;
            // Views the index's key, not the lexicon line, whose bytes need not last until Finish.
            reach.longer = other->first;
            reach.longerLine = other->second;
            break;
        }
    }
}

void KeyCheck::Finish(bool complete, Findings& findings) const {
    // Walking the index instead of the map reports a duplicated key at each of its lines. The at()
    // below relies on the index being unchanged since construction.
    for (const IndexPair& pair : index_) {
        if (pair.key.empty())
            continue;
        const Reach& reach = reached_.at(pair.key);
        if (reach.line == 0) {
            if (complete)
                findings.Fault(IndexFile, pair.keyLine,
                               "key " + Quote(pair.key) + " begins no line of qualex.txt");
        } else if (!reach.longer.empty()) {
            findings.Fault(IndexFile, pair.keyLine,
                           "key " + Quote(pair.key) + " reaches line " +
                               std::to_string(reach.line) +
                               " of qualex.txt, which begins with the longer key " +
                               Quote(reach.longer) + " (line " +
                               std::to_string(reach.longerLine) + ")");
        }
    }
}

void CheckKeys(const std::vector<IndexPair>& index, const std::vector<std::string>& lexicon,
               Findings& findings) {
    KeyCheck check(index);
    for (std::size_t i = 0; i < lexicon.size(); ++i)
        check.Line(i + 1, lexicon[i]);
    check.Finish(true, findings);
}

std::vector<std::string_view> FormsOf(std::string_view list) {
    std::vector<std::string_view> forms;
    std::size_t open = list.find(Slash);
    while (open != std::string_view::npos) {
        std::size_t close = list.find(Slash, open + 1);
        if (close == std::string_view::npos)
            break;
        forms.push_back(list.substr(open + 1, close - open - 1));
        // The closing slash also opens the next form, so "/amo/amas/" gives both forms, while
        // "/amo/amas" gives only "amo".
        open = close;
    }
    return forms;
}

std::unordered_set<std::string_view> FindableForms(const std::vector<IndexPair>& index) {
    std::unordered_set<std::string_view> forms;
    for (const IndexPair& pair : index)
        for (std::string_view form : FormsOf(pair.forms))
            forms.insert(form);
    return forms;
}

} // namespace quarvel::datacheck
