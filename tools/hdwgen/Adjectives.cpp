// SPDX-License-Identifier: GPL-3.0-or-later
#include "Adjectives.h"

#include <algorithm>
#include <array>

namespace quarvel::hdwgen {

namespace {

// The stems of the six adjectives in -ilis whose superlative is -illimus.
constexpr std::array<std::string_view, 6> kIllimusStems = {"facil",    "difficil", "simil",
                                                           "dissimil", "humil",    "gracil"};

// The one-termination adjectives whose stem is a consonant stem (genitive plural -um, neuter
// plural -a, ablative -e); every other adj3 is an i-stem.
constexpr std::array<std::string_view, 20> kConsonantStems = {
    "vetus",   "pauper",    "dives",   "princeps", "particeps", "compos", "impos",
    "sospes",  "superstes", "caelebs", "deses",    "reses",     "pubes",  "impubes",
    "degener", "memor",     "immemor", "uber",     "inops",     "supplex"};

using enum Case;

// The slots of base for number and gender with each of cases.
Slots Gendered(const Slot& base, Number number, Gender gender, std::initializer_list<Case> cases) {
    // The copy keeps the degree, tense, voice and mood of base, so one declension serves the
    // positive, the comparative and the superlative.
    Slot slot = base;
    slot.number = number;
    slot.gender = gender;
    return CaseSlots(slot, cases);
}

// The six cases nom gen dat acc abl voc of base in number and gender.
Slots SixCases(const Slot& base, Number number, Gender gender) {
    // The strings of six endings below are written in this case order; changing it here alone
    // would give endings to the wrong cases.
    return Gendered(base, number, gender, {Nom, Gen, Dat, Acc, Abl, Voc});
}

// The -er test needs the nominative, because the stem may have lost the e: pulcher with stem
// pulchr gives pulcherrimus. Otherwise the stem decides: facil gives facillimus, alt gives
// altissimus.
std::string RegularSuperlative(const std::string& masculine, const std::string& stem) {
    if (EndsWith(masculine, "er")) {
        return masculine + "rimus";
    }
    // The whole stem must match, not just its ending, so util is not caught and gives utilissimus.
    // The list carries no length marks, hence the comparison without them; the result keeps those
    // of the stem.
    if (std::find(kIllimusStems.begin(), kIllimusStems.end(), Unmarked(stem)) !=
        kIllimusStems.end()) {
        return stem + "limus";
    }
    return stem + "issimus";
}

// altior loses -or and takes -us, which gives altius; plus is already neuter and has no -or to
// cut.
std::string ComparativeNeuter(const std::string& comparative) {
    return Unmarked(comparative) == "plus" ? comparative
                                           : Cut(comparative, "or", "the comparative") + "us";
}

Form Adverb(const std::string& form, Degree degree) {
    return {form, PartOfSpeechSlot(PartOfSpeech::Adv, degree)};
}

// Appends the comparative and superlative degrees and the adverbs; positiveAdverb is the
// regular adverb of the positive.
void AppendComparison(Forms& forms, const std::string& masculine, const std::string& stem,
                      const std::string& positiveAdverb, const Comparison& comparison) {
    std::vector<std::string> comparatives{stem + "ior"};
    std::vector<std::string> superlatives{RegularSuperlative(masculine, stem)};
    // A stated comparison replaces both regular degrees and is not merged with them, so an empty
    // list of superlatives means that there are none.
    if (comparison.stated) {
        comparatives = {comparison.comparative};
        comparatives.insert(comparatives.end(), comparison.otherComparatives.begin(),
                            comparison.otherComparatives.end());
        superlatives = comparison.superlatives;
    }
    // The adverbs are gathered apart, so that they follow all the declined forms and can be
    // replaced as a whole at the end.
    Forms adverbs{Adverb(positiveAdverb, Degree::Positive)};
    for (const std::string& comparative : comparatives) {
        // An empty comparative or "-" stands for a degree the adjective lacks: it gives neither
        // declined forms nor an adverb.
        if (!comparative.empty() && comparative != "-") {
            Append(forms, DeclineComparative(comparative));
            adverbs.push_back(Adverb(ComparativeNeuter(comparative), Degree::Comp));
        }
    }
    for (const std::string& superlative : superlatives) {
        if (superlative == "-") {
            continue;
        }
        // The stem serves twice: altissimus gives altissim, which is declined and then makes the
        // adverb altissim~e.
        const std::string superlativeStem = Cut(superlative, "us", "the superlative");
        Append(forms, DeclineFirstSecond(superlative, superlativeStem, DeclinedSlot(Degree::Sup)));
        adverbs.push_back(Adverb(superlativeStem + "~e", Degree::Sup));
    }
    // Adverbs given with the comparison displace the derived ones of every degree, the positive
    // included.
    Append(forms, comparison.adverbs ? *comparison.adverbs : adverbs);
}

// The stems of the 3rd declension: i-stems (ablative -~i; of one ending -~i and -e; genitive
// plural -ium), and consonant stems (ablative -e, genitive plural -um, neuter plural -a).
enum class ThirdStem { IStem, IStemOneEnding, Consonant };

// The forms of the 3rd declension of one gender: the nominative as given, the rest on stem.
void AppendThirdGender(Forms& forms, const std::string& nominative, const std::string& stem,
                       Gender gender, ThirdStem kind, const Slot& base) {
    // The gender matters in two ways: a neuter repeats its nominative as accusative, and it has
    // its own plural endings in -a or -ia.
    const bool neuter = gender == Gender::N;
    const bool iStem = kind != ThirdStem::Consonant;
    // The nominative is never built from the stem, since the two can differ: vetus stands beside
    // veter-, ingens beside ingent-.
    AppendEach(forms, nominative, Gendered(base, Number::Sg, gender, {Nom}));
    Append(forms, stem, "is ~i", Gendered(base, Number::Sg, gender, {Gen, Dat}));
    if (neuter) {
        AppendEach(forms, nominative, Gendered(base, Number::Sg, gender, {Acc}));
    } else {
        Append(forms, stem, "em", Gendered(base, Number::Sg, gender, {Acc}));
    }
    const std::string_view ablatives = kind == ThirdStem::IStem            ? "~i"
                                       : kind == ThirdStem::IStemOneEnding ? "~i e"
                                                                           : "e";
    // Two endings need two slots, so the ablative is named twice: ingent~i and ingente are both
    // ablative singular. The number of slots must follow the number of endings chosen above.
    Append(forms, stem, ablatives,
           kind == ThirdStem::IStemOneEnding ? Gendered(base, Number::Sg, gender, {Abl, Abl})
                                             : Gendered(base, Number::Sg, gender, {Abl}));
    AppendEach(forms, nominative, Gendered(base, Number::Sg, gender, {Voc}));
    if (neuter) {
        Append(forms, stem, iStem ? "ia ium ibus ia ibus ia" : "a um ibus a ibus a",
               SixCases(base, Number::Pl, gender));
    } else if (iStem) {
        // The accusative stands twice here as well, for omn~es and omn~is, which makes seven
        // endings for seven slots.
        Append(forms, stem, "~es ium ibus ~es ~is ibus ~es",
               Gendered(base, Number::Pl, gender, {Nom, Gen, Dat, Acc, Acc, Abl, Voc}));
    } else {
        Append(forms, stem, "~es um ibus ~es ibus ~es", SixCases(base, Number::Pl, gender));
    }
}

} // namespace

// Tells whether a vowel stands before -us, as in idoneus, which then gets no degrees of its own.
// The u of -quus belongs to the q, so antiquus is compared regularly.
bool ComparesWithMagis(const std::string& masculine) {
    const std::string plain = Unmarked(masculine);
    // The length test also guards the index below, which reads the third letter from the end.
    if (plain.size() < 3 || !EndsWith(plain, "us") || EndsWith(plain, "quus")) {
        return false;
    }
    const char before = plain[plain.size() - 3];
    return before == 'a' || before == 'e' || before == 'i' || before == 'o' || before == 'u';
}

Slot DeclinedSlot(Degree degree, Tense tense, Voice voice, Mood mood) {
    Slot slot;
    slot.degree = degree;
    slot.tense = tense;
    slot.voice = voice;
    slot.mood = mood;
    return slot;
}

// The stem is passed apart from the masculine because it cannot always be cut from it: pulcher has
// pulchr-, miser has miser-.
Forms DeclineFirstSecond(const std::string& masculine, const std::string& stem, const Slot& base) {
    Forms forms;
    // Only -us has a vocative of its own: altus gives alte, while pulcher repeats the nominative.
    const std::string vocative = EndsWith(masculine, "us") ? stem + "e" : masculine;
    AppendEach(forms, masculine, Gendered(base, Number::Sg, Gender::M, {Nom}));
    Append(forms, stem, "~i ~o um ~o", Gendered(base, Number::Sg, Gender::M, {Gen, Dat, Acc, Abl}));
    AppendEach(forms, vocative, Gendered(base, Number::Sg, Gender::M, {Voc}));
    Append(forms, stem, "~i ~orum ~is ~os ~is ~i", SixCases(base, Number::Pl, Gender::M));
    // Nominative and ablative differ only in the length of the a, so the mark in ~a must stay.
    Append(forms, stem, "a ae ae am ~a a", SixCases(base, Number::Sg, Gender::F));
    Append(forms, stem, "ae ~arum ~is ~as ~is ae", SixCases(base, Number::Pl, Gender::F));
    Append(forms, stem, "um ~i ~o um ~o um", SixCases(base, Number::Sg, Gender::N));
    Append(forms, stem, "a ~orum ~is a ~is a", SixCases(base, Number::Pl, Gender::N));
    return forms;
}

// The three nominatives serve only the nominative, the vocative and the neuter accusative; the
// other forms come from the one stem. For an adjective of one termination the same word is passed
// three times, and the ablative gets both -~i and -e.
Forms DeclineThird(const std::string& masculine, const std::string& feminine,
                   const std::string& neuter, const std::string& stem, bool oneTermination,
                   const Slot& base) {
    const ThirdStem kind = oneTermination ? ThirdStem::IStemOneEnding : ThirdStem::IStem;
    Forms forms;
    AppendThirdGender(forms, masculine, stem, Gender::M, kind, base);
    AppendThirdGender(forms, feminine, stem, Gender::F, kind, base);
    AppendThirdGender(forms, neuter, stem, Gender::N, kind, base);
    return forms;
}

// One nominative serves all genders, so the accusative tells them apart: vetus gives veterem for
// masculine and feminine, but vetus for the neuter.
Forms DeclineConsonantStem(const std::string& nominative, const std::string& stem) {
    Forms forms;
    for (Gender gender : {Gender::M, Gender::F, Gender::N}) {
        AppendThirdGender(forms, nominative, stem, gender, ThirdStem::Consonant, DeclinedSlot());
    }
    return forms;
}

// The whole word is looked up without its marks, so a compound counts only if it is listed itself,
// as immemor is beside memor.
bool IsConsonantStemAdjective(const std::string& nominative) {
    return std::find(kConsonantStems.begin(), kConsonantStems.end(), Unmarked(nominative)) !=
           kConsonantStems.end();
}

Forms DeclineComparative(const std::string& comparative) {
    const Slot base = DeclinedSlot(Degree::Comp);
    Forms forms;
    if (Unmarked(comparative) == "plus") {
        // The neuter pl~us, pl~uris is a noun in the singular; the plural is pl~ur~es, pl~ura.
        const std::string stem = Cut(comparative, "us", "the comparative") + "ur";
        // The singular is neuter only and has no dative or vocative.
        AppendEach(forms, comparative, Gendered(base, Number::Sg, Gender::N, {Nom, Acc}));
        Append(forms, stem, "is e", Gendered(base, Number::Sg, Gender::N, {Gen, Abl}));
        for (Gender gender : {Gender::M, Gender::F, Gender::N}) {
            // The genitive plural is pl~urium, with the i that other comparatives lack, so
            // AppendThirdGender with a consonant stem would not do. The five endings match the
            // five cases, without a vocative.
            Append(forms, stem, gender == Gender::N ? "a ium ibus a ibus" : "~es ium ibus ~es ibus",
                   Gendered(base, Number::Pl, gender, {Nom, Gen, Dat, Acc, Abl}));
        }
        return forms;
    }
    // The o of -ior is long but in the nominative: meli~oris.
    const std::string stem = Cut(comparative, "or", "the comparative") + "~or";
    // The neuter nominative ends in -us but declines on the same stem as the others: melius,
    // meli~oris.
    const std::string neuter = ComparativeNeuter(comparative);
    AppendThirdGender(forms, comparative, stem, Gender::M, ThirdStem::Consonant, base);
    AppendThirdGender(forms, comparative, stem, Gender::F, ThirdStem::Consonant, base);
    AppendThirdGender(forms, neuter, stem, Gender::N, ThirdStem::Consonant, base);
    return forms;
}

Forms FirstSecondAdjective(const Parts& parts, const Comparison& comparison) {
    RequireParts(parts, 3, 3, "masculine, feminine, neuter");
    const std::string& masculine = parts[0];
    // Both endings are required, so that pauci, paucae, pauca is taken as plural and its stem pauc
    // is found by cutting -ae, not -a.
    const bool pluralOnly = EndsWith(parts[1], "ae") && EndsWith(masculine, "i");
    const std::string stem = Cut(parts[1], pluralOnly ? "ae" : "a", "the feminine");
    // The stem comes from the feminine alone, so this catches parts that do not belong together:
    // alta calls for altum, paucae for pauca. Marks are left out, as the parts may differ in them.
    if (Unmarked(parts[2]) != Unmarked(stem) + (pluralOnly ? "a" : "um")) {
        throw ParadigmError("the neuter '" + Unmarked(parts[2]) + "' does not fit the feminine '" +
                            Unmarked(parts[1]) + "'");
    }
    // DeclineFirstSecond expects a singular masculine, so pauci is passed as paucus; the result
    // then holds singular forms too.
    Forms forms = DeclineFirstSecond(pluralOnly ? stem + "us" : masculine, stem);
    Comparison compared = comparison;
    // A comparison stated for the word wins over the rule. Marking the copy as stated, with "-"
    // and no superlatives, keeps AppendComparison from building regular degrees: idoneus keeps
    // only its positive and the adverb idone~e.
    if (!comparison.stated && ComparesWithMagis(masculine)) {
        compared.stated = true;
        compared.comparative = "-";
        compared.superlatives.clear();
    }
    AppendComparison(forms, masculine, stem, stem + "~e", compared);
    return forms;
}

Forms ThirdAdjective(const Parts& parts, const Comparison& comparison) {
    RequireParts(parts, 2, 3, "nominatives, or nominative and genitive");
    for (const std::string& part : parts) {
        RequirePresent(part, "a nominative");
    }
    std::string stem;
    std::string feminine = parts[0];
    std::string neuter = parts[0];
    bool oneTermination = false;
    // With three parts the masculine may hide the stem, so it is cut from the feminine: acer,
    // acris, acre gives acr.
    if (parts.size() == 3) {
        feminine = parts[1];
        neuter = parts[2];
        stem = Cut(feminine, "is", "the feminine");
    } else if (EndsWith(parts[1], "is")) {
        // A second part in -is is a genitive, which alone shows the stem: ingens, ingentis gives
        // ingent. The neuter stays equal to the nominative.
        oneTermination = true;
        stem = Cut(parts[1], "is", "the genitive");
    } else if (EndsWith(parts[1], "e")) {
        neuter = parts[1];
        // The first part serves both masculine and feminine: omnis, omne gives omn, and only the
        // neuter is replaced.
        stem = Cut(parts[0], "is", "the masculine and feminine");
    } else {
        throw ParadigmError("the second part '" + Unmarked(parts[1]) +
                            "' should be a neuter in -e or a genitive in -is");
    }
    // With one termination the neuter is the nominative itself, which has no -e to test.
    if (!oneTermination && Unmarked(neuter) != Unmarked(stem) + "e") {
        throw ParadigmError("the neuter '" + Unmarked(neuter) + "' should be '" + Unmarked(stem) +
                            "e'");
    }
    // The list of consonant stems is asked only about words of one termination; a word given with
    // a neuter in -e is always declined as an i-stem.
    Forms forms = oneTermination && IsConsonantStemAdjective(parts[0])
                      ? DeclineConsonantStem(parts[0], stem)
                      : DeclineThird(parts[0], feminine, neuter, stem, oneTermination);
    // A stem in -nt takes the shorter ending: ingent gives ingenter, while fort gives fortiter.
    const std::string adverb = stem + (EndsWith(stem, "nt") ? "er" : "iter");
    AppendComparison(forms, parts[0], stem, adverb, comparison);
    return forms;
}

Forms PronominalAdjective(const Parts& parts) {
    RequireParts(parts, 3, 3, "masculine, feminine, neuter");
    // The -que must stand on all three parts, with something before it: uterque, utraque,
    // utrumque. It is taken off here, the bare word is declined, and it is put back on each form
    // at the end.
    const bool que = std::all_of(parts.begin(), parts.end(), [](const std::string& part) {
        return EndsWith(part, "que") && Unmarked(part).size() > 3;
    });
    Parts bare = parts;
    if (que) {
        for (std::string& part : bare) {
            part.resize(part.size() - 3);
        }
    }
    const std::string stem = Cut(bare[1], "a", "the feminine");
    // The genitive -~ius (alter~ius too, as prose has it); after the i of the stem, the stem's
    // i is long (al~ius).
    std::string genitive = stem + "~ius";
    // For alius the stem is ali; without this cut the genitive would come out as ali~ius.
    if (EndsWith(stem, "i")) {
        genitive = Cut(stem, "i", "the stem") + "~ius";
    }
    const Slot base = DeclinedSlot();
    Forms forms;
    // The nominatives are taken as given, since neither masculine nor neuter need follow from the
    // stem: uter has utr-, and alius has aliud. The neuter accusative below repeats its nominative
    // for the same reason.
    AppendEach(forms, bare[0], Gendered(base, Number::Sg, Gender::M, {Nom}));
    AppendEach(forms, bare[1], Gendered(base, Number::Sg, Gender::F, {Nom}));
    AppendEach(forms, bare[2], Gendered(base, Number::Sg, Gender::N, {Nom}));
    // Genitive and dative singular have one form for all genders, so the loops change only the
    // slot. The forms run case by case, not gender by gender, and there is no vocative.
    for (Gender gender : {Gender::M, Gender::F, Gender::N}) {
        AppendEach(forms, genitive, Gendered(base, Number::Sg, gender, {Gen}));
    }
    for (Gender gender : {Gender::M, Gender::F, Gender::N}) {
        Append(forms, stem, "~i", Gendered(base, Number::Sg, gender, {Dat}));
    }
    // Where the genders differ, the endings are matched with one slot for each; [0] takes the
    // single slot out of a list made for one case.
    Append(forms, stem, "um am",
           {Gendered(base, Number::Sg, Gender::M, {Acc})[0],
            Gendered(base, Number::Sg, Gender::F, {Acc})[0]});
    AppendEach(forms, bare[2], Gendered(base, Number::Sg, Gender::N, {Acc}));
    Append(forms, stem, "~o ~a ~o",
           {Gendered(base, Number::Sg, Gender::M, {Abl})[0],
            Gendered(base, Number::Sg, Gender::F, {Abl})[0],
            Gendered(base, Number::Sg, Gender::N, {Abl})[0]});
    Append(forms, stem, "~i ae a",
           {Gendered(base, Number::Pl, Gender::M, {Nom})[0],
            Gendered(base, Number::Pl, Gender::F, {Nom})[0],
            Gendered(base, Number::Pl, Gender::N, {Nom})[0]});
    Append(forms, stem, "~orum ~arum ~orum",
           {Gendered(base, Number::Pl, Gender::M, {Gen})[0],
            Gendered(base, Number::Pl, Gender::F, {Gen})[0],
            Gendered(base, Number::Pl, Gender::N, {Gen})[0]});
    for (Gender gender : {Gender::M, Gender::F, Gender::N}) {
        Append(forms, stem, "~is", Gendered(base, Number::Pl, gender, {Dat}));
    }
    Append(forms, stem, "~os ~as a",
           {Gendered(base, Number::Pl, Gender::M, {Acc})[0],
            Gendered(base, Number::Pl, Gender::F, {Acc})[0],
            Gendered(base, Number::Pl, Gender::N, {Acc})[0]});
    for (Gender gender : {Gender::M, Gender::F, Gender::N}) {
        Append(forms, stem, "~is", Gendered(base, Number::Pl, gender, {Abl}));
    }
    if (que) {
        // The ending inside the word changes and -que follows it: utr~ius becomes utr~iusque. This
        // must come after the last form is added, or later ones would lack it.
        for (Form& form : forms) {
            form.marked += "que";
        }
    }
    return forms;
}

} // namespace quarvel::hdwgen
