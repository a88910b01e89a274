// SPDX-License-Identifier: GPL-3.0-or-later
#include "Slot.h"

#include "Vocabulary.h"

namespace quarvel::hdwgen {

namespace {

using grammar::Field;

// The word of a field's enumerator: the enumerators count the field's words of the vocabulary
// from 1, and 0 (None, or the positive degree) is no word.
template <typename E> std::string_view WordOf(Field field, E value) {
    return grammar::WordAt(field, static_cast<std::size_t>(value));
}

// An empty word is skipped together with its blank, so a field the slot does not have leaves no
// gap: a slot of Nom and Pl alone gives "nom pl".
void AddWord(std::string& out, std::string_view word) {
    if (!word.empty()) {
        if (!out.empty()) {
            out += ' ';
        }
        out += word;
    }
}

// The cast does not check the range, so the enumerators in Slot.h must keep the order of the
// vocabulary's words: place 2 of the case field becomes Case::Gen.
template <typename E> void Set(E& member, std::size_t place) {
    member = static_cast<E>(place);
}

// Sets the field of slot that word names; false when word is not of the vocabulary.
bool AssignWord(std::string_view word, Slot& slot) {
    // The lookup also guards the dereference of PlaceOf below, which is reached only for a word
    // that was found.
    const grammar::VocabularyWord* row = grammar::FindWord(word);
    if (row == nullptr) {
        return false;
    }
    const std::size_t place = *grammar::PlaceOf(word);
    // A field without a case here would leave the slot unchanged, and ParseSlot would then refuse
    // its words as repeated.
    switch (row->field) {
    case Field::Person: Set(slot.person, place); break;
    case Field::Case: Set(slot.grammaticalCase, place); break;
    case Field::Number: Set(slot.number, place); break;
    case Field::Gender: Set(slot.gender, place); break;
    case Field::PartOfSpeech: Set(slot.partOfSpeech, place); break;
    case Field::Degree: Set(slot.degree, place); break;
    case Field::Tense: Set(slot.tense, place); break;
    case Field::Voice: Set(slot.voice, place); break;
    case Field::Mood: Set(slot.mood, place); break;
    }
    return true;
}

// Makes the order of the enumerators the sorting order as well, so moving one changes GrammarRank.
int Rank(auto value) {
    return static_cast<int>(value);
}

} // namespace

// The order of these calls is a rule of the format: ParseSlot accepts words only if this function
// gives them back in the same order.
std::string SlotWords(const Slot& slot) {
    std::string out;
    AddWord(out, WordOf(Field::Person, slot.person));
    AddWord(out, WordOf(Field::Case, slot.grammaticalCase));
    AddWord(out, WordOf(Field::Number, slot.number));
    AddWord(out, WordOf(Field::Gender, slot.gender));
    AddWord(out, WordOf(Field::PartOfSpeech, slot.partOfSpeech));
    AddWord(out, WordOf(Field::Degree, slot.degree));
    AddWord(out, WordOf(Field::Tense, slot.tense));
    AddWord(out, WordOf(Field::Voice, slot.voice));
    AddWord(out, WordOf(Field::Mood, slot.mood));
    return out;
}

// Fills a slot word by word while collecting the same words joined by single blanks, then compares
// that text with SlotWords. Separators in a row give empty words, which are skipped, so "gen..sg"
// reads like "gen sg".
std::optional<Slot> ParseSlot(std::string_view words) {
    Slot slot;
    std::string canonical;
    std::size_t start = 0;
    std::size_t count = 0;
    while (start <= words.size()) {
        std::size_t end = words.find_first_of(" .", start);
        if (end == std::string_view::npos) {
            end = words.size();
        }
        const std::string_view word = words.substr(start, end - start);
        if (!word.empty()) {
            const Slot before = slot;
            // A word that changes nothing repeats one already given, as in "sg sg".
            if (!AssignWord(word, slot) || before == slot) {
                return std::nullopt;
            }
            canonical += canonical.empty() ? "" : " ";
            canonical += word;
            ++count;
        }
        start = end + 1;
    }
    // Two words of one field overwrite each other: "gen dat" leaves Dat, whose words are "dat".
    // Wrong order shows the same way: "sg gen" comes back as "gen sg".
    if (count == 0 || SlotWords(slot) != canonical) {
        return std::nullopt; // no word, a field named twice, or out of order
    }
    return slot;
}

// The tuple compares from left to right, so the earlier entries weigh more. "nom sg m" gives
// (0,0,0,0,0,1,0,1,1) and "adv comp" (1,1,0,0,0,0,0,0,0), which puts the adverb after it. The
// gerundive counts as passive whatever its voice, and a deponent ranks with the active.
std::tuple<int, int, int, int, int, int, int, int, int> GrammarRank(const Slot& slot) {
    const int group = slot.partOfSpeech == PartOfSpeech::None ? 0 : 1;
    const int voice = slot.voice == Voice::Pass || slot.mood == Mood::Gerv ? 1 : 0;
    return {group,
            Rank(slot.degree),
            voice,
            Rank(slot.mood),
            Rank(slot.tense),
            Rank(slot.number),
            Rank(slot.person),
            Rank(slot.grammaticalCase),
            Rank(slot.gender)};
}

Slot VerbSlot(Person person, Number number, Tense tense, Voice voice, Mood mood) {
    Slot slot;
    slot.person = person;
    slot.number = number;
    slot.tense = tense;
    slot.voice = voice;
    slot.mood = mood;
    return slot;
}

// Number is the outer loop, which puts the three singular persons before the plural ones;
// PassivePersonSlots relies on this.
Slots PersonSlots(Tense tense, Voice voice, Mood mood) {
    Slots slots;
    for (Number number : {Number::Sg, Number::Pl}) {
        for (Person person : {Person::First, Person::Second, Person::Third}) {
            slots.push_back(VerbSlot(person, number, tense, voice, mood));
        }
    }
    return slots;
}

Slots PassivePersonSlots(Tense tense, Voice voice, Mood mood) {
    Slots slots = PersonSlots(tense, voice, mood);
    // Index 1 is the second singular, so its copy lands right beside it and the third singular
    // moves to index 3.
    slots.insert(slots.begin() + 1, slots[1]);
    return slots;
}

// The case of templateSlot is overwritten, its other fields are copied, and the result follows the
// order of cases.
Slots CaseSlots(const Slot& templateSlot, std::initializer_list<Case> cases) {
    Slots slots;
    for (Case c : cases) {
        Slot slot = templateSlot;
        slot.grammaticalCase = c;
        slots.push_back(slot);
    }
    return slots;
}

Slot PartOfSpeechSlot(PartOfSpeech partOfSpeech, Degree degree) {
    Slot slot;
    slot.partOfSpeech = partOfSpeech;
    slot.degree = degree;
    return slot;
}

} // namespace quarvel::hdwgen
