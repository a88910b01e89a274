// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParadigmTable.h"
#include "MemoryFolder.h"
#include "FormFile.h"
#include "ParadigmFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarvel {
namespace {

using Heading = std::vector<std::string>;

// The block of a fixture, read by the form file's own reader.
FormBlock Block(const char* fixture) {
    // The fixtures end their lines with a bare newline, while the text handed to the reader has a
    // carriage return before each one, so the block is rewritten character by character first.
    std::string file;
    for (const char* c = fixture; *c != '\0'; ++c)
        file += *c == '\n' ? std::string("\r\n") : std::string(1, *c);
    // For rosa the text starts with "@ros~a," and the carriage return is at index 7, so six
    // characters from index 1 are taken: "ros~a,". The comma belongs to the key. The search relies
    // on the line ends rewritten above.
    const std::string key = file.substr(1, file.find('\r') - 1);
    // A new folder for each call, so the reader sees one block and no test depends on another's
    // fixture.
    MemoryFolder folder;
    folder.Put(FormFile, file);
    // One key is asked for and the first block of the answer is returned by value, copied before
    // the temporary list goes away. front() needs a list that is not empty, so the key has to
    // match the block just written.
    return ReadFormBlocks(folder, {key}).front();
}

// Code page 1252 for the long vowels written in UTF-8 here (a circumflexed vowel is two bytes,
// 0xC3 and the vowel's code page 1252 byte less 0x40).
std::string Cp(const char* utf8) {
    // Worked through for rosâ: the â is the bytes 0xC3 0xA2, and 0xA2 + 0x40 = 0xE2, its code page
    // 1252 byte. In the same way î, 0xC3 0xAE, becomes 0xEE. ASCII bytes are copied as they are.
    std::string text;
    // The cast to unsigned char is needed because a plain char may be signed, and then the byte
    // 0xC3 would be negative and never equal 0xC3. The look at c[1] keeps the extra ++c from
    // stepping over the end of the string.
    for (const char* c = utf8; *c != '\0'; ++c)
        if (static_cast<unsigned char>(*c) == 0xC3 && c[1] != '\0')
            text += static_cast<char>(static_cast<unsigned char>(*++c) + 0x40);
        else
            text += *c;
    return text;
}

// An empty list stays empty, which is what a word without principal parts is compared with.
std::vector<std::string> CpEach(const std::vector<const char*>& utf8) {
    std::vector<std::string> texts;
    for (const char* text : utf8)
        texts.push_back(Cp(text));
    return texts;
}

// The headings of the title rows, in order.
std::vector<Heading> Titles(const ParadigmTable& table) {
    // A title row is known by having no cells; nothing else in the row says so.
    std::vector<Heading> titles;
    for (const ParadigmRow& row : table.rows)
        if (row.cells.empty())
            titles.push_back(row.heading);
    return titles;
}

// The cell of the row with that heading in the named column (the one cell of a row that has
// one); a row missing fails the test. Title rows are passed over.
ParadigmCell CellAt(const ParadigmTable& table, const Heading& heading, const std::string& column,
                    const std::string& name) {
    // When no column has the name, the index ends at columns.size(), one past the last cell of a
    // full row, and the check further down reports it.
    std::size_t index = 0;
    while (index < table.columns.size() && table.columns[index] != column)
        ++index;
    // The first row that fits wins. The test for cells matters because a title can have the same
    // heading as a row of forms: in an adjective {"adv"} is the title and also the row of the
    // positive adverb.
    for (const ParadigmRow& row : table.rows)
        if (row.heading == heading && !row.cells.empty()) {
            // The column name plays no part for a row of one cell. That covers adverb rows as well
            // as tables with a single column, such as arma's.
            if (row.cells.size() == 1)
                return row.cells.front();
            if (index < row.cells.size())
                return row.cells[index];
            // The failure does not stop the test; the empty cell returned lets the caller go on to
            // its other rows.
            ADD_FAILURE() << name << ": no column " << column;
            return {};
        }
    // Without this failure a missing row would look like an empty cell, and the cases that expect
    // an empty text would pass for the wrong reason.
    ADD_FAILURE() << name << ": no row headed " << ::testing::PrintToString(heading);
    return {};
}

// One expected cell. lookedUp is the word as a reader would type it, without length marks, and may
// be empty when no form is to be marked; lookedUpHere tells whether this cell is to be marked for
// it. The heading has to name the row in full, with its words in the table's order.
struct CellRow {
    const char* name;
    const char* fixture;
    const char* lookedUp;
    Heading heading;
    const char* column;
    const char* text; // UTF-8 here
    bool lookedUpHere;
};

// Each case reads its fixture and builds its table anew, so a mark left by one look-up cannot
// reach the next case. The text and the mark are checked apart, so a right form with a wrong mark
// is reported as just that.
void CheckCells(const std::vector<CellRow>& rows) {
    for (const CellRow& row : rows) {
        const ParadigmTable table = BuildParadigm(Block(row.fixture), row.lookedUp);
        const ParadigmCell cell = CellAt(table, row.heading, row.column, row.name);
        EXPECT_EQ(cell.text, Cp(row.text)) << row.name;
        EXPECT_EQ(cell.lookedUp, row.lookedUpHere) << row.name;
    }
}

TEST(ParadigmTableTest, NounsHaveTheCasesDownAndTheNumbersAcross) {
    // An empty look-up is used where only the layout matters.
    const ParadigmTable rosa = BuildParadigm(Block(fixtures::Rosa), "");
    // The parentheses keep the preprocessor from splitting the macro's arguments at the comma
    // inside the braces. Heading{"pl"} below has no such comma and goes without them.
    EXPECT_EQ(rosa.columns, (Heading{"sg", "pl"}));
    std::vector<Heading> headings;
    for (const ParadigmRow& row : rosa.rows)
        headings.push_back(row.heading);
    // Comparing the whole list also shows that a noun's table has no title rows, and that a noun
    // without a locative gets no row for one.
    EXPECT_EQ(headings, (std::vector<Heading>{{"nom"}, {"gen"}, {"dat"}, {"acc"}, {"abl"},
                                              {"voc"}}));
    // A locative gets a row of its own, after the vocative; a noun without a singular has no
    // singular column.
    EXPECT_EQ(BuildParadigm(Block(fixtures::Roma), "").rows.back().heading, Heading{"loc"});
    EXPECT_EQ(BuildParadigm(Block(fixtures::Arma), "").columns, Heading{"pl"});
}

// The kind decides the layout, and the principal parts are the words at the head of the table. The
// cases include those where the usual source is absent: arma takes its parts from the plural,
// ultimus from the superlative. fêlîx, the same in three genders, is given once. A pronoun with
// genders counts as an adjective, and a word with neither cases nor moods has no parts at all.
TEST(ParadigmTableTest, EachTableIsHeadedAsADictionaryHeadsTheWord) {
    struct Row {
        const char* name;
        const char* fixture;
        ParadigmKind kind;
        std::vector<const char*> parts; // UTF-8 here
    } rows[] = {
        {"noun: nominative and genitive", fixtures::Rosa, ParadigmKind::Noun, {"rosa", "rosae"}},
        {"noun without a singular", fixtures::Arma, ParadigmKind::Noun, {"arma", "armôrum"}},
        {"adjective: its three nominatives", fixtures::Bonus, ParadigmKind::Adjective,
         {"bonus", "bona", "bonum"}},
        {"adjective of one ending", fixtures::Felix, ParadigmKind::Adjective, {"fêlîx"}},
        {"pronoun", fixtures::Hic, ParadigmKind::Adjective, {"hic", "haec", "hoc"}},
        {"a superlative without a positive", fixtures::Ultimus, ParadigmKind::Adjective,
         {"ultimus", "ultima", "ultimum"}},
        {"verb", fixtures::Possum, ParadigmKind::Verb, {"possum", "posse", "potuî"}},
        {"indeclinable", fixtures::A, ParadigmKind::Other, {}},
    };
    for (const Row& row : rows) {
        const ParadigmTable table = BuildParadigm(Block(row.fixture), "");
        // The parts are converted to code page 1252 first, because the table holds its texts in
        // that encoding and a UTF-8 â would never match.
        const std::vector<std::string> parts = CpEach(row.parts);
        EXPECT_EQ(table.kind, row.kind) << row.name;
        EXPECT_EQ(table.principalParts, parts) << row.name;
    }
}

// The marks follow the form, not the slot: rosae marks each of its cells. The comparison leaves
// out length and capitals, so annos finds annôs and romae finds Rômae, and annosque is tried
// without its que. A cell with several forms is marked when one of them fits, as urbîs does in
// "urbês, urbîs". The cell's text keeps its long vowels and capitals throughout.
TEST(ParadigmTableTest, NounCellsHoldTheMarkedFormsOfEachDeclension) {
    CheckCells({
        {"first declension genitive plural", fixtures::Rosa, "", {"gen"}, "pl", "rosârum", false},
        {"first declension ablative singular", fixtures::Rosa, "", {"abl"}, "sg", "rosâ", false},
        {"one form in four slots: gen. sg.", fixtures::Rosa, "rosae", {"gen"}, "sg", "rosae", true},
        {"one form in four slots: voc. pl.", fixtures::Rosa, "rosae", {"voc"}, "pl", "rosae", true},
        {"not the looked-up form", fixtures::Rosa, "rosae", {"acc"}, "sg", "rosam", false},
        {"second declension vocative", fixtures::Annus, "annos", {"voc"}, "sg", "anne", false},
        {"second declension accusative plural", fixtures::Annus, "annos", {"acc"}, "pl", "annôs",
         true},
        {"an enclitic joined marks its base", fixtures::Annus, "annosque", {"acc"}, "pl", "annôs",
         true},
        {"third declension", fixtures::Rex, "", {"nom"}, "pl", "rêgês", false},
        {"third declension dative plural", fixtures::Rex, "", {"dat"}, "pl", "rêgibus", false},
        {"i-stem genitive plural", fixtures::Urbs, "", {"gen"}, "pl", "urbium", false},
        {"i-stem accusative plural in two forms", fixtures::Urbs, "urbis", {"acc"}, "pl",
         "urbês, urbîs", true},
        {"the genitive urbis is not the accusative urbîs", fixtures::Urbs, "urbis", {"gen"}, "sg",
         "urbis", true},
        {"i-stem neuter ablative", fixtures::Mare, "", {"abl"}, "sg", "marî", false},
        {"i-stem neuter plural", fixtures::Mare, "", {"nom"}, "pl", "maria", false},
        {"fourth declension", fixtures::Manus, "", {"gen"}, "sg", "manûs", false},
        {"fourth declension dative", fixtures::Manus, "", {"dat"}, "sg", "manuî", false},
        {"fifth declension", fixtures::Res, "", {"gen"}, "sg", "reî", false},
        {"fifth declension genitive plural", fixtures::Res, "", {"gen"}, "pl", "rêrum", false},
        {"capitals kept, compared lowered", fixtures::Roma, "romae", {"loc"}, "sg", "Rômae", true},
        {"a plural-only noun", fixtures::Arma, "", {"gen"}, "pl", "armôrum", false},
        {"a personal pronoun: two genitives", fixtures::Ego, "", {"gen"}, "pl", "nostrum, nostrî",
         false},
        {"a personal pronoun has no vocative", fixtures::Ego, "", {"voc"}, "sg", "", false},
    });
}

// Numbers move from the columns to the rows here, because the genders take the columns: each
// degree lists its singular cases and then its plural ones.
TEST(ParadigmTableTest, AdjectivesHaveTheGendersAcrossThenTheirComparisonAndAdverbs) {
    const ParadigmTable bonus = BuildParadigm(Block(fixtures::Bonus), "");
    EXPECT_EQ(bonus.columns, (Heading{"m", "f", "n"}));
    // The degrees come in rising order with the adverbs last. The positive gets a title only
    // because there are other sections to tell it from, as hic shows below.
    EXPECT_EQ(Titles(bonus), (std::vector<Heading>{{"pos"}, {"comp"}, {"sup"}, {"adv"}}));
    ASSERT_GE(bonus.rows.size(), 3u);
    // Row 0 is the title "pos", so the forms start at row 1.
    EXPECT_EQ(bonus.rows[1].heading, (Heading{"nom", "sg"}));
    // Six singular cases fill rows 1 to 6, the vocative included, which puts the first plural row
    // at 7.
    EXPECT_EQ(bonus.rows[7].heading, (Heading{"nom", "pl"}));
    // A pronoun without comparison has no titles.
    const ParadigmTable hic = BuildParadigm(Block(fixtures::Hic), "");
    // With no title before it, the nominative singular is the very first row.
    EXPECT_EQ(hic.rows.front().heading, (Heading{"nom", "sg"}));
    // Six cases in two numbers. The fixture has forms for only seven of these rows, so rows
    // without a form are kept, vocatives among them.
    EXPECT_EQ(hic.rows.size(), 12u);
}

// A heading in the positive names case and number only, {"gen", "pl"}, while the other degrees put
// their word first, {"comp", "gen", "sg"}. Adverb rows are asked for under "m", which CellAt
// ignores when a row has one cell. The empty feminine vocative of bonus checks that a slot without
// a line is left blank and not filled from the nominative.
TEST(ParadigmTableTest, AdjectiveCellsHoldEachGenderAndDegree) {
    CheckCells({
        {"first and second declension", fixtures::Bonus, "", {"gen", "pl"}, "f", "bonârum", false},
        {"masculine vocative", fixtures::Bonus, "", {"voc", "sg"}, "m", "bone", false},
        {"a vocative the feminine shares is not given", fixtures::Bonus, "", {"voc", "sg"}, "f", "",
         false},
        {"irregular comparative", fixtures::Bonus, "", {"comp", "nom", "sg"}, "n", "melius", false},
        {"comparative genitive", fixtures::Bonus, "", {"comp", "gen", "sg"}, "m", "meliôris",
         false},
        {"superlative", fixtures::Bonus, "optimum", {"sup", "nom", "sg"}, "n", "optimum", true},
        {"the adverb", fixtures::Bonus, "", {"adv"}, "m", "bene", false},
        {"the comparative adverb marked with the neuter", fixtures::Bonus, "melius",
         {"adv", "comp"}, "m", "melius", true},
        {"the superlative adverb", fixtures::Bonus, "", {"adv", "sup"}, "m", "optimê", false},
        {"third declension of three endings", fixtures::Acer, "", {"nom", "sg"}, "f", "âcris",
         false},
        {"three endings, ablative in -i", fixtures::Acer, "", {"abl", "sg"}, "n", "âcrî", false},
        {"three endings, genitive plural", fixtures::Acer, "", {"gen", "pl"}, "m", "âcrium", false},
        {"three endings, superlative", fixtures::Acer, "", {"sup", "nom", "sg"}, "m", "âcerrimus",
         false},
        {"three endings, adverb", fixtures::Acer, "", {"adv"}, "m", "âcriter", false},
        {"one ending", fixtures::Felix, "", {"nom", "sg"}, "n", "fêlîx", false},
        {"one ending, two ablatives", fixtures::Felix, "felice", {"abl", "sg"}, "m",
         "fêlîcî, fêlîce", true},
        {"one ending, neuter plural", fixtures::Felix, "", {"nom", "pl"}, "n", "fêlîcia", false},
        {"pronoun", fixtures::Hic, "", {"nom", "sg"}, "f", "haec", false},
        {"pronoun ablative", fixtures::Hic, "hac", {"abl", "sg"}, "f", "hâc", true},
        {"pronoun genitive plural", fixtures::Hic, "", {"gen", "pl"}, "n", "hôrum", false},
    });
}

// The parts are the first person, the infinitive, the perfect and the supine, as far as the verb
// has them. A deponent's perfect is built from its participle, hortâtus sum, and no supine follows
// it even though hortor has one. For sum the future participle takes the supine's place. Two
// perfects are joined by a slash in the heading, iî / îvî, but by a comma in a cell.
TEST(ParadigmTableTest, VerbsHaveTheirPrincipalPartsAndVoicesAcross) {
    struct Row {
        const char* name;
        const char* fixture;
        std::vector<const char*> parts; // UTF-8 here
        Heading columns;
    } rows[] = {
        {"first conjugation", fixtures::Amo, {"amô", "amâre", "amâvî", "amâtum"}, {"act", "pass"}},
        {"second conjugation", fixtures::Moneo, {"moneô", "monêre", "monuî", "monitum"}, {"act"}},
        {"third conjugation", fixtures::Rego, {"regô", "regere", "rêxî", "rêctum"}, {"act", "pass"}},
        {"third conjugation in -io", fixtures::Capio, {"capiô", "capere", "cêpî", "captum"},
         {"act", "pass"}},
        {"fourth conjugation", fixtures::Audio, {"audiô", "audîre", "audîvî", "audîtum"}, {"act"}},
        {"deponent", fixtures::Hortor, {"hortor", "hortârî", "hortâtus sum"}, {"act", "dep"}},
        {"semi-deponent", fixtures::Audeo, {"audeô", "audêre", "ausus sum"}, {"act", "dep"}},
        {"sum", fixtures::Sum, {"sum", "esse", "fuî", "futûrus"}, {"act"}},
        {"possum", fixtures::Possum, {"possum", "posse", "potuî"}, {"act"}},
        {"eo, two perfects", fixtures::Eo, {"eô", "îre", "iî / îvî", "itum"}, {"act", "pass"}},
        {"fero", fixtures::Fero, {"ferô", "ferre", "tulî", "lâtum"}, {"act", "pass"}},
        {"volo", fixtures::Volo, {"volô", "velle", "voluî"}, {"act"}},
        {"fio, passive in meaning", fixtures::Fio, {"fîô", "fierî", "factus sum"}, {"pass"}},
        {"nolo", fixtures::Nolo, {"nôlô", "nôlle", "nôluî"}, {"act"}},
    };
    // The columns are checked with the parts because they too come from the forms: a voice that no
    // form names gets no column, so moneo has one and rego, with a single passive infinitive, has
    // two.
    for (const Row& row : rows) {
        const ParadigmTable table = BuildParadigm(Block(row.fixture), "");
        const std::vector<std::string> parts = CpEach(row.parts);
        EXPECT_EQ(table.principalParts, parts) << row.name;
        EXPECT_EQ(table.columns, row.columns) << row.name;
    }
}

// Moods are the sections, each under its own title, and a section is there only when the verb has
// something to put in it.
TEST(ParadigmTableTest, VerbRowsFollowTheGrammarsOrder) {
    const ParadigmTable amo = BuildParadigm(Block(fixtures::Amo), "");
    EXPECT_EQ(Titles(amo), (std::vector<Heading>{{"ind"}, {"subj"}, {"impv"}, {"inf"}, {"part"},
                                            {"ger"}, {"gerv"}, {"supine"}}));
    // The title and the six present rows read below make seven. ASSERT leaves the test when there
    // are fewer, so the loop cannot read past the end of the rows.
    ASSERT_GE(amo.rows.size(), 7u);
    // The heading of a finite form puts tense before mood, then person and number, which is not
    // the order of a fixture's line: "1 sg pres act ind" has the person first and also names the
    // voice, here left to the column.
    const std::vector<Heading> present = {
        {"pres", "ind", "1", "sg"}, {"pres", "ind", "2", "sg"}, {"pres", "ind", "3", "sg"},
        {"pres", "ind", "1", "pl"}, {"pres", "ind", "2", "pl"}, {"pres", "ind", "3", "pl"}};
    // The offset of one steps over the title "ind" in row 0.
    for (std::size_t i = 0; i < present.size(); ++i)
        EXPECT_EQ(amo.rows[1 + i].heading, present[i]) << "row " << i + 1;
    // Volo has no imperative and no passive; sum no gerund.
    for (const ParadigmRow& row : BuildParadigm(Block(fixtures::Volo), "").rows)
        EXPECT_NE(row.heading, Heading{"impv"});
    // The loop's reference to rows keeps the whole temporary table alive, because rows is a data
    // member of it. A function returning a reference to the rows would not do that in C++ before
    // C++23.
    for (const ParadigmRow& row : BuildParadigm(Block(fixtures::Sum), "").rows)
        EXPECT_NE(row.heading, Heading{"ger"});
}

// Many of these cells are not in the fixture but built. The perfect passive tenses join the
// nominative participle to a form of sum: amâtus with sum, esset or eris. No fixture line names
// plup or futp, so those rows exist through the built forms alone. The participle sets the limit:
// amo has no plural nominative, so the plural cell is empty, and pugno has only the neuter, so
// pugnâtum est appears in the third singular and the first person stays blank.
TEST(ParadigmTableTest, VerbCellsHoldEachSlotsForms) {
    // Named once because amo, hortor, nolo and fero are each checked in this row, the second
    // singular being where the passive has two forms.
    const Heading pres2sg = {"pres", "ind", "2", "sg"};
    // A mark comes from the headword's own forms. amatus does not mark the built "amâtus sum",
    // while fore marks the cell it shares with "futûrus esse". A participle's cell shows
    // nominatives only, yet an oblique form marks it too: amantis marks amâns, and amatos marks
    // "amâtus, amâta, amâtum". An expected empty text still needs its row, since CellAt fails when
    // the row is missing.
    CheckCells({
        {"present active", fixtures::Amo, "", {"pres", "ind", "3", "pl"}, "act", "amant", false},
        {"two forms in one slot", fixtures::Amo, "amare", pres2sg, "pass", "amâris, amâre", true},
        {"the infinitive of the same form", fixtures::Amo, "amare", {"pres", "inf"}, "act", "amâre",
         true},
        {"imperfect", fixtures::Amo, "amabamus", {"impf", "ind", "1", "pl"}, "act", "amâbâmus",
         true},
        {"a tense without forms of a voice", fixtures::Amo, "", {"impf", "ind", "1", "pl"}, "pass",
         "", false},
        {"the perfect passive is the participle with sum", fixtures::Amo, "amatus",
         {"perf", "ind", "1", "sg"}, "pass", "amâtus sum", false},
        {"pluperfect subjunctive passive", fixtures::Amo, "", {"plup", "subj", "3", "sg"}, "pass",
         "amâtus esset", false},
        {"future perfect passive", fixtures::Amo, "", {"futp", "ind", "2", "sg"}, "pass",
         "amâtus eris", false},
        {"no plural participle, no plural made of it", fixtures::Amo, "", {"perf", "ind", "1", "pl"},
         "pass", "", false},
        {"the active perfect is the headword's own", fixtures::Amo, "", {"perf", "ind", "1", "sg"},
         "act", "amâvî", false},
        {"perfect passive infinitive", fixtures::Amo, "", {"perf", "inf"}, "pass", "amâtus esse",
         false},
        {"future active infinitive", fixtures::Amo, "", {"fut", "inf"}, "act", "amâtûrus esse",
         false},
        {"future passive infinitive", fixtures::Amo, "", {"fut", "inf"}, "pass", "amâtum îrî",
         false},
        {"a deponent's perfect", fixtures::Hortor, "", {"perf", "ind", "3", "sg"}, "dep",
         "hortâtus est", false},
        {"a deponent's perfect infinitive", fixtures::Hortor, "", {"perf", "inf"}, "dep",
         "hortâtus esse", false},
        {"a semi-deponent's perfect", fixtures::Audeo, "", {"perf", "ind", "1", "sg"}, "dep",
         "ausus sum", false},
        {"fio's perfect", fixtures::Fio, "", {"perf", "subj", "1", "sg"}, "pass", "factus sim",
         false},
        {"sum's future infinitive in two words and its own", fixtures::Sum, "fore",
         {"fut", "inf"}, "act", "futûrus esse, fore", true},
        {"subjunctive", fixtures::Amo, "", {"impf", "subj", "1", "sg"}, "act", "amârem", false},
        {"imperative", fixtures::Amo, "", {"pres", "impv", "2", "pl"}, "act", "amâte", false},
        {"future imperative", fixtures::Amo, "", {"fut", "impv", "3", "sg"}, "act", "amâtô", false},
        {"passive infinitive", fixtures::Amo, "", {"pres", "inf"}, "pass", "amârî", false},
        {"perfect infinitive", fixtures::Amo, "", {"perf", "inf"}, "act", "amâvisse", false},
        {"present participle", fixtures::Amo, "amantis", {"pres", "part"}, "act", "amâns", true},
        {"perfect participle", fixtures::Amo, "amatos", {"perf", "part"}, "pass",
         "amâtus, amâta, amâtum", true},
        {"no active perfect participle", fixtures::Amo, "", {"perf", "part"}, "act", "", false},
        {"future participle", fixtures::Amo, "", {"fut", "part"}, "act",
         "amâtûrus, amâtûra, amâtûrum", false},
        {"gerund", fixtures::Amo, "", {"gen", "ger"}, "act", "amandî", false},
        {"gerund, not passive", fixtures::Amo, "", {"gen", "ger"}, "pass", "", false},
        {"gerundive", fixtures::Amo, "", {"gerv"}, "pass", "amandus, amanda, amandum", false},
        {"supine", fixtures::Amo, "amatu", {"abl", "supine"}, "act", "amâtû", true},
        {"second conjugation", fixtures::Moneo, "", {"impf", "ind", "1", "sg"}, "act", "monêbam",
         false},
        {"third conjugation future", fixtures::Rego, "", {"fut", "ind", "2", "sg"}, "act", "regês",
         false},
        {"third conjugation passive infinitive", fixtures::Rego, "", {"pres", "inf"}, "pass",
         "regî", false},
        {"third in -io", fixtures::Capio, "", {"pres", "ind", "3", "pl"}, "act", "capiunt", false},
        {"fourth conjugation", fixtures::Audio, "", {"perf", "inf"}, "act", "audîvisse", false},
        {"deponent", fixtures::Hortor, "hortaris", pres2sg, "dep", "hortâris, hortâre", true},
        {"deponent present participle", fixtures::Hortor, "", {"pres", "part"}, "act", "hortâns",
         false},
        {"deponent perfect participle", fixtures::Hortor, "", {"perf", "part"}, "dep",
         "hortâtus, hortâta, hortâtum", false},
        {"deponent gerundive", fixtures::Hortor, "", {"gerv"}, "dep",
         "hortandus, hortanda, hortandum", false},
        {"deponent gerund", fixtures::Hortor, "", {"gen", "ger"}, "act", "hortandî", false},
        {"sum", fixtures::Sum, "est", {"pres", "ind", "3", "sg"}, "act", "est", true},
        {"sum, imperative and indicative alike", fixtures::Sum, "es", {"pres", "impv", "2", "sg"},
         "act", "es", true},
        {"sum, two imperfect subjunctives", fixtures::Sum, "", {"impf", "subj", "1", "sg"}, "act",
         "essem, forem", false},
        {"impersonal passive", fixtures::Pugno, "", {"pres", "ind", "3", "sg"}, "pass",
         "pugnâtur", false},
        {"impersonal perfect passive: the neuter with est", fixtures::Pugno, "",
         {"perf", "ind", "3", "sg"}, "pass", "pugnâtum est", false},
        {"impersonal pluperfect subjunctive", fixtures::Pugno, "", {"plup", "subj", "3", "sg"},
         "pass", "pugnâtum esset", false},
        {"no personal perfect passive", fixtures::Pugno, "", {"perf", "ind", "1", "sg"}, "pass",
         "", false},
        {"impersonal gerundive", fixtures::Pugno, "pugnandum", {"gerv"}, "pass", "pugnandum",
         true},
        {"nolo, second singular", fixtures::Nolo, "", pres2sg, "act", "nôn vîs", false},
        {"nolo, third singular", fixtures::Nolo, "", {"pres", "ind", "3", "sg"}, "act",
         "nôn vult", false},
        {"nolo, second plural", fixtures::Nolo, "", {"pres", "ind", "2", "pl"}, "act",
         "nôn vultis", false},
        {"nolo, its own first plural", fixtures::Nolo, "nolumus", {"pres", "ind", "1", "pl"},
         "act", "nôlumus", true},
        {"nolo, no two words past the present", fixtures::Nolo, "", {"impf", "ind", "2", "sg"},
         "act", "", false},
        {"possum", fixtures::Possum, "", {"pres", "ind", "2", "sg"}, "act", "potes", false},
        {"eo", fixtures::Eo, "", {"pres", "ind", "2", "sg"}, "act", "îs", false},
        {"eo, impersonal passive", fixtures::Eo, "", {"pres", "ind", "3", "sg"}, "pass", "îtur",
         false},
        {"eo, no first person passive", fixtures::Eo, "", {"pres", "ind", "1", "sg"}, "pass", "",
         false},
        {"eo, two perfects", fixtures::Eo, "ivi", {"perf", "ind", "1", "sg"}, "act", "iî, îvî",
         true},
        {"fero", fixtures::Fero, "", {"pres", "ind", "3", "sg"}, "act", "fert", false},
        {"fero passive", fixtures::Fero, "", pres2sg, "pass", "ferris, ferre", false},
        {"fero imperative", fixtures::Fero, "fer", {"pres", "impv", "2", "sg"}, "act", "fer", true},
        {"volo, two forms", fixtures::Volo, "", {"pres", "ind", "3", "sg"}, "act", "vult, volt",
         false},
        {"volo, subjunctive", fixtures::Volo, "", {"pres", "subj", "1", "sg"}, "act", "velim",
         false},
        {"fio", fixtures::Fio, "", {"pres", "ind", "3", "pl"}, "pass", "fîunt", false},
        {"fio, infinitive", fixtures::Fio, "fieri", {"pres", "inf"}, "pass", "fierî", true},
    });
}

// Such a word has no grid, so the analysis itself becomes the row's heading and its forms go in
// the single column "form". Forms that share an analysis are joined in one cell, which ab marks
// although it is the second of the two.
TEST(ParadigmTableTest, OtherWordsHaveARowForEachAnalysis) {
    const ParadigmTable a = BuildParadigm(Block(fixtures::A), "ab");
    EXPECT_EQ(a.columns, Heading{"form"});
    // ASSERT ends the test here when there is no row, so rows[0] below is read only if it exists.
    ASSERT_EQ(a.rows.size(), 1u);
    // The extra parentheses are for the commas in the braces, as with the headings above.
    // Comparing the whole row checks heading, text and mark at once.
    EXPECT_EQ(a.rows[0], (ParadigmRow{{"prep"}, {{Cp("â, ab"), true}}}));
    // A headword without analyses has an empty table.
    const ParadigmTable none = BuildParadigm({}, "ab");
    // The column is there even with no rows, so a caller that lays out by columns has one to work
    // with.
    EXPECT_EQ(none.columns, Heading{"form"});
    EXPECT_TRUE(none.rows.empty());
}

// Every block gives a table the window can lay out: at least one column, and each row a title
// (no cells), one cell for the whole row, or a cell for each column. A form whose analysis has no
// place in the table (a case without its number, a mood without its voice) is shown in a row of
// its own after the table, under a title row "form" where the table's rows have titles; a block
// none of whose forms has a place is a row for each analysis, as for other words.
TEST(ParadigmTableTest, EveryFormIsShownWhateverItsAnalysisNames) {
    // The fixtures are written in place because each needs an analysis that the shared blocks do
    // not have. Where nothing has a place, as with Lucius, the whole table is plain rows under
    // "form". Where some forms do, the table keeps its own columns and the rest follow it: rosa
    // keeps "sg" and gets a plain row for rosâe. When the same form and analysis come twice, the
    // form is shown once: x, y, x gives "x, y".
    struct Row {
        const char* name;
        const char* fixture;
        Heading columns;
        // The last rows of the table; whether a title row "form" comes before them.
        std::vector<ParadigmRow> plain;
        // True only for the verb with both kinds of rows: its moods have titles, so the plain rows
        // need one too. A noun's table has none and gets none.
        bool titled;
    } rows[] = {
        {"a case without a number", "@L~ucius,\nL~ucius nom\nL~uci~i gen\n", {"form"},
         {{{"nom"}, {{Cp("Lûcius"), false}}}, {{"gen"}, {{Cp("Lûciî"), false}}}}, false},
        {"a mood without a voice", "@am~o,\nam~o 1 sg pres ind\n", {"form"},
         {{{"1", "sg", "pres", "ind"}, {{Cp("amô"), true}}}}, false},
        {"a noun with one form without its number", "@ros~a,\nrosa nom sg\nros~ae gen\n",
         {"sg"}, {{{"gen"}, {{Cp("rosâe"), false}}}}, false},
        {"a verb with one form without its voice",
         "@am~o,\nam~o 1 sg pres act ind\nam~are pres inf\nam~ans nom sg pres part\n", {"act"},
         {{{"pres", "inf"}, {{Cp("amâre"), false}}},
          {{"nom", "sg", "pres", "part"}, {{Cp("amâns"), false}}}}, true},
        {"a form of no case beside the cases", "@x,\nx nom sg\nxe adv\n", {"sg"},
         {{{"adv"}, {{"xe", false}}}}, false},
        {"the same analysis twice", "@x,\nx nom\ny nom\nx nom\n", {"form"},
         {{{"nom"}, {{"x, y", false}}}}, false},
    };
    // Each case looks up amo, so one expected row alone carries a mark, the amô of the mood
    // without a voice. In the verb after it amô has its place in the grid and is not among the
    // rows compared.
    for (const Row& row : rows) {
        const ParadigmTable table = BuildParadigm(Block(row.fixture), "amo");
        EXPECT_EQ(table.columns, row.columns) << row.name;
        bool titled = false;
        for (const ParadigmRow& r : table.rows) {
            // Zero cells make a title and one cell goes across the row; other counts have to match
            // the columns, or cells would end up under the wrong heading.
            EXPECT_TRUE(r.cells.size() <= 1 || r.cells.size() == table.columns.size())
                << row.name << ": a row of " << r.cells.size() << " cells";
            if (r.cells.empty()) {
                // A title is a single word, as HeadingTitle looks up one word at a time.
                EXPECT_EQ(r.heading.size(), 1u) << row.name << ": a title row of other words";
            }
            // Gathered over all the rows, so the title is found wherever it stands; the empty
            // cells tell it from a row of forms with that heading.
            titled = titled || (r.cells.empty() && r.heading == Heading{"form"});
        }
        EXPECT_EQ(titled, row.titled) << row.name;
        // Needed before the subtraction below: with fewer rows than expected, end() less that
        // number would point before the first row.
        ASSERT_GE(table.rows.size(), row.plain.size()) << row.name;
        // Only the tail is compared, since the rows before it are the ordinary grid. For the verb
        // without a voice these are the last two rows, "pres inf" and "nom sg pres part", whose
        // headings keep the words in the order of the fixture's line.
        const std::vector<ParadigmRow> plain(table.rows.end() - row.plain.size(), table.rows.end());
        EXPECT_EQ(plain, row.plain) << row.name;
    }
}

} // namespace
} // namespace quarvel
