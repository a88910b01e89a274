// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The forms that a school grammar prints in two words: the perfect system of the passive and of
// deponents (the perfect participle with a form of sum), the future infinitives (with esse and
// iri), a principal part that is a participle (factus sum), and the few cells of one verb that
// are made of two words (nolo's non vis). Both the generator, which writes the forms of sum,
// and the paradigm table take them from here. Forms are marked ("~" before a long vowel).

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quarvel::grammar {

// The six forms of sum of a tense and mood (1 2 3 sg, 1 2 3 pl): the present, imperfect and
// future indicative, the present and imperfect subjunctive; none for any other.
std::optional<std::array<std::string_view, 6>> SumForms(std::string_view tense,
                                                        std::string_view mood);

// The form of sum that makes a slot of the perfect system with the perfect participle: for the
// perfect, pluperfect and future perfect indicative and the perfect and pluperfect subjunctive,
// the present, imperfect and future of sum; personNumber 0..5 is 1 2 3 sg, 1 2 3 pl. Empty for
// any other slot.
std::string_view PerfectSystemAuxiliary(std::string_view tense, std::string_view mood,
                                        std::size_t personNumber);

// participle + " " + the form of sum of the slot: "laud~atus est"; empty when the slot has no
// auxiliary or there is no participle.
std::string PerfectSystemForm(std::string_view participle, std::string_view tense,
                              std::string_view mood, std::size_t personNumber);

// The infinitive made of two words: the perfect passive or deponent (perfect participle and
// esse), the future active or deponent (future participle and esse), the future passive
// (supine and iri). first is the participle or supine; empty when there is none.
std::string TwoWordInfinitive(std::string_view first, std::string_view tense,
                              std::string_view voice);

// A principal part that is a perfect participle stands for the perfect: "fact~us sum".
std::string ParticiplePart(std::string_view participle);

// The cell of the verb whose first principal part is present (marked) that is made of two words,
// for the slot of words ("2 sg pres act ind"): nolo's "n~on v~is", "n~on vult", "n~on vultis".
// Empty for every other verb and slot.
std::string_view TwoWordCell(std::string_view present, std::string_view words);

} // namespace quarvel::grammar
