// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A small data folder that reads without fault, and what each action shows from it; every row of
// the bad-file tables spoils one file of it.

#include "Folder.h"
#include "MemoryFolder.h"
#include "Recorders.h"

#include <string>

namespace quarvel::reliability {

inline std::string GoodParagraphs() {
    return testing::Paragraphs(21);
}
inline const std::string GoodIndex = "amor\r\n/amor/amoris/\r\n";
inline const std::string GoodLexicon = "amor, am~oris: love\r\n";
inline const std::string GoodPreface = "Praefatio.\r\nFinis.\r\n";

// The four good files in memory.
inline MemoryFolder GoodFolder() {
    MemoryFolder folder;
    folder.Put("quarvel.txt", GoodParagraphs());
    folder.Put("quahdwds.dat", GoodIndex);
    folder.Put("qualex.txt", GoodLexicon);
    folder.Put("preface.doc", GoodPreface);
    return folder;
}

// What the reading shows of paragraph n of a file of testing::Paragraphs().
inline std::string Shows(int n) {
    return std::to_string(n) + " | note " + std::to_string(n) + "\r\n | textus " +
           std::to_string(n) + "\r\n";
}
// The definition box after a lookup of "amor" in the good files: the vowel mark expanded.
inline const std::string GoodEntry = "amor, am\xF4ris: love\r\n";

// A form file for the good index: the singular of "amor" (the good folder has none).
inline const std::string GoodForms = "@amor\r\namor nom sg\r\nam~oris gen sg\r\n";
// The definition box after a lookup with the form file: the entry, then its analyses in Latin.
inline std::string GoodEntryWith(const std::string& analyses) {
    return "amor, am\xF4ris: love" + (analyses.empty() ? "" : "  " + analyses) + "\r\n";
}
// The rows of a noun's table with these forms of the singular: the cases down, no locative.
inline std::string NounRows(const std::string& nominative, const std::string& genitive) {
    return "nom: " + nominative + "\ngen: " + genitive + "\ndat: \nacc: \nabl: \nvoc: \n";
}

// The text with every CR LF replaced by the given line end.
inline std::string WithLineEnds(std::string text, const std::string& end) {
    std::string out;
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos; text.erase(0, at + 2))
        out += text.substr(0, at) + end;
    return out + text;
}

// The text with the first occurrence of what replaced by by.
inline std::string Replace(std::string text, const std::string& what, const std::string& by) {
    return text.replace(text.find(what), what.size(), by);
}

} // namespace quarvel::reliability
