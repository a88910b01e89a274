// SPDX-License-Identifier: GPL-3.0-or-later
#include "Nouns.h"

#include "SameForms.h"

#include <gtest/gtest.h>

namespace quarvel::hdwgen {
namespace {

using testing::SameForms;

// Checks DeclineNoun against written-out paradigms and against parts it must refuse. One table
// feeds two tests: the first compares the forms as a set through SameForms, the second looks at
// which form leads the list, something a set cannot show. A second table pairs unfit parts with
// the exact message their ParadigmError must carry. Failures are recorded with the name of the row
// and the loop goes on, so a failing row does not hide the ones after it.
struct NounRow {
    const char* name;
    Declension declension;
    Parts parts;
    // A form shared by several cases is listed once, as puellae is, because SameForms compares
    // sets. The view does not own its text, so a row needs a string literal or other storage that
    // outlives the table.
    std::string_view forms; // every case of both numbers, written out
    // Rows that leave this out get Ibus. Those for lacus and artus set IbusAndUbus and so must
    // list both endings, as in lacibus and lacubus.
    FourthPlural fourth = FourthPlural::Ibus;
};

// Plural-only nouns take the same Declension values as the rest and differ just in their parts:
// castra, castrorum must give castra, castrorum, castris and nothing singular. The ThirdIStem rows
// show what parts them from Third: civium and urbium against regum, maria against corpora.
const NounRow kNouns[] = {
    {"first puella",
     Declension::First,
     {"puella", "puellae", "f"},
     "puella puellae puellam puellarum puellis puellas"},
    {"first masculine agricola",
     Declension::First,
     {"agricola", "agricolae", "m"},
     "agricola agricolae agricolam agricolarum agricolis agricolas"},
    {"second dominus",
     Declension::Second,
     {"dominus", "domini", "m"},
     "dominus domini domino dominum domine dominorum dominis dominos"},
    {"second puer keeps e",
     Declension::Second,
     {"puer", "pueri", "m"},
     "puer pueri puero puerum puerorum pueris pueros"},
    {"second ager drops e",
     Declension::Second,
     {"ager", "agri", "m"},
     "ager agri agro agrum agrorum agris agros"},
    {"second filius vocative f~il~i",
     Declension::Second,
     {"filius", "filii", "m"},
     "filius filii fili filio filium filiorum filiis filios"},
    {"second neuter bellum",
     Declension::Second,
     {"bellum", "belli", "n"},
     "bellum belli bello bella bellorum bellis"},
    {"third rex",
     Declension::Third,
     {"rex", "regis", "m"},
     "rex regis regi regem rege reges regum regibus"},
    {"third neuter corpus",
     Declension::Third,
     {"corpus", "corporis", "n"},
     "corpus corporis corpori corpore corpora corporum corporibus"},
    {"third i-stem civis",
     Declension::ThirdIStem,
     {"civis", "civis", "c"},
     "civis civi civem cive cives civium civibus"},
    {"third i-stem urbs",
     Declension::ThirdIStem,
     {"urbs", "urbis", "f"},
     "urbs urbis urbi urbem urbe urbes urbium urbibus"},
    {"third i-stem neuter mare",
     Declension::ThirdIStem,
     {"mare", "maris", "n"},
     "mare maris mari maria marium maribus"},
    {"third i-stem neuter animal",
     Declension::ThirdIStem,
     {"animal", "animalis", "n"},
     "animal animalis animali animalia animalium animalibus"},
    {"fourth exercitus",
     Declension::Fourth,
     {"exercitus", "exercitus", "m"},
     "exercitus exercitui exercitu exercitum exercituum exercitibus"},
    {"fourth lacus also in -ubus where the list says so",
     Declension::Fourth,
     {"lacus", "lacus", "m"},
     "lacus lacui lacu lacum lacuum lacibus lacubus",
     FourthPlural::IbusAndUbus},
    {"fourth plural only artus also in -ubus",
     Declension::Fourth,
     {"artus", "artuum", "m"},
     "artus artuum artibus artubus",
     FourthPlural::IbusAndUbus},
    {"fourth neuter cornu",
     Declension::Fourth,
     {"cornu", "cornus", "n"},
     "cornu cornus cornui cornua cornuum cornibus"},
    {"fifth res", Declension::Fifth, {"res", "rei", "f"}, "res rei rem re rerum rebus"},
    {"fifth dies", Declension::Fifth, {"dies", "diei", "m"}, "dies diei diem die dierum diebus"},
    {"plural only first divitiae",
     Declension::First,
     {"divitiae", "divitiarum", "f"},
     "divitiae divitiarum divitiis divitias"},
    {"plural only second castra",
     Declension::Second,
     {"castra", "castrorum", "n"},
     "castra castrorum castris"},
    {"plural only second liberi",
     Declension::Second,
     {"liberi", "liberorum", "m"},
     "liberi liberorum liberis liberos"},
    {"plural only third maiores",
     Declension::Third,
     {"maiores", "maiorum", "m"},
     "maiores maiorum maioribus"},
    {"plural only third i-stem moenia",
     Declension::ThirdIStem,
     {"moenia", "moenium", "n"},
     "moenia moenium moenibus"},
};

TEST(Nouns, DeclineEveryCaseOfEachDeclension) {
    for (const NounRow& row : kNouns) {
        EXPECT_TRUE(SameForms(DeclineNoun(row.declension, row.parts, row.fourth), row.forms))
            << row.name;
    }
}

// The first entry must spell the nominative exactly as given, marks included. For a plural-only
// noun that is the nominative plural, such as castra.
TEST(Nouns, NominativeComesFirst) {
    for (const NounRow& row : kNouns) {
        EXPECT_EQ(DeclineNoun(row.declension, row.parts).front().marked, row.parts[0]) << row.name;
    }
}

struct BadNounRow {
    const char* name;
    Declension declension;
    Parts parts;
    const char* message;
};

// Each row breaks one rule and keeps the others, so the message expected is not in doubt: regi
// with a valid gender still fails, because the third declension wants a genitive in -is. A "-"
// stands for a missing part, which the genitive may not be.
const BadNounRow kBadNouns[] = {
    {"no gender",
     Declension::First,
     {"puella", "puellae"},
     "takes 3 parts (nominative, genitive, gender), found 2"},
    {"unknown gender",
     Declension::Third,
     {"rex", "regis", "x"},
     "gender 'x' should be m, f, n or c"},
    {"genitive of another declension",
     Declension::Third,
     {"rex", "regi", "m"},
     "the genitive 'regi' should end in -is"},
    {"missing genitive",
     Declension::Second,
     {"dominus", "-", "m"},
     "the genitive may not be missing"},
};

TEST(Nouns, RejectPartsThatDoNotFit) {
    for (const BadNounRow& row : kBadNouns) {
        try {
            DeclineNoun(row.declension, row.parts);
            // Reached when nothing was thrown. Without it a row whose parts were wrongly accepted
            // would pass unnoticed.
            ADD_FAILURE() << row.name << ": no error";
        } catch (const ParadigmError& e) {
            EXPECT_STREQ(e.what(), row.message) << row.name;
        }
    }
}

} // namespace
} // namespace quarvel::hdwgen
