// SPDX-License-Identifier: GPL-3.0-or-later
#include "Verbs.h"

#include "VerbSystems.h"

#include <sstream>

namespace quarvel::hdwgen {

namespace {

// The present stem from the first person and the infinitive, checking that they agree.
std::string PresentStem(Conjugation c, const std::string& present, const std::string& infinitive,
                        bool deponent) {
    std::string_view presentEnding;
    std::string_view infinitiveEnding;
    switch (c) {
    case Conjugation::First:
        presentEnding = deponent ? "or" : "o";
        infinitiveEnding = deponent ? "ari" : "are";
        break;
    case Conjugation::Second:
        presentEnding = deponent ? "eor" : "eo";
        infinitiveEnding = deponent ? "eri" : "ere";
        break;
    case Conjugation::Third:
        presentEnding = deponent ? "or" : "o";
        infinitiveEnding = deponent ? "i" : "ere";
        break;
    case Conjugation::ThirdIo:
        presentEnding = deponent ? "ior" : "io";
        infinitiveEnding = deponent ? "i" : "ere";
        break;
    case Conjugation::Fourth:
        presentEnding = deponent ? "ior" : "io";
        infinitiveEnding = deponent ? "iri" : "ire";
        break;
    }
    const std::string stem = Cut(present, presentEnding, "the present");
    const std::string infinitiveStem = Cut(infinitive, infinitiveEnding, "the infinitive");
    if (Unmarked(stem) != Unmarked(infinitiveStem)) {
        throw ParadigmError("the present '" + Unmarked(present) + "' and the infinitive '" +
                            Unmarked(infinitive) + "' have different stems");
    }
    return stem;
}

// Drops a "sum" written after the perfect participle.
Parts WithoutSum(const Parts& parts) {
    Parts result = parts;
    if (result.size() >= 4 && Unmarked(result[3]) == "sum") {
        result.erase(result.begin() + 3);
    }
    return result;
}

void AppendFutureParticiple(Forms& forms, const std::string& participle) {
    Cut(participle, "urus", "the future participle");
    Append(forms, FutureParticiple(participle));
}

// The short imperatives dic, duc, fac beside the regular ones.
void AppendShortImperative(Forms& forms, Conjugation c, const std::string& stem) {
    const bool dicDuc = c == Conjugation::Third && (EndsWith(stem, "dic") || EndsWith(stem, "duc"));
    if (dicDuc || (c == Conjugation::ThirdIo && Unmarked(stem) == "fac")) {
        forms.push_back(
            {stem, VerbSlot(Person::Second, Number::Sg, Tense::Pres, Voice::Act, Mood::Impv)});
    }
}

// The participle in -us of a deponent or semi-deponent with its future participle, and the
// supines where the verb has them.
void AppendPerfectParticiple(Forms& forms, const Parts& parts, bool supines, Voice voice) {
    if (parts[2] != "-") {
        const std::string stem = Cut(parts[2], "us", "the perfect participle");
        Append(forms, Participle(parts[2], Tense::Perf, voice));
        if (parts.size() < 4) {
            Append(forms, FutureParticiple(stem + "~urus"));
        }
        if (supines && !EndsWith(stem, "u")) { // no supine beside mortuus
            Append(forms, Supines(stem));
        }
    }
    if (parts.size() == 4) {
        AppendFutureParticiple(forms, parts[3]);
    }
}

// facio and its compounds in -facio (patefacio) take their present-system passive from fio
// (fit, fiebat, fieri); the compounds in -ficio (conficio) have passives of their own.
bool PassiveFromFio(Conjugation c, const std::string& present) {
    return c == Conjugation::ThirdIo && EndsWith(present, "facio");
}

// The endings of a first-conjugation verb whose infinitive the source list writes without the
// long vowel of the conjugation (d~o dare): its a is short, but in d~as and d~a of the active.
std::string EndingsFor(Conjugation c, const std::string& infinitive, bool active) {
    const std::string_view endings = active ? EndingsOf(c).active : EndingsOf(c).passive;
    if (c != Conjugation::First || !EndsWith(infinitive, "are") ||
        infinitive.find("~are") != std::string::npos) {
        return std::string(endings);
    }
    std::istringstream list{std::string(endings)};
    std::string result;
    for (std::string text; list >> text;) {
        const bool longKept = active && (text == "~as" || text == "~a");
        if (text.starts_with("~a") && !longKept) {
            text.erase(0, 1);
        }
        result += (result.empty() ? "" : " ") + text;
    }
    return result;
}

} // namespace

// The forms that the fourth part gives: from a supine, the perfect passive participle, the
// future participle (unless the verb gives its own) and the supines; a future participle in
// -urus alone; a perfect participle in -us with the future participle built on it and no supine
// (coeptus of coep~i, A&G 205).
void AppendSupineParts(Forms& forms, const std::string& supine, bool ownFuture, Transitivity t) {
    if (supine == "-") {
        return;
    }
    if (EndsWith(supine, "urus")) {
        AppendFutureParticiple(forms, supine);
        return;
    }
    const bool participle = EndsWith(supine, "us");
    const std::string stem = participle ? Cut(supine, "us", "the perfect participle")
                                        : Cut(supine, "um", "the supine");
    Append(forms, PerfectPassiveParticiple(stem + "us", t));
    if (!ownFuture) {
        Append(forms, FutureParticiple(stem + "~urus"));
    }
    if (!participle) {
        Append(forms, Supines(stem));
    }
}

Forms ActiveVerb(Conjugation c, const Parts& parts, Transitivity t) {
    RequireParts(parts, 4, 5, "present, infinitive, perfect, supine, future participle");
    const std::string& present = parts[0];
    const std::string& perfect = parts[2];
    const std::string& supine = parts[3];
    if ((present == "-") != (parts[1] == "-")) {
        throw ParadigmError("the present and the infinitive must be given or missing together");
    }
    Forms forms;
    std::string stem;
    if (present != "-") {
        stem = PresentStem(c, present, parts[1], false);
        Append(forms, PresentActive(EndingsFor(c, parts[1], true), stem));
        AppendShortImperative(forms, c, stem);
        if (!PassiveFromFio(c, present)) {
            Append(forms, PresentPassive(EndingsFor(c, parts[1], false), stem, t));
        }
        Append(forms, PresentParticipleAndGerund(c, stem, t));
    }
    if (perfect != "-") {
        Append(forms, PerfectSystem(perfect, stem));
    }
    AppendSupineParts(forms, supine, parts.size() == 5, t);
    if (parts.size() == 5) {
        AppendFutureParticiple(forms, parts[4]);
    }
    return forms;
}

Forms DeponentVerb(Conjugation c, const Parts& given, Transitivity t) {
    const Parts parts = WithoutSum(given);
    RequireParts(parts, 3, 4, "present, infinitive, perfect participle, future participle");
    RequirePresent(parts[0], "the present");
    const std::string stem = PresentStem(c, parts[0], parts[1], true);
    Forms forms = PresentPassive(c, stem, Transitivity::Transitive, Voice::Dep);
    Append(forms, PresentParticipleAndGerund(c, stem, t));
    AppendPerfectParticiple(forms, parts, true, Voice::Dep);
    return forms;
}

Forms SemiDeponentVerb(Conjugation c, const Parts& given, Transitivity t) {
    const Parts parts = WithoutSum(given);
    RequireParts(parts, 3, 3, "present, infinitive, perfect participle");
    RequirePresent(parts[0], "the present");
    const std::string stem = PresentStem(c, parts[0], parts[1], false);
    Forms forms = PresentActive(c, stem);
    Append(forms, PresentParticipleAndGerund(c, stem, t));
    AppendPerfectParticiple(forms, parts, false, Voice::Dep);
    return forms;
}

} // namespace quarvel::hdwgen
