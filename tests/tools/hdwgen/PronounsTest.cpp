// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pronouns.h"

#include "SameForms.h"

#include <gtest/gtest.h>

namespace quarvel::hdwgen {
namespace {

using testing::SameForms;

// Checks the closed lists of pronouns and numerals, which are looked up by name instead of being
// built from principal parts. Two tables of the same row type, one for PronounForms and one for
// NumeralForms, give the complete set of forms, compared through SameForms without regard to order
// or repeats. The last test covers names that neither list knows and a call with more than one
// name.
struct PronounRow {
    // Serves both as the argument of the lookup and as the label of a failure, so it must be a
    // name the function accepts, not a free description.
    const char* name;
    std::string_view forms; // every form, written out
};

// The rows sui and se expect the same forms, as both names lead to the reflexive pronoun. Forms
// with -cum attached, such as mecum and quibuscum, belong to the paradigm and count as missing if
// left out.
const PronounRow kPronouns[] = {
    {"ego", "ego mei mihi mi me mecum"},
    {"nos", "nos nostri nostrum nobis nobiscum"},
    {"tu", "tu tui tibi te tecum"},
    {"vos", "vos vestri vestrum vobis vobiscum"},
    {"sui", "sui sibi se sese secum"},
    {"se", "sui sibi se sese secum"},
    {"is", "is ea id eius ei eum eam eo ii eae eorum earum iis eis eos eas"},
    {"hic", "hic haec hoc huius huic hunc hanc hac hi hae horum harum his hos has"},
    {"ille",
     "ille illa illud illius illi illum illam illo illae illorum illarum illis illos illas"},
    {"iste",
     "iste ista istud istius isti istum istam isto istae istorum istarum istis istos istas"},
    {"ipse", "ipse ipsa ipsum ipsius ipsi ipsam ipso ipsae ipsorum ipsarum ipsis ipsos ipsas"},
    {"idem", "idem eadem eiusdem eidem eundem eandem eodem iidem eaedem eorundem earundem iisdem "
             "eisdem isdem eosdem easdem"},
    {"qui", "qui quae quod cuius cui quem quam quo qua quorum quarum quibus quis quos quas "
            "quocum quacum quicum quibuscum"},
    {"quis", "quis quid qui quae quod cuius cui quem quam quo qua quorum quarum quibus quos "
             "quas"},
    {"aliquis", "aliquis aliquid aliqui aliqua aliquod alicuius alicui aliquem aliquam aliquo "
                "aliquae aliquorum aliquarum aliquibus aliquos aliquas"},
    {"quisque", "quisque quidque quicque quique quaeque quodque cuiusque cuique quemque quamque "
                "quoque quaque quorumque quarumque quibusque quosque quasque"},
    {"quidam", "quidam quaedam quoddam quiddam cuiusdam cuidam quendam quandam quodam quadam "
               "quorundam quarundam quibusdam quosdam quasdam"},
    {"quisquam", "quisquam quidquam quicquam cuiusquam cuiquam quemquam quoquam"},
    {"quicumque", "quicumque quaecumque quodcumque cuiuscumque cuicumque quemcumque quamcumque "
                  "quocumque quacumque quorumcumque quarumcumque quibuscumque quoscumque "
                  "quascumque"},
    {"quisquis", "quisquis quidquid quicquid quoquo quaqua cuicui"},
    {"quivis", "quivis quaevis quodvis quidvis cuiusvis cuivis quemvis quamvis quovis quavis "
               "quorumvis quarumvis quibusvis quosvis quasvis"},
    {"quilibet", "quilibet quaelibet quodlibet quidlibet cuiuslibet cuilibet quemlibet quamlibet "
                 "quolibet qualibet quorumlibet quarumlibet quibuslibet quoslibet quaslibet"},
};

TEST(Pronouns, GiveEveryFormOfEachPronoun) {
    for (const PronounRow& row : kPronouns) {
        EXPECT_TRUE(SameForms(PronounForms({row.name}), row.forms)) << row.name;
    }
}

// These have no singular, so the lists hold plural forms alone. Variant spellings count too: tres
// must also give tris.
const PronounRow kNumerals[] = {
    {"duo", "duo duae duorum duarum duobus duabus duos duas"},
    {"ambo", "ambo ambae amborum ambarum ambobus ambabus ambos ambas"},
    {"tres", "tres tria trium tribus tris"},
    {"milia", "milia milium milibus"},
};

TEST(Pronouns, GiveEveryFormOfEachNumeral) {
    for (const PronounRow& row : kNumerals) {
        EXPECT_TRUE(SameForms(NumeralForms({row.name}), row.forms)) << row.name;
    }
}

// The two lookups have separate try blocks because a throw leaves its block at once; in a shared
// one the numeral would never be tried. The messages differ in the word pronoun or numeral, which
// shows which lookup refused.
TEST(Pronouns, RejectUnknownNames) {
    try {
        PronounForms({"quispiam"});
        ADD_FAILURE() << "no error";
    } catch (const ParadigmError& e) {
        EXPECT_STREQ(e.what(), "unknown pronoun 'quispiam'");
    }
    try {
        NumeralForms({"quattuor"});
        ADD_FAILURE() << "no error";
    } catch (const ParadigmError& e) {
        EXPECT_STREQ(e.what(), "unknown numeral 'quattuor'");
    }
    // Both names are known, so it is their number that must be refused: a source line names one
    // pronoun.
    EXPECT_THROW(PronounForms({"ego", "tu"}), ParadigmError);
}

} // namespace
} // namespace quarvel::hdwgen
