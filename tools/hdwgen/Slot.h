// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace quarvel::hdwgen {

// The closed vocabulary of the form file: what a form of a paradigm is. Each enumerator after
// None stands for the word of the grammar's vocabulary at its place in the field (Case::Gen is
// the field's second word, "gen"); None is a field the form does not have.
enum class Case : std::uint8_t { None, Nom, Gen, Dat, Acc, Abl, Voc, Loc };
enum class Number : std::uint8_t { None, Sg, Pl };
enum class Gender : std::uint8_t { None, M, F, N };
enum class Degree : std::uint8_t { Positive, Comp, Sup };
enum class Person : std::uint8_t { None, First, Second, Third };
enum class Tense : std::uint8_t { None, Pres, Impf, Fut, Perf, Plup, Futp };
enum class Voice : std::uint8_t { None, Act, Pass, Dep };
enum class Mood : std::uint8_t { None, Ind, Subj, Impv, Inf, Part, Ger, Gerv, Supine };
enum class PartOfSpeech : std::uint8_t { None, Adv, Prep, Conj, Interj, Num, Indecl };

// The place of a form in its paradigm: "gen sg", "3 sg pres act ind", "nom sg m comp", "adv".
struct Slot {
    Person person = Person::None;
    Case grammaticalCase = Case::None;
    Number number = Number::None;
    Gender gender = Gender::None;
    PartOfSpeech partOfSpeech = PartOfSpeech::None;
    Degree degree = Degree::Positive;
    Tense tense = Tense::None;
    Voice voice = Voice::None;
    Mood mood = Mood::None;

    bool operator==(const Slot&) const = default;
};

using Slots = std::vector<Slot>;

// The words of slot, separated by single blanks, in the order person, case, number, gender,
// part of speech, degree, tense, voice, mood ("nom sg m comp", "3 sg pres act ind", "adv comp").
std::string SlotWords(const Slot& slot);

// The slot whose words are words, separated by blanks or dots ("gen.sg"); none when a word is
// not of the vocabulary, a field is named twice, the order is not that of SlotWords, or no word
// is given.
std::optional<Slot> ParseSlot(std::string_view words);

// The place of slot in the order a school grammar prints a paradigm: positive, comparative,
// superlative; active before passive; by mood, tense, number, person, case and gender; adverbs
// and other parts of speech after the declined and conjugated forms.
std::tuple<int, int, int, int, int, int, int, int, int> GrammarRank(const Slot& slot);

// The slot of a finite verb form, an infinitive (person and number None) or an imperative.
Slot VerbSlot(Person person, Number number, Tense tense, Voice voice, Mood mood);

// The six person-number slots 1 sg, 2 sg, 3 sg, 1 pl, 2 pl, 3 pl of a tense, voice and mood.
Slots PersonSlots(Tense tense, Voice voice, Mood mood);

// The passive person-number slots with the second singular twice (-ris and -re): 1 sg, 2 sg,
// 2 sg, 3 sg, 1 pl, 2 pl, 3 pl.
Slots PassivePersonSlots(Tense tense, Voice voice, Mood mood);

// The slots of template with each of cases in turn.
Slots CaseSlots(const Slot& templateSlot, std::initializer_list<Case> cases);

// A slot that is a part of speech only ("prep").
Slot PartOfSpeechSlot(PartOfSpeech partOfSpeech, Degree degree = Degree::Positive);

} // namespace quarvel::hdwgen
