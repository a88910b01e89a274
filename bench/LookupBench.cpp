// SPDX-License-Identifier: GPL-3.0-or-later
#include "Benches.h"
#include "DataSets.h"
#include "Floors.h"
#include "LexiconLookup.h"

#include <memory>

namespace quarvel::bench {

namespace {

class Box : public DefinitionBox {
public:
    void Show(const DefinitionPage& page) override { text = page.EntryText(); }
    std::string text;
};

std::size_t LinesOf(const std::string& text) {
    std::size_t n = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos;
         at = text.find("\r\n", at + 2))
        ++n;
    return n;
}

// LookUpWord of the case's word in folder, beside the same work done plainly: the index searched
// for the word in blocks, the lexicon read up to the line of each matching key.
void Add(const std::string& label, const std::string& folder, const LookupCase& c, double target,
         std::vector<Figure>& figures) {
    struct State {
        WorkingFolder here;
        Box box;
        LexiconLookup lookup{here, box};
    };
    auto state = std::make_shared<State>();
    Figure figure;
    figure.label = label;
    figure.prepare = [folder] { Enter(folder); };
    figure.run = [state, c] {
        state->lookup.Word = c.word;
        state->lookup.LookUpWord();
    };
    const std::string index = folder + "/quahdwds.dat";
    const std::string lexicon = folder + "/qualex.txt";
    for (Search how : {Search::Memmem, Search::Horspool, Search::StringFind}) {
        figure.floors.push_back([index, lexicon, c, how] {
            std::size_t found = CountInFile(index, "/" + c.word + "/", how);
            for (const std::string& key : c.keys)
                ReadToLine(lexicon, key, how);
            if (found != c.keys.size())
                throw std::runtime_error("the floor found a different number of pairs");
        });
    }
    figure.target = target;
    figure.check = [state, c] {
        return LinesOf(state->box.text) == c.keys.size()
                   ? std::string()
                   : "the lookup found a different number of entries";
    };
    figures.push_back(figure);
}

} // namespace

void AddLookup(const std::string& folder, std::vector<Figure>& figures) {
    const std::vector<LookupCase> cases = WriteDictionary(folder);
    for (const LookupCase& c : cases)
        Add("1. lookup, " + c.name, folder, c, 1.5, figures);
    const LookupCase many = WriteManyMatches(folder + "/many-matches");
    Add("1. lookup, " + many.name, folder + "/many-matches", many, 0, figures);
    figures.back().passes = 1;
}

} // namespace quarvel::bench
