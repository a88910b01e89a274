// SPDX-License-Identifier: GPL-3.0-or-later
#include "IrregularVerbs.h"

#include "Adjectives.h"
#include "VerbSystems.h"

namespace quarvel::hdwgen {

namespace {

constexpr std::string_view kSumIndicativeSubjunctive =
    "sum es est sumus estis sunt eram eras erat eramus eratis erant ero eris erit erimus eritis "
    "erunt sim sis sit simus sitis sint essem esses esset essemus essetis essent esse";
constexpr std::string_view kSumImperative = "es este esto estote sunto";

constexpr std::string_view kEoActive =
    "eo is it imus itis eunt ibam ibas ibat ibamus ibatis ibant ibo ibis ibit ibimus ibitis ibunt "
    "eam eas eat eamus eatis eant irem ires iret iremus iretis irent i ite ito itote eunto ire";
constexpr std::string_view kEoPassive =
    "eor iris ire itur imur imini euntur ibar ibaris ibare ibatur ibamur ibamini ibantur "
    "ibor iberis ibere ibitur ibimur ibimini ibuntur ear earis eare eatur eamur eamini eantur "
    "irer ireris irere iretur iremur iremini irentur itor euntor iri";

constexpr std::string_view kFeroActive =
    "fero fers fert ferimus fertis ferunt ferebam ferebas ferebat ferebamus ferebatis ferebant "
    "feram feres feret feremus feretis ferent feras ferat feramus feratis ferant "
    "ferrem ferres ferret ferremus ferretis ferrent fer ferte ferto fertote ferunto ferre";
constexpr std::string_view kFeroPassive =
    "feror ferris ferre fertur ferimur ferimini feruntur ferebar ferebaris ferebare ferebatur "
    "ferebamur ferebamini ferebantur ferar fereris ferere feretur feremur feremini ferentur "
    "feraris ferare feratur feramur feramini ferantur ferrer ferreris ferrere ferretur ferremur "
    "ferremini ferrentur fertor feruntor ferri";

constexpr std::string_view kVolo =
    "volo vis vult volt volumus vultis voltis volunt volebam volebas volebat volebamus volebatis "
    "volebant volam voles volet volemus voletis volent velim velis velit velimus velitis velint "
    "vellem velles vellet vellemus velletis vellent velle";
constexpr std::string_view kNolo =
    "nolo nolumus nolunt nolebam nolebas nolebat nolebamus nolebatis nolebant nolam noles nolet "
    "nolemus noletis nolent nolim nolis nolit nolimus nolitis nolint nollem nolles nollet "
    "nollemus nolletis nollent noli nolite nolito nolitote nolunto nolle";
constexpr std::string_view kMalo =
    "malo mavis mavult malumus mavultis malunt malebam malebas malebat malebamus malebatis "
    "malebant malam males malet malemus maletis malent malim malis malit malimus malitis malint "
    "mallem malles mallet mallemus malletis mallent malle";

constexpr std::string_view kFio =
    "fio fis fit fimus fitis fiunt fiebam fiebas fiebat fiebamus fiebatis fiebant fiam fies fiet "
    "fiemus fietis fient fias fiat fiamus fiatis fiant fierem fieres fieret fieremus fieretis "
    "fierent fi fite fieri";

// The forms of edo beside the regular ones of the 3rd conjugation.
constexpr std::string_view kEdoShort =
    "es est estis esse essem esses esset essemus essetis essent este esto estote estur essetur";

// The prefix of a compound: what stands before base in part, which must end with it.
std::string Prefix(const std::string& part, std::string_view base, std::string_view what) {
    if (!EndsWith(part, base)) {
        throw ParadigmError(std::string(what) + " '" + part + "' should end in " +
                            std::string(base));
    }
    return part.substr(0, part.size() - base.size());
}

void RequireInfinitive(const std::string& infinitive, const std::string& expected) {
    if (infinitive != expected) {
        throw ParadigmError("the infinitive '" + infinitive + "' should be '" + expected + "'");
    }
}

// Each blank-separated form of list, prefixed.
Forms Prefixed(std::string_view prefix, std::string_view list) {
    Forms forms;
    Append(forms, prefix, list);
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

Forms PossumForms() {
    Forms forms;
    for (const std::string& form : Prefixed("", kSumIndicativeSubjunctive)) {
        if (form[0] != 'e') {
            forms.push_back("pos" + form);
        } else if (form.rfind("ess", 0) == 0) {
            forms.push_back("pos" + form.substr(2)); // essem: possem
        } else {
            forms.push_back("pot" + form);
        }
    }
    return forms;
}

} // namespace

Forms SumVerb(const Parts& parts) {
    RequireParts(parts, 3, 4, "present, infinitive, perfect, future participle");
    const std::string& perfect = parts[2];
    Forms forms;
    if (parts[0] == "possum") {
        RequireInfinitive(parts[1], "posse");
        forms = PossumForms();
    } else {
        const std::string consonantPrefix = Prefix(parts[0], "sum", "the present");
        const std::string vowelPrefix = Prefix(parts[1], "esse", "the infinitive");
        for (const std::string& form : Prefixed("", kSumIndicativeSubjunctive)) {
            forms.push_back((form[0] == 'e' ? vowelPrefix : consonantPrefix) + form);
        }
        for (const std::string& form : Prefixed("", kSumImperative)) {
            forms.push_back((form[0] == 'e' ? vowelPrefix : consonantPrefix) + form);
        }
    }
    AppendPerfect(forms, perfect);
    const bool fuStem = parts[0] != "possum" && EndsWith(perfect, "ui");
    if (fuStem) {
        // fore, forem: the perfect stem without its u.
        Append(forms, perfect.substr(0, perfect.size() - 2),
               "ore orem ores oret oremus oretis orent");
    }
    if (parts.size() == 4) {
        Append(forms, Participle(parts[3]));
    } else if (fuStem) {
        Append(forms, Participle(perfect.substr(0, perfect.size() - 1) + "turus"));
    }
    return forms;
}

Forms EoVerb(const Parts& parts, Transitivity t) {
    RequireParts(parts, 4, 4, "present, infinitive, perfect, supine");
    const std::string prefix = Prefix(parts[0], "eo", "the present");
    RequireInfinitive(parts[1], prefix + "ire");
    Forms forms = Prefixed(prefix, kEoActive);
    const Forms passive = Prefixed(prefix, kEoPassive);
    Append(forms, t == Transitivity::Transitive ? passive : Impersonal(passive));
    Append(forms,
           DeclineThird(prefix + "iens", prefix + "iens", prefix + "iens", prefix + "eunt", true));
    Append(forms, prefix + "eund", "i o um");
    if (t == Transitivity::Transitive) {
        Append(forms, Participle(prefix + "eundus"));
    }
    const std::string& perfect = parts[2];
    AppendPerfect(forms, perfect);
    if (perfect != "-" && EndsWith(perfect, "ii")) {
        // ii and ivi stand side by side in eo and its compounds.
        Append(forms, PerfectSystem(perfect.substr(0, perfect.size() - 1) + "vi", ""));
    }
    AppendSupine(forms, parts[3], t);
    return forms;
}

Forms FeroVerb(const Parts& parts) {
    RequireParts(parts, 4, 4, "present, infinitive, perfect, supine");
    const std::string prefix = Prefix(parts[0], "fero", "the present");
    RequireInfinitive(parts[1], prefix + "ferre");
    Forms forms = Prefixed(prefix, kFeroActive);
    Append(forms, Prefixed(prefix, kFeroPassive));
    const std::string participle = prefix + "ferens";
    Append(forms, DeclineThird(participle, participle, participle, prefix + "ferent", true));
    Append(forms, prefix + "ferend", "i o um");
    Append(forms, Participle(prefix + "ferendus"));
    AppendPerfect(forms, parts[2]);
    AppendSupine(forms, parts[3]);
    return forms;
}

Forms VoloVerb(std::string_view base, const Parts& parts) {
    RequireParts(parts, 3, 3, "present, infinitive, perfect");
    if (parts[0] != base) {
        throw ParadigmError("the present '" + parts[0] + "' should be '" + std::string(base) + "'");
    }
    Forms forms;
    if (base == "volo") {
        RequireInfinitive(parts[1], "velle");
        forms = Prefixed("", kVolo);
        Append(forms, DeclineThird("volens", "volens", "volens", "volent", true));
    } else if (base == "nolo") {
        RequireInfinitive(parts[1], "nolle");
        forms = Prefixed("", kNolo);
        Append(forms, DeclineThird("nolens", "nolens", "nolens", "nolent", true));
    } else {
        RequireInfinitive(parts[1], "malle");
        forms = Prefixed("", kMalo);
    }
    AppendPerfect(forms, parts[2]);
    return forms;
}

Forms FioVerb(const Parts& parts) {
    RequireParts(parts, 3, 3, "present, infinitive, perfect participle");
    const std::string prefix = Prefix(parts[0], "fio", "the present");
    RequireInfinitive(parts[1], prefix + "fieri");
    Forms forms = Prefixed(prefix, kFio);
    if (parts[2] != "-") {
        Append(forms, Participle(parts[2]));
    }
    return forms;
}

Forms EdoVerb(const Parts& parts) {
    RequireParts(parts, 4, 4, "present, infinitive, perfect, supine");
    const std::string prefix = Prefix(parts[0], "edo", "the present");
    RequireInfinitive(parts[1], prefix + "edere");
    const std::string stem = prefix + "ed";
    Forms forms = PresentActive(Conjugation::Third, stem);
    Append(forms, Prefixed(prefix, kEdoShort));
    Append(forms, PresentPassive(Conjugation::Third, stem, Transitivity::Transitive));
    Append(forms, PresentParticipleAndGerund(Conjugation::Third, stem, Transitivity::Transitive));
    AppendPerfect(forms, parts[2]);
    AppendSupine(forms, parts[3]);
    return forms;
}

} // namespace quarvel::hdwgen
