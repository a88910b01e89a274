// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace quarvel::hdwgen {

// The conjugations of regular verbs; ThirdIo is the 3rd conjugation in -io (capio).
enum class Conjugation { First, Second, Third, ThirdIo, Fourth };

// An intransitive verb has only the impersonal passive (venitur, ventum), no declined perfect
// passive participle and no declined gerundive.
enum class Transitivity { Transitive, Intransitive };

// The endings that the present stem of a conjugation takes, blank-separated.
struct ConjugationEndings {
    std::string_view active;  // indicative, subjunctive, imperatives, infinitive
    std::string_view passive; // the same in the passive voice
    std::string_view participleNominative;
    std::string_view participleStem;
    std::string_view gerundStem;
};

// The endings of conjugation c.
const ConjugationEndings& EndingsOf(Conjugation c);

// The endings of the perfect stem: perfect, pluperfect and future perfect indicative, perfect
// and pluperfect subjunctive, perfect infinitive.
constexpr std::string_view kPerfectEndings =
    "i isti it imus istis erunt ere eram eras erat eramus eratis erant ero eris erit erimus eritis "
    "erint erim erimus eritis issem isses isset issemus issetis issent isse";

} // namespace quarvel::hdwgen
