// SPDX-License-Identifier: GPL-3.0-or-later
#include "IndexBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace quarvel::hdwgen {
namespace {

// Feeds BuildIndex source texts held in memory, one headword to a line, and compares the index
// text and the error messages it returns. The second argument is the name that stands before the
// line number in a message, as in s.txt:1. The first cases pin exact output, mostly with kPlain so
// that just the paradigm shows; the later ones check errors, the block limit, a long list of
// classes and the format guide's examples with the enclitics on. Tests that inspect index lines
// first assert that errors is empty, because a faulty source yields no index.
const IndexOptions kPlain{false};
const IndexOptions kEnclitics{true};

TEST(IndexBuilder, FormListLineHasOneSlashBetweenFormsAndOneAtEachEnd) {
    EXPECT_EQ(FormListLine({"amo"}), "/amo/");
    EXPECT_EQ(FormListLine({"amo", "amas", "amat"}), "/amo/amas/amat/");
}

TEST(IndexBuilder, WritesKeyAndFormLinesInSourceOrderWithCrLf) {
    const IndexResult result = BuildIndex("in, | forms | in | pos: conj\n# comment\net, | forms | "
                                          "et | pos: conj\nin, | forms | in~ | pos: conj\n",
                                          "h", kPlain);
    ASSERT_TRUE(result.errors.empty());
    // The comment line yields nothing, and the second in, gets a pair of its own instead of
    // joining the first. The mark ~ is dropped from the forms, so in~ is listed as in.
    EXPECT_EQ(result.index, "in,\r\n/in/\r\net,\r\n/et/\r\nin,\r\n/in/\r\n");
}

TEST(IndexBuilder, ListsEachFormOnceInFirstOrder) {
    const IndexResult result =
        BuildIndex("s, | forms | sum es Sum est es | pos: conj\n", "h", kPlain);
    ASSERT_TRUE(result.errors.empty());
    // Five words leave three: Sum is lowered to sum before the comparison, so it counts as a
    // repeat, as does the second es.
    EXPECT_EQ(result.index, "s,\r\n/sum/es/est/\r\n");
}

TEST(IndexBuilder, AddsQueNeVeToEveryForm) {
    const IndexResult result = BuildIndex("et, | forms | et ac | pos: conj\n", "h", kEnclitics);
    ASSERT_TRUE(result.errors.empty());
    // The order is by ending, not by form: both plain forms, then both with que, then ne, then ve,
    // which makes 2 x 4 = 8 entries.
    EXPECT_EQ(result.index, "et,\r\n/et/ac/etque/acque/etne/acne/etve/acve/\r\n");
}

TEST(IndexBuilder, AlsoAddsFormsAndNotRemovesThem) {
    const IndexResult result = BuildIndex(
        "r~es, | n5 | r~es re~i f | not: rebus re | also: r~e~i=gen.sg,dat.sg\n", "h", kPlain);
    ASSERT_TRUE(result.errors.empty());
    // re and rebus are struck out by not:, and r~e~i from also: is already present as rei, so no
    // second copy appears. The key keeps its ~ while the forms lose theirs.
    EXPECT_EQ(result.index, "r~es,\r\n/res/rei/rem/rerum/\r\n");
}

TEST(IndexBuilder, AlsoAppendsNewFormsAtTheEnd) {
    const IndexResult result =
        BuildIndex("dies, | n5 | di~es di~e~i m | also: di~e=gen.sg,dat.sg\n", "h", kPlain);
    ASSERT_TRUE(result.errors.empty());
    EXPECT_EQ(result.index, "dies,\r\n/dies/diei/diem/die/dierum/diebus/\r\n");
}

struct BadSourceRow {
    const char* name;
    const char* source;
    std::vector<std::string> errors;
};

const BadSourceRow kBadSources[] = {
    {"unknown class", "a, | v9 | amo", {"s.txt:1: unknown class 'v9'"}},
    {"wrong number of parts",
     "r~ex, | n3 | r~ex r~egis",
     {"s.txt:1: n3: takes 3 parts (nominative, genitive, gender), found 2"}},
    {"ending that does not fit",
     "a, | v1 | am~o am~ere am~avi am~atum",
     {"s.txt:1: v1: the infinitive 'amere' should end in -are"}},
    {"comparison on a noun",
     "r~es, | n5 | r~es re~i f | comp: -",
     {"s.txt:1: n5: comp: is only for adj12 and adj3"}},
    {"sup on a noun",
     "r~es, | n5 | r~es re~i f | sup",
     {"s.txt:1: sup is only for adj12 and adj3"}},
    {"intr on a noun",
     "r~es, | n5 | r~es re~i f | intr",
     {"s.txt:1: n5: intr is only for regular verbs, deponents, semi-deponents and eo"}},
    {"not: a form that is not there",
     "r~es, | n5 | r~es re~i f | not: rex",
     {"s.txt:1: not: 'rex' is not a form of this headword"}},
    {"missing mark among forms",
     "a, | forms | et - | pos: conj",
     {"s.txt:1: forms: '-' is not a form"}},
    {"errors in line order",
     "a, | v9 | x\nbad line\nb, | forms | ok | pos: conj\nc, | n1 | x",
     {"s.txt:1: unknown class 'v9'", "s.txt:2: expected KEY | CLASS | PARTS",
      "s.txt:4: n1: takes 3 parts (nominative, genitive, gender), found 1"}},
};

TEST(IndexBuilder, ReportsEveryFaultAndWritesNothing) {
    for (const BadSourceRow& row : kBadSources) {
        const IndexResult result = BuildIndex(row.source, "s.txt", kEnclitics);
        EXPECT_EQ(result.errors, row.errors) << row.name;
        EXPECT_TRUE(result.index.empty()) << row.name;
    }
}

// The generator writes no block that the reader would refuse: a headword whose forms would take
// its block past the reader's limits is an error of its source line.
TEST(IndexBuilder, RefusesABlockLongerThanTheReaderReads) {
    // Names 3 degrees x 2 numbers x 3 genders x 7 cases = 126 slots, joined by commas as also:
    // takes them. The positive has no suffix, so the first is nom.sg.m and the last loc.pl.n.sup.
    std::string slots;
    for (const char* degree : {"", ".comp", ".sup"})
        for (const char* number : {"sg", "pl"})
            for (const char* gender : {"m", "f", "n"})
                for (const char* gramCase : {"nom", "gen", "dat", "acc", "abl", "voc", "loc"})
                    slots += std::string(slots.empty() ? "" : ",") + gramCase + "." + number +
                             "." + gender + degree;
    // The form file repeats the form for each slot: 126 x 1,000 = 126,000 bytes stays below
    // 262,144, while 126 x 3,000 = 378,000 goes past it.
    struct Row {
        const char* name;
        std::size_t formLength;
        std::vector<std::string> errors;
    } rows[] = {
        {"126 lines of 1,000 bytes", 1000, {}},
        {"126 lines of 3,000 bytes", 3000,
         {"s.txt:2: its block of the form file would be longer than the reader reads (at most "
          "262144 bytes)"}},
    };
    for (const Row& row : rows) {
        // The long headword stands second, so its message must carry s.txt:2, and the good et,
        // line shows that its forms are withheld as well.
        const std::string source = "et, | forms | et | pos: conj\nx, | forms | x | pos: interj | "
                                   "also: " +
                                   std::string(row.formLength, 'x') + "=" + slots + "\n";
        const IndexResult result = BuildIndex(source, "s.txt", kEnclitics);
        EXPECT_EQ(result.errors, row.errors) << row.name;
        EXPECT_EQ(result.forms.empty(), !row.errors.empty()) << row.name;
    }
}

// A line of every class, as a source list would hold them.
constexpr const char* kEveryClass = R"(puella, | n1 | puella puellae f
dominus, | n2 | dominus domin~i m
r~ex, | n3 | r~ex r~egis m
mare, | n3i | mare maris n
exercitus, | n4 | exercitus exercit~us m
r~es, | n5 | r~es re~i f
bonus, | adj12 | bonus bona bonum | comp: melior optimus | adv: bene melius optim~e
~acer, | adj3 | ~acer ~acris ~acre
n~ullus, | pronadj | n~ullus n~ulla n~ullum
am~o, | v1 | am~o am~are am~av~i am~atum
mone~o, | v2 | mone~o mon~ere monu~i monitum
reg~o, | v3 | reg~o regere r~ex~i r~ectum
capi~o, | v3io | capi~o capere c~ep~i captum
audi~o, | v4 | audi~o aud~ire aud~iv~i aud~itum
c~onor, | dep1 | c~onor c~on~ar~i c~on~atus sum
vereor, | dep2 | vereor ver~er~i veritus
sequor, | dep3 | sequor sequ~i sec~utus
patior, | dep3io | patior pat~i passus
largior, | dep4 | largior larg~ir~i larg~itus
aude~o, | semi2 | aude~o aud~ere ausus
f~id~o, | semi3 | f~id~o f~idere f~isus
possum, | sum | possum posse potu~i
e~o, | eo | e~o ~ire i~i itum
fer~o, | fero | fer~o ferre tul~i l~atum
vol~o, | volo | vol~o velle volu~i
n~ol~o, | nolo | n~ol~o n~olle n~olu~i
m~al~o, | malo | m~al~o m~alle m~alu~i
f~i~o, | fio | f~i~o fier~i factus
ed~o, | edo | ed~o edere ~ed~i ~esum
qu~i, | pron | qu~i
duo, | num | duo
et, | forms | et | pos: conj
)";

TEST(IndexBuilder, EveryClassGivesWellFormedPairs) {
    const IndexResult result = BuildIndex(kEveryClass, "h", kEnclitics);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < result.index.size()) {
        const std::size_t end = result.index.find("\r\n", start);
        // Must stop the test here: npos + 2 wraps round to 1, and the loop would start over near
        // the beginning of the text.
        ASSERT_NE(end, std::string::npos) << "line without CR LF at byte " << start;
        lines.push_back(result.index.substr(start, end - start));
        start = end + 2;
    }
    // 32 source lines give a key line and a form line each, 64 in all. The even count keeps
    // lines[i + 1] in range below.
    ASSERT_EQ(lines.size(), 2 * 32u);
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        const std::string& list = lines[i + 1];
        ASSERT_GE(list.size(), 3u) << lines[i];
        EXPECT_EQ(list.front(), '/') << lines[i];
        EXPECT_EQ(list.back(), '/') << lines[i];
        EXPECT_EQ(list.find("//"), std::string::npos) << lines[i];
        EXPECT_EQ(list.find_first_not_of("abcdefghijklmnopqrstuvwxyz/"), std::string::npos)
            << lines[i];
        std::set<std::string> seen;
        // Skipping the first slash avoids an empty first form; the last slash adds none, since
        // getline finds nothing after it.
        std::istringstream forms(list.substr(1));
        for (std::string form; std::getline(forms, form, '/');) {
            EXPECT_TRUE(seen.insert(form).second) << lines[i] << ": " << form << " twice";
            // A form with such an ending may be a variant, which takes no second enclitic, or a
            // plain form such as bone. The two can't be told apart here, so both are left out of
            // the que check.
            const bool variant =
                form.ends_with("que") || form.ends_with("ne") || form.ends_with("ve");
            if (!variant) {
                EXPECT_NE(list.find("/" + form + "que/"), std::string::npos) << lines[i] << form;
            }
        }
    }
}

// The lines of the fenced examples in the format guide that hold a "|".
std::string GuideExamples() {
    std::ifstream guide(QUARVEL_HDWGEN_FORMAT_GUIDE);
    std::string examples;
    bool fenced = false;
    for (std::string line; std::getline(guide, line);) {
        if (line.rfind("```", 0) == 0) {
            fenced = !fenced;
        } else if (fenced && line.find('|') != std::string::npos && line.rfind("KEY", 0) != 0) {
            examples += line + "\n";
        }
    }
    return examples;
}

TEST(IndexBuilder, EveryExampleOfTheFormatGuideIsAccepted) {
    const std::string examples = GuideExamples();
    // A guide that can't be opened yields no examples and so nothing to reject; this floor of 61
    // lines keeps the test from passing on empty text.
    ASSERT_GT(std::count(examples.begin(), examples.end(), '\n'), 60);
    const IndexResult result = BuildIndex(examples, "FORMAT.md", kEnclitics);
    EXPECT_EQ(result.errors, std::vector<std::string>{});
}

} // namespace
} // namespace quarvel::hdwgen
