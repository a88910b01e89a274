// SPDX-License-Identifier: GPL-3.0-or-later
#include "SourceParser.h"

#include <gtest/gtest.h>

namespace quarvel::hdwgen {
namespace {

// Checks how ParseSource turns the text of a headword list into SourceLine records and a list of
// errors. The first tests follow one line through its fields: key, class, parts, then modifiers
// with their words and analyses. The others cover comments, blank lines and faults, where a bad
// line gives an error in place of a record and parsing goes on. Line numbers count from 1 over the
// whole text, skipped lines included.
TEST(SourceParser, ReadsKeyClassPartsAndModifiers) {
    const ParsedSource parsed = ParseSource(
        "  bonus, | adj12 | Bonus bona bonum | comp: melior optimus | adv: bene melius optim~e\n",
        "h.txt");
    ASSERT_TRUE(parsed.errors.empty());
    ASSERT_EQ(parsed.lines.size(), 1u);
    const SourceLine& line = parsed.lines[0];
    EXPECT_EQ(line.number, 1u);
    // The blanks around the field are gone but the comma stays, being part of the key.
    EXPECT_EQ(line.key, "bonus,");
    EXPECT_EQ(line.className, "adj12");
    EXPECT_EQ(line.parts, (Parts{"Bonus", "bona", "bonum"}));
    // ASSERT, not EXPECT, since the indexing below would run past the end of a shorter vector.
    ASSERT_EQ(line.modifiers.size(), 2u);
    EXPECT_EQ(line.modifiers[0].name, "comp");
    EXPECT_EQ(line.modifiers[0].words, (std::vector<std::string>{"melior", "optimus"}));
    EXPECT_EQ(line.modifiers[1].name, "adv");
    EXPECT_EQ(line.modifiers[1].words, (std::vector<std::string>{"bene", "melius", "optim~e"}));
}

// Nothing is normalised: the ~ marks and the capital of Am~atum survive, and the CR of a CR LF
// ending must not stick to the last part.
TEST(SourceParser, KeepsTheKeyAndThePartsAsWritten) {
    const ParsedSource parsed = ParseSource("am~o, | v1 | am~o am~are am~av~i Am~atum\r\n", "h");
    ASSERT_EQ(parsed.lines.size(), 1u);
    EXPECT_EQ(parsed.lines[0].key, "am~o,");
    EXPECT_EQ(parsed.lines[0].parts, (Parts{"am~o", "am~are", "am~av~i", "Am~atum"}));
}

TEST(SourceParser, SplitsEachWordFromTheAnalysisAfterItsEquals) {
    const ParsedSource parsed =
        ParseSource("domus, | n4 | domus dom~us f | also: dom~i=loc.sg dom~o=dat.sg,abl.sg\n", "h");
    ASSERT_EQ(parsed.lines.size(), 1u);
    const Modifier& also = parsed.lines[0].modifiers.at(0);
    EXPECT_EQ(also.words, (std::vector<std::string>{"dom~i", "dom~o"}));
    // Runs parallel to words, so analyses[i] belongs to words[i]. The comma in dat.sg,abl.sg does
    // not split the entry; the parser hands it on whole.
    EXPECT_EQ(also.analyses, (std::vector<std::string>{"loc.sg", "dat.sg,abl.sg"}));
    // A part without an equals sign still gets an entry, an empty one, which keeps the indexes in
    // step: three parts, three empty strings.
    EXPECT_EQ(parsed.lines[0].partAnalyses, (std::vector<std::string>{"", "", ""}));
}

TEST(SourceParser, SkipsCommentsAndBlankLinesAndCountsThem) {
    const ParsedSource parsed = ParseSource("# heading\n\n   \n  # indented\n"
                                            "et, | forms | et   # a conjunction | pos: conj\n"
                                            "in, | forms | in | pos: conj\n",
                                            "h");
    ASSERT_TRUE(parsed.errors.empty());
    ASSERT_EQ(parsed.lines.size(), 2u);
    EXPECT_EQ(parsed.lines[0].number, 5u);
    EXPECT_EQ(parsed.lines[0].parts, (Parts{"et"}));
    EXPECT_EQ(parsed.lines[1].number, 6u);
}

// The mark takes no colon and no words. The text also ends in a blank without a line end, and the
// line must still be read.
TEST(SourceParser, ReadsTheIntransitiveMark) {
    const ParsedSource parsed =
        ParseSource("veni~o, | v4 | veni~o ven~ire v~en~i ventum | intr ", "h");
    ASSERT_EQ(parsed.lines.size(), 1u);
    ASSERT_EQ(parsed.lines[0].modifiers.size(), 1u);
    EXPECT_EQ(parsed.lines[0].modifiers[0].name, "intr");
    EXPECT_TRUE(parsed.lines[0].modifiers[0].words.empty());
}

// A lone "-" is passed on as a part, although it holds no letter; a lone ~ is an error.
TEST(SourceParser, KeepsMissingPartMarks) {
    const ParsedSource parsed = ParseSource("time~o, | v2 | time~o tim~ere timu~i -", "h");
    ASSERT_EQ(parsed.lines.size(), 1u);
    EXPECT_EQ(parsed.lines[0].parts, (Parts{"time~o", "tim~ere", "timu~i", "-"}));
}

struct BadLineRow {
    const char* name;
    const char* text;
    const char* message;
};

// Each text is a single line with one fault, so each message starts with f.txt:1. An unknown
// modifier is quoted whole, plus: x and not just plus, followed by the list of those allowed.
const BadLineRow kBadLines[] = {
    {"no bar", "amo amare", "f.txt:1: expected KEY | CLASS | PARTS"},
    {"no parts field", "amo, | v1", "f.txt:1: expected KEY | CLASS | PARTS"},
    {"empty key", " | forms | et | pos: conj", "f.txt:1: the key is empty"},
    {"two class words", "a, | v 1 | amo", "f.txt:1: expected one class name, found 'v 1'"},
    {"digit in a part", "a, | forms | et2 | pos: conj",
     "f.txt:1: 'et2' holds a character other than a letter or ~"},
    {"accented letter in a part", "a, | forms | \xe2t",
     "f.txt:1: '\xe2t' holds a character other than a letter or ~"},
    {"only a mark", "a, | forms | ~ | pos: conj", "f.txt:1: '~' holds no letter"},
    {"empty parts", "a, | forms |    | pos: conj", "f.txt:1: no parts given"},
    {"unknown modifier", "a, | forms | et | plus: x | pos: conj",
     "f.txt:1: unknown modifier 'plus: x'; expected also:, not:, keep:, comp:, adv:, pos:, voc:, "
     "intr, ubus or sg"},
    {"modifier without colon", "a, | forms | et | also x | pos: conj",
     "f.txt:1: unknown modifier 'also x'; expected also:, not:, keep:, comp:, adv:, pos:, voc:, "
     "intr, ubus or sg"},
    {"empty modifier", "a, | forms | et | also: | pos: conj",
     "f.txt:1: modifier also: lists nothing"},
};

TEST(SourceParser, ReportsFaultsWithFileAndLine) {
    for (const BadLineRow& row : kBadLines) {
        const ParsedSource parsed = ParseSource(row.text, "f.txt");
        // An ASSERT ends the whole test at the first row with another count, because errors[0]
        // below needs an element.
        ASSERT_EQ(parsed.errors.size(), 1u) << row.name;
        EXPECT_EQ(parsed.errors[0].message, row.message) << row.name;
        EXPECT_TRUE(parsed.lines.empty()) << row.name;
    }
}

// The faulty second line costs just itself: in keeps number 3, its place in the text and not in
// lines.
TEST(SourceParser, GoesOnAfterAFaultyLine) {
    const ParsedSource parsed =
        ParseSource("et, | forms | et | pos: conj\nbad\nin, | forms | in | pos: conj\n", "f");
    ASSERT_EQ(parsed.errors.size(), 1u);
    EXPECT_EQ(parsed.errors[0].number, 2u);
    EXPECT_EQ(parsed.errors[0].message, "f:2: expected KEY | CLASS | PARTS");
    ASSERT_EQ(parsed.lines.size(), 2u);
    EXPECT_EQ(parsed.lines[1].number, 3u);
}

} // namespace
} // namespace quarvel::hdwgen
