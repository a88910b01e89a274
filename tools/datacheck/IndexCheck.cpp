// SPDX-License-Identifier: GPL-3.0-or-later
#include "IndexCheck.h"

#include "LexiconLookup.h"
#include "MarkCheck.h"

#include <algorithm>
#include <unordered_map>

namespace quarvel::datacheck {

namespace {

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

} // namespace

std::vector<IndexPair> CheckIndex(const std::vector<std::string>& lines, Findings& findings) {
    std::vector<IndexPair> pairs;
    std::size_t i = 0;
    for (; i + 1 < lines.size(); i += 2) {
        IndexPair pair{i + 1, lines[i], lines[i + 1]};
        if (pair.key.empty())
            findings.Fault(IndexFile, pair.keyLine,
                           "empty key line; it would reach the first line of qualex.txt");
        CheckVowelMarks(IndexFile, pair.keyLine, pair.key, findings);
        CheckFormList(pair.keyLine + 1, pair.forms, findings);
        pairs.push_back(pair);
    }
    if (i < lines.size())
        findings.Fault(IndexFile, i + 1,
                       "key line without its form-list line; the file has an odd number of lines");
    return pairs;
}

void CheckFormList(std::size_t line, std::string_view forms, Findings& findings) {
    if (forms.empty()) {
        findings.Fault(IndexFile, line, "form list is empty; it should read \"/form/.../form/\"");
        return;
    }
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

void CheckKeys(const std::vector<IndexPair>& index, const std::vector<std::string>& lexicon,
               Findings& findings) {
    // For every key, the first lexicon line (counted from 1) that begins with it.
    std::unordered_map<std::string_view, std::size_t> reached;
    std::unordered_map<std::string_view, std::size_t> firstKeyLine;
    std::size_t longest = 0;
    for (const IndexPair& pair : index) {
        if (pair.key.empty())
            continue;
        reached.emplace(pair.key, 0);
        firstKeyLine.emplace(pair.key, pair.keyLine);
        longest = std::max(longest, pair.key.size());
    }
    for (std::size_t i = 0; i < lexicon.size(); ++i) {
        std::string_view line = lexicon[i];
        for (std::size_t n = 1; n <= std::min(longest, line.size()); ++n) {
            auto it = reached.find(line.substr(0, n));
            if (it != reached.end() && it->second == 0)
                it->second = i + 1;
        }
    }
    for (const IndexPair& pair : index) {
        if (pair.key.empty())
            continue;
        std::size_t at = reached.at(pair.key);
        if (at == 0) {
            findings.Fault(IndexFile, pair.keyLine,
                           "key " + Quote(pair.key) + " begins no line of qualex.txt");
            continue;
        }
        std::string_view line = lexicon[at - 1];
        for (std::size_t n = std::min(longest, line.size()); n > pair.key.size(); --n) {
            auto other = firstKeyLine.find(line.substr(0, n));
            if (other == firstKeyLine.end())
                continue;
            findings.Fault(IndexFile, pair.keyLine,
                           "key " + Quote(pair.key) + " reaches line " + std::to_string(at) +
                               " of qualex.txt, which begins with the longer key " +
                               Quote(other->first) + " (line " + std::to_string(other->second) +
                               ")");
            break;
        }
    }
}

std::vector<std::string_view> FormsOf(std::string_view list) {
    std::vector<std::string_view> forms;
    std::size_t open = list.find(Slash);
    while (open != std::string_view::npos) {
        std::size_t close = list.find(Slash, open + 1);
        if (close == std::string_view::npos)
            break;
        forms.push_back(list.substr(open + 1, close - open - 1));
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
