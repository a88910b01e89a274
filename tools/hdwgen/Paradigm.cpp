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
    Transitivity transitivity = Transitivity::Transitive;
    FourthPlural fourth = FourthPlural::Ibus;
};

constexpr std::string_view kEnclitics[] = {"que", "ne", "ve"};

using Generator = std::function<Forms(const Parts&, const LineOptions&)>;

// A generator that takes no options.
template <typename F> Generator Plain(F f) {
    return [f](const Parts& parts, const LineOptions&) { return f(parts); };
}

template <typename F> Generator Adjective(F f) {
    return [f](const Parts& parts, const LineOptions& o) { return f(parts, o.comparison); };
}

Generator Noun(Declension d) {
    return
        [d](const Parts& parts, const LineOptions& o) { return DeclineNoun(d, parts, o.fourth); };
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

Generator Volo(std::string_view base) {
    return Plain([base](const Parts& parts) { return VoloVerb(base, parts); });
}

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
        {"forms", Plain([](const Parts& parts) { return Forms(parts); })},
    };
    return generators;
}

bool IsAdjectiveClass(std::string_view name) {
    return name == "adj12" || name == "adj3";
}

bool TakesTransitivity(std::string_view name) {
    return name.starts_with("v") || name.starts_with("dep") || name.starts_with("semi") ||
           name == "eo";
}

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
        if (modifier.name == "ubus") {
            if (line.className != "n4") {
                throw ParadigmError("ubus is only for n4");
            }
            options.fourth = FourthPlural::IbusAndUbus;
            continue;
        }
        if (modifier.name != "comp" && modifier.name != "adv") {
            continue;
        }
        if (!IsAdjectiveClass(line.className)) {
            throw ParadigmError(modifier.name + ": is only for adj12 and adj3");
        }
        const std::vector<std::string>& words = modifier.words;
        if (modifier.name == "comp") {
            comparison.stated = true;
            comparison.comparative = words[0];
            comparison.superlatives.assign(words.begin() + 1, words.end());
        } else {
            comparison.adverbs = words.size() == 1 && words[0] == "-" ? Forms{} : Forms(words);
        }
    }
    return options;
}

// The words of every modifier of line named name.
std::unordered_set<std::string> ModifierWords(const SourceLine& line, std::string_view name) {
    std::unordered_set<std::string> words;
    for (const Modifier& modifier : line.modifiers) {
        if (modifier.name == name) {
            words.insert(modifier.words.begin(), modifier.words.end());
        }
    }
    return words;
}

// forms with each enclitic joined to each form, in the order of the index.
Forms Joined(const Forms& forms) {
    Forms joined;
    for (std::string_view enclitic : kEnclitics) {
        for (const std::string& form : forms) {
            joined.push_back(form + std::string(enclitic));
        }
    }
    return joined;
}

void RequireForms(const std::vector<std::string>& words, const std::string& where) {
    for (const std::string& word : words) {
        if (word == "-") {
            throw ParadigmError(where + "'-' is not a form");
        }
    }
}

} // namespace

Forms FormsOf(const SourceLine& line) {
    const auto found = Generators().find(line.className);
    if (found == Generators().end()) {
        throw ParadigmError("unknown class '" + line.className + "'");
    }
    Forms forms;
    try {
        if (line.className == "forms") {
            RequireForms(line.parts, "");
        }
        forms = found->second(line.parts, OptionsOf(line));
    } catch (const ParadigmError& e) {
        throw ParadigmError(line.className + ": " + e.what());
    }
    for (const Modifier& modifier : line.modifiers) {
        if (modifier.name == "also") {
            RequireForms(modifier.words, "also: ");
            Append(forms, modifier.words);
        }
    }
    forms = Unique(forms);
    const std::unordered_set<std::string> dropped = ModifierWords(line, "not");
    const Forms joined = Joined(forms);
    for (const std::string& form : dropped) {
        if (std::find(forms.begin(), forms.end(), form) == forms.end() &&
            std::find(joined.begin(), joined.end(), form) == joined.end()) {
            throw ParadigmError("not: '" + form + "' is not a form of this headword");
        }
    }
    Forms kept;
    for (const std::string& form : forms) {
        if (!dropped.contains(form)) {
            kept.push_back(form);
        }
    }
    return kept;
}

Forms WithEnclitics(const SourceLine& line, const Forms& forms, const ListForms& listForms) {
    const std::unordered_set<std::string> own(forms.begin(), forms.end());
    const std::unordered_set<std::string> dropped = ModifierWords(line, "not");
    std::unordered_set<std::string> kept = ModifierWords(line, "keep");
    Forms all = forms;
    for (std::string& form : Joined(forms)) {
        if (own.contains(form) || dropped.contains(form)) {
            continue;
        }
        if (listForms.contains(form) && kept.erase(form) == 0) {
            continue; // a word of another headword, not this one with an enclitic
        }
        all.push_back(std::move(form));
    }
    // What is left of keep: was not needed: a form that no other headword has, or no form at all.
    for (const Modifier& modifier : line.modifiers) {
        for (const std::string& form : modifier.words) {
            if (modifier.name == "keep" && kept.contains(form)) {
                throw ParadigmError("keep: '" + form +
                                    "' is not a form with an enclitic that another headword has");
            }
        }
    }
    return Unique(all);
}

} // namespace quarvel::hdwgen
