// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FormFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

// What a looked-up word is under one headword, from the headword's block of the form file.
struct WordAnalyses {
    // The analyses of the word itself, in the file's order.
    std::vector<std::vector<std::string>> own;
    // When the word is a form with an enclitic joined ("populusque"): the enclitic ("que") and
    // the analyses of the form without it ("populus"), in the file's order.
    std::string enclitic;
    std::vector<std::vector<std::string>> base;

    bool operator==(const WordAnalyses&) const = default;
};

// A headword's block with the plain form of each line worked out once, for finding many words in
// it. It refers to the block, which must outlive it.
class BlockForms {
public:
    explicit BlockForms(const FormBlock& block);

    // The analyses of word (lower-case letters): the lines of its own form, then, when it ends in
    // -que, -ne or -ve, the lines of the form without the enclitic.
    WordAnalyses Analyses(std::string_view word) const;
    // The marked spellings of word that those lines give, distinct, in the file's order: the
    // forms of its own lines, then those of the form without the enclitic with the enclitic
    // joined ("popul~us" + "que").
    std::vector<std::string> MarkedForms(std::string_view word) const;

private:
    // The lines whose plain form is form, in the file's order.
    std::vector<std::size_t> LinesOf(std::string_view form) const;
    // The enclitic that word ends in and whose base has lines, or empty.
    std::string_view EncliticOf(std::string_view word) const;

    const FormBlock& block_;
    std::vector<std::string> plain_;
};

// The analyses of word (lower-case letters) in block, as BlockForms::Analyses.
WordAnalyses AnalysesOf(const FormBlock& block, std::string_view word);

// The analyses as the definition box prints them in the language (1 English, else Latin), joined
// by "; " in the file's order, each of the form without its enclitic followed by "+ -que":
// "gen. sg.; dat. sg.", "nom. sg. + -que". Empty when there are none.
std::string AnalysisText(const WordAnalyses& analyses, std::int16_t language);

} // namespace quarvel
