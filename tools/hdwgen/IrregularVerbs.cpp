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
    std::string list;
    for (const auto& [tense, mood] : {std::pair{"pres", "ind"}, std::pair{"impf", "ind"},
                                      std::pair{"fut", "ind"}, std::pair{"pres", "subj"},
                                      std::pair{"impf", "subj"}}) {
        for (std::string_view form : *grammar::SumForms(tense, mood)) {
            list += form;
            list += ' ';
        }
    }
    return list + "esse";
}
const std::string kSumIndicativeSubjunctive = SumIndicativeSubjunctive();

constexpr std::string_view kSumImperative = "es este est~o est~o est~ote sunt~o";

// In the order of ActiveSlots and PassiveSlots; "-" where the verb has no form.
constexpr std::string_view kEoActive =
    "e~o ~is it ~imus ~itis eunt ~ibam ~ib~as ~ibat ~ib~amus ~ib~atis ~ibant ~ib~o ~ibis ~ibit "
    "~ibimus ~ibitis ~ibunt eam e~as eat e~amus e~atis eant ~irem ~ir~es ~iret ~ir~emus "
    "~ir~etis ~irent ~i ~ite ~it~o ~it~o ~it~ote eunt~o ~ire";
constexpr std::string_view kEoPassive =
    "eor ~iris ~ire ~itur ~imur ~imin~i euntur ~ibar ~ib~aris ~ib~are ~ib~atur ~ib~amur "
    "~ib~amin~i ~ibantur ~ibor ~iberis ~ibere ~ibitur ~ibimur ~ibimin~i ~ibuntur ear e~aris "
    "e~are e~atur e~amur e~amin~i eantur ~irer ~ir~eris ~ir~ere ~ir~etur ~ir~emur ~ir~emin~i "
    "~irentur - - ~itor ~itor euntor ~ir~i";

constexpr std::string_view kFeroActive =
    "fer~o fers fert ferimus fertis ferunt fer~ebam fer~eb~as fer~ebat fer~eb~amus fer~eb~atis "
    "fer~ebant feram fer~es feret fer~emus fer~etis ferent feram fer~as ferat fer~amus fer~atis "
    "ferant ferrem ferr~es ferret ferr~emus ferr~etis ferrent fer ferte fert~o fert~o fert~ote "
    "ferunt~o ferre";
constexpr std::string_view kFeroPassive =
    "feror ferris ferre fertur ferimur ferimin~i feruntur fer~ebar fer~eb~aris fer~eb~are "
    "fer~eb~atur fer~eb~amur fer~eb~amin~i fer~ebantur ferar fer~eris fer~ere fer~etur fer~emur "
    "fer~emin~i ferentur ferar fer~aris fer~are fer~atur fer~amur fer~amin~i ferantur ferrer "
    "ferr~eris ferr~ere ferr~etur ferr~emur ferr~emin~i ferrentur ferre ferimin~i fertor fertor "
    "feruntor ferr~i";

// volo's present indicative has the older volt and voltis beside vult and vultis.
constexpr std::string_view kVoloPresent =
    "vol~o=1.sg.pres.act.ind v~is=2.sg.pres.act.ind vult=3.sg.pres.act.ind "
    "volt=3.sg.pres.act.ind volumus=1.pl.pres.act.ind vultis=2.pl.pres.act.ind "
    "voltis=2.pl.pres.act.ind volunt=3.pl.pres.act.ind";
constexpr std::string_view kVolo =
    "- - - - - - vol~ebam vol~eb~as vol~ebat vol~eb~amus vol~eb~atis vol~ebant volam vol~es "
    "volet vol~emus vol~etis volent velim vel~is velit vel~imus vel~itis velint vellem vell~es "
    "vellet vell~emus vell~etis vellent - - - - - - velle";
constexpr std::string_view kNolo =
    "n~ol~o - - n~olumus - n~olunt n~ol~ebam n~ol~eb~as n~ol~ebat n~ol~eb~amus n~ol~eb~atis "
    "n~ol~ebant n~olam n~ol~es n~olet n~ol~emus n~ol~etis n~olent n~olim n~ol~is n~olit "
    "n~ol~imus n~ol~itis n~olint n~ollem n~oll~es n~ollet n~oll~emus n~oll~etis n~ollent n~ol~i "
    "n~ol~ite n~ol~it~o n~ol~it~o n~ol~it~ote n~olunt~o n~olle";
constexpr std::string_view kMalo =
    "m~al~o m~av~is m~avult m~alumus m~avultis m~alunt m~al~ebam m~al~eb~as m~al~ebat "
    "m~al~eb~amus m~al~eb~atis m~al~ebant m~alam m~al~es m~alet m~al~emus m~al~etis m~alent "
    "m~alim m~al~is m~alit m~al~imus m~al~itis m~alint m~allem m~all~es m~allet m~all~emus "
    "m~all~etis m~allent - - - - - - m~alle";

// fio, active in form, is the passive of facio.
constexpr std::string_view kFio =
    "f~i~o f~is fit f~imus f~itis f~iunt f~i~ebam f~i~eb~as f~i~ebat f~i~eb~amus f~i~eb~atis "
    "f~i~ebant f~iam f~i~es f~iet f~i~emus f~i~etis f~ient f~iam f~i~as f~iat f~i~amus f~i~atis "
    "f~iant fierem fier~es fieret fier~emus fier~etis fierent f~i f~ite - - - - fier~i";

// The forms of edo beside the regular ones of the 3rd conjugation.
constexpr std::string_view kEdoShort =
    "~es=2.sg.pres.act.ind ~est=3.sg.pres.act.ind ~estis=2.pl.pres.act.ind ~esse=pres.act.inf "
    "~essem=1.sg.impf.act.subj ~ess~es=2.sg.impf.act.subj ~esset=3.sg.impf.act.subj "
    "~ess~emus=1.pl.impf.act.subj ~ess~etis=2.pl.impf.act.subj ~essent=3.pl.impf.act.subj "
    "~es=2.sg.pres.act.impv ~este=2.pl.pres.act.impv ~est~o=2.sg.fut.act.impv,3.sg.fut.act.impv "
    "~est~ote=2.pl.fut.act.impv ~estur=3.sg.pres.pass.ind ~ess~etur=3.sg.impf.pass.subj";

// The indicative and subjunctive slots of ActiveSlots followed by the infinitive.
Slots SumSlots() {
    Slots slots = ActiveSlots();
    Slots result(slots.begin(), slots.begin() + 30);
    result.push_back(slots.back());
    return result;
}

// The imperative slots of ActiveSlots.
Slots ImperativeSlots() {
    Slots slots = ActiveSlots();
    return Slots(slots.begin() + 30, slots.begin() + 36);
}

// The prefix of a compound: what stands before base in part, which must end with it.
std::string Prefix(const std::string& part, std::string_view base, std::string_view what) {
    if (!EndsWith(part, base)) {
        throw ParadigmError(std::string(what) + " '" + Unmarked(part) + "' should end in " +
                            std::string(base));
    }
    return Unmarked(part) == base ? std::string() : Cut(part, base, what);
}

void RequireInfinitive(const std::string& infinitive, const std::string& expected) {
    if (Unmarked(infinitive) != Unmarked(expected)) {
        throw ParadigmError("the infinitive '" + Unmarked(infinitive) + "' should be '" +
                            Unmarked(expected) + "'");
    }
}

// Each blank-separated form of list, prefixed, with the slots at its place.
Forms Prefixed(std::string_view prefix, std::string_view list, const Slots& slots) {
    Forms forms;
    Append(forms, prefix, list, slots);
    return forms;
}

void AppendPerfect(Forms& forms, const std::string& perfect) {
    if (perfect != "-") {
        Append(forms, PerfectSystem(perfect, ""));
    }
}

void AppendSupine(Forms& forms, const std::string& supine,
                  Transitivity t = Transitivity::Transitive) {
    if (supine != "-") {
        Append(forms, SupineSystem(supine, t));
    }
}

Slot PresentParticipleSlot() {
    return DeclinedSlot(Degree::Positive, Tense::Pres, Voice::Act, Mood::Part);
}

// The present participle in -ens (stem + ~ens, oblique cases on stem + ent).
Forms PresentParticiple(const std::string& nominative, const std::string& obliqueStem) {
    return DeclineThird(nominative, nominative, nominative, obliqueStem, true,
                        PresentParticipleSlot());
}

Forms PossumForms() {
    Forms forms;
    for (Form form : Prefixed("", kSumIndicativeSubjunctive, SumSlots())) {
        if (form.marked[0] != 'e') {
            form.marked = "pos" + form.marked;
        } else if (form.marked.rfind("ess", 0) == 0) {
            form.marked = "pos" + form.marked.substr(2); // essem: possem
        } else {
            form.marked = "pot" + form.marked;
        }
        forms.push_back(std::move(form));
    }
    return forms;
}

} // namespace

Forms SumVerb(const Parts& parts) {
    RequireParts(parts, 3, 4, "present, infinitive, perfect, future participle");
    const std::string& perfect = parts[2];
    Forms forms;
    const bool possum = Unmarked(parts[0]) == "possum";
    if (possum) {
        RequireInfinitive(parts[1], "posse");
        forms = PossumForms();
    } else {
        const std::string consonantPrefix = Prefix(parts[0], "sum", "the present");
        const std::string vowelPrefix = Prefix(parts[1], "esse", "the infinitive");
        Forms plain = Prefixed("", kSumIndicativeSubjunctive, SumSlots());
        Append(plain, Prefixed("", kSumImperative, ImperativeSlots()));
        for (Form& form : plain) {
            form.marked = (form.marked[0] == 'e' ? vowelPrefix : consonantPrefix) + form.marked;
            forms.push_back(std::move(form));
        }
    }
    AppendPerfect(forms, perfect);
    const bool fuStem = !possum && EndsWith(perfect, "ui");
    if (fuStem) {
        // fore, forem: the perfect stem without its u.
        Slots slots = PersonSlots(Tense::Impf, Voice::Act, Mood::Subj);
        slots.insert(slots.begin(),
                     VerbSlot(Person::None, Number::None, Tense::Fut, Voice::Act, Mood::Inf));
        Append(forms, Cut(perfect, "ui", "the perfect"),
               "ore orem or~es oret or~emus or~etis orent", slots);
    }
    if (parts.size() == 4) {
        Append(forms, FutureParticiple(parts[3]));
    } else if (fuStem) {
        Append(forms, FutureParticiple(Cut(perfect, "i", "the perfect") + "t~urus"));
    }
    return forms;
}

Forms EoVerb(const Parts& parts, Transitivity t) {
    RequireParts(parts, 4, 4, "present, infinitive, perfect, supine");
    const std::string prefix = Prefix(parts[0], "eo", "the present");
    RequireInfinitive(parts[1], prefix + "ire");
    Forms forms = Prefixed(prefix, kEoActive, ActiveSlots());
    const Forms passive = Prefixed(prefix, kEoPassive, PassiveSlots(Voice::Pass));
    Append(forms, t == Transitivity::Transitive ? passive : Impersonal(passive));
    Append(forms, PresentParticiple(prefix + "i~ens", prefix + "eunt"));
    Append(forms, prefix + "eund", "~i ~o um ~o", GerundSlots());
    Append(forms, Gerundive(prefix + "eundus", t));
    const std::string& perfect = parts[2];
    AppendPerfect(forms, perfect);
    if (prefix.empty() && perfect != "-" && EndsWith(perfect, "ii")) {
        // eo has ~iv~i beside i~i; its compounds have -i~i only (redi~i, peri~i; A&G 203.b).
        Append(forms, PerfectSystem("~iv~i", ""));
    }
    AppendSupine(forms, parts[3], t);
    return forms;
}

Forms FeroVerb(const Parts& parts) {
    RequireParts(parts, 4, 4, "present, infinitive, perfect, supine");
    const std::string prefix = Prefix(parts[0], "fero", "the present");
    RequireInfinitive(parts[1], prefix + "ferre");
    Forms forms = Prefixed(prefix, kFeroActive, ActiveSlots());
    Append(forms, Prefixed(prefix, kFeroPassive, PassiveSlots(Voice::Pass)));
    Append(forms, PresentParticiple(prefix + "fer~ens", prefix + "ferent"));
    Append(forms, prefix + "ferend", "~i ~o um ~o", GerundSlots());
    Append(forms, Gerundive(prefix + "ferendus"));
    AppendPerfect(forms, parts[2]);
    AppendSupine(forms, parts[3]);
    return forms;
}

Forms VoloVerb(std::string_view base, const Parts& parts) {
    RequireParts(parts, 3, 3, "present, infinitive, perfect");
    if (Unmarked(parts[0]) != base) {
        throw ParadigmError("the present '" + Unmarked(parts[0]) + "' should be '" +
                            std::string(base) + "'");
    }
    Forms forms;
    if (base == "volo") {
        RequireInfinitive(parts[1], "velle");
        forms = ParseAnalysed(kVoloPresent);
        Append(forms, Prefixed("", kVolo, ActiveSlots()));
        Append(forms, PresentParticiple("vol~ens", "volent"));
    } else if (base == "nolo") {
        RequireInfinitive(parts[1], "nolle");
        forms = Prefixed("", kNolo, ActiveSlots());
        Append(forms, PresentParticiple("n~ol~ens", "n~olent"));
    } else {
        RequireInfinitive(parts[1], "malle");
        forms = Prefixed("", kMalo, ActiveSlots());
    }
    AppendPerfect(forms, parts[2]);
    return forms;
}

Forms FioVerb(const Parts& parts) {
    RequireParts(parts, 3, 3, "present, infinitive, perfect participle");
    const std::string prefix = Prefix(parts[0], "fio", "the present");
    RequireInfinitive(parts[1], prefix + "fieri");
    Forms forms = Prefixed(prefix, kFio, ActiveSlots(Voice::Pass));
    if (parts[2] != "-") {
        Append(forms, Participle(parts[2], Tense::Perf, Voice::Pass));
    }
    return forms;
}

Forms EdoVerb(const Parts& parts) {
    RequireParts(parts, 4, 4, "present, infinitive, perfect, supine");
    const std::string prefix = Prefix(parts[0], "edo", "the present");
    RequireInfinitive(parts[1], prefix + "edere");
    const std::string stem = prefix + "ed";
    Forms forms = PresentActive(Conjugation::Third, stem);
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
