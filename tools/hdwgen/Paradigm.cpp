// SPDX-License-Identifier: GPL-3.0-or-later
#include "Paradigm.h"

#include "Adjectives.h"
#include "IrregularVerbs.h"
#include "Nouns.h"
#include "Pronouns.h"
#include "Verbs.h"

#include <algorithm>
#include <functional>
#include <map>
#include <unordered_set>

namespace quarvel::hdwgen {

namespace {

// What the modifiers of a line tell its generator.
struct LineOptions {
    Comparison comparison;
    // A verb counts as transitive unless its line has intr.
    Transitivity transitivity = Transitivity::Transitive;
    FourthPlural fourth = FourthPlural::Ibus;
    Forms explicitForms; // class forms: the parts with their analyses
    bool singularOnly = false;
};

// Joined follows this order, so changing it changes the order of the words that WithEnclitics
// returns.
constexpr std::string_view kEnclitics[] = {"que", "ne", "ve"};

using Generator = std::function<Forms(const Parts&, const LineOptions&)>;

// A generator that takes no options.
template <typename F> Generator Plain(F f) {
    // Drops the options, so that generators that need only the parts fit the same table as the
    // others. f is copied into the lambda, which outlives this call.
    return [f](const Parts& parts, const LineOptions&) { return Forms(f(parts)); };
}

// Passes on the comparison that OptionsOf filled from comp: and adv:.
template <typename F> Generator Adjective(F f) {
    return [f](const Parts& parts, const LineOptions& o) { return f(parts, o.comparison); };
}

Generator Noun(Declension d) {
    return [d](const Parts& parts, const LineOptions& o) {
        return DeclineNoun(d, parts, o.fourth, o.singularOnly);
    };
}

Generator Active(Conjugation c) {
    return [c](const Parts& parts, const LineOptions& o) {
        return ActiveVerb(c, parts, o.transitivity);
    };
}

Generator Deponent(Conjugation c) {
    return [c](const Parts& parts, const LineOptions& o) {
        return DeponentVerb(c, parts, o.transitivity);
    };
}

Generator SemiDeponent(Conjugation c) {
    return [c](const Parts& parts, const LineOptions& o) {
        return SemiDeponentVerb(c, parts, o.transitivity);
    };
}

// The lambda keeps a view of base, not a copy, and lives as long as the static table of
// generators. The base must therefore be a string literal or something else that lasts as long.
Generator Volo(std::string_view base) {
    return Plain([base](const Parts& parts) { return VoloVerb(base, parts); });
}

// Built on the first call and shared after that. A new class needs its entry here, and its name
// also counts elsewhere: several checks on modifiers go by the first letters of the class name,
// such as v, dep, semi and n.
const std::map<std::string, Generator, std::less<>>& Generators() {
    static const std::map<std::string, Generator, std::less<>> generators{
        {"n1", Noun(Declension::First)},
        {"n2", Noun(Declension::Second)},
        {"n3", Noun(Declension::Third)},
        {"n3i", Noun(Declension::ThirdIStem)},
        {"n4", Noun(Declension::Fourth)},
        {"n5", Noun(Declension::Fifth)},
        {"adj12", Adjective(FirstSecondAdjective)},
        {"adj3", Adjective(ThirdAdjective)},
        {"pronadj", Plain(PronominalAdjective)},
        {"v1", Active(Conjugation::First)},
        {"v2", Active(Conjugation::Second)},
        {"v3", Active(Conjugation::Third)},
        {"v3io", Active(Conjugation::ThirdIo)},
        {"v4", Active(Conjugation::Fourth)},
        {"dep1", Deponent(Conjugation::First)},
        {"dep2", Deponent(Conjugation::Second)},
        {"dep3", Deponent(Conjugation::Third)},
        {"dep3io", Deponent(Conjugation::ThirdIo)},
        {"dep4", Deponent(Conjugation::Fourth)},
        {"semi2", SemiDeponent(Conjugation::Second)},
        {"semi3", SemiDeponent(Conjugation::Third)},
        {"sum", Plain(SumVerb)},
        {"eo",
         [](const Parts& parts, const LineOptions& o) { return EoVerb(parts, o.transitivity); }},
        {"fero", Plain(FeroVerb)},
        {"volo", Volo("volo")},
        {"nolo", Volo("nolo")},
        {"malo", Volo("malo")},
        {"fio", Plain(FioVerb)},
        {"edo", Plain(EdoVerb)},
        {"pron", Plain(PronounForms)},
        {"num", Plain(NumeralForms)},
        {"forms", [](const Parts&, const LineOptions& o) { return o.explicitForms; }},
    };
    return generators;
}

// The class pronadj is not among them, so comp:, adv:, voc: and sup are refused for it.
bool IsAdjectiveClass(std::string_view name) {
    return name == "adj12" || name == "adj3";
}

bool TakesTransitivity(std::string_view name) {
    return name.starts_with("v") || name.starts_with("dep") || name.starts_with("semi") ||
           name == "eo";
}

// A lone "-" means "none" in voc: and adv:, and those meanings are dealt with before this check.
// Where real forms are wanted it would otherwise enter the index as a word.
void RequireForms(const std::vector<std::string>& words, const std::string& where) {
    for (const std::string& word : words) {
        if (word == "-") {
            throw ParadigmError(where + "'-' is not a form");
        }
    }
}

// The words of modifier, each with the slots its "=" gives, or with fallback where it has none;
// throws ParadigmError when a word has neither.
Forms Analysed(const Modifier& modifier, const std::string& where, const Slots& fallback) {
    RequireForms(modifier.words, where);
    Forms forms;
    // Words and analyses run in parallel: analyses must have an entry for each word, empty where
    // the word has no "=".
    for (std::size_t i = 0; i < modifier.words.size(); ++i) {
        const std::string& analysis = modifier.analyses[i];
        if (analysis.empty() && fallback.empty()) {
            throw ParadigmError(where + "'" + modifier.words[i] + "' needs its analysis, as in '" +
                                modifier.words[i] + "=gen.sg'");
        }
        // An analysis of the word's own replaces the fallback and is not added to it. A word with
        // several slots gives one form for each.
        AppendEach(forms, modifier.words[i],
                   analysis.empty() ? fallback : ParseSlots(analysis, where + modifier.words[i]));
    }
    return forms;
}

// forms with the vocative that voc: gives: "-" for none at all (suus), or the form of the
// vocative singular (of the masculine) in place of the one made (deus, m~i).
Forms WithVocative(const Forms& forms, const Modifier& modifier, const std::string& className) {
    if ((!className.starts_with("n") || className == "num") && !IsAdjectiveClass(className)) {
        throw ParadigmError("voc: is only for nouns and adjectives");
    }
    if (modifier.words.size() != 1) {
        throw ParadigmError("voc: takes one form, or - for none");
    }
    const std::string& vocative = modifier.words[0];
    Forms result;
    // Forms are only replaced or dropped, never added: a word for which the generator made no
    // vocative gets none from here.
    for (const Form& form : forms) {
        const Slot& slot = form.slot;
        if (slot.grammaticalCase != Case::Voc) {
            result.push_back(form);
        } else if (vocative == "-") {
            // Drops the vocatives of both numbers and of every gender and degree.
            continue;
        } else if (slot.number == Number::Sg && slot.gender != Gender::F &&
                   slot.gender != Gender::N && slot.degree == Degree::Positive &&
                   slot.mood == Mood::None) {
            // For deus the generated dee becomes deus, while the plural vocative stays as made.
            // The tests on gender, degree and mood spare the feminine and neuter, the comparative
            // and superlative, and verbal forms. Noun slots pass the gender test because nouns set
            // no gender.
            result.push_back({vocative, slot});
        } else {
            result.push_back(form);
        }
    }
    return result;
}

// The parts of a forms line with their analyses: each its own after "=", or those of pos:.
Forms ExplicitForms(const SourceLine& line) {
    // The slots of all pos: modifiers are gathered before any part is analysed, so pos: may stand
    // anywhere among the modifiers, and a part without "=" gets every one of them.
    Slots fallback;
    for (const Modifier& modifier : line.modifiers) {
        if (modifier.name == "pos") {
            for (const std::string& word : modifier.words) {
                const Slots slots = ParseSlots(word, "pos: " + word);
                fallback.insert(fallback.end(), slots.begin(), slots.end());
            }
        }
    }
    // The parts are wrapped as a modifier so that Analysed can treat them like the words of also:
    // or adv:. Without pos: the fallback is empty, and a part without "=" throws.
    return Analysed(Modifier{"forms", line.parts, line.partAnalyses}, "", fallback);
}

// Turns into options only the modifiers that the generators need. The others, voc, sup, also, not
// and keep, pass through without effect here and are applied by FormsOf and WithEnclitics.
LineOptions OptionsOf(const SourceLine& line) {
    LineOptions options;
    Comparison& comparison = options.comparison;
    for (const Modifier& modifier : line.modifiers) {
        if (modifier.name == "intr") {
            if (!TakesTransitivity(line.className)) {
                throw ParadigmError("intr is only for regular verbs, deponents, "
                                    "semi-deponents and eo");
            }
            options.transitivity = Transitivity::Intransitive;
            continue;
        }
        if (modifier.name == "sg") {
            if (!line.className.starts_with("n") || line.className == "num") {
                throw ParadigmError("sg is only for nouns (n1 to n5)");
            }
            options.singularOnly = true;
            continue;
        }
        if (modifier.name == "ubus") {
            if (line.className != "n4") {
                throw ParadigmError("ubus is only for n4");
            }
            options.fourth = FourthPlural::IbusAndUbus;
            continue;
        }
        // For the class forms, pos: goes on to the next test and is skipped there; ExplicitForms
        // reads it after the loop.
        if (modifier.name == "pos" && line.className != "forms") {
            throw ParadigmError("pos: is only for forms");
        }
        if (modifier.name != "comp" && modifier.name != "adv") {
            continue;
        }
        if (!IsAdjectiveClass(line.className)) {
            throw ParadigmError(modifier.name + ": is only for adj12 and adj3");
        }
        const std::vector<std::string>& words = modifier.words;
        if (modifier.name == "comp") {
            // The comparatives first (those in -or, or pl~us), then the superlatives.
            comparison.stated = true;
            // Relies on comp: having at least one word, and takes the first as the comparative
            // whatever its ending. From "exterior extr~emus extimus" the comparative is exterior;
            // extr~emus does not end in -or, so the loop below stops at once and both other words
            // are superlatives.
            comparison.comparative = words[0];
            std::size_t first = 1;
            while (first < words.size() &&
                   (EndsWith(words[first], "or") || Unmarked(words[first]) == "plus")) {
                comparison.otherComparatives.push_back(words[first++]);
            }
            comparison.superlatives.assign(words.begin() + first, words.end());
        } else {
            // A single "-" leaves the list of adverbs empty; among several words it throws in
            // Analysed. A word without "=" gets the plain adverb slot, one with "=" its own, for
            // instance another degree.
            comparison.adverbs =
                words.size() == 1 && words[0] == "-"
                    ? Forms{}
                    : Analysed(modifier, "adv: ", Slots{PartOfSpeechSlot(PartOfSpeech::Adv)});
        }
    }
    if (line.className == "forms") {
        options.explicitForms = ExplicitForms(line);
    }
    return options;
}

// The words of every modifier of line named name.
std::unordered_set<std::string> ModifierWords(const SourceLine& line, std::string_view name) {
    // The words are stored without length marks, because they are compared with forms as the index
    // spells them. Several modifiers of one name add up.
    std::unordered_set<std::string> words;
    for (const Modifier& modifier : line.modifiers) {
        if (modifier.name == name) {
            for (const std::string& word : modifier.words) {
                words.insert(Unmarked(word));
            }
        }
    }
    return words;
}

// forms with each enclitic joined to each form, in the order of the index.
Words Joined(const Words& forms) {
    Words joined;
    // The enclitic is the outer loop: from the forms a and b come aque, bque, ane, bne, ave, bve.
    for (std::string_view enclitic : kEnclitics) {
        for (const std::string& form : forms) {
            joined.push_back(form + std::string(enclitic));
        }
    }
    return joined;
}

} // namespace

// The forms of an adjective that is a superlative without a positive (ultimus, A&G 130.a): its
// declined forms and adverbs of the positive are of the superlative.
Forms AsSuperlative(Forms forms, const std::string& className) {
    if (!IsAdjectiveClass(className)) {
        throw ParadigmError("sup is only for adj12 and adj3");
    }
    for (Form& form : forms) {
        // Comparatives, and forms with a mood, keep their analysis.
        if (form.slot.degree == Degree::Positive && form.slot.mood == Mood::None) {
            form.slot.degree = Degree::Sup;
        }
    }
    return forms;
}

// The steps build on each other: the generator makes the forms, voc: and sup change them, also:
// adds to them, and not: and the removal of duplicates come last, so that they see the whole set.
Forms FormsOf(const SourceLine& line) {
    const auto found = Generators().find(line.className);
    if (found == Generators().end()) {
        throw ParadigmError("unknown class '" + line.className + "'");
    }
    Forms forms;
    try {
        // The analyses run parallel to the parts. Only the class forms reads them, so for any
        // other class an analysis is an error and is not silently ignored.
        for (std::size_t i = 0; i < line.parts.size(); ++i) {
            if (line.className != "forms" && !line.partAnalyses[i].empty()) {
                throw ParadigmError("only the parts of forms take an analysis after =");
            }
        }
        forms = found->second(line.parts, OptionsOf(line));
    } catch (const ParadigmError& e) {
        // Puts the class name before errors from the options and the generator. Errors from the
        // steps below are thrown without it.
        throw ParadigmError(line.className + ": " + e.what());
    }
    // Applied in the order of the line. Since sup turns positive forms into superlatives, and
    // WithVocative replaces only a positive vocative, a form given by voc: has to stand before sup
    // to take effect.
    for (const Modifier& modifier : line.modifiers) {
        if (modifier.name == "voc") {
            forms = WithVocative(forms, modifier, line.className);
        } else if (modifier.name == "sup") {
            forms = AsSuperlative(forms, line.className);
        }
    }
    for (const Modifier& modifier : line.modifiers) {
        if (modifier.name == "also") {
            // Added after voc: and sup, so these words keep exactly the analysis written for them.
            // The fallback is empty, so each word needs its "=".
            Append(forms, Analysed(modifier, "also: ", {}));
        } else if (modifier.name != "adv") {
            for (const std::string& analysis : modifier.analyses) {
                if (!analysis.empty()) {
                    throw ParadigmError(modifier.name + ": takes no analysis after =");
                }
            }
        }
    }
    const Words unique = IndexForms(forms);
    const std::unordered_set<std::string> dropped = ModifierWords(line, "not");
    const Words joined = Joined(unique);
    for (const std::string& form : dropped) {
        // A word of not: must match a form or a form with an enclitic, so that a misspelt one is
        // reported. One that matches only with an enclitic removes nothing here; WithEnclitics
        // leaves it out.
        if (std::find(unique.begin(), unique.end(), form) == unique.end() &&
            std::find(joined.begin(), joined.end(), form) == joined.end()) {
            throw ParadigmError("not: '" + form + "' is not a form of this headword");
        }
    }
    Forms kept;
    for (Form& form : forms) {
        // The search for duplicates runs over kept, not over forms, whose earlier entries may have
        // been moved from. The first of several equal forms stays, in its old place.
        if (dropped.contains(Unmarked(form.marked)) ||
            std::find(kept.begin(), kept.end(), form) != kept.end()) {
            continue;
        }
        kept.push_back(std::move(form));
    }
    return kept;
}

// The plain forms come first, then those with enclitics. A joined form is left out if the headword
// already has it as a plain form, if not: names it, or if it is in listForms and keep: does not
// name it.
Words WithEnclitics(const SourceLine& line, const Words& forms, const ListForms& listForms) {
    const std::unordered_set<std::string> own(forms.begin(), forms.end());
    const std::unordered_set<std::string> dropped = ModifierWords(line, "not");
    std::unordered_set<std::string> kept = ModifierWords(line, "keep");
    Words all = forms;
    for (std::string& form : Joined(forms)) {
        if (own.contains(form) || dropped.contains(form)) {
            continue;
        }
        // The erase both asks whether keep: names the form and marks that word as used. It runs
        // only when the form is in listForms, so a needless keep: stays in the set. If quoque is
        // in listForms, quo with -que is skipped unless the line has keep: quoque.
        if (listForms.contains(form) && kept.erase(form) == 0) {
            continue; // a word of another headword, not this one with an enclitic
        }
        all.push_back(std::move(form));
    }
    // What is left of keep: was not needed: a form that no other headword has, or no form at all.
    for (const Modifier& modifier : line.modifiers) {
        // Goes through the modifiers and not through the set that is left, whose order is
        // unspecified, so that the first unused word in the order of the line is the one reported.
        for (const std::string& form : modifier.words) {
            if (modifier.name == "keep" && kept.contains(Unmarked(form))) {
                throw ParadigmError("keep: '" + Unmarked(form) +
                                    "' is not a form with an enclitic that another headword has");
            }
        }
    }
    Words unique;
    std::unordered_set<std::string> seen;
    for (std::string& form : all) {
        // The set takes its copy before the string is moved into the result. The first occurrence
        // wins, so plain forms keep their place ahead of the joined ones.
        if (seen.insert(form).second) {
            unique.push_back(std::move(form));
        }
    }
    return unique;
}

} // namespace quarvel::hdwgen
