// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParadigmTable.h"

#include "VowelMarks.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>

namespace quarvel {

namespace {

using Words = std::initializer_list<std::string_view>;

// The order is that of the rows in noun and adjective tables. The locative stands last and gets a
// row only where the headword has one.
constexpr std::string_view Cases[] = {"nom", "gen", "dat", "acc", "abl", "voc", "loc"};
constexpr std::string_view Numbers[] = {"sg", "pl"};
constexpr std::string_view Genders[] = {"m", "f", "n"};
constexpr std::string_view Degrees[] = {"comp", "sup"};
constexpr std::string_view Persons[] = {"1", "2", "3"};
constexpr std::string_view Tenses[] = {"pres", "impf", "fut", "perf", "plup", "futp"};
// Also the order of the columns in a verb's table; BuildVerb takes the voices that occur.
constexpr std::string_view Voices[] = {"act", "pass", "dep"};
constexpr std::string_view Moods[] = {"ind", "subj", "impv", "inf", "part", "ger", "gerv", "supine"};

template <std::size_t N>
bool IsOneOf(std::string_view word, const std::string_view (&words)[N]) {
    return std::find(std::begin(words), std::end(words), word) != std::end(words);
}

// One analysis taken apart by kind of word; a kind the analysis has no word of is empty.
struct Slot {
    // This and the other fields are views into the analysis, so a slot is good only while the
    // block it came from lives.
    std::string_view form; // marked
    std::string_view gramCase, number, gender, degree, person, tense, voice, mood, other;
};

// Sorts each word by the list that holds it. The lists share no word, so the order of the tests
// doesn't matter; of two words of one kind the later one stays. For example "nom", "sg", "m",
// "perf", "pass", "part" fill case, number, gender, tense, voice and mood, and leave degree,
// person and other empty.
Slot ToSlot(const FormAnalysis& analysis) {
    Slot slot;
    slot.form = analysis.form;
    for (const std::string& word : analysis.words) {
        if (IsOneOf(word, Cases))
            slot.gramCase = word;
        else if (IsOneOf(word, Numbers))
            slot.number = word;
        else if (IsOneOf(word, Genders))
            slot.gender = word;
        else if (IsOneOf(word, Degrees))
            slot.degree = word;
        else if (IsOneOf(word, Persons))
            slot.person = word;
        else if (IsOneOf(word, Tenses))
            slot.tense = word;
        else if (IsOneOf(word, Voices))
            slot.voice = word;
        else if (IsOneOf(word, Moods))
            slot.mood = word;
        else
            slot.other = word;
    }
    return slot;
}

// A pattern over slots: each field that is not empty must match; "-" asks for no word of the
// kind (the positive degree, a finite form without gender). A field left empty matches anything.
struct Want {
    std::string_view gramCase = {}, number = {}, gender = {}, degree = {}, person = {}, tense = {},
                     voice = {}, mood = {}, other = {};
};

bool FieldMatches(std::string_view want, std::string_view have) {
    if (want.empty())
        return true;
    // The absence of a word is an empty field, so "-" matches "" but not "comp".
    if (want == "-")
        return have.empty();
    return want == have;
}

bool Matches(const Slot& s, const Want& w) {
    return FieldMatches(w.gramCase, s.gramCase) && FieldMatches(w.number, s.number) &&
           FieldMatches(w.gender, s.gender) && FieldMatches(w.degree, s.degree) &&
           FieldMatches(w.person, s.person) && FieldMatches(w.tense, s.tense) &&
           FieldMatches(w.voice, s.voice) && FieldMatches(w.mood, s.mood) &&
           FieldMatches(w.other, s.other);
}

std::string Expanded(std::string_view marked) {
    std::string form(marked);
    ExpandVowelMarks(form);
    return form;
}

// Builds the table from the slots of one headword.
class Builder {
public:
    // Keeps a reference to the block and views into its words, so the block must outlive the
    // builder. The slots stand in the block's order, which is also the order of the forms within a
    // cell.
    Builder(const FormBlock& block, std::string_view lookedUp) : block_(block) {
        for (const FormAnalysis& analysis : block)
            slots_.push_back(ToSlot(analysis));
        lookedUp_ = LookedUpForm(block, lookedUp);
    }

    // The order of the tests matters: a participle has gender and case besides its mood, and an
    // adjective has case besides its gender, so the verb is tried first and the noun after the
    // adjective. One slot with a mood is enough to make the whole table a verb's.
    ParadigmTable Build() {
        if (AnyWord(&Slot::mood))
            BuildVerb();
        else if (AnyWord(&Slot::gender))
            BuildAdjective();
        else if (AnyWord(&Slot::gramCase))
            BuildNoun();
        else
            BuildOther();
        // Empties the builder's own table, so Build is to be called once for each builder.
        return std::move(table_);
    }

private:
    // The form to mark: the word itself if the headword has it, else its base when the word
    // ends in an enclitic and the headword has the base; else none.
    static std::string LookedUpForm(const FormBlock& block, std::string_view word) {
        // Lowers and unmarks the block's form but not the word, which must therefore come in lower
        // case and without "~" to be found.
        auto has = [&block](std::string_view form) {
            return std::any_of(block.begin(), block.end(), [form](const FormAnalysis& a) {
                return UnmarkedForm(a.form) == form;
            });
        };
        // The whole word is tried before any ending is cut, so a form that itself ends in "que" or
        // "ne" isn't split when the headword has it.
        if (word.empty() || has(word))
            return std::string(word);
        // The word must be longer than the enclitic, so that the base is not empty. "regemque" has
        // 8 letters, less 3 gives "regem", which is taken if the block has that form.
        for (std::string_view enclitic : {"que", "ne", "ve"})
            if (word.size() > enclitic.size() && word.ends_with(enclitic)) {
                const std::string_view base = word.substr(0, word.size() - enclitic.size());
                if (has(base))
                    return std::string(base);
            }
        // No form of the block equals this word, so no cell gets marked.
        return std::string(word);
    }

    // Whether some slot has a word of the kind that field names.
    bool AnyWord(std::string_view Slot::*field) const {
        return std::any_of(slots_.begin(), slots_.end(),
                           [field](const Slot& s) { return !(s.*field).empty(); });
    }

    bool Has(const Want& want) const {
        return std::any_of(slots_.begin(), slots_.end(),
                           [&want](const Slot& s) { return Matches(s, want); });
    }

    // The forms of every slot that matches, each once, in the block's order.
    ParadigmCell Cell(const Want& want) const { return Cell({want}); }

    // Goes through the patterns in turn and through all slots for each, so forms follow the order
    // of the patterns first and of the block second. A form that several slots or patterns give is
    // dropped by AddForm after the first time.
    ParadigmCell Cell(std::initializer_list<Want> wants) const {
        ParadigmCell cell;
        std::vector<std::string> shown;
        for (const Want& want : wants)
            for (const Slot& s : slots_)
                if (Matches(s, want))
                    AddForm(cell, shown, s.form);
        return cell;
    }

    // Whether any form of the slots that match is the word looked up.
    bool LookedUpAmong(const Want& want) const {
        return !lookedUp_.empty() &&
               std::any_of(slots_.begin(), slots_.end(), [&](const Slot& s) {
                   return Matches(s, want) && UnmarkedForm(s.form) == lookedUp_;
               });
    }

    // A title is a row with a heading and no cells.
    void Title(std::string_view word) { table_.rows.push_back({{std::string(word)}, {}}); }

    // The cells must come in the order of table_.columns, since a cell carries no column name.
    void Row(std::vector<std::string> heading, std::vector<ParadigmCell> cells) {
        table_.rows.push_back({std::move(heading), std::move(cells)});
    }

    // The columns are the numbers that occur, so a noun with plural forms alone gets the single
    // column "pl". They must be set first, because each row makes one cell for each column.
    void BuildNoun() {
        for (std::string_view number : Numbers)
            if (Has({.number = number}))
                table_.columns.emplace_back(number);
        for (std::string_view gramCase : Cases) {
            // The other six cases keep their rows even when their cells are empty.
            if (gramCase == "loc" && !Has({.gramCase = "loc"}))
                continue;
            std::vector<ParadigmCell> cells;
            for (const std::string& number : table_.columns)
                cells.push_back(Cell({.gramCase = gramCase, .number = number, .mood = "-"}));
            Row({std::string(gramCase)}, std::move(cells));
        }
    }

    void BuildAdjective() {
        table_.columns = {"m", "f", "n"};
        std::vector<std::string_view> degrees;
        for (std::string_view degree : {"-", "comp", "sup"})
            if (std::any_of(slots_.begin(), slots_.end(), [degree](const Slot& s) {
                    // The gender is asked for so that a degree found only in an adverb, as in
                    // "adv" with "comp", doesn't open a run of empty case rows.
                    return !s.gender.empty() && s.mood.empty() && FieldMatches(degree, s.degree);
                }))
                degrees.push_back(degree);
        const bool adverbs = Has({.mood = "-", .other = "adv"});
        // Titles are needed only to tell several parts apart; an adjective with the positive alone
        // and no adverb gets none.
        const bool titled = degrees.size() > 1 || adverbs;
        // Asked of the whole block: one locative anywhere gives a locative row in each degree and
        // number shown.
        const bool locative = Has({.gramCase = "loc"});
        for (std::string_view degree : degrees) {
            if (titled)
                Title(degree == "-" ? "pos" : degree);
            for (std::string_view number : Numbers)
                for (std::string_view gramCase : Cases) {
                    if (gramCase == "loc" && !locative)
                        continue;
                    std::vector<std::string> heading;
                    // The positive goes without a word for its degree: {"nom", "sg"} against
                    // {"comp", "nom", "sg"}.
                    if (degree != "-")
                        heading.emplace_back(degree);
                    heading.emplace_back(gramCase);
                    heading.emplace_back(number);
                    std::vector<ParadigmCell> cells;
                    for (std::string_view gender : Genders)
                        cells.push_back(Cell({.gramCase = gramCase, .number = number,
                                              .gender = gender, .degree = degree, .mood = "-"}));
                    Row(std::move(heading), std::move(cells));
                }
        }
        if (!adverbs)
            return;
        Title("adv");
        for (std::string_view degree : {"-", "comp", "sup"}) {
            // A "-" for the degree keeps the comparative and superlative adverbs out of the
            // positive's row.
            const Want want{.degree = degree, .mood = "-", .other = "adv"};
            if (!Has(want))
                continue;
            std::vector<std::string> heading{"adv"};
            if (degree != "-")
                heading.emplace_back(degree);
            // An adverb has no gender, so this row holds one cell although the table has three
            // columns. Whoever reads the table must allow for rows shorter than the columns.
            Row(std::move(heading), {Cell(want)});
        }
    }

    // The columns are filled first, since the parts below size their rows by them. The calls then
    // run in the order in which the rows are to stand; a part the verb has no forms for adds
    // neither title nor row.
    void BuildVerb() {
        for (std::string_view voice : Voices)
            if (Has({.voice = voice}))
                table_.columns.emplace_back(voice);
        PrincipalParts();
        Finite("ind", {"pres", "impf", "fut", "perf", "plup", "futp"});
        Finite("subj", {"pres", "impf", "perf", "plup"});
        Imperatives();
        Infinitives();
        Participles();
        Gerund();
        Gerundive();
        Supine();
    }

    // The column of the first of the voices that the table has; the first column when none.
    std::string_view ColumnOf(Words voices) const {
        for (std::string_view voice : voices)
            if (std::find(table_.columns.begin(), table_.columns.end(), voice) !=
                table_.columns.end())
                return voice;
        // A verb whose words name no voice has no columns; the empty view then goes with a row
        // without cells.
        return table_.columns.empty() ? std::string_view() : table_.columns.front();
    }

    // A row with the cell of slot want in the column of voice and the others empty.
    void RowInColumn(std::vector<std::string> heading, std::string_view voice, ParadigmCell cell) {
        std::vector<ParadigmCell> cells(table_.columns.size());
        // BuildVerb puts each voice into the columns once, so the cell is moved at most once.
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (table_.columns[i] == voice)
                cells[i] = std::move(cell);
        Row(std::move(heading), std::move(cells));
    }

    // A tense without forms is skipped, but a tense with even one form gets all six rows of number
    // and person, empty cells included. The title waits for the first tense found, so a mood
    // without forms leaves no title behind.
    void Finite(std::string_view mood, Words tenses) {
        bool titled = false;
        for (std::string_view tense : tenses) {
            if (!Has({.tense = tense, .mood = mood}))
                continue;
            if (!titled)
                Title(mood);
            titled = true;
            for (std::string_view number : Numbers)
                for (std::string_view person : Persons) {
                    std::vector<ParadigmCell> cells;
                    for (const std::string& voice : table_.columns)
                        cells.push_back(Cell({.number = number, .person = person, .tense = tense,
                                              .voice = voice, .mood = mood}));
                    Row({std::string(tense), std::string(mood), std::string(person),
                         std::string(number)},
                        std::move(cells));
                }
        }
    }

    void Imperatives() {
        struct Person {
            std::string_view tense, person, number;
        };
        // The order of the rows: present before future, and in the future both singular persons
        // before the plural ones.
        constexpr std::array<Person, 6> persons{{{"pres", "2", "sg"},
                                                 {"pres", "2", "pl"},
                                                 {"fut", "2", "sg"},
                                                 {"fut", "3", "sg"},
                                                 {"fut", "2", "pl"},
                                                 {"fut", "3", "pl"}}};
        bool titled = false;
        for (const Person& p : persons) {
            // Leaves the voice open, so the row stands if any voice has the form; the voice is
            // filled in below for each column.
            const Want any{.number = p.number, .person = p.person, .tense = p.tense, .mood = "impv"};
            if (!Has(any))
                continue;
            if (!titled)
                Title("impv");
            titled = true;
            std::vector<ParadigmCell> cells;
            for (const std::string& voice : table_.columns) {
                Want want = any;
                want.voice = voice;
                cells.push_back(Cell(want));
            }
            Row({std::string(p.tense), "impv", std::string(p.person), std::string(p.number)},
                std::move(cells));
        }
    }

    void Infinitives() {
        bool titled = false;
        // A tense gets its row when some voice has it, and the cells of the other voices stay
        // empty.
        for (std::string_view tense : {"pres", "perf", "fut"}) {
            if (!Has({.tense = tense, .mood = "inf"}))
                continue;
            if (!titled)
                Title("inf");
            titled = true;
            std::vector<ParadigmCell> cells;
            for (const std::string& voice : table_.columns)
                cells.push_back(Cell({.tense = tense, .voice = voice, .mood = "inf"}));
            Row({std::string(tense), "inf"}, std::move(cells));
        }
    }

    // The nominative singular of a participle or gerundive in its three genders; the cell is
    // marked when the word looked up is any of its forms.
    ParadigmCell Nominatives(Want want) const {
        // The pattern is taken by value, so case and number can be narrowed here while tense,
        // voice and mood stay as the caller set them.
        want.gramCase = "nom";
        want.number = "sg";
        Want m = want, f = want, n = want;
        m.gender = "m";
        f.gender = "f";
        n.gender = "n";
        // Masculine, feminine, neuter, with equal forms shown once: a present participle such as
        // "amans", the same in all three genders, appears a single time.
        ParadigmCell cell = Cell({m, f, n});
        Want any = want;
        // Opens the pattern to every case and number again. A search for the genitive "amantis"
        // thus marks the cell that shows only "amans", which the test inside Cell alone would
        // miss.
        any.gramCase = "";
        any.number = "";
        cell.lookedUp = cell.lookedUp || LookedUpAmong(any);
        return cell;
    }

    void Participles() {
        bool titled = false;
        for (std::string_view tense : {"pres", "perf", "fut"}) {
            if (!Has({.tense = tense, .mood = "part"}))
                continue;
            if (!titled)
                Title("part");
            titled = true;
            std::vector<ParadigmCell> cells;
            for (const std::string& voice : table_.columns)
                cells.push_back(Nominatives({.tense = tense, .voice = voice, .mood = "part"}));
            Row({std::string(tense), "part"}, std::move(cells));
        }
    }

    // The Latin gerund has no nominative, so four cases are listed. Once any gerund form exists
    // all four rows are written. The pattern leaves the voice open, and the forms go under "act",
    // or under "dep" for a verb without active forms.
    void Gerund() {
        if (!Has({.mood = "ger"}))
            return;
        Title("ger");
        for (std::string_view gramCase : {"gen", "dat", "acc", "abl"})
            RowInColumn({std::string(gramCase), "ger"}, ColumnOf({"act", "dep"}),
                        Cell({.gramCase = gramCase, .mood = "ger"}));
    }

    void Gerundive() {
        if (!Has({.mood = "gerv"}))
            return;
        Title("gerv");
        // The gerundive is passive in sense, so "pass" is the first choice of column. The pattern
        // names no tense or voice, and a single row takes all its nominatives.
        RowInColumn({"gerv"}, ColumnOf({"pass", "dep", "act"}), Nominatives({.mood = "gerv"}));
    }

    void Supine() {
        if (!Has({.mood = "supine"}))
            return;
        Title("supine");
        // The Latin supine is used in these two cases; both rows are written even if only one has
        // a form.
        for (std::string_view gramCase : {"acc", "abl"})
            RowInColumn({std::string(gramCase), "supine"}, ColumnOf({"act", "dep"}),
                        Cell({.gramCase = gramCase, .mood = "supine"}));
    }

    // The first present, the present infinitive, the first perfect and the supine (or the perfect
    // or future participle); a deponent's first present, present infinitive and perfect
    // participle; without a perfect of its own, the perfect participle. A part the verb lacks is
    // left out.
    void PrincipalParts() {
        // Lacking the active first person is not enough: an impersonal verb lacks it too. Only
        // with some "dep" form as well is the verb taken as deponent. A semi-deponent has an
        // active present, so it counts as active here and gets its participle further down.
        const bool deponent = !Has({.number = "sg", .person = "1", .tense = "pres", .voice = "act",
                                    .mood = "ind"}) &&
                              Has({.voice = "dep"});
        const std::string_view voice = deponent ? "dep" : "act";
        const Want first{.number = "sg", .person = "1", .tense = "pres", .voice = voice,
                         .mood = "ind"};
        const Want infinitive{.tense = "pres", .voice = voice, .mood = "inf"};
        const Want perfect{.number = "sg", .person = "1", .tense = "perf", .voice = "act",
                           .mood = "ind"};
        const Want perfectParticiple{.gramCase = "nom", .number = "sg", .gender = "m",
                                     .tense = "perf", .voice = "dep", .mood = "part"};
        const Want supine{.gramCase = "acc", .mood = "supine"};
        const Want passiveParticiple{.gramCase = "nom", .number = "sg", .gender = "n",
                                     .tense = "perf", .voice = "pass", .mood = "part"};
        const Want futureParticiple{.gramCase = "nom", .number = "sg", .gender = "m",
                                    .tense = "fut", .voice = "act", .mood = "part"};
        // Adds the first of the choices that has a form and ignores the rest; with none it adds
        // nothing, so later parts move up and a part's place in the list doesn't tell which part
        // it is.
        auto add = [this](std::initializer_list<Want> choices) {
            for (const Want& want : choices)
                if (Has(want)) {
                    std::string text = Cell(want).text;
                    // Several forms of one part come from the cell as "a, b" and become "a / b".
                    // The new separator has no comma, so the search comes to an end.
                    for (std::size_t at; (at = text.find(", ")) != std::string::npos;)
                        text.replace(at, 2, " / ");
                    table_.principalParts.push_back(std::move(text));
                    return;
                }
        };
        add({first});
        add({infinitive});
        if (deponent) {
            add({perfectParticiple});
            return;
        }
        // Without an active perfect the participle is the last part; returning here keeps the
        // supine from being added after it.
        if (!Has(perfect)) {
            // A semi-deponent's perfect, or a perfect that only a participle makes.
            add({perfectParticiple, {.gramCase = "nom", .number = "sg", .gender = "m",
                                     .tense = "perf", .voice = "pass", .mood = "part"}});
            return;
        }
        add({perfect});
        // The supine comes first. The neuter participle is next because it normally looks the
        // same, as "amatum" does, and the future participle serves verbs that have neither.
        add({supine, passiveParticiple, futureParticiple});
    }

    // A row for each analysis, the forms of the same analysis together.
    void BuildOther() {
        // For words without mood, gender or case, such as prepositions, one column is enough.
        table_.columns = {"form"};
        // Points at the word lists inside the block, which stays unchanged while the rows are
        // made.
        std::vector<const std::vector<std::string>*> headings;
        // Collects each different list once, in the order met. The lists are compared word by
        // word, so the same words in another order make another row.
        for (const FormAnalysis& analysis : block_)
            if (std::none_of(headings.begin(), headings.end(),
                             [&analysis](auto* words) { return *words == analysis.words; }))
                headings.push_back(&analysis.words);
        for (const std::vector<std::string>* heading : headings) {
            ParadigmCell cell;
            std::vector<std::string> shown;
            for (const FormAnalysis& analysis : block_)
                if (analysis.words == *heading)
                    AddForm(cell, shown, analysis.form);
            Row(*heading, {std::move(cell)});
        }
    }

    // Adds a form to the cell, unless the cell has it already.
    void AddForm(ParadigmCell& cell, std::vector<std::string>& shown,
                 std::string_view marked) const {
        // Duplicates are judged by the text as shown, so two forms that differ only in their
        // marked vowels both stay.
        std::string form = Expanded(marked);
        if (std::find(shown.begin(), shown.end(), form) != shown.end())
            return;
        if (!cell.text.empty())
            cell.text += ", ";
        cell.text += form;
        shown.push_back(std::move(form));
        // Compares without the marks and without regard to capitals, so one search can mark
        // several forms that differ only in vowel length.
        if (!lookedUp_.empty() && UnmarkedForm(marked) == lookedUp_)
            cell.lookedUp = true;
    }

    const FormBlock& block_;
    std::vector<Slot> slots_;
    std::string lookedUp_;
    ParadigmTable table_;
};

} // namespace

// Takes out every "~" and lowers A to Z, so "Ro~ma" becomes "roma". Other bytes, letters above
// ASCII among them, pass through whatever the locale.
std::string UnmarkedForm(std::string_view marked) {
    std::string form;
    form.reserve(marked.size());
    for (char c : marked)
        if (c != '~')
            form += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return form;
}

// The builder lives only for this call, so the block need not outlast it. An empty lookedUp is
// allowed and gives a table with no cell marked.
ParadigmTable BuildParadigm(const FormBlock& block, std::string_view lookedUp) {
    return Builder(block, lookedUp).Build();
}

} // namespace quarvel
