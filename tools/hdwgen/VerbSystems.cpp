// SPDX-License-Identifier: GPL-3.0-or-later
#include "VerbSystems.h"

#include "Adjectives.h"

namespace quarvel::hdwgen {

namespace {

// Builds the forms of a verb system by system, joining a stem to a blank-separated list of endings
// and pairing each ending by position with a slot. The present and perfect endings come from the
// checked tables of EndingsOf and PerfectEndings; participles and the gerundive go through the
// adjective declensions. For an intransitive verb the passive forms are first built in full and
// then cut down to the impersonal ones. Each function returns a list of its own, so the systems
// can be built in any order.
bool IsShortVowel(char c) {
    return c == 'a' || c == 'e' || c == 'o';
}

// The blank-separated endings with their slots, paired.
struct Ending {
    std::string text;
    Slot slot;
};

// With an empty stem the forms are the bare endings, so the callers can pick endings by their
// first letters and still have the right slot.
std::vector<Ending> PairedPerfectEndings() {
    Forms list;
    Append(list, "", PerfectEndings(), PerfectSlots());
    std::vector<Ending> endings;
    for (Form& form : list) {
        endings.push_back({std::move(form.marked), form.slot});
    }
    return endings;
}

// -ii contracts to a long -i- before s: audiisti, aud~ist~i.
void AppendContracted(Forms& forms, const std::string& stem) {
    if (!EndsWith(stem, "i")) {
        return;
    }
    // The perfect of e~o is i~i: its stem is the i alone.
    const std::string shorter =
        (Unmarked(stem) == "i" ? std::string() : Cut(stem, "i", "the perfect stem")) + "~";
    for (const Ending& ending : PairedPerfectEndings()) {
        // Takes the endings in is-, such as "ist~i" and "isse"; their i merges with that of the
        // stem: "aud~" and "ist~i" give aud~ist~i.
        if (Unmarked(ending.text).rfind("is", 0) == 0) {
            forms.push_back({shorter + ending.text, ending.slot, true});
        }
    }
}

} // namespace

Forms PresentActive(Conjugation c, const std::string& stem) {
    return PresentActive(EndingsOf(c).active, stem);
}

// The endings must be as many as ActiveSlots and in its order, as they are paired by position.
Forms PresentActive(std::string_view endings, const std::string& stem) {
    Forms forms;
    Append(forms, stem, endings, ActiveSlots());
    return forms;
}

Forms PresentPassive(Conjugation c, const std::string& stem, Transitivity t, Voice voice) {
    return PresentPassive(EndingsOf(c).passive, stem, t, voice);
}

Forms PresentPassive(std::string_view endings, const std::string& stem, Transitivity t,
                     Voice voice) {
    Forms forms;
    Append(forms, stem, endings, PassiveSlots(voice));
    // The cut comes after the pairing, since leaving out endings before it would shift the others.
    return t == Transitivity::Transitive ? forms : Impersonal(forms);
}

Forms Impersonal(const Forms& passive) {
    Forms forms;
    for (const Form& form : passive) {
        // The third singular of the future imperative (-~ator) is left out. Of the 41 passive
        // forms six remain: one for each of five tenses, and the infinitive.
        const bool thirdSingular = form.slot.person == Person::Third &&
                                   form.slot.number == Number::Sg && form.slot.mood != Mood::Impv;
        if (thirdSingular || form.slot.mood == Mood::Inf) {
            forms.push_back(form);
        }
    }
    return forms;
}

Forms PresentParticipleAndGerund(Conjugation c, const std::string& stem, Transitivity t) {
    const ConjugationEndings& endings = EndingsOf(c);
    const std::string nominative = stem + std::string(endings.participleNominative);
    Forms forms =
        DeclineThird(nominative, nominative, nominative, stem + std::string(endings.participleStem),
                     true, DeclinedSlot(Degree::Positive, Tense::Pres, Voice::Act, Mood::Part));
    // For am this is amand, which gives the gerund amand~i and, with "us", the gerundive amandus.
    const std::string gerund = stem + std::string(endings.gerundStem);
    Append(forms, gerund, "~i ~o um ~o", GerundSlots());
    Append(forms, Gerundive(gerund + "us", t));
    return forms;
}

Forms PerfectSystem(const std::string& perfect, const std::string& presentStem) {
    const std::string stem = Cut(perfect, "i", "the perfect");
    const std::string plain = Unmarked(stem);
    Forms forms;
    Append(forms, stem, PerfectEndings(), PerfectSlots());
    // True for moveo, where m~ov and mov are equal once unmarked: the v is the root's and must
    // stay. An empty presentStem, of a verb without a present, does not block the short forms.
    const bool ownV = plain == Unmarked(presentStem);
    // The size test guards the look at the letter before the v. An i there is left to the branch
    // for -iv below.
    if (!ownV && plain.size() >= 2 && EndsWith(stem, "v") &&
        IsShortVowel(plain[plain.size() - 2])) {
        const std::string shorter = Cut(stem, "v", "the perfect stem");
        for (const Ending& ending : PairedPerfectEndings()) {
            const std::string bare = Unmarked(ending.text);
            const bool before = bare.rfind("is", 0) == 0 || bare.rfind("er", 0) == 0;
            // The ending loses its vowel: am~av and "ist~i" give am~ast~i. "ere" is skipped, as
            // am~are would look like the infinitive.
            if (before && bare != "ere") {
                forms.push_back({shorter + WithoutFirstLetter(ending.text), ending.slot, true});
            }
        }
    }
    if (!ownV && EndsWith(stem, "iv")) {
        // audiv- loses its v; the i before a vowel is short: audi~i, audi~erunt.
        const std::string shorter = ShortenedEnd(Cut(stem, "v", "the perfect stem"));
        Append(forms, shorter, PerfectEndings(), PerfectSlots());
        AppendContracted(forms, shorter);
    }
    // Serves perfects given in -ii. A stem in -iv ends in v and adds nothing here, so its
    // contracted forms are not made twice.
    AppendContracted(forms, stem);
    return forms;
}

Forms SupineSystem(const std::string& supine, Transitivity t) {
    const std::string stem = Cut(supine, "um", "the supine");
    Forms forms = PerfectPassiveParticiple(stem + "us", t);
    Append(forms, FutureParticiple(stem + "~urus"));
    Append(forms, Supines(stem));
    return forms;
}

Forms Participle(const std::string& nominative, Tense tense, Voice voice) {
    return DeclineFirstSecond(nominative, Cut(nominative, "us", "the participle"),
                              DeclinedSlot(Degree::Positive, tense, voice, Mood::Part));
}

namespace {

// The neuter nominative singular alone of a declined participle or gerundive: the impersonal
// passive of an intransitive verb (ventum est, eundum est).
Forms NeuterNominative(const Forms& declined) {
    // The neuter accusative is spelled the same but has another slot, so it is dropped too.
    Forms forms;
    for (const Form& form : declined) {
        if (form.slot.grammaticalCase == Case::Nom && form.slot.number == Number::Sg &&
            form.slot.gender == Gender::N) {
            forms.push_back(form);
        }
    }
    return forms;
}

} // namespace

Forms PerfectPassiveParticiple(const std::string& nominative, Transitivity t) {
    const Forms declined = Participle(nominative, Tense::Perf, Voice::Pass);
    return t == Transitivity::Transitive ? declined : NeuterNominative(declined);
}

Forms Gerundive(const std::string& nominative, Transitivity t) {
    const Forms declined = Gerundive(nominative);
    return t == Transitivity::Transitive ? declined : NeuterNominative(declined);
}

Forms FutureParticiple(const std::string& nominative) {
    return Participle(nominative, Tense::Fut, Voice::Act);
}

Forms Supines(const std::string& stem) {
    Slot supine;
    supine.mood = Mood::Supine;
    Forms forms;
    // The two endings follow the order of the cases: "um" accusative, "~u" ablative.
    Append(forms, stem, "um ~u", CaseSlots(supine, {Case::Acc, Case::Abl}));
    return forms;
}

Forms Gerundive(const std::string& nominative) {
    return DeclineFirstSecond(nominative, Cut(nominative, "us", "the gerundive"),
                              DeclinedSlot(Degree::Positive, Tense::None, Voice::None, Mood::Gerv));
}

} // namespace quarvel::hdwgen
