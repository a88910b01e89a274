// SPDX-License-Identifier: GPL-3.0-or-later
// Figure 1: a lookup beside its floor, the same bytes read and searched plainly: the index
// searched for "/word/" with the fastest of the standard searches, the lexicon read up to the
// line of the last matching key, and, where the form file is there, that file read up to the
// block of the last key. The lookup does that work and little more (the index in lines, a hash of
// each lexicon line's beginning for each length of key, the analyses parsed), so it is held to
// twice its floor: more would mean work done twice or a pass that the floor does not need.
#include "Benches.h"
#include "DataFiles.h"
#include "Floors.h"
#include "LexiconLookup.h"
#include "LookupBenchData.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace quarvel::bench {

namespace {

constexpr double Target = 2.0;

class Box : public DefinitionBox {
public:
    void Show(const DefinitionPage& shown) override { page = shown; }
    DefinitionPage page;
};

// The lookup of the case's word in folder, as a figure without its floor.
Figure LookupFigure(const std::string& label, const std::string& folder, const LookupCase& c,
                    bool analysed) {
    struct State {
        WorkingFolder here;
        Box box;
        SharedFlags flags;
        LexiconLookup lookup{here, box, flags};
    };
    auto state = std::make_shared<State>();
    Figure figure;
    figure.label = label;
    figure.prepare = [folder] { Enter(folder); };
    figure.run = [state, c] {
        state->lookup.Word = c.word;
        state->lookup.LookUpWord();
    };
    figure.check = [state, c, analysed] {
        const auto& entries = state->box.page.entries;
        const std::string& note = state->box.page.note;
        const std::size_t left = note.empty() || c.keys.empty() ? 0 : std::stoul(note);
        if (entries.size() + left != c.keys.size())
            return std::string("the lookup found a different number of entries");
        for (const Definition& d : entries)
            if (d.analyses.empty() == analysed)
                return std::string(analysed ? "an entry without" : "an entry with") + " analyses";
        return std::string();
    };
    return figure;
}

// The floor: the same files read once and searched plainly, by each standard search in turn.
void AddFloors(Figure& figure, const std::string& folder, const LookupCase& c, bool forms) {
    const std::string index = folder + "/quahdwds.dat";
    const std::string lexicon = folder + "/qualex.txt";
    const std::string formFile = folder + "/quaforms.dat";
    for (Search how : {Search::Memmem, Search::Horspool, Search::StringFind}) {
        figure.floors.push_back([=] {
            if (CountInFile(index, "/" + c.word + "/", how) != c.keys.size())
                throw std::runtime_error("the floor found a different number of pairs");
            if (c.keys.empty())
                return;
            ReadToLine(lexicon, c.keys.back(), how);
            if (forms)
                ReadToLine(formFile, "@" + c.keys.back(), how);
        });
    }
}

void Add(const std::string& label, const std::string& folder, const LookupCase& c, bool forms,
         int passes, std::vector<Figure>& figures) {
    Figure figure = LookupFigure(label, folder, c, forms);
    AddFloors(figure, folder, c, forms);
    figure.target = Target;
    figure.passes = passes;
    figures.push_back(figure);
}

// The case of a word in the index of folder, found by a plain reading of its pairs.
LookupCase CaseFromIndex(const std::string& folder, const std::string& word) {
    std::ifstream in(folder + "/quahdwds.dat", std::ios::binary);
    LookupCase c{word, word, {}};
    std::string key, forms;
    while (std::getline(in, key) && std::getline(in, forms)) {
        if (!key.empty() && key.back() == '\r')
            key.pop_back();
        if (forms.find("/" + word + "/") != std::string::npos)
            c.keys.push_back(key);
    }
    return c;
}

std::string Thousands(int n) {
    std::string s = std::to_string(n);
    for (int at = static_cast<int>(s.size()) - 3; at > 0; at -= 3)
        s.insert(static_cast<std::size_t>(at), ",");
    return s;
}

} // namespace

void AddLookup(const std::string& folder, std::vector<Figure>& figures) {
    for (int headwords : {5000, 50000, 500000}) {
        const std::string data = folder + "/lookup-" + std::to_string(headwords);
        const int passes = headwords > 100000 ? 1 : 5;
        for (const LookupCase& c : WriteDictionary(data, headwords, false))
            Add("1. lookup, " + Thousands(headwords) + " headwords, " + c.name, data, c, false,
                passes, figures);
    }

    // Many matches: the time grows with the matches, not with matches times the lexicon.
    for (int matches : {1000, 10000}) {
        const std::string data = folder + "/lookup-matches-" + std::to_string(matches);
        const LookupCase c = WriteManyMatches(data, matches, matches, 20000);
        Add("1. lookup, " + c.name, data, c, false, 1, figures);
    }
    {
        const std::string data = folder + "/lookup-fifty";
        const LookupCase c = WriteManyMatches(data, 50, 50000, 80);
        Add("1. lookup, " + c.name, data, c, false, 5, figures);
    }

    // The analyses: the 50,000-headword set with a form file, and the same set without one.
    const std::string with = folder + "/lookup-forms";
    const std::string without = folder + "/lookup-50000";
    for (const LookupCase& c : WriteDictionary(with, 50000, true)) {
        if (c.keys.empty())
            continue;
        Add("1. lookup with analyses, 50,000 headwords, " + c.name, with, c, true, 5, figures);
        Figure against = LookupFigure("1. lookup with analyses against without, " + c.name, with,
                                      c, true);
        Figure plain = LookupFigure("", without, c, false);
        against.floors.push_back([plain] {
            plain.prepare();
            plain.run();
        });
        figures.push_back(against);
    }

    // The shipped reading, with its form file when it has one.
    const std::string shipped = QUARVEL_SHIPPED_DATA;
    const bool forms = std::filesystem::exists(shipped + "/quaforms.dat");
    for (const char* word : {"annos", "quam", "natura", "populusque"}) {
        const LookupCase c = CaseFromIndex(shipped, word);
        Figure figure = LookupFigure("1. lookup, shipped reading" +
                                         std::string(forms ? " with analyses, " : ", ") + word,
                                     shipped, c, forms);
        AddFloors(figure, shipped, c, forms);
        figure.target = Target;
        if (forms)
            figure.check = {}; // not every form of the shipped index need have an analysis
        figures.push_back(figure);
    }
}

} // namespace quarvel::bench
