// SPDX-License-Identifier: GPL-3.0-or-later
#include "IrregularVerbs.h"

#include "SameForms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace quarvel::hdwgen {
namespace {

using testing::SameForms;
using Generator = std::function<Forms(const Parts&)>;

// Runs the generators for irregular verbs over tables of principal parts and checks their forms in
// three ways. kIrregular compares a whole paradigm as a set, kCompounds looks for sample forms
// that must or must not occur, and kBadIrregular expects a ParadigmError with an exact message.
// Every row holds its generator as a Generator, so one loop serves each table; EoVerb and VoloVerb
// take a second argument, which Eo and Volo bind beforehand. Eo defaults to the transitive, which
// has the full passive, as eor and eundus; the intransitive keeps just the impersonal one, as
// itur, iri and eundum.
Generator Eo(Transitivity t = Transitivity::Transitive) {
    // t is captured by value because the lambda lives on in a table row after this call has
    // returned.
    return [t](const Parts& parts) { return EoVerb(parts, t); };
}

// Binds the verb that the parts must belong to: VoloVerb serves volo, nolo and malo, and refuses
// parts whose present differs from base. The lambda keeps a view and not a copy of the text, so
// base must outlive it; the string literals in the tables do.
Generator Volo(std::string_view base) {
    return [base](const Parts& parts) { return VoloVerb(base, parts); };
}

struct IrregularRow {
    const char* name;
    Generator generate;
    // In dictionary order, usually present, infinitive, perfect and supine. SumVerb takes a future
    // participle in fourth place and also accepts three parts, as for possum, which then gets no
    // participle; FioVerb takes the perfect participle third. A - marks a part the verb lacks.
    Parts parts;
    // Matched as a set, so a spelling shared by several slots need stand just once: fueris to
    // fuerint serve the future perfect and the perfect subjunctive, and the latter adds only
    // fuerim. Marks are stripped before the comparison, so vowel length isn't tested here.
    std::string_view forms; // the whole paradigm, written out
};

// The rows pin the places where these verbs leave the regular pattern. prosum has prod- before e
// and pro- elsewhere, as prodes beside prosumus. eo, given ii, also yields the ivi series, and ii
// may contract before s, so iisti stands beside isti and iisse beside isse. fero drops the vowel
// in fers, fert and ferre. The present indicative of nolo has just nolo, nolumus and nolunt. nolo
// has imperatives such as noli, while volo and malo have none, and malo has no present participle.
const IrregularRow kIrregular[] = {
    {"sum",
     SumVerb,
     {"sum", "esse", "fui", "futurus"},
     "sum es est sumus estis sunt eram eras erat eramus eratis erant "
     "ero eris erit erimus eritis erunt sim sis sit simus sitis sint "
     "essem esses esset essemus essetis essent forem fores foret foremus foretis forent "
     "este esto estote sunto esse fore "
     "fui fuisti fuit fuimus fuistis fuerunt fuere fueram fueras fuerat fueramus fueratis "
     "fuerant fuero fueris fuerit fuerimus fueritis fuerint fuerim "
     "fuissem fuisses fuisset fuissemus fuissetis fuissent fuisse "
     "futurus futuri futuro futurum future futurorum futuris futuros futura futurae futuram "
     "futurarum futuras"},
    {"possum",
     SumVerb,
     {"possum", "posse", "potui"},
     "possum potes potest possumus potestis possunt poteram poteras poterat poteramus "
     "poteratis poterant potero poteris poterit poterimus poteritis poterunt "
     "possim possis possit possimus possitis possint possem posses posset possemus possetis "
     "possent posse "
     "potui potuisti potuit potuimus potuistis potuerunt potuere potueram potueras potuerat "
     "potueramus potueratis potuerant potuero potueris potuerit potuerimus potueritis "
     "potuerint potuerim potuissem potuisses potuisset potuissemus potuissetis potuissent "
     "potuisse"},
    {"prosum, prod- before e",
     SumVerb,
     {"prosum", "prodesse", "profui"},
     "prosum prodes prodest prosumus prodestis prosunt proderam proderas proderat proderamus "
     "proderatis proderant prodero proderis proderit proderimus proderitis proderunt "
     "prosim prosis prosit prosimus prositis prosint prodessem prodesses prodesset "
     "prodessemus prodessetis prodessent prodeste prodesto prodestote prosunto prodesse "
     "profui profuisti profuit profuimus profuistis profuerunt profuere profueram profueras "
     "profuerat profueramus profueratis profuerant profuero profueris profuerit profuerimus "
     "profueritis profuerint profuerim profuissem profuisses profuisset profuissemus "
     "profuissetis profuissent profuisse profore proforem profores proforet proforemus "
     "proforetis proforent profuturus profuturi profuturo profuturum profuture profuturorum "
     "profuturis profuturos profutura profuturae profuturam profuturarum profuturas"},
    {"eo",
     Eo(),
     {"eo", "ire", "ii", "itum"},
     "eo is it imus itis eunt ibam ibas ibat ibamus ibatis ibant ibo ibis ibit ibimus ibitis "
     "ibunt eam eas eat eamus eatis eant irem ires iret iremus iretis irent i ite ito itote "
     "eunto ire "
     "eor iris itur imur imini euntur ibar ibaris ibare ibatur ibamur ibamini ibantur ibor "
     "iberis ibere ibitur ibimur ibimini ibuntur ear earis eare eatur eamur eamini eantur "
     "irer ireris irere iretur iremur iremini irentur itor euntor iri "
     "iens euntis eunti euntem eunte euntes euntium euntibus euntia "
     "eundi eundo eundum eundus eunde eundorum eundis eundos eunda eundae eundam eundarum "
     "eundas "
     "ii iisti iit iimus iistis ierunt iere ieram ieras ierat ieramus ieratis ierant iero "
     "ieris ierit ierimus ieritis ierint ierim iissem iisses iisset iissemus iissetis iissent "
     "iisse isti istis issem isses isset issemus issetis issent isse "
     "ivi ivisti ivit ivimus ivistis iverunt ivere iveram iveras iverat iveramus iveratis "
     "iverant ivero iveris iverit iverimus iveritis iverint iverim ivissem ivisses ivisset "
     "ivissemus ivissetis ivissent ivisse "
     "itus iti ito itum itorum itis itos ita itae itam itarum itas "
     "iturus ituri ituro iturum iture iturorum ituris ituros itura iturae ituram iturarum "
     "ituras itu"},
    {"fero",
     FeroVerb,
     {"fero", "ferre", "tuli", "latum"},
     "fero fers fert ferimus fertis ferunt ferebam ferebas ferebat ferebamus ferebatis "
     "ferebant feram feres feret feremus feretis ferent feras ferat feramus feratis ferant "
     "ferrem ferres ferret ferremus ferretis ferrent fer ferte ferto fertote ferunto ferre "
     "feror ferris fertur ferimur ferimini feruntur ferebar ferebaris ferebare ferebatur "
     "ferebamur ferebamini ferebantur ferar fereris ferere feretur feremur feremini ferentur "
     "feraris ferare feratur feramur feramini ferantur ferrer ferreris ferrere ferretur "
     "ferremur ferremini ferrentur fertor feruntor ferri "
     "ferens ferentis ferenti ferentem ferente ferentes ferentium ferentibus ferentia "
     "ferendi ferendo ferendum ferendus ferende ferendorum ferendis ferendos ferenda ferendae "
     "ferendam ferendarum ferendas "
     "tuli tulisti tulit tulimus tulistis tulerunt tulere tuleram tuleras tulerat tuleramus "
     "tuleratis tulerant tulero tuleris tulerit tulerimus tuleritis tulerint tulerim "
     "tulissem tulisses tulisset tulissemus tulissetis tulissent tulisse "
     "latus lati lato latum late latorum latis latos lata latae latam latarum latas "
     "laturus laturi laturo laturum lature laturorum laturis laturos latura laturae laturam "
     "laturarum laturas latu"},
    {"volo",
     Volo("volo"),
     {"volo", "velle", "volui"},
     "volo vis vult volt volumus vultis voltis volunt volebam volebas volebat volebamus "
     "volebatis volebant volam voles volet volemus voletis volent velim velis velit velimus "
     "velitis velint vellem velles vellet vellemus velletis vellent velle "
     "volens volentis volenti volentem volente volentes volentium volentibus volentia "
     "volui voluisti voluit voluimus voluistis voluerunt voluere volueram volueras voluerat "
     "volueramus volueratis voluerant voluero volueris voluerit voluerimus volueritis "
     "voluerint voluerim voluissem voluisses voluisset voluissemus voluissetis voluissent "
     "voluisse"},
    {"nolo",
     Volo("nolo"),
     {"nolo", "nolle", "nolui"},
     "nolo nolumus nolunt nolebam nolebas nolebat nolebamus nolebatis nolebant nolam noles "
     "nolet nolemus noletis nolent nolim nolis nolit nolimus nolitis nolint nollem nolles "
     "nollet nollemus nolletis nollent noli nolite nolito nolitote nolunto nolle "
     "nolens nolentis nolenti nolentem nolente nolentes nolentium nolentibus nolentia "
     "nolui noluisti noluit noluimus noluistis noluerunt noluere nolueram nolueras noluerat "
     "nolueramus nolueratis noluerant noluero nolueris noluerit noluerimus nolueritis "
     "noluerint noluerim noluissem noluisses noluisset noluissemus noluissetis noluissent "
     "noluisse"},
    {"malo",
     Volo("malo"),
     {"malo", "malle", "malui"},
     "malo mavis mavult malumus mavultis malunt malebam malebas malebat malebamus malebatis "
     "malebant malam males malet malemus maletis malent malim malis malit malimus malitis "
     "malint mallem malles mallet mallemus malletis mallent malle "
     "malui maluisti maluit maluimus maluistis maluerunt maluere malueram malueras maluerat "
     "malueramus malueratis maluerant maluero malueris maluerit maluerimus malueritis "
     "maluerint maluerim maluissem maluisses maluisset maluissemus maluissetis maluissent "
     "maluisse"},
    {"fio",
     FioVerb,
     {"fio", "fieri", "factus"},
     "fio fis fit fimus fitis fiunt fiebam fiebas fiebat fiebamus fiebatis fiebant fiam fies "
     "fiet fiemus fietis fient fias fiat fiamus fiatis fiant fierem fieres fieret fieremus "
     "fieretis fierent fi fite fieri "
     "factus facti facto factum facte factorum factis factos facta factae factam factarum "
     "factas"},
};

TEST(IrregularVerbs, ConjugateWholeParadigms) {
    for (const IrregularRow& row : kIrregular) {
        // SameForms fails on a form too many as well as on a missing one, and its message lists
        // both, so one run shows the whole difference. EXPECT rather than ASSERT lets the
        // remaining verbs run.
        EXPECT_TRUE(SameForms(row.generate(row.parts), row.forms)) << row.name;
    }
}

// Inside this namespace testing means quarvel::hdwgen::testing, not GoogleTest's global ::testing,
// so HasForm is found in SameForms.h. It strips the marks of the generated forms but not those of
// the form sought, so the tables must spell theirs without ~.
bool Has(const Forms& forms, const std::string& form) {
    return testing::HasForm(forms, form);
}

// Samples, not whole paradigms: a form in neither list goes unchecked. present shows that the
// prefix reaches the various tenses and participles, and absent holds near misses, such as an
// unprefixed form or a perfect built on the wrong stem.
struct CompoundRow {
    const char* name;
    Generator generate;
    Parts parts;
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

// The prefix is what remains of the present once the simple verb is taken off: adeo less eo leaves
// ad, giving ad + eunt = adeunt. Perfect and participle stems come from the parts as given,
// because the prefix doesn't predict them: aufero has abstuli and ablatum, absum has afui. Where
// the supine is -, as for queo, the forms built on it drop out, so neither quitus nor quiturus may
// occur; confio with - likewise gives no factus.
const CompoundRow kCompounds[] = {
    {"absum takes its perfect and participle as given",
     SumVerb,
     {"absum", "abesse", "afui", "afuturus"},
     {"absum", "abes", "abest", "absunt", "aberam", "absim", "abessem", "abesse", "afui",
      "afuisset", "afore", "afuturus"},
     {"abfuturus", "abfui"}},
    {"adeo by prefix",
     Eo(),
     {"adeo", "adire", "adii", "aditum"},
     {"adeo",   "adis",     "adit",   "adeunt", "adibam",   "adibo",    "adeam",   "adirem",
      "adi",    "adite",    "adire",  "adiens", "adeuntis", "adeundum", "adii",    "adiit",
      "adisti", "adierunt", "aditur", "adeuntur", "aditus", "aditurus"},
     // A compound of eo has -ii only.
     {"eo", "ire", "adivi", "adivit"}},
    {"redeo: redii, not redivi",
     Eo(Transitivity::Intransitive),
     {"redeo", "redire", "redii", "reditum"},
     {"redii", "rediit", "redisti", "redierunt", "reditum"},
     {"redivi", "redivit", "redivisse"}},
    {"pereo: perii, not perivi",
     Eo(Transitivity::Intransitive),
     {"pereo", "perire", "perii", "peritum"},
     {"perii", "periit", "peritum"},
     {"perivi", "periverunt"}},
    {"eo itself: ivi beside ii",
     Eo(Transitivity::Intransitive),
     {"eo", "ire", "ii", "itum"},
     {"ii", "ivi", "ivit", "iverunt", "ivisse"},
     {}},
    {"queo has no supine",
     Eo(),
     {"queo", "quire", "quivi", "-"},
     {"queo", "quis", "quit", "queunt", "quibat", "queam", "quiret", "quire", "quivi", "quiit",
      "quisse"},
     {"quitus", "quiturus"}},
    {"eo intransitive: impersonal passive only",
     Eo(Transitivity::Intransitive),
     {"eo", "ire", "ii", "itum"},
     {"eo", "it", "eunt", "iens", "eundum", "eundo", "itur", "ibatur", "ibitur", "eatur", "iretur",
      "iri", "itum", "itu", "iturus", "iturae"},
     {"eor", "imur", "euntur", "ibantur", "itor", "itus", "ita", "iti", "eundus", "eunda"}},
    {"aufero by prefix",
     FeroVerb,
     {"aufero", "auferre", "abstuli", "ablatum"},
     {"aufero", "aufers", "aufert", "auferunt", "auferebat", "auferet", "auferat", "auferret",
      "aufer", "auferte", "auferre", "aufertur", "auferri", "auferens", "auferendus", "abstuli",
      "abstulit", "ablatus", "ablaturus"},
     {"fero", "tuli"}},
    {"edo keeps its short forms",
     EdoVerb,
     {"edo", "edere", "edi", "esum"},
     {"edo",    "edis",   "es",      "edit",  "est",     "estis", "edunt",  "edebat", "edet",
      "edat",   "ederet", "essem",   "edere", "esse",    "ede",   "es",     "este",   "estur",
      "editur", "edens",  "edendum", "edi",   "edisset", "esus",  "esurus", "esum",   "esu"},
     {}},
    {"comedo by prefix",
     EdoVerb,
     {"comedo", "comedere", "comedi", "comesum"},
     {"comedo", "comes", "comest", "comesse", "comessem", "comedit", "comesus"},
     {"es", "edo"}},
    {"confio by prefix", FioVerb, {"confio", "confieri", "-"}, {"confit", "confieri"}, {"factus"}},
};

TEST(IrregularVerbs, CompoundsTakeTheirPrefix) {
    for (const CompoundRow& row : kCompounds) {
        const Forms forms = row.generate(row.parts);
        for (const std::string& form : row.present) {
            EXPECT_TRUE(Has(forms, form)) << row.name << ": lacks " << form;
        }
        // Without this loop a generator that gave the ivi perfect to every compound of eo would
        // pass, since surplus forms don't disturb the loop above.
        for (const std::string& form : row.absent) {
            EXPECT_FALSE(Has(forms, form)) << row.name << ": has " << form;
        }
    }
}

struct BadIrregularRow {
    const char* name;
    Generator generate;
    Parts parts;
    const char* message;
};

// The rows break different rules. A compound of sum needs a present that ends in sum, so abeo is
// refused. The prefix found in the present fixes the infinitive: adeo gives ad + ire = adire, and
// abire doesn't match. fero needs all four parts and gets 3. For the volo class the base decides:
// volo refuses the present nolo, and malo expects malle where velle stands.
const BadIrregularRow kBadIrregular[] = {
    {"sum compound without sum",
     SumVerb,
     {"abeo", "abesse", "afui"},
     "the present 'abeo' should end in sum"},
    {"eo compound with another prefix in the infinitive",
     Eo(),
     {"adeo", "abire", "adii", "aditum"},
     "the infinitive 'abire' should be 'adire'"},
    {"fero compound with too few parts",
     FeroVerb,
     {"confero", "conferre", "contuli"},
     "takes 4 parts (present, infinitive, perfect, supine), found 3"},
    {"volo class with another verb",
     Volo("volo"),
     {"nolo", "nolle", "nolui"},
     "the present 'nolo' should be 'volo'"},
    {"malo with the infinitive of volo",
     Volo("malo"),
     {"malo", "velle", "malui"},
     "the infinitive 'velle' should be 'malle'"},
};

TEST(IrregularVerbs, RejectPartsThatDoNotFit) {
    for (const BadIrregularRow& row : kBadIrregular) {
        try {
            // An exception of another type isn't caught below and would end the test at this row.
            row.generate(row.parts);
            // Reached only when the call returned without throwing. It records a failure without
            // leaving the loop, so later rows still run.
            ADD_FAILURE() << row.name << ": no error";
        } catch (const ParadigmError& e) {
            // Both sides are C strings, for which EXPECT_EQ would compare addresses; EXPECT_STREQ
            // compares the characters.
            EXPECT_STREQ(e.what(), row.message) << row.name;
        }
    }
}

} // namespace
} // namespace quarvel::hdwgen
