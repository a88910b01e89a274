// SPDX-License-Identifier: GPL-3.0-or-later
#include "Adjectives.h"

#include "SameForms.h"

#include <gtest/gtest.h>

namespace quarvel::hdwgen {
namespace {

using testing::SameForms;

// Checks the adjective builders against tables that pair dictionary parts with the forms they must
// yield, and checks that parts which do not fit raise ParadigmError. Irregular builds the
// Comparison for rows that state their own degrees; a row with an empty Comparison leaves
// comparative, superlative and adverbs to the builder's rules. In the adverbs an unset value and
// an empty one differ: std::nullopt asks for the regular adverbs, as for superus, and Forms{} for
// none, as for medius. A comparative of "-" means that there is no comparison.
Comparison Irregular(const char* comparative, std::vector<std::string> superlatives,
                     std::optional<Forms> adverbs) {
    Comparison comparison;
    comparison.stated = true;
    comparison.comparative = comparative;
    comparison.superlatives = std::move(superlatives);
    comparison.adverbs = std::move(adverbs);
    return comparison;
}

struct AdjectiveRow {
    const char* name;
    bool third; // adj3, else adj12
    // The nominatives in the order masculine, feminine, neuter, with fewer for the third
    // declension: fortis, forte, or nominative and genitive as in felix, felicis.
    Parts parts;
    Comparison comparison;
    // A spelling that serves several forms is written once, in its first place: altius is both the
    // neuter comparative and the adverb, and alte both vocative and adverb. Only adverbs that
    // match no other form, such as libere, stand at the end.
    std::string_view forms; // positive, comparative, superlative, adverbs
};

// The rows cover the choices a builder makes. The stem shows in the feminine or the genitive, not
// in the nominative: pulchra gives pulchr- and pulchrior, libera gives liber- and liberior.
// Nominatives in -er build the superlative on themselves, so pulcher gives pulcherrimus. Stems in
// -nt take the adverb in -er, sapienter, where felix has feliciter. The facilis row fills its
// Comparison by hand because Irregular would set stated: left false, it keeps the regular facilior
// and facillimus while the given adverbs replace faciliter.
const AdjectiveRow kAdjectives[] = {
    {"altus, regular",
     false,
     {"altus", "alta", "altum"},
     {},
     "altus alti alto altum alte altorum altis altos alta altae altam altarum altas "
     "altior altioris altiori altiorem altiore altiores altiorum altioribus altius altiora "
     "altissimus altissimi altissimo altissimum altissime altissimorum altissimis altissimos "
     "altissima altissimae altissimam altissimarum altissimas"},
    {"liber keeps e",
     false,
     {"liber", "libera", "liberum"},
     {},
     "liber liberi libero liberum liberorum liberis liberos libera liberae liberam liberarum "
     "liberas liberior liberioris liberiori liberiorem liberiore liberiores liberiorum "
     "liberioribus liberius liberiora liberrimus liberrimi liberrimo liberrimum liberrime "
     "liberrimorum liberrimis liberrimos liberrima liberrimae liberrimam liberrimarum "
     "liberrimas libere"},
    {"pulcher drops e",
     false,
     {"pulcher", "pulchra", "pulchrum"},
     {},
     "pulcher pulchri pulchro pulchrum pulchrorum pulchris pulchros pulchra pulchrae pulchram "
     "pulchrarum pulchras pulchrior pulchrioris pulchriori pulchriorem pulchriore pulchriores "
     "pulchriorum pulchrioribus pulchrius pulchriora pulcherrimus pulcherrimi pulcherrimo "
     "pulcherrimum pulcherrime pulcherrimorum pulcherrimis pulcherrimos pulcherrima "
     "pulcherrimae pulcherrimam pulcherrimarum pulcherrimas pulchre"},
    {"bonus, irregular comparison and adverbs",
     false,
     {"bonus", "bona", "bonum"},
     Irregular("melior", {"optimus"}, testing::Adverbs({"bene", "melius", "optime"})),
     "bonus boni bono bonum bone bonorum bonis bonos bona bonae bonam bonarum bonas "
     "melior melioris meliori meliorem meliore meliores meliorum melioribus melius meliora "
     "optimus optimi optimo optimum optime optimorum optimis optimos optima optimae optimam "
     "optimarum optimas bene"},
    {"parvus, comparative minor",
     false,
     {"parvus", "parva", "parvum"},
     Irregular("minor", {"minimus"}, testing::Adverbs({"paulum", "minus", "minime"})),
     "parvus parvi parvo parvum parve parvorum parvis parvos parva parvae parvam parvarum "
     "parvas minor minoris minori minorem minore minores minorum minoribus minus minora "
     "minimus minimi minimo minimum minime minimorum minimis minimos minima minimae minimam "
     "minimarum minimas paulum"},
    {"superus, two superlatives, adverbs regular",
     false,
     {"superus", "supera", "superum"},
     Irregular("superior", {"summus", "supremus"}, std::nullopt),
     "superus superi supero superum supere superorum superis superos supera superae superam "
     "superarum superas superior superioris superiori superiorem superiore superiores "
     "superiorum superioribus superius superiora summus summi summo summum summe summorum "
     "summis summos summa summae summam summarum summas supremus supremi supremo supremum "
     "supreme supremorum supremis supremos suprema supremae supremam supremarum supremas"},
    {"medius, no comparison, no adverb",
     false,
     {"medius", "media", "medium"},
     Irregular("-", {}, Forms{}),
     "medius medii medio medium medie mediorum mediis medios media mediae mediam mediarum "
     "medias"},
    {"acer, three terminations",
     true,
     {"acer", "acris", "acre"},
     {},
     "acer acris acri acrem acres acrium acribus acre acria acrior acrioris acriori acriorem "
     "acriore acriores acriorum acrioribus acrius acriora acerrimus acerrimi acerrimo "
     "acerrimum acerrime acerrimorum acerrimis acerrimos acerrima acerrimae acerrimam "
     "acerrimarum acerrimas acriter"},
    {"fortis, two terminations",
     true,
     {"fortis", "forte"},
     {},
     "fortis forti fortem fortes fortium fortibus forte fortia fortior fortioris fortiori "
     "fortiorem fortiore fortiores fortiorum fortioribus fortius fortiora fortissimus "
     "fortissimi fortissimo fortissimum fortissime fortissimorum fortissimis fortissimos "
     "fortissima fortissimae fortissimam fortissimarum fortissimas fortiter"},
    {"felix, one termination",
     true,
     {"felix", "felicis"},
     {},
     "felix felicis felici felicem felice felices felicium felicibus felicia felicior "
     "felicioris feliciori feliciorem feliciore feliciores feliciorum felicioribus felicius "
     "feliciora felicissimus felicissimi felicissimo felicissimum felicissime felicissimorum "
     "felicissimis felicissimos felicissima felicissimae felicissimam felicissimarum "
     "felicissimas feliciter"},
    {"sapiens, adverb in -er",
     true,
     {"sapiens", "sapientis"},
     {},
     "sapiens sapientis sapienti sapientem sapiente sapientes sapientium sapientibus sapientia "
     "sapientior sapientioris sapientiori sapientiorem sapientiore sapientiores sapientiorum "
     "sapientioribus sapientius sapientiora sapientissimus sapientissimi sapientissimo "
     "sapientissimum sapientissime sapientissimorum sapientissimis sapientissimos "
     "sapientissima sapientissimae sapientissimam sapientissimarum sapientissimas sapienter"},
    {"facilis, superlative -illimus, adverbs given",
     true,
     {"facilis", "facile"},
     Comparison{false, "", {}, testing::Adverbs({"facile", "facilius", "facillime"}), {}},
     "facilis facili facilem faciles facilium facilibus facile facilia facilior facilioris "
     "faciliori faciliorem faciliore faciliores faciliorum facilioribus facilius faciliora "
     "facillimus facillimi facillimo facillimum facillime facillimorum facillimis facillimos "
     "facillima facillimae facillimam facillimarum facillimas"},
};

TEST(Adjectives, GiveEveryFormWithComparisonAndAdverbs) {
    for (const AdjectiveRow& row : kAdjectives) {
        const Forms forms = row.third ? ThirdAdjective(row.parts, row.comparison)
                                      : FirstSecondAdjective(row.parts, row.comparison);
        // The row name goes into the message, and EXPECT lets the remaining rows run after a
        // failure.
        EXPECT_TRUE(SameForms(forms, row.forms)) << row.name;
    }
}

struct PronominalRow {
    const char* name;
    Parts parts;
    std::string_view forms;
};

// The genitive in -ius and the dative in -i go on the stem of the feminine: nulla gives nullius
// and nulli. The nominatives are taken as given, since aliud and ille could not be built from the
// stem. The genitive of alius is spelled like its nominative, so it appears once. For uterque the
// endings go in before -que, as in utriusque. No row has a vocative in -e such as nulle.
const PronominalRow kPronominal[] = {
    {"nullus",
     {"nullus", "nulla", "nullum"},
     "nullus nulla nullum nullius nulli nullam nullo nullae nullorum nullarum nullis nullos "
     "nullas"},
    {"alius, neuter aliud, genitive alius",
     {"alius", "alia", "aliud"},
     "alius alia aliud alii alium aliam alio aliae aliorum aliarum aliis alios alias"},
    {"alter",
     {"alter", "altera", "alterum"},
     "alter altera alterum alterius alteri alterum alteram altero alterae alterorum alterarum "
     "alteris alteros alteras"},
    {"uterque keeps -que",
     {"uterque", "utraque", "utrumque"},
     "uterque utraque utrumque utriusque utrique utramque utroque utraeque utrorumque "
     "utrarumque utrisque utrosque utrasque"},
    {"ille",
     {"ille", "illa", "illud"},
     "ille illa illud illius illi illum illam illo illae illorum illarum illis illos illas"},
};

TEST(Adjectives, PronominalAdjectivesTakeGenitiveIusAndDativeI) {
    for (const PronominalRow& row : kPronominal) {
        // This builder takes the parts alone, without a Comparison, and the expected lists hold
        // neither degrees nor adverbs.
        EXPECT_TRUE(SameForms(PronominalAdjective(row.parts), row.forms)) << row.name;
    }
}

struct BadAdjectiveRow {
    const char* name;
    bool third;
    Parts parts;
    // The whole text of the exception, which quotes the part at fault and, where two parts
    // disagree, the one it was compared with.
    const char* message;
};

// The neuter is tested against the feminine: bona calls for bonum, so a second bonus is refused. A
// second part of the third declension may end in -e or -is, and felicum does neither. One part
// alone is too few, because the stem could not be known from it.
const BadAdjectiveRow kBadAdjectives[] = {
    {"neuter of another stem",
     false,
     {"bonus", "bona", "bonus"},
     "the neuter 'bonus' does not fit the feminine 'bona'"},
    {"feminine not in -a",
     false,
     {"bonus", "bonus", "bonum"},
     "the feminine 'bonus' should end in -a"},
    {"second part neither neuter nor genitive",
     true,
     {"felix", "felicum"},
     "the second part 'felicum' should be a neuter in -e or a genitive in -is"},
    {"wrong count",
     true,
     {"omnis"},
     "takes 2 to 3 parts (nominatives, or nominative and "
     "genitive), found 1"},
};

TEST(Adjectives, RejectPartsThatDoNotFit) {
    for (const BadAdjectiveRow& row : kBadAdjectives) {
        // A try block is used in place of EXPECT_THROW because the message has to be compared too.
        try {
            row.third ? ThirdAdjective(row.parts, {}) : FirstSecondAdjective(row.parts, {});
            // Reached only when the builder accepted the parts. An exception of another type would
            // pass the handler by and fail the test through the framework.
            ADD_FAILURE() << row.name << ": no error";
        } catch (const ParadigmError& e) {
            EXPECT_STREQ(e.what(), row.message) << row.name;
        }
    }
}

TEST(Adjectives, IrregularSuperlativeMustBeInUs) {
    // The positive parts are sound here, so the error can come only from the superlative optima,
    // which ends in -a.
    EXPECT_THROW(FirstSecondAdjective({"bonus", "bona", "bonum"},
                                      Irregular("melior", {"optima"}, std::nullopt)),
                 ParadigmError);
}

} // namespace
} // namespace quarvel::hdwgen
