// SPDX-License-Identifier: GPL-3.0-or-later
#include "Adjectives.h"

#include <algorithm>
#include <array>

namespace quarvel::hdwgen {

namespace {

// The stems of the six adjectives in -ilis whose superlative is -illimus.
constexpr std::array<std::string_view, 6> kIllimusStems = {"facil",    "difficil", "simil",
                                                           "dissimil", "humil",    "gracil"};

// The one-termination adjectives whose stem is a consonant stem (genitive plural -um, neuter
// plural -a, ablative -e); every other adj3 is an i-stem.
constexpr std::array<std::string_view, 20> kConsonantStems = {
    "vetus",   "pauper",    "dives",   "princeps", "particeps", "compos", "impos",
    "sospes",  "superstes", "caelebs", "deses",    "reses",     "pubes",  "impubes",
    "degener", "memor",     "immemor", "uber",     "inops",     "supplex"};

std::string RegularSuperlative(const std::string& masculine, const std::string& stem) {
    if (EndsWith(masculine, "er")) {
        return masculine + "rimus";
    }
    if (std::find(kIllimusStems.begin(), kIllimusStems.end(), stem) != kIllimusStems.end()) {
        return stem + "limus";
    }
    return stem + "issimus";
}

std::string ComparativeNeuter(const std::string& comparative) {
    return comparative == "plus" ? comparative : Cut(comparative, "or", "the comparative") + "us";
}

// Appends the comparative and superlative degrees and the adverbs; positiveAdverb is the
// regular adverb of the positive.
void AppendComparison(Forms& forms, const std::string& masculine, const std::string& stem,
                      const std::string& positiveAdverb, const Comparison& comparison) {
    std::string comparative = stem + "ior";
    std::vector<std::string> superlatives{RegularSuperlative(masculine, stem)};
    if (comparison.stated) {
        comparative = comparison.comparative;
        superlatives = comparison.superlatives;
    }
    Forms adverbs{positiveAdverb};
    if (!comparative.empty() && comparative != "-") {
        Append(forms, DeclineComparative(comparative));
        adverbs.push_back(ComparativeNeuter(comparative));
    }
    for (const std::string& superlative : superlatives) {
        if (superlative == "-") {
            continue;
        }
        const std::string superlativeStem = Cut(superlative, "us", "the superlative");
        Append(forms, DeclineFirstSecond(superlative, superlativeStem));
        adverbs.push_back(superlativeStem + "e");
    }
    Append(forms, comparison.adverbs ? *comparison.adverbs : adverbs);
}

} // namespace

Forms DeclineFirstSecond(const std::string& masculine, const std::string& stem) {
    Forms forms{masculine};
    Append(forms, stem, "i o um");
    if (EndsWith(masculine, "us")) {
        forms.push_back(stem + "e");
    }
    Append(forms, stem, "o i orum is os");
    Append(forms, stem, "a ae am ae arum is as");
    Append(forms, stem, "um i o a orum is");
    return forms;
}

Forms DeclineThird(const std::string& masculine, const std::string& feminine,
                   const std::string& neuter, const std::string& stem, bool oneTermination) {
    Forms forms{masculine, feminine};
    Append(forms, stem, "is i em i");
    if (oneTermination) {
        forms.push_back(stem + "e");
    }
    Append(forms, stem, "es ium ibus is");
    forms.push_back(neuter);
    Append(forms, stem, "ia");
    return forms;
}

Forms DeclineConsonantStem(const std::string& nominative, const std::string& stem) {
    Forms forms{nominative};
    Append(forms, stem, "is i em e es um ibus a");
    return forms;
}

bool IsConsonantStemAdjective(const std::string& nominative) {
    return std::find(kConsonantStems.begin(), kConsonantStems.end(), nominative) !=
           kConsonantStems.end();
}

Forms DeclineComparative(const std::string& comparative) {
    if (comparative == "plus") {
        Forms forms{"plus"};
        Append(forms, "plur", "is e es a ium ibus");
        return forms;
    }
    const std::string neuter = ComparativeNeuter(comparative);
    Forms forms{comparative};
    Append(forms, comparative, "is i em e es um ibus");
    forms.push_back(neuter);
    Append(forms, comparative, "a");
    return forms;
}

Forms FirstSecondAdjective(const Parts& parts, const Comparison& comparison) {
    RequireParts(parts, 3, 3, "masculine, feminine, neuter");
    const std::string& masculine = parts[0];
    const bool pluralOnly = EndsWith(parts[1], "ae") && EndsWith(masculine, "i");
    const std::string stem = Cut(parts[1], pluralOnly ? "ae" : "a", "the feminine");
    if (parts[2] != stem + (pluralOnly ? "a" : "um")) {
        throw ParadigmError("the neuter '" + parts[2] + "' does not fit the feminine '" + parts[1] +
                            "'");
    }
    Forms forms = DeclineFirstSecond(pluralOnly ? stem + "us" : masculine, stem);
    AppendComparison(forms, masculine, stem, stem + "e", comparison);
    return forms;
}

Forms ThirdAdjective(const Parts& parts, const Comparison& comparison) {
    RequireParts(parts, 2, 3, "nominatives, or nominative and genitive");
    for (const std::string& part : parts) {
        RequirePresent(part, "a nominative");
    }
    std::string stem;
    std::string feminine = parts[0];
    std::string neuter = parts[0];
    bool oneTermination = false;
    if (parts.size() == 3) {
        feminine = parts[1];
        neuter = parts[2];
        stem = Cut(feminine, "is", "the feminine");
    } else if (EndsWith(parts[1], "is")) {
        oneTermination = true;
        stem = Cut(parts[1], "is", "the genitive");
    } else if (EndsWith(parts[1], "e")) {
        neuter = parts[1];
        stem = Cut(parts[0], "is", "the masculine and feminine");
    } else {
        throw ParadigmError("the second part '" + parts[1] +
                            "' should be a neuter in -e or a genitive in -is");
    }
    if (!oneTermination && neuter != stem + "e") {
        throw ParadigmError("the neuter '" + neuter + "' should be '" + stem + "e'");
    }
    Forms forms = oneTermination && IsConsonantStemAdjective(parts[0])
                      ? DeclineConsonantStem(parts[0], stem)
                      : DeclineThird(parts[0], feminine, neuter, stem, oneTermination);
    const std::string adverb = stem + (EndsWith(stem, "nt") ? "er" : "iter");
    AppendComparison(forms, parts[0], stem, adverb, comparison);
    return forms;
}

Forms PronominalAdjective(const Parts& parts) {
    RequireParts(parts, 3, 3, "masculine, feminine, neuter");
    const bool que = std::all_of(parts.begin(), parts.end(), [](const std::string& part) {
        return EndsWith(part, "que") && part.size() > 3;
    });
    Parts bare = parts;
    if (que) {
        for (std::string& part : bare) {
            part.resize(part.size() - 3);
        }
    }
    const std::string stem = Cut(bare[1], "a", "the feminine");
    Forms forms{bare[0], bare[1], bare[2]};
    forms.push_back(stem + (EndsWith(stem, "i") ? "us" : "ius"));
    Append(forms, stem, "i um am o i ae a orum arum is os as");
    if (que) {
        for (std::string& form : forms) {
            form += "que";
        }
    }
    return forms;
}

} // namespace quarvel::hdwgen
