// SPDX-License-Identifier: GPL-3.0-or-later
// The form file: what each form is, with the long vowels a school grammar prints, in the order
// it prints them; and the full paradigm of one word of each class against its fixture.
#include "IndexBuilder.h"
#include "Slot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quarvel::hdwgen {
namespace {

// Leaves out the forms with an enclitic. Tests that look only at the form file or at the errors
// use it, since the form file has no lines for such forms.
const IndexOptions kPlain{false};

// The analysis lines of the form file that source gives, without their CR LF, blocks' key
// lines left out.
std::vector<std::string> FormLines(const std::string& source) {
    // The index text is built as well but not looked at: this helper reads result.forms alone.
    const IndexResult result = BuildIndex(source, "s", kPlain);
    // An ASSERT cannot be used in a function that returns a value, so after an error the helper
    // still returns the lines it finds. The failure is recorded all the same, which matters to
    // callers that only check that a line is absent.
    EXPECT_TRUE(result.errors.empty()) << (result.errors.empty() ? "" : result.errors.front());
    std::vector<std::string> lines;
    std::istringstream in(result.forms);
    for (std::string line; std::getline(in, line);) {
        // getline splits at LF and leaves the CR on the line. If it stayed, no comparison with a
        // whole line or with its end would match.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // A key line opens with "@", as in "@r~es,". With these left out the lines of several
        // headwords would run together, so callers give one headword at a time.
        if (!line.starts_with("@")) {
            lines.push_back(line);
        }
    }
    return lines;
}

bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
    // The whole line has to match, marks included: "ros~a abl sg" is not satisfied by "rosa nom
    // sg" or by a line that merely contains it.
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A run of analysis words and whether it names a slot.
struct SlotWordsRow {
    const char* words;
    bool valid;
};

// The valid rows cover the different shapes an analysis can have: case and number, a finite verb,
// an infinitive, a participle, and single words such as "prep". The invalid ones break one rule
// each. "sg gen" has two good words in the wrong order, and the last row is a complete analysis
// with one word too many.
const SlotWordsRow kSlotWords[] = {
    {"gen sg", true},
    {"nom sg m comp", true},
    {"3 sg pres act ind", true},
    {"2 pl fut dep impv", true},
    {"perf act inf", true},
    {"abl sg f perf pass part", true},
    {"gen ger", true},
    {"acc pl n gerv", true},
    {"abl supine", true},
    {"adv sup", true},
    {"prep", true},
    {"loc sg", true},
    {"sg gen", false},     // out of order
    {"gen gen", false},    // a field twice
    {"nom acc sg", false}, // two cases
    {"gen sing", false},   // not a word of the vocabulary
    {"", false},           // no word
    {"3 sg pres act ind x", false},
};

// Reading is checked in both directions: valid words must parse and be written back unchanged, and
// the others must give no slot at all. The order of words has to be fixed, because other tests
// compare the lines as text.
TEST(FormFile, SlotWordsAreAClosedVocabularyInOneOrder) {
    for (const SlotWordsRow& row : kSlotWords) {
        const std::optional<Slot> slot = ParseSlot(row.words);
        EXPECT_EQ(slot.has_value(), row.valid) << "'" << row.words << "'";
        // The EXPECT above does not stop the test, so an empty optional can get here, and it must
        // not be dereferenced.
        if (slot) {
            // Getting the same words back shows that no field was dropped or moved: "abl sg f perf
            // pass part" must keep all six.
            EXPECT_EQ(SlotWords(*slot), row.words) << "'" << row.words << "'";
        }
    }
    // The source list joins the words with points, as in "dom~i=loc.sg", and the form file parts
    // them with blanks. Both spellings must mean the same slot.
    EXPECT_EQ(ParseSlot("dat.sg"), ParseSlot("dat sg"));
}

// A form of one slot as a school grammar prints it: the line the form file must hold.
struct MarkedRow {
    const char* name;
    // One line of the source list without its line feed, which the test adds.
    const char* source;
    // A "~" stands before a long vowel, so "ros~arum gen pl" gives the a of the ending as long.
    // The analysis follows the first blank.
    const char* line; // marked form, blank, analysis
};

// A row asks for one line and does not rule out others. "f~ilius," therefore has two rows for the
// genitive singular, "f~ili~i" and "f~il~i", and both lines must be there. Several rows share a
// source and look at different slots, such as "quis," with "qua" as nom sg f and as acc pl n. What
// a word must not have is checked in kAbsent: "veni~o," with "intr" has "ventum nom sg n perf pass
// part" here and must lack the masculine accusative there.
const MarkedRow kMarked[] = {
    {"first declension genitive plural", "rosa, | n1 | rosa rosae f", "ros~arum gen pl"},
    {"first declension ablative singular", "rosa, | n1 | rosa rosae f", "ros~a abl sg"},
    {"second declension vocative", "dominus, | n2 | dominus domin~i m", "domine voc sg"},
    {"second declension -ius vocative", "f~ilius, | n2 | f~ilius f~ili~i m", "f~il~i voc sg"},
    {"-ius: genitive in -i~i", "f~ilius, | n2 | f~ilius f~ili~i m", "f~ili~i gen sg"},
    {"-ius: genitive in a single -~i", "f~ilius, | n2 | f~ilius f~ili~i m", "f~il~i gen sg"},
    {"proper name in -ius: genitive in -~i", "L~ucius, | n2 | L~ucius L~uci~i m | sg",
     "L~uc~i gen sg"},
    {"G~aius: genitive G~a~i", "G~aius, | n2 | G~aius G~ai~i m | sg", "G~a~i gen sg"},
    {"-ium: genitive in -~i", "c~onsilium, | n2 | c~onsilium c~onsili~i n", "c~onsil~i gen sg"},
    {"intransitive: impersonal third singular", "pugn~o, | v1 | pugn~o pugn~are pugn~av~i pugn~atum | intr",
     "pugn~atur 3 sg pres pass ind"},
    {"intransitive: impersonal perfect participle",
     "pugn~o, | v1 | pugn~o pugn~are pugn~av~i pugn~atum | intr", "pugn~atum nom sg n perf pass part"},
    {"intransitive: ventum", "veni~o, | v4 | veni~o ven~ire v~en~i ventum | intr",
     "ventum nom sg n perf pass part"},
    {"intransitive: m~ansum", "mane~o, | v2 | mane~o man~ere m~ans~i m~ansum | intr",
     "m~ansum nom sg n perf pass part"},
    {"intransitive: c~asum", "cad~o, | v3 | cad~o cadere cecid~i c~asum | intr",
     "c~asum nom sg n perf pass part"},
    {"intransitive e~o: itum", "e~o, | eo | e~o ~ire i~i itum | intr", "itum nom sg n perf pass part"},
    {"intransitive e~o: ~itur", "e~o, | eo | e~o ~ire i~i itum | intr", "~itur 3 sg pres pass ind"},
    {"intransitive e~o: eundum", "e~o, | eo | e~o ~ire i~i itum | intr", "eundum nom sg n gerv"},
    {"intransitive rede~o: reditum", "rede~o, | eo | rede~o red~ire redi~i reditum | intr",
     "reditum nom sg n perf pass part"},
    {"intransitive: latendum", "late~o, | v2 | late~o lat~ere latu~i - | intr",
     "latendum nom sg n gerv"},
    {"amplius: a comparative adverb", "amplius, | forms | amplius=adv.comp", "amplius adv comp"},
    {"tantum: an adverb as well",
     "tantus, | adj12 | tantus tanta tantum | comp: - | adv: - | also: tantum=adv", "tantum adv"},
    {"s~olum: an adverb as well", "s~olus, | pronadj | s~olus s~ola s~olum | also: s~olum=adv",
     "s~olum adv"},
    {"posterus: posterior", "posterus, | adj12 | posterus postera posterum | comp: posterior postr~emus",
     "posterior nom sg m comp"},
    {"posterus: postr~emus",
     "posterus, | adj12 | posterus postera posterum | comp: posterior postr~emus",
     "postr~emus nom sg m sup"},
    {"deus: genitive plural deum",
     "deus, | n2 | deus de~i m | voc: deus | also: deum=gen.pl", "deum gen pl"},
    {"v~is: accusative plural v~ir~is", "v~is, | forms | v~is=nom.sg,gen.sg v~ir~is=acc.pl",
     "v~ir~is acc pl"},
    {"v~is: genitive singular v~is", "v~is, | forms | v~is=nom.sg,gen.sg v~ir~is=acc.pl",
     "v~is gen sg"},
    {"e~o: ~iv~i with its long i", "e~o, | eo | e~o ~ire i~i itum | intr", "~iv~i 1 sg perf act ind"},
    {"e~o: ~ivisse with its long i", "e~o, | eo | e~o ~ire i~i itum | intr", "~ivisse perf act inf"},
    {"quis: indefinite qua", "quis, | pron | quis", "qua nom sg f"},
    {"quis: indefinite qua of the neuter plural", "quis, | pron | quis", "qua acc pl n"},
    {"alter: alter~ius", "alter, | pronadj | alter altera alterum", "alter~ius gen sg m"},
    {"coorior: cooritur as orior", "coorior, | dep3io | coorior coor~i coortus coorit~urus | not: coori | also: coor~ir~i=pres.dep.inf", "cooritur 3 sg pres dep ind"},
    {"coorior: coorere as orior", "coorior, | dep3io | coorior coor~i coortus coorit~urus | not: coori | also: coor~ir~i=pres.dep.inf", "coorere 2 sg pres dep impv"},
    {"coorior: the infinitive coor~ir~i", "coorior, | dep3io | coorior coor~i coortus coorit~urus | not: coori | also: coor~ir~i=pres.dep.inf", "coor~ir~i pres dep inf"},
    {"ing~ens: ablative ingent~i", "ing~ens, | adj3 | ing~ens ingentis | adv: - | not: ingente",
     "ingent~i abl sg m"},
    {"coep~i: coeptum is the participle", "coep~i, | v3 | - - coep~i coeptus",
     "coeptum nom sg n perf pass part"},
    {"ultimus: a superlative", "ultimus, | adj12 | ultimus ultima ultimum | comp: - | sup",
     "ultimus nom sg m sup"},
    {"ultimus: its adverb a superlative",
     "ultimus, | adj12 | ultimus ultima ultimum | comp: - | adv: ultim~o | sup", "ultim~o adv sup"},
    {"intransitive: serviendum", "servi~o, | v4 | servi~o serv~ire serv~iv~i serv~itum | intr",
     "serviendum nom sg n gerv"},
    {"second declension neuter plural", "bellum, | n2 | bellum bell~i n", "bella acc pl"},
    {"third declension dative", "r~ex, | n3 | r~ex r~egis m", "r~eg~i dat sg"},
    {"third declension i-stem accusative in -is", "c~ivis, | n3i | c~ivis c~ivis c",
     "c~iv~is acc pl"},
    {"third declension i-stem neuter ablative", "mare, | n3i | mare maris n", "mar~i abl sg"},
    {"fourth declension genitive", "exercitus, | n4 | exercitus exercit~us m", "exercit~us gen sg"},
    {"fourth declension dative", "exercitus, | n4 | exercitus exercit~us m", "exercitu~i dat sg"},
    {"fifth declension genitive after a vowel", "di~es, | n5 | di~es di~e~i m", "di~e~i gen sg"},
    {"fifth declension genitive after a consonant", "r~es, | n5 | r~es re~i f", "re~i gen sg"},
    {"fifth declension ablative plural", "r~es, | n5 | r~es re~i f", "r~ebus abl pl"},
    {"plural-only noun", "castra, | n2 | castra castr~orum n", "castr~is abl pl"},
    {"adjective feminine ablative", "bonus, | adj12 | bonus bona bonum", "bon~a abl sg f"},
    {"adjective comparative genitive", "bonus, | adj12 | bonus bona bonum | comp: melior optimus",
     "meli~oris gen sg m comp"},
    {"adjective superlative", "bonus, | adj12 | bonus bona bonum | comp: melior optimus",
     "optim~is dat pl n sup"},
    {"adjective of three endings", "~acer, | adj3 | ~acer ~acris ~acre", "~acr~i abl sg n"},
    {"adjective superlative in -errimus", "~acer, | adj3 | ~acer ~acris ~acre",
     "~acerrimus nom sg m sup"},
    {"adjective adverb", "~acer, | adj3 | ~acer ~acris ~acre", "~acriter adv"},
    {"adjective adverb comparative", "laetus, | adj12 | laetus laeta laetum", "laetius adv comp"},
    {"adjective adverb of the positive", "laetus, | adj12 | laetus laeta laetum", "laet~e adv"},
    {"adjective of one ending ablative -e", "f~el~ix, | adj3 | f~el~ix f~el~icis",
     "f~el~ice abl sg m"},
    {"pronominal adjective genitive", "~unus, | pronadj | ~unus ~una ~unum", "~un~ius gen sg f"},
    {"first conjugation imperfect", "am~o, | v1 | am~o am~are am~av~i am~atum",
     "am~ab~amus 1 pl impf act ind"},
    {"first conjugation pluperfect subjunctive", "am~o, | v1 | am~o am~are am~av~i am~atum",
     "am~aviss~emus 1 pl plup act subj"},
    {"first conjugation short perfect", "am~o, | v1 | am~o am~are am~av~i am~atum",
     "am~ast~i 2 sg perf act ind"},
    {"first conjugation future imperative", "am~o, | v1 | am~o am~are am~av~i am~atum",
     "am~at~o 3 sg fut act impv"},
    {"first conjugation passive infinitive", "am~o, | v1 | am~o am~are am~av~i am~atum",
     "am~ar~i pres pass inf"},
    {"first conjugation perfect participle", "am~o, | v1 | am~o am~are am~av~i am~atum",
     "am~at~a abl sg f perf pass part"},
    {"first conjugation future participle", "am~o, | v1 | am~o am~are am~av~i am~atum",
     "am~at~urus nom sg m fut act part"},
    {"first conjugation present participle", "am~o, | v1 | am~o am~are am~av~i am~atum",
     "am~ans nom sg m pres act part"},
    {"first conjugation gerund", "am~o, | v1 | am~o am~are am~av~i am~atum", "amand~i gen ger"},
    {"first conjugation gerundive", "am~o, | v1 | am~o am~are am~av~i am~atum",
     "amandus nom sg m gerv"},
    {"first conjugation supine", "am~o, | v1 | am~o am~are am~av~i am~atum", "am~at~u abl supine"},
    {"dare keeps its a short", "d~o, | v1 | d~o dare ded~i datum", "dabam 1 sg impf act ind"},
    {"dare: d~as", "d~o, | v1 | d~o dare ded~i datum", "d~as 2 sg pres act ind"},
    {"second conjugation", "mone~o, | v2 | mone~o mon~ere monu~i monitum",
     "mon~eb~amus 1 pl impf act ind"},
    {"second conjugation subjunctive", "mone~o, | v2 | mone~o mon~ere monu~i monitum",
     "mone~as 2 sg pres act subj"},
    {"third conjugation future", "reg~o, | v3 | reg~o regere r~ex~i r~ectum",
     "reg~emus 1 pl fut act ind"},
    {"third conjugation perfect stem", "reg~o, | v3 | reg~o regere r~ex~i r~ectum",
     "r~exer~imus 1 pl perf act subj"},
    {"third conjugation in -io", "capi~o, | v3io | capi~o capere c~ep~i captum",
     "capi~ebam 1 sg impf act ind"},
    {"fourth conjugation", "audi~o, | v4 | audi~o aud~ire aud~iv~i aud~itum",
     "aud~imus 1 pl pres act ind"},
    {"fourth conjugation perfect infinitive", "audi~o, | v4 | audi~o aud~ire aud~iv~i aud~itum",
     "aud~ivisse perf act inf"},
    {"fourth conjugation perfect without v", "audi~o, | v4 | audi~o aud~ire aud~iv~i aud~itum",
     "audi~i 1 sg perf act ind"},
    {"fourth conjugation contracted perfect", "audi~o, | v4 | audi~o aud~ire aud~iv~i aud~itum",
     "aud~isse perf act inf"},
    {"deponent present", "hortor, | dep1 | hortor hort~ar~i hort~atus",
     "hort~atur 3 sg pres dep ind"},
    {"deponent infinitive", "hortor, | dep1 | hortor hort~ar~i hort~atus",
     "hort~ar~i pres dep inf"},
    {"deponent perfect participle", "hortor, | dep1 | hortor hort~ar~i hort~atus",
     "hort~atus nom sg m perf dep part"},
    {"deponent present participle is active", "hortor, | dep1 | hortor hort~ar~i hort~atus",
     "hort~ans nom sg m pres act part"},
    {"semi-deponent", "aude~o, | semi2 | aude~o aud~ere ausus", "ausus nom sg m perf dep part"},
    {"sum", "sum, | sum | sum esse fu~i fut~urus", "ess~emus 1 pl impf act subj"},
    {"sum: forem", "sum, | sum | sum esse fu~i fut~urus", "forem 1 sg impf act subj"},
    {"sum: fore", "sum, | sum | sum esse fu~i fut~urus", "fore fut act inf"},
    {"sum: future participle", "sum, | sum | sum esse fu~i fut~urus",
     "fut~urus nom sg m fut act part"},
    {"possum", "possum, | sum | possum posse potu~i", "poss~imus 1 pl pres act subj"},
    {"compound of sum", "pr~osum, | sum | pr~osum pr~odesse pr~ofu~i",
     "pr~odest 3 sg pres act ind"},
    {"eo", "e~o, | eo | e~o ~ire i~i itum | intr", "~ib~amus 1 pl impf act ind"},
    {"eo: contracted perfect", "e~o, | eo | e~o ~ire i~i itum | intr", "~isse perf act inf"},
    {"eo: impersonal passive", "e~o, | eo | e~o ~ire i~i itum | intr", "~itur 3 sg pres pass ind"},
    {"fero", "fer~o, | fero | fer~o ferre tul~i l~atum", "fers 2 sg pres act ind"},
    {"fero: passive", "fer~o, | fero | fer~o ferre tul~i l~atum", "ferr~i pres pass inf"},
    {"fero: supine stem", "fer~o, | fero | fer~o ferre tul~i l~atum",
     "l~atus nom sg m perf pass part"},
    {"volo", "vol~o, | volo | vol~o velle volu~i", "v~is 2 sg pres act ind"},
    {"volo: subjunctive", "vol~o, | volo | vol~o velle volu~i", "vel~imus 1 pl pres act subj"},
    {"nolo: imperative", "n~ol~o, | nolo | n~ol~o n~olle n~olu~i", "n~ol~ite 2 pl pres act impv"},
    {"malo", "m~al~o, | malo | m~al~o m~alle m~alu~i", "m~avult 3 sg pres act ind"},
    {"fio", "f~i~o, | fio | f~i~o fier~i factus", "f~iunt 3 pl pres pass ind"},
    {"fio: infinitive", "f~i~o, | fio | f~i~o fier~i factus", "fier~i pres pass inf"},
    {"personal pronoun", "ego, | pron | ego", "m~e abl sg"},
    {"demonstrative", "hic, | pron | hic", "h~oc abl sg n"},
    {"relative", "qu~i, | pron | qui", "qu~orum gen pl n"},
    {"is", "is, | pron | is", "e~a abl sg f"},
    {"indeclinable", "et, | forms | et | pos: conj", "et conj"},
    {"preposition and adverb", "ante, | forms | ante | pos: prep adv", "ante adv"},
    {"explicit forms with analyses", "v~is, | forms | v~is=nom.sg vim=acc.sg v~i=abl.sg",
     "v~i abl sg"},
    {"also: with its analysis", "domus, | n4 | domus dom~us f | also: dom~i=loc.sg",
     "dom~i loc sg"},
    {"adv: with its degree", "bonus, | adj12 | bonus bona bonum | adv: bene optim~e=adv.sup",
     "optim~e adv sup"},
    // The rules a school grammar gives for single words.
    {"deus: vocative deus", "deus, | n2 | deus de~i m | voc: deus", "deus voc sg"},
    {"meus: vocative m~i", "meus, | adj12 | meus mea meum | comp: - | voc: m~i", "m~i voc sg m"},
    {"meus: the other vocatives stay", "meus, | adj12 | meus mea meum | comp: - | voc: m~i",
     "mea voc sg f"},
    {"aci~es: accusative plural", "aci~es, | n5 | aci~es aci~e~i f", "aci~es acc pl"},
    {"n~ascor: future participle", "n~ascor, | dep3 | n~ascor n~asc~i n~atus n~ascit~urus",
     "n~ascit~urus nom sg m fut act part"},
    {"n~ascor: perfect participle", "n~ascor, | dep3 | n~ascor n~asc~i n~atus n~ascit~urus",
     "n~atus nom sg m perf dep part"},
    {"d~ives: d~itior", "d~ives, | adj3 | d~ives d~ivitis | comp: d~ivitior d~itior d~itissimus",
     "d~iti~oris gen sg m comp"},
    {"d~ives: d~itissimus",
     "d~ives, | adj3 | d~ives d~ivitis | comp: d~ivitior d~itior d~itissimus",
     "d~itissimus nom sg m sup"},
};

TEST(FormFile, EachSlotHasTheFormASchoolGrammarPrints) {
    for (const MarkedRow& row : kMarked) {
        // Each row is built alone, so a line that is found can only come from the row's own
        // headword.
        const std::vector<std::string> lines = FormLines(std::string(row.source) + "\n");
        // Both the form and its analysis must be right. A short vowel where a long one belongs
        // fails just as a missing slot does.
        EXPECT_TRUE(HasLine(lines, row.line)) << row.name << ": no line '" << row.line << "'";
    }
}

// A slot a word lacks: no line may end in its analysis words.
struct AbsentRow {
    const char* name;
    const char* source;
    // Only the analysis is given, so the row fails whatever form stands in that slot.
    const char* words; // the analysis, or its end
};

// These rows guard gaps that a class rule would otherwise fill. "aci~es," is an n5 noun like
// "r~es,", but it must have no genitive or ablative plural, while kMarked asks for its accusative
// plural. "ultimus," with "sup" must have no plain "nom sg m", since its forms are told as
// superlatives.
const AbsentRow kAbsent[] = {
    {"suus: no vocative", "suus, | adj12 | suus sua suum | comp: - | voc: -", "voc sg m"},
    {"suus: no vocative of the plural", "suus, | adj12 | suus sua suum | comp: - | voc: -",
     "voc pl f"},
    {"aci~es: no genitive plural", "aci~es, | n5 | aci~es aci~e~i f", "gen pl"},
    {"aci~es: no ablative plural", "aci~es, | n5 | aci~es aci~e~i f", "abl pl"},
    {"v~er: no plural", "v~er, | n3 | v~er v~eris n | sg", "nom pl"},
    {"vacuus: no comparative", "vacuus, | adj12 | vacuus vacua vacuum", "nom sg m comp"},
    {"vacuus: no superlative", "vacuus, | adj12 | vacuus vacua vacuum", "nom sg m sup"},
    {"mediocris: no comparative", "mediocris, | adj3 | mediocris mediocre | comp: -",
     "gen sg m comp"},
    {"intransitive verb: no personal passive", "veni~o, | v4 | veni~o ven~ire v~en~i ventum | intr",
     "1 sg pres pass ind"},
    {"intransitive verb: no declined perfect participle",
     "veni~o, | v4 | veni~o ven~ire v~en~i ventum | intr", "acc sg m perf pass part"},
    {"intransitive verb: no declined gerundive",
     "veni~o, | v4 | veni~o ven~ire v~en~i ventum | intr", "gen sg m gerv"},
    {"intransitive verb: no plural gerundive", "e~o, | eo | e~o ~ire i~i itum | intr",
     "nom pl n gerv"},
    {"coep~i: no supine", "coep~i, | v3 | - - coep~i coeptus", "acc supine"},
    {"ultimus: no positive", "ultimus, | adj12 | ultimus ultima ultimum | comp: - | sup", "nom sg m"},
    {"pronominal adjective: no vocative", "~unus, | pronadj | ~unus ~una ~unum", "voc sg m"},
};

// A source that gave no lines would pass the inner loop, so this test relies on FormLines to
// report the errors of a source that is rejected.
TEST(FormFile, NoLineForASlotTheWordLacks) {
    for (const AbsentRow& row : kAbsent) {
        for (const std::string& line : FormLines(std::string(row.source) + "\n")) {
            // The end of the line is compared, with a blank in front so that the match begins at a
            // whole word. For "ultimus," the line "ultimus nom sg m sup" is allowed, because it
            // does not end in "nom sg m".
            EXPECT_FALSE(line.ends_with(std::string(" ") + row.words))
                << row.name << ": has '" << line << "'";
        }
    }
}

// One spelling can fill several slots, and each slot has a line of its own. For "rosae" these are
// the genitive and dative singular, then the nominative and vocative plural.
TEST(FormFile, AFormOfSeveralSlotsHasALineForEachInGrammarOrder) {
    std::vector<std::string> rosae;
    for (const std::string& line : FormLines("rosa, | n1 | rosa rosae f\n")) {
        // The blank ends the form, so a longer form that begins with the same letters is not
        // taken.
        if (line.starts_with("rosae ")) {
            rosae.push_back(line);
        }
    }
    // The lists must be equal, which fixes the order and also rules out a fifth reading or a
    // repeated line.
    EXPECT_EQ(rosae, (std::vector<std::string>{"rosae gen sg", "rosae dat sg", "rosae nom pl",
                                               "rosae voc pl"}));
}

// The lines of one marked form, in the file's order.
std::vector<std::string> LinesOfForm(const std::string& source, const std::string& marked) {
    // The lines are collected in the order in which FormLines gives them, which is the order of
    // the file. The test below depends on this and would lose its meaning if they were sorted.
    std::vector<std::string> lines;
    for (const std::string& line : FormLines(source)) {
        // The marks count as part of the form: "am~aris" does not match a line that opens with
        // "amaris". The blank keeps longer forms out.
        if (line.starts_with(marked + " ")) {
            lines.push_back(line);
        }
    }
    return lines;
}

// Shortening can make a perfect form look like one of the present. The future perfect "am~averis"
// loses its "ve" and becomes "am~aris", which is also the present passive. The present reading
// must come first, and the contracted one after it.
TEST(FormFile, AContractedPerfectComesAfterTheCommonReadingOfItsForm) {
    struct Row {
        const char* name;
        const char* source;
        const char* marked;
        std::vector<std::string> lines;
    } rows[] = {
        {"am~aris: present passive, then the contracted future perfect",
         "am~o, | v1 | am~o am~are am~av~i am~atum\n", "am~aris",
         {"am~aris 2 sg pres pass ind", "am~aris 2 sg futp act ind"}},
        {"d~el~eris: present passive, then the contracted future perfect",
         "d~ele~o, | v2 | d~ele~o d~el~ere d~el~ev~i d~el~etum\n", "d~el~eris",
         {"d~el~eris 2 sg pres pass ind", "d~el~eris 2 sg futp act ind"}},
    };
    for (const Row& row : rows) {
        // The lists are exact, so a third reading of the same marked form would fail as well as a
        // change of order.
        EXPECT_EQ(LinesOfForm(row.source, row.marked), row.lines) << row.name;
    }
}

// One build checks two things about the form file: enclitic forms go into the index only, and a
// form named by not: loses all its lines. "r~ebus" would otherwise have a line for the dative and
// one for the ablative plural. The modifier names it without marks, as "rebus".
TEST(FormFile, EncliticFormsHaveNoLinesAndNotRemovesEveryLineOfAForm) {
    // The enclitics have to be on here. With kPlain there would be no such forms anywhere, and
    // their absence from the form file would prove nothing.
    const IndexResult result =
        BuildIndex("r~es, | n5 | r~es re~i f | not: rebus\n", "s", IndexOptions{true});
    ASSERT_TRUE(result.errors.empty());
    // This shows that the enclitic forms were really made. The slashes on both sides make it the
    // whole form "resque" and not a part of another.
    EXPECT_NE(result.index.find("/resque/"), std::string::npos);
    // In a line of the form file a blank follows the form, so this text would appear if a form in
    // -que had a line.
    EXPECT_EQ(result.forms.find("que "), std::string::npos);
    EXPECT_EQ(result.forms.find("r~ebus"), std::string::npos);
    // The raw text is checked here, with the key line and the CR LF that FormLines takes away.
    EXPECT_TRUE(result.forms.starts_with("@r~es,\r\nr~es nom sg\r\nre~i gen sg\r\n"));
}

// A form that the rules do not derive has no slot of its own, so the source must name one. The
// word "et" passes when pos: or "=" gives its analysis, and the bare word is an error.
TEST(FormFile, ExplicitFormsAndAlsoNeedTheirAnalyses) {
    const IndexResult bare = BuildIndex("et, | forms | et\n", "s", kPlain);
    // The count is an ASSERT because the next statement reads errors[0], which does not exist in
    // an empty list.
    ASSERT_EQ(bare.errors.size(), 1u);
    // The hint in the message is made with the word at fault, so it reads 'et=gen.sg' here and
    // 'dom~i=gen.sg' for the second source. The part before it names the field, forms: or also:,
    // where the word stands.
    EXPECT_EQ(bare.errors[0], "s:1: forms: 'et' needs its analysis, as in 'et=gen.sg'");
    const IndexResult also =
        BuildIndex("domus, | n4 | domus dom~us f | also: dom~i\n", "s", kPlain);
    ASSERT_EQ(also.errors.size(), 1u);
    EXPECT_EQ(also.errors[0], "s:1: also: 'dom~i' needs its analysis, as in 'dom~i=gen.sg'");
    // "conj" and "adv" are both words of the vocabulary, but together they are not one analysis. A
    // form with two uses needs two analyses, parted by a comma as in "v~is=nom.sg,gen.sg".
    const IndexResult wrong = BuildIndex("et, | forms | et=conj.adv\n", "s", kPlain);
    ASSERT_EQ(wrong.errors.size(), 1u);
    // Only the part that names the bad analysis is fixed, so the rest of the message may change
    // without failing this test.
    EXPECT_NE(wrong.errors[0].find("'conj.adv' is not an analysis"), std::string::npos);
}

// The full paradigm of one word of each class, as a school grammar prints it: a fixture file
// holds the source line, then the block of the form file.
const char* const kParadigms[] = {
    "first-rosa",
    "second-dominus",
    "second-bellum",
    "third-rex",
    "third-corpus",
    "third-i-stem-civis",
    "third-i-stem-mare",
    "fourth-exercitus",
    "fourth-cornu",
    "fifth-res",
    "adjective-bonus",
    "adjective-acer",
    "adjective-omnis",
    "adjective-felix",
    "first-amo",
    "second-moneo",
    "third-rego",
    "third-io-capio",
    "fourth-audio",
    "deponent-hortor",
    "sum",
    "possum",
    "eo",
    "fero",
    "volo",
    "fio",
    "pronoun-hic",
    "pronoun-qui",
};

// Here the whole block is compared, so a missing line, an extra line or a changed order fails,
// which the single rows of kMarked cannot show. A change to the paradigm of a class has to be made
// in its fixture too.
TEST(FormFile, FullParadigmsMatchTheirFixtures) {
    for (const char* name : kParadigms) {
        // The macro has to be set by the build to the folder of the fixtures, as a string. Each
        // name in kParadigms is a file there with ".txt" added.
        std::ifstream file(std::string(QUARVEL_HDWGEN_PARADIGMS) + "/" + name + ".txt");
        // Without this check a missing file would read as an empty source and an empty block, and
        // the failure would not point to the file.
        ASSERT_TRUE(file) << name;
        std::string source;
        // The first line is the source line and is taken off before the loop, so everything after
        // it belongs to the expected block, the key line with "@" included.
        std::getline(file, source);
        std::string expected;
        for (std::string line; std::getline(file, line);) {
            // getline has removed the LF, and the form file ends its lines with CR LF, so both are
            // put back. The lines must come from the fixture without a CR of their own, or it
            // would be doubled.
            expected += line + "\r\n";
        }
        // The fixture's name serves as the name of the source, so a message from BuildIndex would
        // lead to the right file.
        const IndexResult result = BuildIndex(source + "\n", name, kPlain);
        ASSERT_TRUE(result.errors.empty()) << name;
        // The texts are compared by hand because a paradigm is long: the failure then shows one
        // line in place of two whole blocks.
        if (result.forms != expected) {
            std::size_t at = 0;
            // This stops at the first character that differs, or at the end of the shorter text
            // when one is the beginning of the other. The two size checks come first so that
            // neither text is read past its end.
            while (at < expected.size() && at < result.forms.size() &&
                   expected[at] == result.forms[at]) {
                ++at;
            }
            // The line starts just after the last LF at or before the difference, or at 0 when
            // there is none. In "@rosa,\\r\\nrosa nom sg" a difference at 13 finds the LF at 7 and
            // gives 8, the start of the second line.
            const std::size_t start =
                expected.rfind('\n', at) == std::string::npos ? 0 : expected.rfind('\n', at) + 1;
            // The line shown is the expected one, up to its CR. When the output matches the
            // fixture and then goes on, start is the end of the expected text and the quotes are
            // empty. The failure does not end the loop, so the other paradigms are still compared.
            ADD_FAILURE() << name << ": differs at the line '"
                          << expected.substr(start, expected.find('\r', start) - start) << "'";
        }
    }
}

} // namespace
} // namespace quarvel::hdwgen
