// SPDX-License-Identifier: GPL-3.0-or-later
#include "VerbEndings.h"

#include "Forms.h"

#include <gtest/gtest.h>

#include <vector>

namespace quarvel::hdwgen {
namespace {

// A small table of its own: the imperfect and future indicative and the present infinitive.
const std::vector<EndingRow> kWhole = {
    {"impf ind", "~ebam ~eb~as ~ebat ~eb~amus ~eb~atis ~ebant"},
    {"fut ind", "am ~es et ~emus ~etis ent"},
    {"pres inf", "ere"},
};

// Builds the thirteen slots that kWhole's rows fill, in the same order: six persons of the
// imperfect, six of the future, then the infinitive. EndingsBySlot pairs rows with slots in order,
// so a change here needs the same change in kWhole.
Slots TestSlots() {
    Slots slots = PersonSlots(Tense::Impf, Voice::Act, Mood::Ind);
    const Slots future = PersonSlots(Tense::Fut, Voice::Act, Mood::Ind);
    slots.insert(slots.end(), future.begin(), future.end());
    // The infinitive has neither person nor number, so it is added by hand as a single slot and
    // its row holds one ending.
    slots.push_back(VerbSlot(Person::None, Number::None, Tense::Pres, Voice::Act, Mood::Inf));
    return slots;
}

// The whole table with one row replaced, or (ending empty) left out.
std::vector<EndingRow> With(std::size_t row, EndingRow replacement) {
    std::vector<EndingRow> rows = kWhole;
    // The replacement's own emptiness is the signal to erase, so With(1, {}) drops the future row
    // and leaves two rows.
    if (replacement.slots.empty()) {
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(row));
    } else {
        rows.at(row) = replacement;
    }
    return rows;
}

// Each row spoils the table in one way and expects the full message, which must name the row at
// fault. With five endings for the future, the infinitive must not slide up into the sixth place.
TEST(VerbEndings, AMissingEndingIsAnErrorNotAShiftedRow) {
    struct Row {
        const char* name;
        std::vector<EndingRow> rows;
        const char* message;
    } rows[] = {
        {"an ending missing in a row", With(1, {"fut ind", "am ~es et ~emus ent"}),
         "the ending table of a test: fut ind has 5 endings for 6 slots"},
        {"an ending too many", With(2, {"pres inf", "ere erier"}),
         "the ending table of a test: pres inf has 2 endings for 1 slots"},
        {"a row missing", With(1, {}),
         "the ending table of a test: no row fut ind where it belongs"},
        {"rows out of order", With(0, {"fut ind", "am ~es et ~emus ~etis ent"}),
         "the ending table of a test: no row impf ind where it belongs"},
    };
    for (const Row& row : rows) {
        try {
            EndingsBySlot(row.rows, TestSlots(), "a test");
            // Reached only when nothing was thrown; ADD_FAILURE records it and lets the remaining
            // rows run.
            ADD_FAILURE() << row.name << ": no error";
        } catch (const ParadigmError& e) {
            EXPECT_STREQ(e.what(), row.message) << row.name;
        }
    }
}

// All thirteen slots are already filled when the extra row comes, so no slot is left to pair it
// with.
TEST(VerbEndings, ARowAfterTheLastSlotIsAnError) {
    std::vector<EndingRow> rows = kWhole;
    rows.push_back({"fut inf", "-"});
    EXPECT_THROW(EndingsBySlot(rows, TestSlots(), "a test"), ParadigmError);
}

TEST(VerbEndings, AWholeTableGivesItsEndingsInTheOrderOfTheSlots) {
    EXPECT_EQ(EndingsBySlot(kWhole, TestSlots(), "a test"),
              "~ebam ~eb~as ~ebat ~eb~amus ~eb~atis ~ebant am ~es et ~emus ~etis ent ere");
    // Only the start is compared; the closing space makes sure that "eram" is a whole ending
    // there.
    EXPECT_TRUE(PerfectEndings().starts_with("~i ist~i it imus istis ~erunt ~ere eram "));
}

TEST(VerbEndings, EveryConjugationsTableIsWhole) {
    for (Conjugation c : {Conjugation::First, Conjugation::Second, Conjugation::Third,
                          Conjugation::ThirdIo, Conjugation::Fourth}) {
        EXPECT_NO_THROW(EndingsOf(c)) << static_cast<int>(c);
    }
}

} // namespace
} // namespace quarvel::hdwgen
