// SPDX-License-Identifier: GPL-3.0-or-later
#include "Nouns.h"

namespace quarvel::hdwgen {

namespace {

// Genitive singular and genitive plural endings of each declension.
struct Genitives {
    // Both endings are written without length marks. DeclineNoun only tests for them and cuts them
    // off; the long vowels come back with the endings of the tables, as ~orum for orum.
    std::string_view singular;
    std::string_view plural;
};

Genitives GenitivesOf(Declension d) {
    switch (d) {
    case Declension::First:
        return {"ae", "arum"};
    case Declension::Second:
        return {"i", "orum"};
    case Declension::Third:
        return {"is", "um"};
    case Declension::ThirdIStem:
        return {"is", "ium"};
    case Declension::Fourth:
        return {"us", "uum"};
    case Declension::Fifth:
        return {"ei", "erum"};
    }
    // Every declension has its case above, so only a value outside the enumeration gets here.
    return {"", ""};
}

// The gender matters here only as neuter or not: m, f and c decline alike. Anything else throws
// instead of passing as non-neuter, so that a mistyped gender does not give wrong accusatives.
bool IsNeuter(const std::string& gender) {
    if (gender != "m" && gender != "f" && gender != "n" && gender != "c") {
        throw ParadigmError("gender '" + gender + "' should be m, f, n or c");
    }
    return gender == "n";
}

// Only the number is set. The case comes from CaseSlots or from the caller, and the gender stays
// at its default for neuters too.
Slot NounSlot(Number number) {
    Slot slot;
    slot.number = number;
    return slot;
}

// The singular endings of genitive, dative, accusative and ablative, with their long vowels; "="
// is the nominative. Where a case has two forms, both are there, and the slots say which.
struct CaseTable {
    std::string_view endings;
    Slots slots;
};

// Endings and slots pair up by position, so a change to one list needs the same change in the
// other. The nominative and vocative are missing throughout, and the accusative in the neuter
// tables, because DeclineNoun adds them from the nominative as given.
CaseTable SingularTable(Declension d, bool neuter) {
    const Slot sg = NounSlot(Number::Sg);
    using enum Case;
    switch (d) {
    case Declension::First:
        return {"ae ae am ~a", CaseSlots(sg, {Gen, Dat, Acc, Abl})};
    case Declension::Second:
        return neuter ? CaseTable{"~i ~o ~o", CaseSlots(sg, {Gen, Dat, Abl})}
                      : CaseTable{"~i ~o um ~o", CaseSlots(sg, {Gen, Dat, Acc, Abl})};
    case Declension::Third:
        return neuter ? CaseTable{"is ~i e", CaseSlots(sg, {Gen, Dat, Abl})}
                      : CaseTable{"is ~i em e", CaseSlots(sg, {Gen, Dat, Acc, Abl})};
    // Differs from the plain third declension only in the neuter ablative, -~i for -e.
    case Declension::ThirdIStem:
        return neuter ? CaseTable{"is ~i ~i", CaseSlots(sg, {Gen, Dat, Abl})}
                      : CaseTable{"is ~i em e", CaseSlots(sg, {Gen, Dat, Acc, Abl})};
    // The neuter has two datives, -u~i and -~u, hence Dat twice. In the other table the ablative
    // stands before the accusative, in the endings and the slots alike.
    case Declension::Fourth:
        return neuter ? CaseTable{"~us ~u u~i ~u", CaseSlots(sg, {Gen, Dat, Dat, Abl})}
                      : CaseTable{"~us u~i ~u um", CaseSlots(sg, {Gen, Dat, Abl, Acc})};
    // Genitive and dative are left out: DeclineNoun takes them from the written genitive, whose e
    // is long in some nouns and short in others.
    case Declension::Fifth:
        return {"em ~e", CaseSlots(sg, {Acc, Abl})};
    }
    return {};
}

// Unlike the singular tables, these hold all six cases, the nominative and vocative included,
// since the plural is built from the stem alone. Only a plural-only noun has some of them
// overwritten by its given nominative.
CaseTable PluralTable(Declension d, bool neuter, FourthPlural fourth) {
    const Slot pl = NounSlot(Number::Pl);
    using enum Case;
    switch (d) {
    case Declension::First:
        return {"ae ~arum ~is ~as ~is ae", CaseSlots(pl, {Nom, Gen, Dat, Acc, Abl, Voc})};
    case Declension::Second:
        return {neuter ? "a ~orum ~is a ~is a" : "~i ~orum ~is ~os ~is ~i",
                CaseSlots(pl, {Nom, Gen, Dat, Acc, Abl, Voc})};
    case Declension::Third:
        return {neuter ? "a um ibus a ibus a" : "~es um ibus ~es ibus ~es",
                CaseSlots(pl, {Nom, Gen, Dat, Acc, Abl, Voc})};
    // The accusative of the non-neuters has two forms, -~es and -~is, so Acc stands twice and the
    // table has seven entries.
    case Declension::ThirdIStem:
        return neuter ? CaseTable{"ia ium ibus ia ibus ia",
                                  CaseSlots(pl, {Nom, Gen, Dat, Acc, Abl, Voc})}
                      : CaseTable{"~es ium ibus ~es ~is ibus ~es",
                                  CaseSlots(pl, {Nom, Gen, Dat, Acc, Acc, Abl, Voc})};
    case Declension::Fourth: {
        const std::string_view nominative = neuter ? "ua" : "~us";
        // Dative and ablative each appear twice here, -ibus before -ubus, which makes eight
        // endings for eight slots.
        if (fourth == FourthPlural::IbusAndUbus) {
            return {neuter ? "ua uum ibus ubus ua ibus ubus ua"
                           : "~us uum ibus ubus ~us ibus ubus ~us",
                    CaseSlots(pl, {Nom, Gen, Dat, Dat, Acc, Abl, Abl, Voc})};
        }
        return {nominative == "ua" ? "ua uum ibus ua ibus ua" : "~us uum ibus ~us ibus ~us",
                CaseSlots(pl, {Nom, Gen, Dat, Acc, Abl, Voc})};
    }
    case Declension::Fifth:
        return {"~es ~erum ~ebus ~es ~ebus ~es", CaseSlots(pl, {Nom, Gen, Dat, Acc, Abl, Voc})};
    }
    return {};
}

void AppendTable(Forms& forms, const std::string& stem, const CaseTable& table) {
    Append(forms, stem, table.endings, table.slots);
}

// A noun of the second declension in -ius or -ium has its genitive in a single -~i beside -i~i
// (f~il~i, cons~il~i; A&G 49.b).
void AppendSingleIGenitive(Forms& forms, Declension declension, const std::string& nominative,
                           const std::string& stem) {
    // The stem must end in i as well. With the genitive f~ili~i the stem is f~ili, and cutting its
    // i gives f~il and then f~il~i. A genitive already given in the short form leaves the stem
    // f~il, and nothing is added twice.
    const bool iStem = EndsWith(nominative, "ius") || EndsWith(nominative, "ium");
    if (declension != Declension::Second || !iStem || !EndsWith(stem, "i")) {
        return;
    }
    Slot genitive = NounSlot(Number::Sg);
    genitive.grammaticalCase = Case::Gen;
    forms.push_back({Cut(stem, "i", "the stem") + "~i", genitive});
}

// True for a noun in -ius whose vocative is -~i: the proper names (L~uc~i) and f~ilius, genius;
// the others (n~untius) have -ie.
bool ContractsVocative(const std::string& nominative) {
    if (!EndsWith(nominative, "ius")) {
        return false;
    }
    // Length marks are stripped before the comparison, so f~ilius matches filius. For the capital
    // letter a leading ~ is skipped instead, since the letter it marks comes after it.
    const std::string plain = Unmarked(nominative);
    const char first =
        nominative.front() == '~' && nominative.size() > 1 ? nominative[1] : nominative.front();
    return (first >= 'A' && first <= 'Z') || plain == "filius" || plain == "genius";
}

// True for a slot of the plural that a fifth-declension noun other than r~es and di~es lacks.
bool LacksFifthPlural(const std::string& nominative, const Slot& slot) {
    // Only the exact words res and dies count, so a compound such as mer~idi~es loses these cases
    // too. The vocative plural is among those dropped, although it looks like the nominative.
    const std::string plain = Unmarked(nominative);
    const Case c = slot.grammaticalCase;
    return plain != "res" && plain != "dies" && slot.number == Number::Pl && c != Case::Nom &&
           c != Case::Acc;
}

} // namespace

Forms DeclineNoun(Declension declension, const Parts& parts, FourthPlural fourth,
                  bool singularOnly) {
    RequireParts(parts, 3, 3, "nominative, genitive, gender");
    const std::string& nominative = parts[0];
    const std::string& genitive = parts[1];
    RequirePresent(nominative, "the nominative");
    RequirePresent(genitive, "the genitive");
    const bool neuter = IsNeuter(parts[2]);
    const Genitives endings = GenitivesOf(declension);
    using enum Case;

    Forms forms;
    // The ending of the genitive alone decides between a plural-only noun and an ordinary one. The
    // length test asks for at least one letter before the ending, so that a stem is left.
    if (EndsWith(genitive, endings.plural) && Unmarked(genitive).size() > endings.plural.size()) {
        // A plural-only noun: its nominative (and vocative, and a neuter's accusative) as given.
        const Slot pl = NounSlot(Number::Pl);
        AppendEach(forms, nominative, CaseSlots(pl, {Nom}));
        Forms table;
        AppendTable(table, Cut(genitive, endings.plural, "the genitive"),
                    PluralTable(declension, neuter, fourth));
        // For castra, castr~orum, n the stem is castr: genitive and dative come from the table as
        // castr~orum and castr~is, while accusative and vocative are overwritten with castra. The
        // table's nominative is skipped, as it was added above. This branch returns before
        // singularOnly is looked at.
        for (Form& form : table) {
            const Case c = form.slot.grammaticalCase;
            if (c == Nom || c == Voc || (neuter && c == Acc)) {
                form.marked = nominative;
            }
            if (c != Nom) {
                forms.push_back(form);
            }
        }
        return forms;
    }
    const std::string stem = Cut(genitive, endings.singular, "the genitive");
    const Slot sg = NounSlot(Number::Sg);
    AppendEach(forms, nominative, CaseSlots(sg, {Nom}));
    if (declension == Declension::Fifth) {
        // The genitive and dative as the list writes the genitive: re~i, but di~e~i.
        AppendEach(forms, genitive, CaseSlots(sg, {Gen, Dat}));
    }
    // For the fifth declension this adds only accusative and ablative: di~e~i leaves the stem di,
    // which gives diem and di~e.
    AppendTable(forms, stem, SingularTable(declension, neuter));
    AppendSingleIGenitive(forms, declension, nominative, stem);
    if (neuter) {
        AppendEach(forms, nominative, CaseSlots(sg, {Acc}));
    }
    // Dominus gives domine from the stem, f~ilius gives f~il~i, n~untius gives n~untie. Neuters in
    // -us, and nouns such as puer, take the nominative as their vocative below.
    if (declension == Declension::Second && !neuter && EndsWith(nominative, "us")) {
        Slot vocative = sg;
        vocative.grammaticalCase = Voc;
        forms.push_back({ContractsVocative(nominative)
                             ? Cut(nominative, "ius", "the nominative") + "~i"
                             : stem + "e",
                         vocative});
    } else {
        AppendEach(forms, nominative, CaseSlots(sg, {Voc}));
    }
    if (singularOnly) {
        return forms;
    }
    // The plural is built apart so that a fifth-declension noun can lose the cases it lacks before
    // anything reaches the result.
    Forms plural;
    AppendTable(plural, stem, PluralTable(declension, neuter, fourth));
    for (Form& form : plural) {
        if (declension != Declension::Fifth || !LacksFifthPlural(nominative, form.slot)) {
            forms.push_back(std::move(form));
        }
    }
    return forms;
}

} // namespace quarvel::hdwgen
