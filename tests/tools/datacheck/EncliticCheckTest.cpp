// SPDX-License-Identifier: GPL-3.0-or-later
#include "EncliticCheck.h"

#include "GoodData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarvel::datacheck {
namespace {

// Checks the warning for a form that is another form of its list with -que, -ne or -ve joined, and
// also a word in its own right under another headword. The table gives index lines as they stand
// in the file; Pairs joins them two by two and numbers them, and CheckEnclitics works on the pairs
// alone, without a folder or any other data file.
struct EncliticRow {
    const char* name;
    std::vector<std::string> index; // key and form-list lines
    std::vector<std::string> expected;
};

std::vector<IndexPair> Pairs(const std::vector<std::string>& lines) {
    std::vector<IndexPair> pairs;
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2)
        pairs.push_back({i + 1, lines[i], lines[i + 1]});
    return pairs;
}

TEST(EncliticCheck, WarnsOfAFormWithAnEncliticThatIsAWordOfItsOwn) {
    // A form counts as a word of its own where its list lacks the shorter form: "neque," has no
    // "ne", so "neque" under "n~e," is reported. Where both lists hold "quo" beside "quoque",
    // neither gives a warning. The report names the line of the form list, one below its key, and
    // the key line of the other word.
    const std::vector<EncliticRow> rows = {
        {"neque under ne",
         {"n~e,", "/ne/neque/nene/neve/", "neque,", "/neque/nequeque/"},
         {"quahdwds.dat:2: warning: form \"neque\" of \"n~e,\" is \"ne\" with -que joined, but it "
          "is a word of \"neque,\" (line 3) of its own; a lookup of it shows both"}},
        {"quoque under two pronouns",
         {"qu~i,", "/qui/quo/quoque/", "quis,", "/quis/quo/quoque/", "quoque,", "/quoque/"},
         {"quahdwds.dat:2: warning: form \"quoque\" of \"qu~i,\" is \"quo\" with -que joined, but "
          "it is a word of \"quoque,\" (line 5) of its own; a lookup of it shows both",
          "quahdwds.dat:4: warning: form \"quoque\" of \"quis,\" is \"quo\" with -que joined, but "
          "it is a word of \"quoque,\" (line 5) of its own; a lookup of it shows both"}},
        {"-ne and -ve as well",
         {"s~i,", "/si/sive/sine/", "s~ive,", "/sive/", "sin~o,", "/sino/sine/"},
         {"quahdwds.dat:2: warning: form \"sive\" of \"s~i,\" is \"si\" with -ve joined, but it is "
          "a word of \"s~ive,\" (line 3) of its own; a lookup of it shows both",
          "quahdwds.dat:2: warning: form \"sine\" of \"s~i,\" is \"si\" with -ne joined, but it is "
          "a word of \"sin~o,\" (line 5) of its own; a lookup of it shows both"}},
        {"the same form with an enclitic under two headwords",
         {"qu~i,", "/quo/quoque/", "quis,", "/quo/quoque/"},
         {}},
        {"a plain form two headwords share",
         {"cum (1),", "/cum/cumque/", "cum (2),", "/cum/cumque/"},
         {}},
        {"an ending that is not an enclitic form of the list", {"neque,", "/neque/"}, {}},
    };
    for (const EncliticRow& row : rows) {
        SCOPED_TRACE(row.name);
        Findings findings;
        CheckEnclitics(Pairs(row.index), findings);
        EXPECT_EQ(testing::ReportLines(findings), row.expected);
    }
}

} // namespace
} // namespace quarvel::datacheck
