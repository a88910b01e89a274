// SPDX-License-Identifier: GPL-3.0-or-later
#include "VerbEndings.h"

#include "Forms.h"

#include <utility>
#include <vector>

namespace quarvel::hdwgen {

namespace {

// The present system of each conjugation, a row for each tense and mood of ActiveSlots and
// PassiveSlots, each ending in the order of its slots (1 2 3 sg, 1 2 3 pl; the passive's 2 sg
// twice, -ris and -re; the imperatives 2 sg, 2 pl and 2 sg, 3 sg, [2 pl,] 3 pl).
constexpr EndingRow kFirstActive[] = {
    {"pres ind", "~o ~as at ~amus ~atis ant"},
    {"impf ind", "~abam ~ab~as ~abat ~ab~amus ~ab~atis ~abant"},
    {"fut ind", "~ab~o ~abis ~abit ~abimus ~abitis ~abunt"},
    {"pres subj", "em ~es et ~emus ~etis ent"},
    {"impf subj", "~arem ~ar~es ~aret ~ar~emus ~ar~etis ~arent"},
    {"pres impv", "~a ~ate"},
    {"fut impv", "~at~o ~at~o ~at~ote ant~o"},
    {"pres inf", "~are"},
};

// Each row for a tense has seven endings and not six, since the second singular stands twice:
// "~aris ~are" are the second and third words of "pres ind". The future imperative has three.
constexpr EndingRow kFirstPassive[] = {
    {"pres ind", "or ~aris ~are ~atur ~amur ~amin~i antur"},
    {"impf ind", "~abar ~ab~aris ~ab~are ~ab~atur ~ab~amur ~ab~amin~i ~abantur"},
    {"fut ind", "~abor ~aberis ~abere ~abitur ~abimur ~abimin~i ~abuntur"},
    {"pres subj", "er ~eris ~ere ~etur ~emur ~emin~i entur"},
    {"impf subj", "~arer ~ar~eris ~ar~ere ~ar~etur ~ar~emur ~ar~emin~i ~arentur"},
    {"pres impv", "~are ~amin~i"},
    {"fut impv", "~ator ~ator antor"},
    {"pres inf", "~ar~i"},
};

// The e of the conjugation belongs to the endings, not to the stem: PresentStem cuts "eo" from
// moneo, so mon takes "e~o", "~es", "eam".
constexpr EndingRow kSecondActive[] = {
    {"pres ind", "e~o ~es et ~emus ~etis ent"},
    {"impf ind", "~ebam ~eb~as ~ebat ~eb~amus ~eb~atis ~ebant"},
    {"fut ind", "~eb~o ~ebis ~ebit ~ebimus ~ebitis ~ebunt"},
    {"pres subj", "eam e~as eat e~amus e~atis eant"},
    {"impf subj", "~erem ~er~es ~eret ~er~emus ~er~etis ~erent"},
    {"pres impv", "~e ~ete"},
    {"fut impv", "~et~o ~et~o ~et~ote ent~o"},
    {"pres inf", "~ere"},
};

// "~ere" stands both as a second singular of "pres ind" and as the singular of "pres impv". Both
// are needed, because endings find their slots by position alone.
constexpr EndingRow kSecondPassive[] = {
    {"pres ind", "eor ~eris ~ere ~etur ~emur ~emin~i entur"},
    {"impf ind", "~ebar ~eb~aris ~eb~are ~eb~atur ~eb~amur ~eb~amin~i ~ebantur"},
    {"fut ind", "~ebor ~eberis ~ebere ~ebitur ~ebimur ~ebimin~i ~ebuntur"},
    {"pres subj", "ear e~aris e~are e~atur e~amur e~amin~i eantur"},
    {"impf subj", "~erer ~er~eris ~er~ere ~er~etur ~er~emur ~er~emin~i ~erentur"},
    {"pres impv", "~ere ~emin~i"},
    {"fut impv", "~etor ~etor entor"},
    {"pres inf", "~er~i"},
};

// Many endings differ from the second conjugation's only in the mark: "er~es" here, "~er~es"
// there. A dropped or added "~" passes every check of the table and gives a wrong form.
constexpr EndingRow kThirdActive[] = {
    {"pres ind", "~o is it imus itis unt"},
    {"impf ind", "~ebam ~eb~as ~ebat ~eb~amus ~eb~atis ~ebant"},
    {"fut ind", "am ~es et ~emus ~etis ent"},
    {"pres subj", "am ~as at ~amus ~atis ant"},
    {"impf subj", "erem er~es eret er~emus er~etis erent"},
    {"pres impv", "e ite"},
    {"fut impv", "it~o it~o it~ote unt~o"},
    {"pres inf", "ere"},
};

// The infinitive is the bare "~i", without the r of the other conjugations: reg gives reg~i. The
// future "~eris" differs from the present "eris" by its mark alone.
constexpr EndingRow kThirdPassive[] = {
    {"pres ind", "or eris ere itur imur imin~i untur"},
    {"impf ind", "~ebar ~eb~aris ~eb~are ~eb~atur ~eb~amur ~eb~amin~i ~ebantur"},
    {"fut ind", "ar ~eris ~ere ~etur ~emur ~emin~i entur"},
    {"pres subj", "ar ~aris ~are ~atur ~amur ~amin~i antur"},
    {"impf subj", "erer er~eris er~ere er~etur er~emur er~emin~i erentur"},
    {"pres impv", "ere imin~i"},
    {"fut impv", "itor itor untor"},
    {"pres inf", "~i"},
};

// PresentStem cuts "io" from capio and "ere" from capere, both leaving cap. So the i is written in
// the endings that have it ("i~o", "iunt") and is absent from "erem" and "ere".
constexpr EndingRow kThirdIoActive[] = {
    {"pres ind", "i~o is it imus itis iunt"},
    {"impf ind", "i~ebam i~eb~as i~ebat i~eb~amus i~eb~atis i~ebant"},
    {"fut ind", "iam i~es iet i~emus i~etis ient"},
    {"pres subj", "iam i~as iat i~amus i~atis iant"},
    {"impf subj", "erem er~es eret er~emus er~etis erent"},
    {"pres impv", "e ite"},
    {"fut impv", "it~o it~o it~ote iunt~o"},
    {"pres inf", "ere"},
};

constexpr EndingRow kThirdIoPassive[] = {
    {"pres ind", "ior eris ere itur imur imin~i iuntur"},
    {"impf ind", "i~ebar i~eb~aris i~eb~are i~eb~atur i~eb~amur i~eb~amin~i i~ebantur"},
    {"fut ind", "iar i~eris i~ere i~etur i~emur i~emin~i ientur"},
    {"pres subj", "iar i~aris i~are i~atur i~amur i~amin~i iantur"},
    {"impf subj", "erer er~eris er~ere er~etur er~emur er~emin~i erentur"},
    {"pres impv", "ere imin~i"},
    {"fut impv", "itor itor iuntor"},
    {"pres inf", "~i"},
};

// The stem is aud, without its i, as for the third conjugation in -io. The rows part from that
// table where the i is long: "~is" against "is", "~irem" against "erem".
constexpr EndingRow kFourthActive[] = {
    {"pres ind", "i~o ~is it ~imus ~itis iunt"},
    {"impf ind", "i~ebam i~eb~as i~ebat i~eb~amus i~eb~atis i~ebant"},
    {"fut ind", "iam i~es iet i~emus i~etis ient"},
    {"pres subj", "iam i~as iat i~amus i~atis iant"},
    {"impf subj", "~irem ~ir~es ~iret ~ir~emus ~ir~etis ~irent"},
    {"pres impv", "~i ~ite"},
    {"fut impv", "~it~o ~it~o ~it~ote iunt~o"},
    {"pres inf", "~ire"},
};

constexpr EndingRow kFourthPassive[] = {
    {"pres ind", "ior ~iris ~ire ~itur ~imur ~imin~i iuntur"},
    {"impf ind", "i~ebar i~eb~aris i~eb~are i~eb~atur i~eb~amur i~eb~amin~i i~ebantur"},
    {"fut ind", "iar i~eris i~ere i~etur i~emur i~emin~i ientur"},
    {"pres subj", "iar i~aris i~are i~atur i~amur i~amin~i iantur"},
    {"impf subj", "~irer ~ir~eris ~ir~ere ~ir~etur ~ir~emur ~ir~emin~i ~irentur"},
    {"pres impv", "~ire ~imin~i"},
    {"fut impv", "~itor ~itor iuntor"},
    {"pres inf", "~ir~i"},
};

// The references take arrays of exactly eight rows (five tenses, two imperatives, the infinitive),
// so a table with a row too few or too many does not compile. The texts of the rows are checked
// later, by EndingsBySlot.
struct Conjugated {
    const EndingRow (&active)[8];
    const EndingRow (&passive)[8];
    std::string_view name, participleNominative, participleStem, gerundStem;
};

// The order must be that of the enum Conjugation, whose value is the index in EndingsOf. Two
// swapped rows would pass the checks of EndingsBySlot, since all the tables have the same row
// names.
const Conjugated kConjugated[] = {
    {kFirstActive, kFirstPassive, "the first conjugation", "~ans", "ant", "and"},
    {kSecondActive, kSecondPassive, "the second conjugation", "~ens", "ent", "end"},
    {kThirdActive, kThirdPassive, "the third conjugation", "~ens", "ent", "end"},
    {kThirdIoActive, kThirdIoPassive, "the third conjugation in -io", "i~ens", "ient", "iend"},
    {kFourthActive, kFourthPassive, "the fourth conjugation", "i~ens", "ient", "iend"},
};

// The perfect stem's endings, a row for each tense and mood of PerfectSlots (the perfect's
// 3 pl twice: -~erunt, -~ere).
constexpr EndingRow kPerfect[] = {
    {"perf ind", "~i ist~i it imus istis ~erunt ~ere"},
    {"plup ind", "eram er~as erat er~amus er~atis erant"},
    {"futp ind", "er~o eris erit erimus eritis erint"},
    {"perf subj", "erim er~is erit er~imus er~itis erint"},
    {"plup subj", "issem iss~es isset iss~emus iss~etis issent"},
    {"perf inf", "isse"},
};

void Add(Slots& slots, const Slots& more) {
    slots.insert(slots.end(), more.begin(), more.end());
}

} // namespace

// The first call builds and checks the tables of all five conjugations, so a fault in one of them
// throws whichever c is asked for. After a throw the static stays unset and the next call tries
// again. The reference stays valid until the program ends.
const ConjugationEndings& EndingsOf(Conjugation c) {
    static const std::vector<ConjugationEndings> all = [] {
        std::vector<ConjugationEndings> endings;
        for (const Conjugated& k : kConjugated) {
            // The names of the runs leave out the voice, so the text checked here against Pass
            // slots also serves the deponent's slots in PresentPassive.
            endings.push_back({EndingsBySlot(k.active, ActiveSlots(), k.name),
                               EndingsBySlot(k.passive, PassiveSlots(Voice::Pass), k.name),
                               k.participleNominative, k.participleStem, k.gerundStem});
        }
        return endings;
    }();
    // at() throws std::out_of_range for a value beyond the five entries, where [] would read past
    // the end.
    return all.at(static_cast<std::size_t>(c));
}

const std::string& PerfectEndings() {
    static const std::string endings =
        EndingsBySlot(kPerfect, PerfectSlots(), "the perfect system");
    return endings;
}

namespace {

// The words that name a run of slots of one tense and mood: "pres ind", "fut impv".
std::string GroupName(const Slot& slot) {
    // Only tense and mood are copied, so slots that differ in person, number or voice get the same
    // name and fall into one run.
    Slot group;
    group.tense = slot.tense;
    group.mood = slot.mood;
    return SlotWords(group);
}

// Counts the places where a word starts, so doubled blanks add nothing and an empty text gives 0.
// A "-" for a missing form counts as a word and keeps its slot.
std::size_t WordCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        count += text[at] != ' ' && (at == 0 || text[at - 1] == ' ') ? 1 : 0;
    }
    return count;
}

// The number of slots from first on that have the tense and mood of slots[first].
std::size_t GroupSize(const Slots& slots, std::size_t first) {
    // For a first within the list the result is at least 1, as slots[first] matches itself; this
    // lets the loop in EndingsBySlot move on.
    std::size_t end = first;
    while (end < slots.size() && GroupName(slots[end]) == GroupName(slots[first])) {
        ++end;
    }
    return end - first;
}

} // namespace

std::string EndingsBySlot(std::span<const EndingRow> rows, const Slots& slots,
                          std::string_view table) {
    std::string endings;
    std::size_t row = 0;
    // Goes through runs and rows in step. For ActiveSlots first takes the values 0, 6, 12, 18, 24,
    // 30, 32 and 36, and ends at 37 with row at 8.
    for (std::size_t first = 0; first < slots.size(); first += GroupSize(slots, first), ++row) {
        const std::string name = GroupName(slots[first]);
        const std::string where = "the ending table of " + std::string(table) + ": ";
        // The row number is tested first, so that a table that is too short is reported and not
        // read past its end.
        if (row >= rows.size() || rows[row].slots != name) {
            throw ParadigmError(where + "no row " + name + " where it belongs");
        }
        const std::size_t count = WordCount(rows[row].endings);
        if (count != GroupSize(slots, first)) {
            throw ParadigmError(where + name + " has " + std::to_string(count) + " endings for " +
                                std::to_string(GroupSize(slots, first)) + " slots");
        }
        // The blank between rows keeps the last ending of one and the first of the next apart;
        // joined, they would shift all later endings by a slot.
        endings += (endings.empty() ? "" : " ") + std::string(rows[row].endings);
    }
    // Row cannot be above rows.size() here, since the loop throws before that, so a difference
    // means that rows are left over and rows[row] exists.
    if (row != rows.size()) {
        throw ParadigmError("the ending table of " + std::string(table) + ": a row " +
                            std::string(rows[row].slots) + " after the last slot");
    }
    return endings;
}

namespace {

// The slots of the present system's endings, in the order of the ending tables: the passive
// has the second singular twice in each tense and no second plural of the future imperative.
Slots PresentSystemSlots(Voice v, bool passive) {
    // Slots are added in the row order of the tables, and EndingsBySlot rejects any other. With
    // seven slots for each passive tense the passive has 41 in all, the active 37.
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
    if (!passive) {
        slots.push_back(VerbSlot(Second, Number::Pl, Tense::Fut, v, Mood::Impv));
    }
    slots.push_back(VerbSlot(Third, Number::Pl, Tense::Fut, v, Mood::Impv));
    slots.push_back(VerbSlot(None, Number::None, Tense::Pres, v, Mood::Inf));
    return slots;
}

} // namespace

Slots ActiveSlots(Voice v) {
    return PresentSystemSlots(v, false);
}

Slots PassiveSlots(Voice v) {
    return PresentSystemSlots(v, true);
}

Slots PerfectSlots(Voice v) {
    // No voice counts as the active, so the slots below always carry one.
    if (v == Voice::None) {
        v = Voice::Act;
    }
    Slots slots = PersonSlots(Tense::Perf, v, Mood::Ind);
    // Index 5 is the third plural, and its copy goes in right after it: "~erunt" pairs with slot
    // 5, "~ere" with slot 6. The list then has 32 slots once the other tenses and the infinitive
    // are added.
    slots.insert(slots.begin() + 6, slots[5]); // -~erunt and -~ere
    Add(slots, PersonSlots(Tense::Plup, v, Mood::Ind));
    Add(slots, PersonSlots(Tense::Futp, v, Mood::Ind));
    Add(slots, PersonSlots(Tense::Perf, v, Mood::Subj));
    Add(slots, PersonSlots(Tense::Plup, v, Mood::Subj));
    slots.push_back(VerbSlot(Person::None, Number::None, Tense::Perf, v, Mood::Inf));
    return slots;
}

// The order must match the endings "~i ~o um ~o" in PresentParticipleAndGerund. The gerund has no
// nominative.
Slots GerundSlots() {
    Slot gerund;
    gerund.mood = Mood::Ger;
    return CaseSlots(gerund, {Case::Gen, Case::Dat, Case::Acc, Case::Abl});
}

} // namespace quarvel::hdwgen
