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

struct FormsRow {
    const char* name;
    const char* source;
    const char* key; // the headword whose form list is looked at
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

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
};

// The forms of the pair whose key line is key in the index text.
std::set<std::string> FormsOfKey(const std::string& index, const std::string& key) {
    const std::size_t at = index.find(key + "\r\n/");
    if (at == std::string::npos) {
        return {};
    }
    const std::size_t start = at + key.size() + 3;
    std::istringstream list(index.substr(start, index.find("\r\n", start) - start));
    std::set<std::string> forms;
    for (std::string form; std::getline(list, form, '/');) {
        forms.insert(form);
    }
    return forms;
}

TEST(ClassicalForms, TheIndexHoldsLatinFormsOnly) {
    for (const FormsRow& row : kRows) {
        const IndexResult result = BuildIndex(row.source, "h", IndexOptions{true});
        ASSERT_EQ(result.errors, std::vector<std::string>{}) << row.name;
        const std::set<std::string> forms = FormsOfKey(result.index, row.key);
        ASSERT_FALSE(forms.empty()) << row.name << ": no pair for " << row.key;
        for (const std::string& form : row.present) {
            EXPECT_TRUE(forms.contains(form)) << row.name << ": lacks " << form;
        }
        for (const std::string& form : row.absent) {
            EXPECT_FALSE(forms.contains(form)) << row.name << ": has " << form;
        }
    }
}

struct BadRow {
    const char* name;
    const char* source;
    std::vector<std::string> errors;
};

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
        for (bool enclitics : {true, false}) {
            const IndexResult result = BuildIndex(row.source, "s.txt", IndexOptions{enclitics});
            EXPECT_EQ(result.errors, row.errors) << row.name << (enclitics ? "" : ", no enclitics");
        }
    }
}

} // namespace
} // namespace quarvel::hdwgen
