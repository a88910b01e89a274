// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Forms.h"

#include <optional>

namespace quarvel::hdwgen {

// How an adjective compares, as stated by the comp: and adv: modifiers of its source line.
struct Comparison {
    bool stated = false;                        // comp: given; otherwise the regular comparison
    std::string comparative;                    // masculine nominative, "-" or empty for none
    std::vector<std::string> superlatives;      // masculine nominatives in -us
    std::optional<Forms> adverbs;               // adv: given: every adverb (empty for none)
    std::vector<std::string> otherComparatives; // comparatives beside the first (d~itior)
};

// The slot of a declined form without case, number and gender: the degree of an adjective, or
// the tense, voice and mood of a participle or gerundive.
Slot DeclinedSlot(Degree degree = Degree::Positive, Tense tense = Tense::None,
                  Voice voice = Voice::None, Mood mood = Mood::None);

// All genders, cases and numbers of a 1st/2nd-declension adjective from its masculine nominative
// and its stem (bonus/bon, liber/liber, pulcher/pulchr); the neuter is stem + um. Each form's slot
// is base with its case, number and gender.
Forms DeclineFirstSecond(const std::string& masculine, const std::string& stem,
                         const Slot& base = DeclinedSlot());

// All forms of a 3rd-declension i-stem adjective from its nominatives and stem; a one-termination
// adjective (and a present participle) takes ablative -i and -e.
Forms DeclineThird(const std::string& masculine, const std::string& feminine,
                   const std::string& neuter, const std::string& stem, bool oneTermination,
                   const Slot& base = DeclinedSlot());

// All forms of a one-termination adjective of a consonant stem (vetus veteris): ablative -e,
// genitive plural -um, neuter plural -a.
Forms DeclineConsonantStem(const std::string& nominative, const std::string& stem);

// True for the one-termination adjectives of the 3rd declension that are consonant stems, named
// by their nominative (vetus, pauper, d~ives, princeps...); all others are i-stems.
bool IsConsonantStemAdjective(const std::string& nominative);

// All forms of a comparative from its masculine nominative (melior, minor, pl~us).
Forms DeclineComparative(const std::string& comparative);

// True for an adjective in -us after a vowel but for -quus (vacuus, idoneus): it compares with
// magis and maxim~e, so that it has no comparative or superlative of its own.
bool ComparesWithMagis(const std::string& masculine);

// Every form of an adj12 line (masculine, feminine, neuter) with its comparison and adverbs;
// an adjective that ComparesWithMagis has no degrees unless comp: gives them.
Forms FirstSecondAdjective(const Parts& parts, const Comparison& comparison);

// Every form of an adj3 line (three nominatives; m/f and neuter; or nominative and genitive)
// with its comparison and adverbs; the consonant stems among one-termination adjectives are
// declined as such.
Forms ThirdAdjective(const Parts& parts, const Comparison& comparison);

// Every form of a pronominal adjective (genitive -~ius, dative -~i) from its three nominatives;
// a -que joined to all three (uterque) is kept on every form.
Forms PronominalAdjective(const Parts& parts);

} // namespace quarvel::hdwgen
