// SPDX-License-Identifier: GPL-3.0-or-later
#include "IrregularVerbs.h"

#include "Adjectives.h"
#include "ComposedForms.h"
#include "VerbSystems.h"

#include <utility>

namespace quarvel::hdwgen {

namespace {

// The indicative and subjunctive of sum in the order of SumSlots, from the grammar's own table
// of sum (which the paradigm's perfect system takes too), then its infinitive.
std::string SumIndicativeSubjunctive() {
    // Yields 31 words: five tenses of six persons, then the infinitive. Append pairs words with
    // slots by place, so the pairs below must keep the order of the first 30 slots of ActiveSlots;
    // two swapped pairs would leave the count right and put forms in the wrong slots.
    std::string list;
    for (const auto& [tense, mood] :
         {std::pair{"pres", "ind"}, std::pair{"impf", "ind"}, std::pair{"fut", "ind"},
          std::pair{"pres", "subj"}, std::pair{"impf", "subj"}}) {
        // The optional is kept in a local so that the array outlives the loop over it. value()
        // throws std::bad_optional_access for a tense and mood the table lacks, so a gap cannot
        // shift the words after it.
        const std::optional<std::array<std::string_view, 6>> forms = grammar::SumForms(tense, mood);
        for (std::string_view form : forms.value()) {
            list += form;
            list += ' ';
        }
    }
    // The loop leaves a blank after its last form, which separates it from the infinitive.
    return list + "esse";
}

// Two present and four future words for the six slots of ImperativeSlots. A form that serves two
// persons is written twice (est~o), since each word fills one slot.
constexpr EndingRow kSumImperative[] = {
    {"pres impv", "es este"},
    {"fut impv", "est~o est~o est~ote sunt~o"},
};

// A row for each tense and mood of ActiveSlots and PassiveSlots; "-" where the verb has no form.
constexpr EndingRow kEoActive[] = {
    {"pres ind", "e~o ~is it ~imus ~itis eunt"},
    {"impf ind", "~ibam ~ib~as ~ibat ~ib~amus ~ib~atis ~ibant"},
    {"fut ind", "~ib~o ~ibis ~ibit ~ibimus ~ibitis ~ibunt"},
    {"pres subj", "eam e~as eat e~amus e~atis eant"},
    {"impf subj", "~irem ~ir~es ~iret ~ir~emus ~ir~etis ~irent"},
    {"pres impv", "~i ~ite"},
    {"fut impv", "~it~o ~it~o ~it~ote eunt~o"},
    {"pres inf", "~ire"},
};
// The rows for persons have seven words, not six, because the second singular has both -ris and
// -re (~iris ~ire). The missing present imperative still needs its two dashes to keep the count.
constexpr EndingRow kEoPassive[] = {
    {"pres ind", "eor ~iris ~ire ~itur ~imur ~imin~i euntur"},
    {"impf ind", "~ibar ~ib~aris ~ib~are ~ib~atur ~ib~amur ~ib~amin~i ~ibantur"},
    {"fut ind", "~ibor ~iberis ~ibere ~ibitur ~ibimur ~ibimin~i ~ibuntur"},
    {"pres subj", "ear e~aris e~are e~atur e~amur e~amin~i eantur"},
    {"impf subj", "~irer ~ir~eris ~ir~ere ~ir~etur ~ir~emur ~ir~emin~i ~irentur"},
    {"pres impv", "- -"},
    {"fut impv", "~itor ~itor euntor"},
    {"pres inf", "~ir~i"},
};

// Whole words rather than endings, as only the prefix of a compound is put before them. The forms
// without a linking vowel (fers, fert, ferre) are why fero does not go through the regular 3rd
// conjugation.
constexpr EndingRow kFeroActive[] = {
    {"pres ind", "fer~o fers fert ferimus fertis ferunt"},
    {"impf ind", "fer~ebam fer~eb~as fer~ebat fer~eb~amus fer~eb~atis fer~ebant"},
    {"fut ind", "feram fer~es feret fer~emus fer~etis ferent"},
    {"pres subj", "feram fer~as ferat fer~amus fer~atis ferant"},
    {"impf subj", "ferrem ferr~es ferret ferr~emus ferr~etis ferrent"},
    {"pres impv", "fer ferte"},
    {"fut impv", "fert~o fert~o fert~ote ferunt~o"},
    {"pres inf", "ferre"},
};
// Seven words to each person row, as in kEoPassive. ferre is both a second singular indicative and
// the singular imperative, and so appears in two rows.
constexpr EndingRow kFeroPassive[] = {
    {"pres ind", "feror ferris ferre fertur ferimur ferimin~i feruntur"},
    {"impf ind",
     "fer~ebar fer~eb~aris fer~eb~are fer~eb~atur fer~eb~amur fer~eb~amin~i fer~ebantur"},
    {"fut ind", "ferar fer~eris fer~ere fer~etur fer~emur fer~emin~i ferentur"},
    {"pres subj", "ferar fer~aris fer~are fer~atur fer~amur fer~amin~i ferantur"},
    {"impf subj", "ferrer ferr~eris ferr~ere ferr~etur ferr~emur ferr~emin~i ferrentur"},
    {"pres impv", "ferre ferimin~i"},
    {"fut impv", "fertor fertor feruntor"},
    {"pres inf", "ferr~i"},
};

// volo's present indicative has the older volt and voltis beside vult and vultis.
constexpr std::string_view kVoloPresent =
    "vol~o=1.sg.pres.act.ind v~is=2.sg.pres.act.ind vult=3.sg.pres.act.ind "
    "volt=3.sg.pres.act.ind volumus=1.pl.pres.act.ind vultis=2.pl.pres.act.ind "
    "voltis=2.pl.pres.act.ind volunt=3.pl.pres.act.ind";
// The present indicative is all dashes because kVoloPresent supplies it: a row holds one word for
// each slot and could not give both vult and volt. Filling it in here as well would list those
// forms twice.
constexpr EndingRow kVolo[] = {
    {"pres ind", "- - - - - -"},
    {"impf ind", "vol~ebam vol~eb~as vol~ebat vol~eb~amus vol~eb~atis vol~ebant"},
    {"fut ind", "volam vol~es volet vol~emus vol~etis volent"},
    {"pres subj", "velim vel~is velit vel~imus vel~itis velint"},
    {"impf subj", "vellem vell~es vellet vell~emus vell~etis vellent"},
    {"pres impv", "- -"},
    {"fut impv", "- - - -"},
    {"pres inf", "velle"},
};
// The second and third singular and the second plural of the present are dashes, since Latin says
// n~on v~is, n~on vult and n~on vultis there, which are not single words.
constexpr EndingRow kNolo[] = {
    {"pres ind", "n~ol~o - - n~olumus - n~olunt"},
    {"impf ind", "n~ol~ebam n~ol~eb~as n~ol~ebat n~ol~eb~amus n~ol~eb~atis n~ol~ebant"},
    {"fut ind", "n~olam n~ol~es n~olet n~ol~emus n~ol~etis n~olent"},
    {"pres subj", "n~olim n~ol~is n~olit n~ol~imus n~ol~itis n~olint"},
    {"impf subj", "n~ollem n~oll~es n~ollet n~oll~emus n~oll~etis n~ollent"},
    {"pres impv", "n~ol~i n~ol~ite"},
    {"fut impv", "n~ol~it~o n~ol~it~o n~ol~it~ote n~olunt~o"},
    {"pres inf", "n~olle"},
};
// No imperative, and VoloVerb adds no present participle for m~al~o either.
constexpr EndingRow kMalo[] = {
    {"pres ind", "m~al~o m~av~is m~avult m~alumus m~avultis m~alunt"},
    {"impf ind", "m~al~ebam m~al~eb~as m~al~ebat m~al~eb~amus m~al~eb~atis m~al~ebant"},
    {"fut ind", "m~alam m~al~es m~alet m~al~emus m~al~etis m~alent"},
    {"pres subj", "m~alim m~al~is m~alit m~al~imus m~al~itis m~alint"},
    {"impf subj", "m~allem m~all~es m~allet m~all~emus m~all~etis m~allent"},
    {"pres impv", "- -"},
    {"fut impv", "- - - -"},
    {"pres inf", "m~alle"},
};

// fio, active in form, is the passive of facio.
constexpr EndingRow kFio[] = {
    {"pres ind", "f~i~o f~is fit f~imus f~itis f~iunt"},
    {"impf ind", "f~i~ebam f~i~eb~as f~i~ebat f~i~eb~amus f~i~eb~atis f~i~ebant"},
    {"fut ind", "f~iam f~i~es f~iet f~i~emus f~i~etis f~ient"},
    {"pres subj", "f~iam f~i~as f~iat f~i~amus f~i~atis f~iant"},
    {"impf subj", "fierem fier~es fieret fier~emus fier~etis fierent"},
    {"pres impv", "f~i f~ite"},
    {"fut impv", "- - - -"},
    {"pres inf", "fier~i"},
};

// The forms of edo beside the regular ones of the 3rd conjugation.
constexpr std::string_view kEdoShort =
    "~es=2.sg.pres.act.ind ~est=3.sg.pres.act.ind ~estis=2.pl.pres.act.ind ~esse=pres.act.inf "
    "~essem=1.sg.impf.act.subj ~ess~es=2.sg.impf.act.subj ~esset=3.sg.impf.act.subj "
    "~ess~emus=1.pl.impf.act.subj ~ess~etis=2.pl.impf.act.subj ~essent=3.pl.impf.act.subj "
    "~es=2.sg.pres.act.impv ~este=2.pl.pres.act.impv ~est~o=2.sg.fut.act.impv,3.sg.fut.act.impv "
    "~est~ote=2.pl.fut.act.impv ~estur=3.sg.pres.pass.ind ~ess~etur=3.sg.impf.pass.subj";

// The indicative and subjunctive slots of ActiveSlots followed by the infinitive.
Slots SumSlots() {
    // One local vector, so that both iterators of the range below come from the same object.
    Slots slots = ActiveSlots();
    // 30 is five tenses of six persons. The slots from 30 to 35 are the imperatives, skipped here,
    // and the last one is the infinitive. A change to the layout of ActiveSlots has to be followed
    // here and in ImperativeSlots.
    Slots result(slots.begin(), slots.begin() + 30);
    result.push_back(slots.back());
    return result;
}

// The imperative slots of ActiveSlots.
Slots ImperativeSlots() {
    Slots slots = ActiveSlots();
    // Two present and four future slots, 30 to 35; the end of the range is exclusive.
    return Slots(slots.begin() + 30, slots.begin() + 36);
}

// The prefix of a compound: what stands before base in part, which must end with it.
std::string Prefix(const std::string& part, std::string_view base, std::string_view what) {
    // The comparison ignores long marks and capitals, so "e~o" ends in "eo".
    if (!EndsWith(part, base)) {
        throw ParadigmError(std::string(what) + " '" + Unmarked(part) + "' should end in " +
                            std::string(base));
    }
    // The simple verb is handled apart because Cut throws when nothing would be left. For a
    // compound the marks inside the prefix survive: "tr~anse~o" with base "eo" gives "tr~ans".
    return Unmarked(part) == base ? std::string() : Cut(part, base, what);
}

// Compares without marks or case, so a source line may mark the vowels of its infinitive or leave
// them out. The forms themselves come from the tables, and the infinitive serves as a check on the
// line.
void RequireInfinitive(const std::string& infinitive, const std::string& expected) {
    if (Unmarked(infinitive) != Unmarked(expected)) {
        throw ParadigmError("the infinitive '" + Unmarked(infinitive) + "' should be '" +
                            Unmarked(expected) + "'");
    }
}

// Each blank-separated form of list, prefixed, with the slots at its place.
Forms Prefixed(std::string_view prefix, std::string_view list, const Slots& slots) {
    // The prefix takes the place of Append's stem, so an empty one leaves whole words as they are.
    // A dash makes no form, and a list whose length differs from slots ends in std::logic_error.
    Forms forms;
    Append(forms, prefix, list, slots);
    return forms;
}

// A dash in the source line means that the verb has no perfect; the whole perfect system is then
// left out without an error.
void AppendPerfect(Forms& forms, const std::string& perfect) {
    if (perfect != "-") {
        Append(forms, PerfectSystem(perfect, ""));
    }
}

// As with the perfect, a dash leaves out everything built on the supine. Callers that know the
// verb to be intransitive must pass t, because the default is transitive.
void AppendSupine(Forms& forms, const std::string& supine,
                  Transitivity t = Transitivity::Transitive) {
    if (supine != "-") {
        Append(forms, SupineSystem(supine, t));
    }
}

// Only the degree, tense, voice and mood are set; DeclineThird adds case, number and gender to
// each form.
Slot PresentParticipleSlot() {
    return DeclinedSlot(Degree::Positive, Tense::Pres, Voice::Act, Mood::Part);
}

// The present participle in -ens (stem + ~ens, oblique cases on stem + ent).
Forms PresentParticiple(const std::string& nominative, const std::string& obliqueStem) {
    // One nominative serves all three genders, and the true marks a one-termination adjective,
    // which gives the ablative both -i and -e. The oblique stem is a separate argument because it
    // need not follow from the nominative (i~ens, but eunt-).
    return DeclineThird(nominative, nominative, nominative, obliqueStem, true,
                        PresentParticipleSlot());
}

// Derives possum from the forms of sum: pos- before s (sumus: possumus), pot- before e (est:
// potest). There is no imperative, as SumSlots has none.
Forms PossumForms() {
    Forms forms;
    for (Form form : Prefixed("", SumIndicativeSubjunctive(), SumSlots())) {
        // Looks at the raw first character, so it relies on the forms in e- having no long mark in
        // front.
        if (form.marked[0] != 'e') {
            form.marked = "pos" + form.marked;
        } else if (form.marked.rfind("ess", 0) == 0) {
            // Has to be tested before the general e- case, which would make potessem. Dropping two
            // letters leaves one s to join pos-: esse becomes se, then posse.
            form.marked = "pos" + form.marked.substr(2); // essem: possem
        } else {
            form.marked = "pot" + form.marked;
        }
        forms.push_back(std::move(form));
    }
    return forms;
}

} // namespace

// Handles sum, its compounds and possum. The present system comes from the table of sum with a
// prefix, the perfect system from the third part, and fore, forem and the future participle from
// the fourth part or from a perfect in -ui.
Forms SumVerb(const Parts& parts) {
    RequireParts(parts, 3, 4, "present, infinitive, perfect, future participle");
    const std::string& perfect = parts[2];
    Forms forms;
    // possum must be singled out before the prefixes are taken: posse does not end in esse, so
    // Prefix would reject it.
    const bool possum = Unmarked(parts[0]) == "possum";
    if (possum) {
        RequireInfinitive(parts[1], "posse");
        forms = PossumForms();
    } else {
        // Two prefixes, because a compound may change before a vowel. From pr~osum and pr~odesse
        // come pr~o- and pr~od-, hence pr~osumus but pr~odest.
        const std::string consonantPrefix = Prefix(parts[0], "sum", "the present");
        const std::string vowelPrefix = Prefix(parts[1], "esse", "the infinitive");
        Forms plain = Prefixed("", SumIndicativeSubjunctive(), SumSlots());
        Append(plain, Prefixed("", EndingsBySlot(kSumImperative, ImperativeSlots(), "sum"),
                               ImperativeSlots()));
        for (Form& form : plain) {
            form.marked = (form.marked[0] == 'e' ? vowelPrefix : consonantPrefix) + form.marked;
            forms.push_back(std::move(form));
        }
    }
    AppendPerfect(forms, perfect);
    // potu~i ends in -ui too, but possum has no forms like fore, so it is excluded by name. A dash
    // does not end in -ui, which keeps the Cut calls below from throwing on a missing perfect.
    const bool fuStem = !possum && EndsWith(perfect, "ui");
    if (fuStem) {
        // fore, forem: the perfect stem without its u.
        Slots slots = PersonSlots(Tense::Impf, Voice::Act, Mood::Subj);
        // The infinitive slot goes to the front because "ore" is the first ending; the six persons
        // follow. With afu~i the stem is af-, which gives afore, aforem, afor~es.
        slots.insert(slots.begin(),
                     VerbSlot(Person::None, Number::None, Tense::Fut, Voice::Act, Mood::Inf));
        Append(forms, Cut(perfect, "ui", "the perfect"),
               "ore orem or~es oret or~emus or~etis orent", slots);
    }
    // A participle given in the line takes precedence. Otherwise it is made from the perfect: fu~i
    // loses its i and gives fut~urus. A line of three parts without a perfect in -ui, or for
    // possum, gets none.
    if (parts.size() == 4) {
        Append(forms, FutureParticiple(parts[3]));
    } else if (fuStem) {
        Append(forms, FutureParticiple(Cut(perfect, "i", "the perfect") + "t~urus"));
    }
    return forms;
}

// Handles eo and its compounds. The prefix of the present is put before the tables, the
// participle, the gerund and the gerundive, while perfect and supine are taken from the line as
// written.
Forms EoVerb(const Parts& parts, Transitivity t) {
    RequireParts(parts, 4, 4, "present, infinitive, perfect, supine");
    const std::string prefix = Prefix(parts[0], "eo", "the present");
    RequireInfinitive(parts[1], prefix + "ire");
    Forms forms = Prefixed(prefix, EndingsBySlot(kEoActive, ActiveSlots(), "eo"), ActiveSlots());
    const Forms passive =
        Prefixed(prefix, EndingsBySlot(kEoPassive, PassiveSlots(Voice::Pass), "eo"),
                 PassiveSlots(Voice::Pass));
    // A transitive compound takes the whole passive; for an intransitive one it goes through
    // Impersonal first. The same t is handed to the gerundive and the supine system, so that all
    // three agree.
    Append(forms, t == Transitivity::Transitive ? passive : Impersonal(passive));
    Append(forms, PresentParticiple(prefix + "i~ens", prefix + "eunt"));
    Append(forms, prefix + "eund", "~i ~o um ~o", GerundSlots());
    Append(forms, Gerundive(prefix + "eundus", t));
    const std::string& perfect = parts[2];
    AppendPerfect(forms, perfect);
    // Holds for the simple verb with i~i as its perfect. A line that gives ~iv~i itself fails the
    // test, so that perfect system is not added twice.
    if (prefix.empty() && perfect != "-" && EndsWith(perfect, "ii")) {
        // eo has ~iv~i beside i~i; its compounds have -i~i only (redi~i, peri~i; A&G 203.b).
        Append(forms, PerfectSystem("~iv~i", ""));
    }
    AppendSupine(forms, parts[3], t);
    return forms;
}

// The prefix applies to the present system alone. Perfect and supine change too much to be derived
// (aufer~o, abstul~i, abl~atum) and are used as the line gives them.
Forms FeroVerb(const Parts& parts) {
    RequireParts(parts, 4, 4, "present, infinitive, perfect, supine");
    const std::string prefix = Prefix(parts[0], "fero", "the present");
    RequireInfinitive(parts[1], prefix + "ferre");
    Forms forms =
        Prefixed(prefix, EndingsBySlot(kFeroActive, ActiveSlots(), "fero"), ActiveSlots());
    Append(forms, Prefixed(prefix, EndingsBySlot(kFeroPassive, PassiveSlots(Voice::Pass), "fero"),
                           PassiveSlots(Voice::Pass)));
    Append(forms, PresentParticiple(prefix + "fer~ens", prefix + "ferent"));
    Append(forms, prefix + "ferend", "~i ~o um ~o", GerundSlots());
    Append(forms, Gerundive(prefix + "ferendus"));
    AppendPerfect(forms, parts[2]);
    AppendSupine(forms, parts[3]);
    return forms;
}

// base picks the table and must equal the whole present, so compounds are refused. Any base other
// than volo and nolo is treated as malo.
Forms VoloVerb(std::string_view base, const Parts& parts) {
    RequireParts(parts, 3, 3, "present, infinitive, perfect");
    if (Unmarked(parts[0]) != base) {
        throw ParadigmError("the present '" + Unmarked(parts[0]) + "' should be '" +
                            std::string(base) + "'");
    }
    Forms forms;
    if (base == "volo") {
        RequireInfinitive(parts[1], "velle");
        // The analysed present goes in first and kVolo adds the remaining tenses. Within a slot
        // the forms stay in the order made, so vult comes before volt.
        forms = ParseAnalysed(kVoloPresent);
        Append(forms, Prefixed("", EndingsBySlot(kVolo, ActiveSlots(), "volo"), ActiveSlots()));
        Append(forms, PresentParticiple("vol~ens", "volent"));
    } else if (base == "nolo") {
        RequireInfinitive(parts[1], "nolle");
        forms = Prefixed("", EndingsBySlot(kNolo, ActiveSlots(), "nolo"), ActiveSlots());
        Append(forms, PresentParticiple("n~ol~ens", "n~olent"));
    } else {
        RequireInfinitive(parts[1], "malle");
        forms = Prefixed("", EndingsBySlot(kMalo, ActiveSlots(), "malo"), ActiveSlots());
    }
    AppendPerfect(forms, parts[2]);
    return forms;
}

// The endings are active but the slots are passive, hence ActiveSlots(Voice::Pass): the layout of
// the active with the voice changed. The third part is a perfect participle, not a supine, so it
// is declined directly and no SupineSystem is built.
Forms FioVerb(const Parts& parts) {
    RequireParts(parts, 3, 3, "present, infinitive, perfect participle");
    const std::string prefix = Prefix(parts[0], "fio", "the present");
    RequireInfinitive(parts[1], prefix + "fieri");
    Forms forms = Prefixed(prefix, EndingsBySlot(kFio, ActiveSlots(Voice::Pass), "fio"),
                           ActiveSlots(Voice::Pass));
    if (parts[2] != "-") {
        Append(forms, Participle(parts[2], Tense::Perf, Voice::Pass));
    }
    return forms;
}

// Conjugates edo regularly on the stem ed- and adds the short forms. For comed~o the prefix is
// com-, which gives the stem comed- and the short form com~est.
Forms EdoVerb(const Parts& parts) {
    RequireParts(parts, 4, 4, "present, infinitive, perfect, supine");
    const std::string prefix = Prefix(parts[0], "edo", "the present");
    // The line must give the regular infinitive; ~esse comes from kEdoShort.
    RequireInfinitive(parts[1], prefix + "edere");
    const std::string stem = prefix + "ed";
    Forms forms = PresentActive(Conjugation::Third, stem);
    // ParseAnalysed takes no prefix, so it is joined by hand. The place of this loop sets the
    // order within a slot of the form file: the short active forms follow the regular ones (edis,
    // ~es), while ~estur and ~ess~etur, made before PresentPassive runs, precede theirs.
    for (Form form : ParseAnalysed(kEdoShort)) {
        form.marked = prefix + form.marked;
        forms.push_back(std::move(form));
    }
    Append(forms, PresentPassive(Conjugation::Third, stem, Transitivity::Transitive));
    Append(forms, PresentParticipleAndGerund(Conjugation::Third, stem, Transitivity::Transitive));
    AppendPerfect(forms, parts[2]);
    AppendSupine(forms, parts[3]);
    return forms;
}

} // namespace quarvel::hdwgen
