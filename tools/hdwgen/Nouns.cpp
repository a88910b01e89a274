// SPDX-License-Identifier: GPL-3.0-or-later
#include "Nouns.h"

namespace quarvel::hdwgen {

namespace {

// Genitive singular and genitive plural endings of each declension.
struct Genitives {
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
    return {"", ""};
}

bool IsNeuter(const std::string& gender) {
    if (gender != "m" && gender != "f" && gender != "n" && gender != "c") {
        throw ParadigmError("gender '" + gender + "' should be m, f, n or c");
    }
    return gender == "n";
}

// Singular endings after the nominative (genitive, dative, accusative, ablative); a form that
// equals the nominative is not repeated.
std::string_view SingularEndings(Declension d, bool neuter) {
    switch (d) {
    case Declension::First:
        return "ae ae am a";
    case Declension::Second:
        return neuter ? "i o o" : "i o um o";
    case Declension::Third:
        return neuter ? "is i e" : "is i em e";
    case Declension::ThirdIStem:
        return neuter ? "is i i" : "is i em e";
    case Declension::Fourth:
        return neuter ? "us u ui" : "us ui u um";
    case Declension::Fifth:
        return "ei em e";
    }
    return "";
}

std::string_view PluralEndings(Declension d, bool neuter, FourthPlural fourth) {
    switch (d) {
    case Declension::First:
        return "ae arum is as";
    case Declension::Second:
        return neuter ? "a orum is" : "i orum is os";
    case Declension::Third:
        return neuter ? "a um ibus" : "es um ibus";
    case Declension::ThirdIStem:
        return neuter ? "ia ium ibus" : "es ium ibus is";
    case Declension::Fourth:
        if (fourth == FourthPlural::IbusAndUbus) {
            return neuter ? "ua uum ibus ubus" : "us uum ibus ubus";
        }
        return neuter ? "ua uum ibus" : "us uum ibus";
    case Declension::Fifth:
        return "es erum ebus";
    }
    return "";
}

} // namespace

Forms DeclineNoun(Declension declension, const Parts& parts, FourthPlural fourth) {
    RequireParts(parts, 3, 3, "nominative, genitive, gender");
    const std::string& nominative = parts[0];
    const std::string& genitive = parts[1];
    RequirePresent(nominative, "the nominative");
    RequirePresent(genitive, "the genitive");
    const bool neuter = IsNeuter(parts[2]);
    const Genitives endings = GenitivesOf(declension);

    Forms forms{nominative};
    if (EndsWith(genitive, endings.plural) && genitive.size() > endings.plural.size()) {
        Append(forms, Cut(genitive, endings.plural, "the genitive"),
               PluralEndings(declension, neuter, fourth));
        return forms;
    }
    const std::string stem = Cut(genitive, endings.singular, "the genitive");
    Append(forms, stem, SingularEndings(declension, neuter));
    if (declension == Declension::Second && !neuter && EndsWith(nominative, "us")) {
        // Vocative: -e, but -ius nouns shorten to -i (fili), which is the stem itself.
        forms.push_back(EndsWith(nominative, "ius") ? stem : stem + "e");
    }
    Append(forms, stem, PluralEndings(declension, neuter, fourth));
    return forms;
}

} // namespace quarvel::hdwgen
