#include "LexiconLookup.h"

#include "DataFileError.h"
#include "LineReader.h"
#include "VowelMarks.h"

#include <string>

namespace quarvel {

void LexiconLookup::LookUpWord() {
    lexBox_.SetText("");
    LineReader index(folder_, IndexFile);
    Word = "/" + Word + "/";
    std::string key;
    while (!index.AtEnd()) {
        key.assign(index.NextLine());
        if (index.AtEnd())
            throw DataFileError(IndexFile, "the file ends after line " +
                                               std::to_string(index.LinesRead()) +
                                               ", a headword key without its list of forms");
        std::string_view forms = index.NextLine();
        if (forms.find(Word) != std::string_view::npos)
            ShowDefinition(key);
    }
}

void LexiconLookup::ShowDefinition(std::string_view key) {
    LineReader lexicon(folder_, LexiconFile);
    while (!lexicon.AtEnd()) {
        std::string_view line = lexicon.NextLine();
        if (line.substr(0, key.size()) == key && line.size() >= key.size()) {
            std::string entry(line);
            ExpandVowelMarks(entry);
            lexBox_.SetText(lexBox_.Text() + entry + "\r\n");
            return;
        }
    }
}

} // namespace quarvel
