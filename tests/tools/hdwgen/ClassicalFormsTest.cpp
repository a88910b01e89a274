// SPDX-License-Identifier: GPL-3.0-or-later
// Forms that classical Latin has and has not, as the whole index gives them for a few source
// lines: each row names the headword it looks at, forms that must be in its list and forms that
// must not.
#include "IndexBuilder.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace quarvel::hdwgen {
namespace {

// A source text, one headword of it, and samples of what that headword's form list must and must
// not hold. A form that neither sample names is not checked, so a row may pass while other forms
// of the word change.
struct FormsRow {
    const char* name;
    // A complete source list, with a line feed after each line. Some rows need a second headword,
    // because a form with an enclitic can be left out on account of another word: "n~e," alone has
    // "neque", but loses it when "neque," is listed beside it.
    const char* source;
    // Written just as the key line of the index has it, with its "~" marks, capitals and comma,
    // because FormsOfKey looks for this exact text.
    const char* key; // the headword whose form list is looked at
    // Written as the form list has them, without "~" and in lower case: the key "G~aius," has the
    // form "gai". Forms with an enclitic, such as "vosque", may stand here too.
    std::vector<std::string> present;
    // Wrong forms that a rule for the word's class could give if an exception were lost, such as
    // "dee" for "deus,". The list may be empty, and the row then checks presence only.
    std::vector<std::string> absent;
};

// Rows often hold a rule from both sides, so a change to one rule has to be tried against its
// neighbours. "vetus," must have "veterum" and not "veterium", while "f~el~ix," must have
// "felicium" and not "felicum". A word may also come twice with other modifiers: "vesper," with
// "sg" must lack "vesperorum", and "d~ives," has "ditior" only where comp: names it.
const FormsRow kRows[] = {
    {"fourth declension: -ibus, not -ubus",
     "exercitus, | n4 | exercitus exercit~us m\n",
     "exercitus,",
     {"exercitibus"},
     {"exercitubus"}},
    {"fourth declension: -ubus as well where the list says ubus",
     "portus, | n4 | portus port~us m | ubus\n",
     "portus,",
     {"portibus", "portubus"},
     {}},
    {"one-ending consonant stem vetus: -um, -a, ablative -e",
     "vetus, | adj3 | vetus veteris | comp: vetustior veterrimus | adv: -\n",
     "vetus,",
     {"veterum", "vetera", "vetere", "veteres", "vetustior", "vetustiorum", "veterrimus",
      "veterrimis"},
     {"veterium", "veteria", "veterior", "veterissimus", "veteriter"}},
    {"one-ending consonant stem pauper",
     "pauper, | adj3 | pauper pauperis | adv: -\n",
     "pauper,",
     {"pauperum", "paupere", "pauperior", "pauperrimus"},
     {"pauperium", "pauperia", "pauperiter"}},
    {"one-ending consonant stem dives",
     "d~ives, | adj3 | d~ives d~ivitis | adv: -\n",
     "d~ives,",
     {"divitum", "divite", "divitior", "divitissimus"},
     {"divitium", "divitia", "divititer"}},
    {"one-ending i-stem felix keeps -ium and -ia",
     "f~el~ix, | adj3 | f~el~ix f~el~icis\n",
     "f~el~ix,",
     {"felicium", "felicia", "felici", "feliciter"},
     {"felicum"}},
    {"no adverb where adv: says none",
     "omnis, | adj3 | omnis omne | comp: - | adv: -\n",
     "omnis,",
     {"omnibus"},
     {"omniter"}},
    {"the adverb adv: gives",
     "facilis, | adj3 | facilis facile | adv: facile facilius facillim~e\n",
     "facilis,",
     {"facile", "facilius", "facillime", "facillimus"},
     {"faciliter"}},
    {"facio: no present-system passive, which fio supplies",
     "faci~o, | v3io | faci~o facere f~ec~i factum\n",
     "faci~o,",
     {"facit", "faciebat", "facere", "factus", "factum", "faciendus"},
     {"facitur", "faciebar", "faciuntur", "faciar", "facerer", "faci", "facitor"}},
    {"a compound in -ficio keeps its passive",
     "c~onfici~o, | v3io | c~onfici~o c~onficere c~onf~ec~i c~onfectum\n",
     "c~onfici~o,",
     {"conficitur", "conficiebatur", "confici"},
     {}},
    {"parco intransitive: impersonal passive only",
     "parc~o, | v3 | parc~o parcere peperc~i pars~urus | intr\n",
     "parc~o,",
     {"parcit", "parcitur", "parci", "parsurus", "parcendum"},
     {"parcor", "parcuntur", "parcendus"}},
    {"consido intransitive: impersonal passive only",
     "c~ons~id~o, | v3 | c~ons~id~o c~ons~idere c~ons~ed~i c~onsessum | intr\n",
     "c~ons~id~o,",
     {"considit", "consedit", "considitur", "consessum"},
     {"considuntur", "consessus", "consessi"}},
    {"tu with its plural from also:",
     "t~u, | pron | tu | also: v~os=nom.pl,acc.pl,voc.pl vestr~i=gen.pl vestrum=gen.pl "
     "v~ob~is=dat.pl,abl.pl v~obiscum=abl.pl\n",
     "t~u,",
     {"tu", "tecum", "vos", "vestri", "vestrum", "vobis", "vobiscum", "vosque"},
     {}},
    {"neque is not ne with -que",
     "n~e, | forms | ne | pos: conj\nneque, | forms | neque | pos: conj\n",
     "n~e,",
     {"ne", "nene"},
     {"neque"}},
    {"neque keeps its own form",
     "n~e, | forms | ne | pos: conj\nneque, | forms | neque | pos: conj\n",
     "neque,",
     {"neque"},
     {}},
    {"quoque is neither qui nor quis with -que",
     "qu~i, | pron | qu~i\nquis, | pron | quis\nquoque, | forms | quoque | pos: conj\n",
     "quis,",
     {"quo", "quone", "quaque"},
     {"quoque"}},
    {"a form of a verb is not a pronoun with -ne",
     "t~u, | pron | tu\ntene~o, | v2 | tene~o ten~ere tenu~i tentum\n",
     "t~u,",
     {"te", "teque", "tuve"},
     {"tene"}},
    {"keep: writes one all the same",
     "in, | forms | in | keep: inque | pos: conj\ninquam, | forms | inquam inque | pos: conj\n",
     "in,",
     {"inque", "inne"},
     {}},
    {"not: leaves out a form with an enclitic",
     "n~e, | forms | ne | not: neve | pos: conj\n",
     "n~e,",
     {"neque", "nene"},
     {"neve"}},
    {"deus: the vocative is deus, not dee",
     "deus, | n2 | deus de~i m | voc: deus\n",
     "deus,",
     {"deus", "dei", "deo", "deum"},
     {"dee"}},
    {"meus: the vocative is m~i only",
     "meus, | adj12 | meus mea meum | comp: - | adv: - | voc: m~i\n",
     "meus,",
     {"mi", "mea", "meum", "mei"},
     {"mee"}},
    {"suus: no vocative",
     "suus, | adj12 | suus sua suum | comp: - | adv: - | voc: -\n",
     "suus,",
     {"suus", "sui", "suo", "suum", "sua"},
     {"sue"}},
    {"fifth declension: aci~es has the plural nominative and accusative only",
     "aci~es, | n5 | aci~es aci~e~i f\n",
     "aci~es,",
     {"acies", "aciei", "aciem", "acie"},
     {"acierum", "aciebus"}},
    {"fifth declension: r~es has every case of the plural",
     "r~es, | n5 | r~es re~i f\n",
     "r~es,",
     {"res", "rei", "rerum", "rebus"},
     {}},
    {"fifth declension: di~es has every case of the plural",
     "di~es, | n5 | di~es di~e~i m\n",
     "di~es,",
     {"dies", "diei", "dierum", "diebus"},
     {}},
    {"n~ascor: future participle n~ascit~urus, not n~at~urus",
     "n~ascor, | dep3 | n~ascor n~asc~i n~atus n~ascit~urus\n",
     "n~ascor,",
     {"nascitur", "natus", "nata", "nasciturus", "nascitura", "natu"},
     {"naturus", "natura"}},
    {"coorior: future participle coorit~urus",
     "coorior, | dep4 | coorior coor~ir~i coortus coorit~urus\n",
     "coorior,",
     {"cooritur", "coortus", "cooriturus"},
     {"coorturus"}},
    {"oborior: future participle oborit~urus",
     "oborior, | dep4 | oborior obor~ir~i obortus oborit~urus\n",
     "oborior,",
     {"oboritur", "obortus", "oboriturus"},
     {"oborturus"}},
    {"v~er: no plural in use",
     "v~er, | n3 | v~er v~eris n | sg\n",
     "v~er,",
     {"ver", "veris", "veri", "vere"},
     {"vera", "verum", "veribus"}},
    {"s~ol: no genitive plural",
     "s~ol, | n3 | s~ol s~olis m | not: solum\n",
     "s~ol,",
     {"sol", "solis", "soles", "solibus"},
     {"solum"}},
    {"vacuus: -us after a vowel compares with magis, maxim~e",
     "vacuus, | adj12 | vacuus vacua vacuum | adv: -\n",
     "vacuus,",
     {"vacuus", "vacuae"},
     {"vacuior", "vacuius", "vacuissimus"}},
    {"idoneus: the same rule",
     "id~oneus, | adj12 | id~oneus id~onea id~oneum\n",
     "id~oneus,",
     {"idoneus", "idonee"},
     {"idoneior", "idoneissimus", "idoneius"}},
    {"antiquus: -quus compares with -ior, -issimus",
     "ant~iquus, | adj12 | ant~iquus ant~iqua ant~iquum\n",
     "ant~iquus,",
     {"antiquior", "antiquissimus"},
     {}},
    {"mediocris: no comparative or superlative",
     "mediocris, | adj3 | mediocris mediocre | comp: -\n",
     "mediocris,",
     {"mediocris", "mediocriter"},
     {"mediocrior", "mediocrissimus"}},
    {"d~ives: d~itior, d~itissimus beside d~ivitior, and d~is, d~itis",
     "d~ives, | adj3 | d~ives d~ivitis | comp: d~ivitior d~itior d~ivitissimus d~itissimus | "
     "adv: - | not: d~ivita | also: d~is=nom.sg.m,nom.sg.f d~itis=gen.sg.m,gen.sg.f,gen.sg.n\n",
     "d~ives,",
     {"divitior", "ditior", "ditioribus", "divitissimus", "ditissimus", "dis", "ditis"},
     {"divita"}},
    {"vesper: ablative vespere",
     "vesper, | n2 | vesper vesper~i m | also: vespere=abl.sg vesper~i=loc.sg\n",
     "vesper,",
     {"vesper", "vesperi", "vespero", "vespere"},
     {}},
    {"domus: genitive plural dom~orum beside domuum",
     "domus, | n4 | domus dom~us f | also: dom~i=loc.sg dom~o=dat.sg,abl.sg dom~os=acc.pl "
     "dom~orum=gen.pl\n",
     "domus,",
     {"domuum", "domorum", "domi", "domo", "domos"},
     {}},
    {"senex: the comparative senior in every case",
     "senex, | n3 | senex senis m | also: senior=nom.sg.m.comp seni~oris=gen.sg.m.comp "
     "seni~or~i=dat.sg.m.comp seni~orem=acc.sg.m.comp seni~ore=abl.sg.m.comp "
     "seni~or~es=nom.pl.m.comp,acc.pl.m.comp seni~orum=gen.pl.m.comp "
     "seni~oribus=dat.pl.m.comp,abl.pl.m.comp\n",
     "senex,",
     {"senior", "senioris", "seniori", "seniorem", "seniore", "seniores", "seniorum",
      "senioribus"},
     {}},
    {"adul~esc~ens: genitive plural adul~escentium",
     "adul~esc~ens, | n3 | adul~esc~ens adul~escentis m | also: adul~escentium=gen.pl\n",
     "adul~esc~ens,",
     {"adulescentium", "adulescentis", "adulescentibus"},
     {}},
    {"no early-Latin imperative d~ice", "d~ic~o, | v3 | d~ic~o d~icere d~ix~i dictum | also: "
     "d~ic=2.sg.pres.act.impv | not: dice\n",
     "d~ic~o,",
     {"dic", "dicite"},
     {"dice"}},
    {"no early-Latin imperative d~uce", "d~uc~o, | v3 | d~uc~o d~ucere d~ux~i ductum | also: "
     "d~uc=2.sg.pres.act.impv | not: duce\n",
     "d~uc~o,",
     {"duc"},
     {"duce"}},
    {"no early-Latin imperative face", "faci~o, | v3io | faci~o facere f~ec~i factum | also: "
     "fac=2.sg.pres.act.impv | not: face\n",
     "faci~o,",
     {"fac"},
     {"face"}},
    {"sci~o: the future imperative only",
     "sci~o, | v4 | sci~o sc~ire sc~iv~i sc~itum | not: sci scite\n",
     "sci~o,",
     {"scito", "scitote"},
     {"sci", "scite"}},
    {"d~o: no first person present passive", "d~o, | v1 | d~o dare ded~i datum | not: dor\n",
     "d~o,",
     {"daris", "datur"},
     {"dor"}},
    {"vesper: singular only",
     "vesper, | n2 | vesper vesper~i m | sg | also: vespere=abl.sg vesper~i=loc.sg\n",
     "vesper,",
     {"vesper", "vesperi", "vespere", "vesperum"},
     {"vesperorum", "vesperos", "vesperis"}},
    {"posterus: posterior, postr~emus",
     "posterus, | adj12 | posterus postera posterum | comp: posterior postr~emus | adv: -\n",
     "posterus,",
     {"posterior", "posterioris", "postremus", "postremo"},
     {"posterissimus", "posteriter"}},
    {"ing~ens: the adjective's ablative in -~i only",
     "ing~ens, | adj3 | ing~ens ingentis | adv: - | not: ingente\n",
     "ing~ens,",
     {"ingenti", "ingentium"},
     {"ingente"}},
    {"coorior: the present of orior, the infinitive coor~ir~i",
     "coorior, | dep3io | coorior coor~i coortus coorit~urus | not: coori | also: "
     "coor~ir~i=pres.dep.inf\n",
     "coorior,",
     {"cooritur", "cooreris", "coorere", "coorimur", "cooriri", "coortus"},
     {"coori", "cooriris", "cooriminor"}},
    {"coep~i: a perfect participle and no supine",
     "coep~i, | v3 | - - coep~i coeptus\n",
     "coep~i,",
     {"coepi", "coepisse", "coeptus", "coepta", "coeptum", "coepturus"},
     {"coeptu"}},
    {"n~untius: a common noun in -ius has the vocative -ie",
     "n~untius, | n2 | n~untius n~unti~i m\n",
     "n~untius,",
     // n~unt~i is its genitive in a single -~i, not a vocative (the form file says which).
     {"nuntius", "nuntii", "nuntie", "nunti"},
     {}},
    {"a proper name in -ius has the vocative -~i",
     "G~aius, | n2 | G~aius G~ai~i m\n",
     "G~aius,",
     {"gai"},
     {"gaie"}},
    {"a proper name has no plural",
     "L~ucius, | n2 | L~ucius L~uci~i m | sg\n",
     "L~ucius,",
     {"lucius", "lucii", "lucio", "lucium", "luci"},
     {"luciorum", "luciis", "lucios"}},
};

// The forms of the pair whose key line is key in the index text.
std::set<std::string> FormsOfKey(const std::string& index, const std::string& key) {
    // A pair is a key line, CR LF, and a line of forms that opens with a slash. Searching for all
    // of this at once skips a place where the key's text stands without a form list after it.
    const std::size_t at = index.find(key + "\r\n/");
    if (at == std::string::npos) {
        // The empty set stands for a missing pair. The caller has to test for it, since no
        // exception or message tells of it here.
        return {};
    }
    // The 3 passes over CR, LF and the opening slash. With "vetus," at 0 the key fills 0 to 5, the
    // slash stands at 8, and start is 9, the first letter of the first form. If the slash were
    // kept, the split below would begin with an empty form.
    const std::size_t start = at + key.size() + 3;
    // find gives a position in the whole text and substr wants a length, hence the subtraction.
    // When no CR LF follows, npos less start is still at least as long as the rest, and substr
    // stops at the end of the text.
    std::istringstream list(index.substr(start, index.find("\r\n", start) - start));
    std::set<std::string> forms;
    // The slash is taken as the end of a form. From "a/b/" the loop reads "a" and "b" and then
    // stops, so the closing slash adds no empty form.
    for (std::string form; std::getline(list, form, '/');) {
        // The set drops repeats and the order of the list, so these tests say nothing about
        // either.
        forms.insert(form);
    }
    return forms;
}

// Each row builds an index of its own. This matters for the enclitic rows: in one common index a
// headword of another row could take away a form that the row expects.
TEST(ClassicalForms, TheIndexHoldsLatinFormsOnly) {
    for (const FormsRow& row : kRows) {
        // The option turns on the forms with an enclitic, which rows such as "t~u," with "vosque"
        // depend on. "h" is the name the source goes by in error messages.
        const IndexResult result = BuildIndex(row.source, "h", IndexOptions{true});
        // Comparing with an empty list, rather than asking whether it is empty, makes a failure
        // print the messages. An ASSERT leaves the whole test, so the rows after a rejected source
        // are not run.
        ASSERT_EQ(result.errors, std::vector<std::string>{}) << row.name;
        const std::set<std::string> forms = FormsOfKey(result.index, row.key);
        // An empty set would pass all the checks for absent forms, so a key that is not found must
        // fail before them.
        ASSERT_FALSE(forms.empty()) << row.name << ": no pair for " << row.key;
        for (const std::string& form : row.present) {
            // A failed EXPECT lets the loop go on, so one run names all the forms a row lacks.
            EXPECT_TRUE(forms.contains(form)) << row.name << ": lacks " << form;
        }
        for (const std::string& form : row.absent) {
            // Whole forms are compared, not parts: "faci~o," must lack "faci" although it has
            // "facit".
            EXPECT_FALSE(forms.contains(form)) << row.name << ": has " << form;
        }
    }
}

// A source line with a modifier that has no effect or does not fit its class, and the errors it
// must give. Such a line is refused rather than passed over, so that a slip in the source list is
// seen.
struct BadRow {
    const char* name;
    const char* source;
    // The complete messages in order, each opening with the name of the source and the line:
    // "s.txt:1:" is the first line of the text handed over as "s.txt".
    std::vector<std::string> errors;
};

// keep: is for a form with an enclitic that would be left out because another headword has it.
// "nene" is ne with -ne, but no other headword here has it, so there is nothing to keep. "ne" has
// no enclitic at all. In the good rows "in," may keep "inque", because "inquam," lists that form.
const BadRow kBadRows[] = {
    {"keep: a form no other headword has",
     "n~e, | forms | ne | keep: nene | pos: conj\n",
     {"s.txt:1: keep: 'nene' is not a form with an enclitic that another headword has"}},
    {"keep: a plain form",
     "n~e, | forms | ne | keep: ne | pos: conj\n",
     {"s.txt:1: keep: 'ne' is not a form with an enclitic that another headword has"}},
    {"not: neither a form nor one with an enclitic",
     "n~e, | forms | ne | not: nequam | pos: conj\n",
     {"s.txt:1: not: 'nequam' is not a form of this headword"}},
    {"ubus on a noun of another declension",
     "r~es, | n5 | r~es re~i f | ubus\n",
     {"s.txt:1: n5: ubus is only for n4"}},
};

TEST(ClassicalForms, RejectsModifiersThatDoNothing) {
    for (const BadRow& row : kBadRows) {
        // The errors must be the same whether or not enclitic forms are written. Otherwise a
        // source list could pass with one setting and fail with the other: "nene" has to be judged
        // as a form with an enclitic even when the index will not hold any.
        for (bool enclitics : {true, false}) {
            const IndexResult result = BuildIndex(row.source, "s.txt", IndexOptions{enclitics});
            // The added words tell which of the two builds failed, as the row's name is the same
            // for both.
            EXPECT_EQ(result.errors, row.errors) << row.name << (enclitics ? "" : ", no enclitics");
        }
    }
}

} // namespace
} // namespace quarvel::hdwgen
