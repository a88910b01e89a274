// SPDX-License-Identifier: GPL-3.0-or-later
#include "Slot.h"

#include <array>

namespace quarvel::hdwgen {

namespace {

// The words of each field, indexed by the enumerator's value; the first (None) is no word.
constexpr std::array<std::string_view, 4> kPersons = {"", "1", "2", "3"};
// Each word's index must equal its enumerator's value in Slot.h, so a new case goes in at the same
// place in both. No word occurs in two of these tables, which lets AssignWord find the field from
// the word alone.
constexpr std::array<std::string_view, 8> kCases = {"",    "nom", "gen", "dat",
                                                    "acc", "abl", "voc", "loc"};
constexpr std::array<std::string_view, 3> kNumbers = {"", "sg", "pl"};
constexpr std::array<std::string_view, 4> kGenders = {"", "m", "f", "n"};
constexpr std::array<std::string_view, 7> kPartsOfSpeech = {"",       "adv", "prep",  "conj",
                                                            "interj", "num", "indecl"};
// Index 0 is Positive here, not a None: the positive degree has no word, so SlotWords leaves it
// out and ParseSlot yields it by default.
constexpr std::array<std::string_view, 3> kDegrees = {"", "comp", "sup"};
constexpr std::array<std::string_view, 7> kTenses = {"",     "pres", "impf", "fut",
                                                     "perf", "plup", "futp"};
constexpr std::array<std::string_view, 4> kVoices = {"", "act", "pass", "dep"};
constexpr std::array<std::string_view, 9> kMoods = {"",     "ind", "subj", "impv",  "inf",
                                                    "part", "ger", "gerv", "supine"};

template <typename E, std::size_t N>
void AddWord(std::string& out, const std::array<std::string_view, N>& words, E value) {
    const std::string_view word = words[static_cast<std::size_t>(value)];
    if (!word.empty()) {
        if (!out.empty()) {
            out += ' ';
        }
        out += word;
    }
}

// Sets field to the enumerator whose word is word; false when no word of words is it.
template <typename E, std::size_t N>
bool Assign(std::string_view word, const std::array<std::string_view, N>& words, E& field) {
    // Starts at 1 so that the empty word at index 0 can never match and clear a field.
    for (std::size_t i = 1; i < N; ++i) {
        if (words[i] == word) {
            field = static_cast<E>(i);
            return true;
        }
    }
    return false;
}

// Tries the tables in turn and stops at the first that holds word. A field already set is
// overwritten without notice; ParseSlot has to detect that.
bool AssignWord(std::string_view word, Slot& slot) {
    return Assign(word, kPersons, slot.person) || Assign(word, kCases, slot.grammaticalCase) ||
           Assign(word, kNumbers, slot.number) || Assign(word, kGenders, slot.gender) ||
           Assign(word, kPartsOfSpeech, slot.partOfSpeech) || Assign(word, kDegrees, slot.degree) ||
           Assign(word, kTenses, slot.tense) || Assign(word, kVoices, slot.voice) ||
           Assign(word, kMoods, slot.mood);
}

// Enumerators compare by their declared order, so reordering an enum in Slot.h changes the sort
// order of GrammarRank too.
int Rank(auto value) {
    return static_cast<int>(value);
}

} // namespace

// The order of these calls is the only order ParseSlot accepts, since it compares its input with
// this function's result.
std::string SlotWords(const Slot& slot) {
    std::string out;
    AddWord(out, kPersons, slot.person);
    AddWord(out, kCases, slot.grammaticalCase);
    AddWord(out, kNumbers, slot.number);
    AddWord(out, kGenders, slot.gender);
    AddWord(out, kPartsOfSpeech, slot.partOfSpeech);
    AddWord(out, kDegrees, slot.degree);
    AddWord(out, kTenses, slot.tense);
    AddWord(out, kVoices, slot.voice);
    AddWord(out, kMoods, slot.mood);
    return out;
}

// Fills a slot word by word, then writes it out again and compares. "sg nom" gives the slot of
// "nom sg", which differs from the input, so it is refused.
std::optional<Slot> ParseSlot(std::string_view words) {
    Slot slot;
    std::string canonical;
    std::size_t start = 0;
    std::size_t count = 0;
    // start may equal the size, after a final separator or for empty text; substr then gives an
    // empty word, and start = end + 1 ends the loop.
    while (start <= words.size()) {
        std::size_t end = words.find_first_of(" .", start);
        if (end == std::string_view::npos) {
            end = words.size();
        }
        const std::string_view word = words.substr(start, end - start);
        if (!word.empty()) {
            const Slot before = slot;
            // A word that changes nothing repeats one already read ("sg sg"). "sg pl" gets past
            // this test, but fails below because SlotWords gives only "pl".
            if (!AssignWord(word, slot) || before == slot) {
                return std::nullopt;
            }
            canonical += canonical.empty() ? "" : " ";
            canonical += word;
            ++count;
        }
        start = end + 1;
    }
    // The count is needed because a default slot also has no words: without it, empty text would
    // equal its canonical form and be accepted.
    if (count == 0 || SlotWords(slot) != canonical) {
        return std::nullopt; // no word, a field named twice, or out of order
    }
    return slot;
}

// Tuples compare from the left, so an earlier element outweighs all later ones: every positive
// form comes before any comparative of the same group.
std::tuple<int, int, int, int, int, int, int, int, int> GrammarRank(const Slot& slot) {
    const int group = slot.partOfSpeech == PartOfSpeech::None ? 0 : 1;
    // The gerundive's slot carries no voice, yet it sorts with the passive. Active, deponent and
    // voiceless forms share rank 0.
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

Slots PersonSlots(Tense tense, Voice voice, Mood mood) {
    Slots slots;
    // Number is the outer loop, giving 1 sg, 2 sg, 3 sg, 1 pl and so on. The ending strings are
    // listed in this order and matched by position.
    for (Number number : {Number::Sg, Number::Pl}) {
        for (Person person : {Person::First, Person::Second, Person::Third}) {
            slots.push_back(VerbSlot(person, number, tense, voice, mood));
        }
    }
    return slots;
}

Slots PassivePersonSlots(Tense tense, Voice voice, Mood mood) {
    Slots slots = PersonSlots(tense, voice, mood);
    // Puts a copy of 2 sg (index 1) in front of itself, so six slots become seven and 3 sg moves
    // to index 3.
    slots.insert(slots.begin() + 1, slots[1]);
    return slots;
}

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
