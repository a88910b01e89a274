// SPDX-License-Identifier: GPL-3.0-or-later
#include "Benches.h"
#include "FormFile.h"
#include "Limits.h"
#include "ParadigmTable.h"
#include "VowelMarks.h"

#include <memory>

namespace quarvel::bench {

namespace {

// The largest block the reader takes, of forms with a long vowel each: all of one slot, each of
// its own slot (a row each), or a verb's slots over and over.
FormBlock Block(const std::string& shape) {
    FormBlock block;
    const char* const verbSlots[][5] = {{"1", "sg", "pres", "act", "ind"},
                                        {"2", "pl", "impf", "pass", "subj"},
                                        {"3", "sg", "fut", "act", "ind"}};
    for (std::size_t i = 0; i < MostBlockLines; ++i) {
        FormAnalysis line{"am~a" + std::to_string(i), {}};
        if (shape == "one cell")
            line.words = {"nom", "sg"};
        else if (shape == "rows")
            line.words = {"x" + std::to_string(i)};
        else
            line.words.assign(std::begin(verbSlots[i % 3]), std::end(verbSlots[i % 3]));
        block.push_back(std::move(line));
    }
    return block;
}

// The table built; the floor is the least any table of the block does: each form's marks
// expanded and the forms joined.
Figure Build(const std::string& shape) {
    auto block = std::make_shared<const FormBlock>(Block(shape));
    Figure f;
    f.label = "8. BuildParadigm, " + std::to_string(MostBlockLines) + " forms, " + shape;
    f.run = [block] { BuildParadigm(*block, "ama0"); };
    f.floors = {[block] {
        std::string joined;
        for (const FormAnalysis& line : *block) {
            std::string form = line.form;
            ExpandVowelMarks(form);
            joined += form + ", ";
        }
    }};
    f.target = 60;
    f.reason = "8: the table is built through a map from slot to cell, in time linear in the "
               "block: a fixed multiple of joining its forms, however they fall into the cells";
    f.check = [block] {
        const ParadigmTable table = BuildParadigm(*block, "ama0");
        return table.rows.empty() ? std::string("no rows") : std::string();
    };
    return f;
}

} // namespace

void AddParadigmBuild(std::vector<Figure>& figures) {
    for (const char* shape : {"one cell", "rows", "verb slots"})
        figures.push_back(Build(shape));
}

} // namespace quarvel::bench
