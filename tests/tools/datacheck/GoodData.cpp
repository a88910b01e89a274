// SPDX-License-Identifier: GPL-3.0-or-later
#include "GoodData.h"

namespace quarvel::datacheck::testing {

// Turns the line vectors of the good data set into an in-memory folder, and the findings of a
// check into lines that a test can compare.
std::string Crlf(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines)
        out += line + "\r\n";
    return out;
}

std::vector<std::string> TextLines(std::size_t n) {
    std::vector<std::string> lines;
    for (std::size_t p = 1; p <= n; ++p) {
        // The marked "arm~orum" gives the form check a spelling in the notes to compare the form
        // file with.
        lines.push_back("Nota paragraphi " + std::to_string(p) + ": arm~orum meminit.");
        lines.push_back("# finis notarum");
        lines.push_back("Arma virumque cano.");
        lines.push_back("* finis paragraphi");
    }
    return lines;
}

MemoryFolder DataSet::Folder() const {
    MemoryFolder folder;
    folder.Put("quarvel.txt", Crlf(text));
    folder.Put("quahdwds.dat", Crlf(index));
    folder.Put("qualex.txt", Crlf(lexicon));
    folder.Put("preface.doc", Crlf(preface));
    folder.Put("quaforms.dat", Crlf(forms));
    // An empty title means no title file at all, not an empty one.
    if (!title.empty())
        folder.Put("quatitle.txt", Crlf(title));
    return folder;
}

std::vector<std::string> ReportLines(Findings findings) {
    // The findings are taken by value, so sorting leaves the caller's own in their order.
    findings.Sort();
    std::vector<std::string> lines;
    for (const Finding& finding : findings.All())
        lines.push_back(FormatFinding(finding));
    return lines;
}

} // namespace quarvel::datacheck::testing
