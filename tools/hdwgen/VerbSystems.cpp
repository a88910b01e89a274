// SPDX-License-Identifier: GPL-3.0-or-later
#include "VerbSystems.h"

#include "Adjectives.h"

namespace quarvel::hdwgen {

namespace {

bool IsShortVowel(char c) {
    return c == 'a' || c == 'e' || c == 'o';
}

// Splits the blank-separated endings into a list.
std::vector<std::string> Endings(std::string_view endings) {
    Forms list;
    Append(list, "", endings);
    return list;
}

// -ii contracts to -i- before s: audiisti, audisti.
void AppendContracted(Forms& forms, const std::string& stem) {
    if (!EndsWith(stem, "i")) {
        return;
    }
    const std::string shorter = stem.substr(0, stem.size() - 1);
    for (const std::string& ending : Endings(kPerfectEndings)) {
        if (ending.rfind("is", 0) == 0) {
            forms.push_back(shorter + ending);
        }
    }
}

} // namespace

Forms PresentActive(Conjugation c, const std::string& stem) {
    Forms forms;
    Append(forms, stem, EndingsOf(c).active);
    return forms;
}

Forms PresentPassive(Conjugation c, const std::string& stem, Transitivity t) {
    Forms forms;
    Append(forms, stem, EndingsOf(c).passive);
    return t == Transitivity::Transitive ? forms : Impersonal(forms);
}

Forms Impersonal(const Forms& passive) {
    Forms forms;
    for (const std::string& form : passive) {
        if (EndsWith(form, "tur") && !EndsWith(form, "ntur")) {
            forms.push_back(form);
        }
    }
    if (!passive.empty()) {
        forms.push_back(passive.back());
    }
    return forms;
}

Forms PresentParticipleAndGerund(Conjugation c, const std::string& stem, Transitivity t) {
    const ConjugationEndings& endings = EndingsOf(c);
    const std::string nominative = stem + std::string(endings.participleNominative);
    Forms forms = DeclineThird(nominative, nominative, nominative,
                               stem + std::string(endings.participleStem), true);
    const std::string gerund = stem + std::string(endings.gerundStem);
    Append(forms, gerund, "i o um");
    if (t == Transitivity::Transitive) {
        Append(forms, DeclineFirstSecond(gerund + "us", gerund));
    }
    return forms;
}

Forms PerfectSystem(const std::string& perfect, const std::string& presentStem) {
    const std::string stem = Cut(perfect, "i", "the perfect");
    Forms forms;
    Append(forms, stem, kPerfectEndings);
    const bool ownV = stem == presentStem;
    if (!ownV && stem.size() >= 2 && EndsWith(stem, "v") && IsShortVowel(stem[stem.size() - 2])) {
        const std::string shorter = stem.substr(0, stem.size() - 1);
        for (const std::string& ending : Endings(kPerfectEndings)) {
            const bool before = ending.rfind("is", 0) == 0 || ending.rfind("er", 0) == 0;
            if (before && ending != "ere") {
                forms.push_back(shorter + ending.substr(1));
            }
        }
    }
    if (!ownV && EndsWith(stem, "iv")) {
        const std::string shorter = stem.substr(0, stem.size() - 1);
        Append(forms, shorter, kPerfectEndings);
        AppendContracted(forms, shorter);
    }
    AppendContracted(forms, stem);
    return forms;
}

Forms SupineSystem(const std::string& supine, Transitivity t) {
    const std::string stem = Cut(supine, "um", "the supine");
    Forms forms;
    if (t == Transitivity::Transitive) {
        forms = Participle(stem + "us");
    }
    Append(forms, Participle(stem + "urus"));
    Append(forms, stem, "um u");
    return forms;
}

Forms Participle(const std::string& nominative) {
    return DeclineFirstSecond(nominative, Cut(nominative, "us", "the participle"));
}

} // namespace quarvel::hdwgen
