// SPDX-License-Identifier: GPL-3.0-or-later
#include "Benches.h"
#include "CleanWord.h"
#include "DataSets.h"
#include "Floors.h"
#include "ParagraphReader.h"
#include "TextMap.h"

#include <filesystem>
#include <memory>

namespace quarvel::bench {

namespace {

// Keeps the Latin text of the paragraph read last.
class LatinDisplay : public ReadingDisplay {
public:
    void SetBoxText(Box box, const std::string& text) override {
        if (box == Box::Latin)
            latin = text;
    }
    void ShowBox(Box) override {}
    void HideBox(Box) override {}
    void SetTitle(const std::string&) override {}
    std::string latin;
};

// The Latin text of paragraph 1 of the reading in the folder, as its box holds it.
std::string FirstLatinText(const std::string& folder) {
    Enter(folder);
    WorkingFolder here;
    LatinDisplay display;
    ParagraphReader reader(here, display);
    reader.OpenText();
    std::int16_t para = 0;
    reader.ReadNotes(1);
    reader.ReadText(1, para);
    return display.latin;
}

const char* const DataFiles[] = {"quarvel.txt", "quahdwds.dat", "qualex.txt", "quaforms.dat"};

// The map of the reading in the folder, built as the window builds it; the floor is one read of
// the four files it reads.
Figure MapFigure(const std::string& label, const std::string& folder) {
    Figure f;
    f.label = label;
    auto words = std::make_shared<std::size_t>(0);
    f.prepare = [folder] { Enter(folder); };
    f.run = [words] {
        WorkingFolder here;
        *words = TextMap::Build(here).Words().size();
    };
    f.floors = {[folder] {
        for (const char* name : DataFiles)
            ReadFile(folder + "/" + name);
    }};
    f.check = [words] { return *words > 0 ? "" : "the map holds no word"; };
    return f;
}

// The marks of one paragraph's Latin text, copied and marked as the marked view does; the floor
// is the copy cleaned as a lookup cleans it, a pass that also looks at every byte.
Figure MarksFigure(const std::string& label, const std::string& folder) {
    Enter(folder);
    WorkingFolder here;
    auto map = std::make_shared<const TextMap>(TextMap::Build(here));
    auto text = std::make_shared<const std::string>(FirstLatinText(folder));
    auto s = std::make_shared<std::string>();
    Figure f;
    f.label = label;
    f.run = [map, text, s] {
        s->assign(*text);
        map->MarkLongVowels(*s);
    };
    f.floors = {[text, s] {
        s->assign(*text);
        CleanWord(*s);
    }};
    f.passes = 10;
    f.check = [text, s, map] {
        s->assign(*text);
        map->MarkLongVowels(*s);
        return *s != *text && s->size() == text->size() ? "" : "the paragraph was not marked";
    };
    return f;
}

} // namespace

void AddLongVowels(const std::string& folder, const std::string& shipped,
                   std::vector<Figure>& figures) {
    // The long reading's text with the shipped index, lexicon and form file, which know its
    // words.
    const std::string longReading = folder + "/long marked";
    WriteLongParagraphs(longReading);
    for (const char* name : {"quahdwds.dat", "qualex.txt", "quaforms.dat"})
        std::filesystem::copy_file(shipped + "/" + name, longReading + "/" + name,
                                   std::filesystem::copy_options::overwrite_existing);
    figures.push_back(MapFigure("9. text map of the shipped reading, built", shipped));
    figures.push_back(MapFigure("9. text map of the long reading, built", longReading));
    figures.push_back(MarksFigure("9. marks of paragraph 1, shipped reading", shipped));
    figures.push_back(MarksFigure("9. marks of paragraph 1, long reading (250 KB)", longReading));
}

} // namespace quarvel::bench
