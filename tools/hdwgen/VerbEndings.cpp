// SPDX-License-Identifier: GPL-3.0-or-later
#include "VerbEndings.h"

#include <utility>

namespace quarvel::hdwgen {

namespace {

// Each row: present, imperfect, future indicative; present, imperfect subjunctive; present and
// future imperative; present infinitive.
constexpr ConjugationEndings kFirst{
    "~o ~as at ~amus ~atis ant ~abam ~ab~as ~abat ~ab~amus ~ab~atis ~abant "
    "~ab~o ~abis ~abit ~abimus ~abitis ~abunt em ~es et ~emus ~etis ent "
    "~arem ~ar~es ~aret ~ar~emus ~ar~etis ~arent ~a ~ate ~at~o ~at~o ~at~ote ant~o ~are",
    "or ~aris ~are ~atur ~amur ~amin~i antur ~abar ~ab~aris ~ab~are ~ab~atur ~ab~amur "
    "~ab~amin~i ~abantur ~abor ~aberis ~abere ~abitur ~abimur ~abimin~i ~abuntur "
    "er ~eris ~ere ~etur ~emur ~emin~i entur ~arer ~ar~eris ~ar~ere ~ar~etur ~ar~emur "
    "~ar~emin~i ~arentur ~are ~amin~i ~ator ~ator antor ~ar~i",
    "~ans", "ant", "and"};

// Every ending begins with the e of the conjugation, so the stem passed in must stop before it:
// mon + e~o, mon + ~ebam.
constexpr ConjugationEndings kSecond{
    "e~o ~es et ~emus ~etis ent ~ebam ~eb~as ~ebat ~eb~amus ~eb~atis ~ebant "
    "~eb~o ~ebis ~ebit ~ebimus ~ebitis ~ebunt eam e~as eat e~amus e~atis eant "
    "~erem ~er~es ~eret ~er~emus ~er~etis ~erent ~e ~ete ~et~o ~et~o ~et~ote ent~o ~ere",
    "eor ~eris ~ere ~etur ~emur ~emin~i entur ~ebar ~eb~aris ~eb~are ~eb~atur ~eb~amur "
    "~eb~amin~i ~ebantur ~ebor ~eberis ~ebere ~ebitur ~ebimur ~ebimin~i ~ebuntur "
    "ear e~aris e~are e~atur e~amur e~amin~i eantur ~erer ~er~eris ~er~ere ~er~etur ~er~emur "
    "~er~emin~i ~erentur ~ere ~emin~i ~etor ~etor entor ~er~i",
    "~ens", "ent", "end"};

// "am" stands both for the future 1 sg (13th) and the present subjunctive 1 sg (19th), so only
// position tells them apart. In the passive, present "eris" and future "~eris" differ only in the
// mark, which must not be dropped.
constexpr ConjugationEndings kThird{
    "~o is it imus itis unt ~ebam ~eb~as ~ebat ~eb~amus ~eb~atis ~ebant "
    "am ~es et ~emus ~etis ent am ~as at ~amus ~atis ant "
    "erem er~es eret er~emus er~etis erent e ite it~o it~o it~ote unt~o ere",
    "or eris ere itur imur imin~i untur ~ebar ~eb~aris ~eb~are ~eb~atur ~eb~amur "
    "~eb~amin~i ~ebantur ar ~eris ~ere ~etur ~emur ~emin~i entur "
    "ar ~aris ~are ~atur ~amur ~amin~i antur erer er~eris er~ere er~etur er~emur "
    "er~emin~i erentur ere imin~i itor itor untor ~i",
    "~ens", "ent", "end"};

// The i is part of the endings, not of the stem, because some forms lack it: cap + i~o and cap +
// iunt, but cap + erem, cap + ere and cap + ~i.
constexpr ConjugationEndings kThirdIo{
    "i~o is it imus itis iunt i~ebam i~eb~as i~ebat i~eb~amus i~eb~atis i~ebant "
    "iam i~es iet i~emus i~etis ient iam i~as iat i~amus i~atis iant "
    "erem er~es eret er~emus er~etis erent e ite it~o it~o it~ote iunt~o ere",
    "ior eris ere itur imur imin~i iuntur i~ebar i~eb~aris i~eb~are i~eb~atur i~eb~amur "
    "i~eb~amin~i i~ebantur iar i~eris i~ere i~etur i~emur i~emin~i ientur "
    "iar i~aris i~are i~atur i~amur i~amin~i iantur erer er~eris er~ere er~etur er~emur "
    "er~emin~i erentur ere imin~i itor itor iuntor ~i",
    "i~ens", "ient", "iend"};

// Imperfect, future, present subjunctive and participles are those of kThirdIo. The difference is
// the long i elsewhere: aud + ~is, aud + ~irem, aud + ~ire.
constexpr ConjugationEndings kFourth{
    "i~o ~is it ~imus ~itis iunt i~ebam i~eb~as i~ebat i~eb~amus i~eb~atis i~ebant "
    "iam i~es iet i~emus i~etis ient iam i~as iat i~amus i~atis iant "
    "~irem ~ir~es ~iret ~ir~emus ~ir~etis ~irent ~i ~ite ~it~o ~it~o ~it~ote iunt~o ~ire",
    "ior ~iris ~ire ~itur ~imur ~imin~i iuntur i~ebar i~eb~aris i~eb~are i~eb~atur i~eb~amur "
    "i~eb~amin~i i~ebantur iar i~eris i~ere i~etur i~emur i~emin~i ientur "
    "iar i~aris i~are i~atur i~amur i~amin~i iantur ~irer ~ir~eris ~ir~ere ~ir~etur ~ir~emur "
    "~ir~emin~i ~irentur ~ire ~imin~i ~itor ~itor iuntor ~ir~i",
    "i~ens", "ient", "iend"};

// more must be a different vector from slots, since std::vector does not allow inserting a range
// of its own elements.
void Add(Slots& slots, const Slots& more) {
    slots.insert(slots.end(), more.begin(), more.end());
}

} // namespace

// Returns a reference to a constant that lives as long as the program, so callers may keep it and
// its views.
const ConjugationEndings& EndingsOf(Conjugation c) {
    switch (c) {
    case Conjugation::First:
        return kFirst;
    case Conjugation::Second:
        return kSecond;
    case Conjugation::Third:
        return kThird;
    case Conjugation::ThirdIo:
        return kThirdIo;
    case Conjugation::Fourth:
        return kFourth;
    }
    // Reached only with a value that is none of the enumerators; every named conjugation has
    // returned above.
    return kFirst;
}

namespace {

// The slots of the present system's endings, in the order of the ending tables: the passive
// has the second singular twice in each tense and no second plural of the future imperative.
Slots PresentSystemSlots(Voice v, bool passive) {
    // Gives 37 slots for the active (5 × 6 + 2 + 4 + 1) and 41 for the passive (5 × 7 + 2 + 3 +
    // 1). Each active and passive string above has exactly that many endings, so adding or
    // removing one shifts the meaning of all that follow.
    Slots slots;
    for (const auto& [tense, mood] :
         {std::pair{Tense::Pres, Mood::Ind}, std::pair{Tense::Impf, Mood::Ind},
          std::pair{Tense::Fut, Mood::Ind}, std::pair{Tense::Pres, Mood::Subj},
          std::pair{Tense::Impf, Mood::Subj}}) {
        Add(slots, passive ? PassivePersonSlots(tense, v, mood) : PersonSlots(tense, v, mood));
    }
    using enum Person;
    slots.push_back(VerbSlot(Second, Number::Sg, Tense::Pres, v, Mood::Impv));
    slots.push_back(VerbSlot(Second, Number::Pl, Tense::Pres, v, Mood::Impv));
    slots.push_back(VerbSlot(Second, Number::Sg, Tense::Fut, v, Mood::Impv));
    slots.push_back(VerbSlot(Third, Number::Sg, Tense::Fut, v, Mood::Impv));
    // The passive strings have three future imperatives (~ator ~ator antor). A 2 pl slot here
    // would take antor and leave the infinitive's ending to the 3 pl.
    if (!passive) {
        slots.push_back(VerbSlot(Second, Number::Pl, Tense::Fut, v, Mood::Impv));
    }
    slots.push_back(VerbSlot(Third, Number::Pl, Tense::Fut, v, Mood::Impv));
    slots.push_back(VerbSlot(None, Number::None, Tense::Pres, v, Mood::Inf));
    return slots;
}

} // namespace

// v only labels the slots; the number and order of them do not depend on it.
Slots ActiveSlots(Voice v) {
    return PresentSystemSlots(v, false);
}

// With Voice::Dep a deponent gets the same passive shapes, labelled as its own voice.
Slots PassiveSlots(Voice v) {
    return PresentSystemSlots(v, true);
}

Slots PerfectSlots(Voice v) {
    // A caller that passes None gets the same slots as for the active.
    if (v == Voice::None) {
        v = Voice::Act;
    }
    Slots slots = PersonSlots(Tense::Perf, v, Mood::Ind);
    // Index 5 is the 3 pl and begin() + 6 is the end, so this appends a copy of it. It has to
    // happen before the other tenses are added; the total is then 7 + 4 × 6 + 1 = 32, as many as
    // kPerfectEndings lists.
    slots.insert(slots.begin() + 6, slots[5]); // -~erunt and -~ere
    Add(slots, PersonSlots(Tense::Plup, v, Mood::Ind));
    Add(slots, PersonSlots(Tense::Futp, v, Mood::Ind));
    Add(slots, PersonSlots(Tense::Perf, v, Mood::Subj));
    Add(slots, PersonSlots(Tense::Plup, v, Mood::Subj));
    slots.push_back(VerbSlot(Person::None, Number::None, Tense::Perf, v, Mood::Inf));
    return slots;
}

Slots GerundSlots() {
    Slot gerund;
    gerund.mood = Mood::Ger;
    // The order of the cases must follow the endings "~i ~o um ~o": dative and ablative look the
    // same and are told apart by position alone.
    return CaseSlots(gerund, {Case::Gen, Case::Dat, Case::Acc, Case::Abl});
}

} // namespace quarvel::hdwgen
