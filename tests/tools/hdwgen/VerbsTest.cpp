// SPDX-License-Identifier: GPL-3.0-or-later
#include "Verbs.h"

#include "SameForms.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quarvel::hdwgen {
namespace {

using testing::SameForms;

// Names the way a table row is to be conjugated, so that one table can mix verbs built by
// different functions. It folds two choices into one value: which builder to call, and whether the
// verb is intransitive. The semi-deponent has no intransitive counterpart here.
enum class Kind { Active, Deponent, SemiDeponent, IntransitiveActive, IntransitiveDeponent };

// Turns a row's kind into a call of the matching builder and hands on the conjugation and parts
// unchanged. It catches nothing, so a ParadigmError from a builder reaches the test that called
// it; RejectPartsThatDoNotFit depends on that. A new Kind needs a case here, or its rows would get
// the empty result at the end.
Forms Conjugate(Kind kind, Conjugation c, const Parts& parts) {
    switch (kind) {
    case Kind::Active:
        // No transitivity is passed, so these rows also fix what leaving it out means: the full
        // personal passive, as "amor", "amamur" and "amantur" in the row of amo show.
        return ActiveVerb(c, parts);
    case Kind::Deponent:
        // Takes the present, the infinitive and the perfect participle, with an optional fourth
        // part. The forms have passive endings, but the participle in -ns, the future participle
        // and the gerund are there too: conor gives "conans", "conaturus" and "conandi".
        return DeponentVerb(c, parts);
    case Kind::SemiDeponent:
        // The present system is active and the perfect lives only in the participle: audeo gives
        // "audet" and "ausus", but no passive such as "audetur" and no one-word perfect.
        return SemiDeponentVerb(c, parts);
    case Kind::IntransitiveActive:
        // Passing Intransitive cuts the passive down to the third person singular and the neuter.
        // For venio, "venitur" and "ventum" stay, while "venior", "veniuntur" and "ventus" must be
        // gone.
        return ActiveVerb(c, parts, Transitivity::Intransitive);
    case Kind::IntransitiveDeponent:
        // For a deponent the personal forms stay, since they are its ordinary ones; what goes is
        // the declined gerundive. proficiscor keeps the gerund "proficiscendi" and
        // "proficiscendum" but must not have "proficiscendus".
        return DeponentVerb(c, parts, Transitivity::Intransitive);
    }
    // Each enumerator returns above, so this is reached only by a value cast from outside the
    // enum. Without it such a value would run off the end of a function that must return
    // something, which is undefined behaviour.
    return {};
}

// One verb with its complete expected paradigm. Since the whole list is compared, a row catches a
// form too many as well as one that is missing, which the rows of RuleRow do only for the forms
// they name.
struct VerbRow {
    // Goes into the failure message only and has no effect on the forms.
    const char* name;
    Kind kind;
    // The infinitive must agree with this value: under First it has to end in -are for an active
    // verb. ThirdIo is a value of its own because capio has "capiunt" and "capiebam" where rego
    // has "regunt" and "regebam".
    Conjugation conjugation;
    // The order is fixed. An active verb gives present, infinitive, perfect and supine, a deponent
    // present, infinitive and perfect participle. A part the verb lacks is written "-", so that
    // the later ones keep their places, as in coepi.
    Parts parts;
    // A view is enough because it points at string literals, which live as long as the program.
    // The compiler joins the pieces of a literal without adding anything between them, so each
    // piece but the last must end in a space; without it "amant " and "amabam" would run together
    // as one word.
    std::string_view forms; // the whole paradigm, written out
};

// The rows list words, not slots, so a word that serves two slots is often written once. "regam"
// is future and subjunctive, and the subjunctive line of rego therefore starts at "regas".
// "amaverim" stands alone because the rest of the perfect subjunctive is spelled like the future
// perfect. audio's future passive goes from "audiar" to "audietur", as "audieris" and "audiere"
// already stand among the perfects without v. A word may also come twice, as "amaris" does in the
// row of amo, once as a short perfect and once as a passive.
const VerbRow kVerbs[] = {
    {"amo, 1st conjugation",
     Kind::Active,
     Conjugation::First,
     {"amo", "amare", "amavi", "amatum"},
     // active indicative
     "amo amas amat amamus amatis amant "
     "amabam amabas amabat amabamus amabatis amabant "
     "amabo amabis amabit amabimus amabitis amabunt "
     "amavi amavisti amavit amavimus amavistis amaverunt amavere "
     "amaveram amaveras amaverat amaveramus amaveratis amaverant "
     "amavero amaveris amaverit amaverimus amaveritis amaverint "
     // active subjunctive
     "amem ames amet amemus ametis ament "
     "amarem amares amaret amaremus amaretis amarent "
     "amaverim "
     "amavissem amavisses amavisset amavissemus amavissetis amavissent "
     // imperatives and infinitives
     "ama amate amato amatote amanto amare amavisse "
     // short perfects
     "amasti amastis amarunt amaram amaras amarat amaramus amaratis amarant "
     "amaro amaris amarit amarimus amaritis amarint amarim "
     "amassem amasses amasset amassemus amassetis amassent amasse "
     // passive
     "amor amaris amatur amamur amamini amantur "
     "amabar amabaris amabare amabatur amabamur amabamini amabantur "
     "amabor amaberis amabere amabitur amabimur amabimini amabuntur "
     "amer ameris amere ametur amemur amemini amentur "
     "amarer amareris amarere amaretur amaremur amaremini amarentur "
     "amator amantor amari "
     // participles, gerund, gerundive, supine
     "amans amantis amanti amantem amante amantes amantium amantibus amantia "
     "amatus amati amato amatum amate amatorum amatis amatos amata amatae amatam amatarum amatas "
     "amaturus amaturi amaturo amaturum amature amaturorum amaturis amaturos amatura amaturae "
     "amaturam amaturarum amaturas "
     "amandi amando amandum amandus amande amandorum amandis amandos amanda amandae amandam "
     "amandarum amandas amatu"},
    {"moneo, 2nd conjugation",
     Kind::Active,
     Conjugation::Second,
     {"moneo", "monere", "monui", "monitum"},
     "moneo mones monet monemus monetis monent "
     "monebam monebas monebat monebamus monebatis monebant "
     "monebo monebis monebit monebimus monebitis monebunt "
     "moneam moneas moneat moneamus moneatis moneant "
     "monerem moneres moneret moneremus moneretis monerent "
     "mone monete moneto monetote monento monere "
     "monui monuisti monuit monuimus monuistis monuerunt monuere "
     "monueram monueras monuerat monueramus monueratis monuerant "
     "monuero monueris monuerit monuerimus monueritis monuerint monuerim "
     "monuissem monuisses monuisset monuissemus monuissetis monuissent monuisse "
     "moneor moneris monetur monemur monemini monentur "
     "monebar monebaris monebare monebatur monebamur monebamini monebantur "
     "monebor moneberis monebere monebitur monebimur monebimini monebuntur "
     "monear monearis moneare moneatur moneamur moneamini moneantur "
     "monerer monereris monerere moneretur moneremur moneremini monerentur "
     "monetor monentor moneri "
     "monens monentis monenti monentem monente monentes monentium monentibus monentia "
     "monitus moniti monito monitum monite monitorum monitis monitos monita monitae monitam "
     "monitarum monitas "
     "moniturus monituri monituro moniturum moniture moniturorum monituris monituros monitura "
     "moniturae monituram moniturarum monituras "
     "monendi monendo monendum monendus monende monendorum monendis monendos monenda monendae "
     "monendam monendarum monendas monitu"},
    {"rego, 3rd conjugation",
     Kind::Active,
     Conjugation::Third,
     {"rego", "regere", "rexi", "rectum"},
     "rego regis regit regimus regitis regunt "
     "regebam regebas regebat regebamus regebatis regebant "
     "regam reges reget regemus regetis regent "
     "regas regat regamus regatis regant "
     "regerem regeres regeret regeremus regeretis regerent "
     "rege regite regito regitote regunto regere "
     "rexi rexisti rexit reximus rexistis rexerunt rexere "
     "rexeram rexeras rexerat rexeramus rexeratis rexerant "
     "rexero rexeris rexerit rexerimus rexeritis rexerint rexerim "
     "rexissem rexisses rexisset rexissemus rexissetis rexissent rexisse "
     "regor regeris regitur regimur regimini reguntur "
     "regebar regebaris regebare regebatur regebamur regebamini regebantur "
     "regar regetur regemur regemini regentur "
     "regaris regare regatur regamur regamini regantur "
     "regerer regereris regerere regeretur regeremur regeremini regerentur "
     "regitor reguntor regi "
     "regens regentis regenti regentem regente regentes regentium regentibus regentia "
     "rectus recti recto rectum recte rectorum rectis rectos recta rectae rectam rectarum rectas "
     "recturus recturi recturo recturum recture recturorum recturis recturos rectura recturae "
     "recturam recturarum recturas "
     "regendi regendo regendum regendus regende regendorum regendis regendos regenda regendae "
     "regendam regendarum regendas rectu"},
    {"capio, 3rd conjugation in -io",
     Kind::Active,
     Conjugation::ThirdIo,
     {"capio", "capere", "cepi", "captum"},
     "capio capis capit capimus capitis capiunt "
     "capiebam capiebas capiebat capiebamus capiebatis capiebant "
     "capiam capies capiet capiemus capietis capient "
     "capias capiat capiamus capiatis capiant "
     "caperem caperes caperet caperemus caperetis caperent "
     "cape capite capito capitote capiunto capere "
     "cepi cepisti cepit cepimus cepistis ceperunt cepere "
     "ceperam ceperas ceperat ceperamus ceperatis ceperant "
     "cepero ceperis ceperit ceperimus ceperitis ceperint ceperim "
     "cepissem cepisses cepisset cepissemus cepissetis cepissent cepisse "
     "capior caperis capitur capimur capimini capiuntur "
     "capiebar capiebaris capiebare capiebatur capiebamur capiebamini capiebantur "
     "capiar capieris capiere capietur capiemur capiemini capientur "
     "capiaris capiare capiatur capiamur capiamini capiantur "
     "caperer capereris caperere caperetur caperemur caperemini caperentur "
     "capitor capiuntor capi "
     "capiens capientis capienti capientem capiente capientes capientium capientibus capientia "
     "captus capti capto captum capte captorum captis captos capta captae captam captarum captas "
     "capturus capturi capturo capturum capture capturorum capturis capturos captura capturae "
     "capturam capturarum capturas "
     "capiendi capiendo capiendum capiendus capiende capiendorum capiendis capiendos capienda "
     "capiendae capiendam capiendarum capiendas captu"},
    {"audio, 4th conjugation with -ivi",
     Kind::Active,
     Conjugation::Fourth,
     {"audio", "audire", "audivi", "auditum"},
     "audio audis audit audimus auditis audiunt "
     "audiebam audiebas audiebat audiebamus audiebatis audiebant "
     "audiam audies audiet audiemus audietis audient "
     "audias audiat audiamus audiatis audiant "
     "audirem audires audiret audiremus audiretis audirent "
     "audi audite audito auditote audiunto audire "
     "audivi audivisti audivit audivimus audivistis audiverunt audivere "
     "audiveram audiveras audiverat audiveramus audiveratis audiverant "
     "audivero audiveris audiverit audiverimus audiveritis audiverint audiverim "
     "audivissem audivisses audivisset audivissemus audivissetis audivissent audivisse "
     // without v, and contracted before s
     "audii audiisti audiit audiimus audiistis audierunt audiere "
     "audieram audieras audierat audieramus audieratis audierant "
     "audiero audieris audierit audierimus audieritis audierint audierim "
     "audiissem audiisses audiisset audiissemus audiissetis audiissent audiisse "
     "audisti audistis audissem audisses audisset audissemus audissetis audissent audisse "
     "audior audiris auditur audimur audimini audiuntur "
     "audiebar audiebaris audiebare audiebatur audiebamur audiebamini audiebantur "
     "audiar audietur audiemur audiemini audientur "
     "audiaris audiare audiatur audiamur audiamini audiantur "
     "audirer audireris audirere audiretur audiremur audiremini audirentur "
     "auditor audiuntor audiri "
     "audiens audientis audienti audientem audiente audientes audientium audientibus audientia "
     "auditus auditi audito auditum audite auditorum auditis auditos audita auditae auditam "
     "auditarum auditas "
     "auditurus audituri audituro auditurum auditure auditurorum audituris audituros auditura "
     "auditurae audituram auditurarum audituras "
     "audiendi audiendo audiendum audiendus audiende audiendorum audiendis audiendos audienda "
     "audiendae audiendam audiendarum audiendas auditu"},
    {"conor, 1st-conjugation deponent",
     Kind::Deponent,
     Conjugation::First,
     {"conor", "conari", "conatus"},
     "conor conaris conare conatur conamur conamini conantur "
     "conabar conabaris conabare conabatur conabamur conabamini conabantur "
     "conabor conaberis conabere conabitur conabimur conabimini conabuntur "
     "coner coneris conere conetur conemur conemini conentur "
     "conarer conareris conarere conaretur conaremur conaremini conarentur "
     "conator conantor conari "
     "conans conantis conanti conantem conante conantes conantium conantibus conantia "
     "conatus conati conato conatum conate conatorum conatis conatos conata conatae conatam "
     "conatarum conatas "
     "conaturus conaturi conaturo conaturum conature conaturorum conaturis conaturos conatura "
     "conaturae conaturam conaturarum conaturas "
     "conandi conando conandum conandus conande conandorum conandis conandos conanda conandae "
     "conandam conandarum conandas conatu"},
    {"patior, 3rd-conjugation deponent in -ior",
     Kind::Deponent,
     Conjugation::ThirdIo,
     {"patior", "pati", "passus"},
     "patior pateris patere patitur patimur patimini patiuntur "
     "patiebar patiebaris patiebare patiebatur patiebamur patiebamini patiebantur "
     "patiar patieris patiere patietur patiemur patiemini patientur "
     "patiaris patiare patiatur patiamur patiamini patiantur "
     "paterer patereris paterere pateretur pateremur pateremini paterentur "
     "patitor patiuntor pati "
     "patiens patientis patienti patientem patiente patientes patientium patientibus patientia "
     "passus passi passo passum passe passorum passis passos passa passae passam passarum passas "
     "passurus passuri passuro passurum passure passurorum passuris passuros passura passurae "
     "passuram passurarum passuras "
     "patiendi patiendo patiendum patiendus patiende patiendorum patiendis patiendos patienda "
     "patiendae patiendam patiendarum patiendas passu"},
    {"sequor, 3rd-conjugation deponent",
     Kind::Deponent,
     Conjugation::Third,
     {"sequor", "sequi", "secutus", "sum"},
     "sequor sequeris sequere sequitur sequimur sequimini sequuntur "
     "sequebar sequebaris sequebare sequebatur sequebamur sequebamini sequebantur "
     "sequar sequetur sequemur sequemini sequentur "
     "sequaris sequare sequatur sequamur sequamini sequantur "
     "sequerer sequereris sequerere sequeretur sequeremur sequeremini sequerentur "
     "sequitor sequuntor sequi "
     "sequens sequentis sequenti sequentem sequente sequentes sequentium sequentibus sequentia "
     "secutus secuti secuto secutum secute secutorum secutis secutos secuta secutae secutam "
     "secutarum secutas "
     "secuturus secuturi secuturo secuturum secuture secuturorum secuturis secuturos secutura "
     "secuturae secuturam secuturarum secuturas "
     "sequendi sequendo sequendum sequendus sequende sequendorum sequendis sequendos sequenda "
     "sequendae sequendam sequendarum sequendas secutu"},
    {"largior, 4th-conjugation deponent",
     Kind::Deponent,
     Conjugation::Fourth,
     {"largior", "largiri", "largitus"},
     "largior largiris largire largitur largimur largimini largiuntur "
     "largiebar largiebaris largiebare largiebatur largiebamur largiebamini largiebantur "
     "largiar largieris largiere largietur largiemur largiemini largientur "
     "largiaris largiare largiatur largiamur largiamini largiantur "
     "largirer largireris largirere largiretur largiremur largiremini largirentur "
     "largitor largiuntor largiri "
     "largiens largientis largienti largientem largiente largientes largientium largientibus "
     "largientia "
     "largitus largiti largito largitum largite largitorum largitis largitos largita largitae "
     "largitam largitarum largitas "
     "largiturus largituri largituro largiturum largiture largiturorum largituris largituros "
     "largitura largiturae largituram largiturarum largituras "
     "largiendi largiendo largiendum largiendus largiende largiendorum largiendis largiendos "
     "largienda largiendae largiendam largiendarum largiendas largitu"},
    {"audeo, semi-deponent",
     Kind::SemiDeponent,
     Conjugation::Second,
     {"audeo", "audere", "ausus"},
     "audeo audes audet audemus audetis audent "
     "audebam audebas audebat audebamus audebatis audebant "
     "audebo audebis audebit audebimus audebitis audebunt "
     "audeam audeas audeat audeamus audeatis audeant "
     "auderem auderes auderet auderemus auderetis auderent "
     "aude audete audeto audetote audento audere "
     "audens audentis audenti audentem audente audentes audentium audentibus audentia "
     "ausus ausi auso ausum ause ausorum ausis ausos ausa ausae ausam ausarum ausas "
     "ausurus ausuri ausuro ausurum ausure ausurorum ausuris ausuros ausura ausurae ausuram "
     "ausurarum ausuras "
     "audendi audendo audendum audendus audende audendorum audendis audendos audenda audendae "
     "audendam audendarum audendas"},
    {"coepi, perfect system only",
     Kind::Active,
     Conjugation::Third,
     {"-", "-", "coepi", "coeptum"},
     "coepi coepisti coepit coepimus coepistis coeperunt coepere "
     "coeperam coeperas coeperat coeperamus coeperatis coeperant "
     "coepero coeperis coeperit coeperimus coeperitis coeperint coeperim "
     "coepissem coepisses coepisset coepissemus coepissetis coepissent coepisse "
     "coeptus coepti coepto coeptum coepte coeptorum coeptis coeptos coepta coeptae coeptam "
     "coeptarum coeptas "
     "coepturus coepturi coepturo coepturum coepture coepturorum coepturis coepturos coeptura "
     "coepturae coepturam coepturarum coepturas coeptu"},
};

// Conjugates each verb from its parts and compares the result with the written-out list. The short
// perfects are part of the list: "amavisti" also gives "amasti", and "audivisti" gives both
// "audiisti" and "audisti". A change to a rule for one conjugation therefore shows up in each row
// that uses it, and the expected lists have to be changed with it.
TEST(Verbs, ConjugateWholeParadigms) {
    for (const VerbRow& row : kVerbs) {
        // A row whose parts were refused would throw here and end the loop, leaving the rows after
        // it unchecked.
        const Forms forms = Conjugate(row.kind, row.conjugation, row.parts);
        // EXPECT rather than ASSERT, so that a mismatch in one verb does not hide those in the
        // next.
        EXPECT_TRUE(SameForms(forms, row.forms)) << row.name;
    }
}

// Asks for a whole form, not a part of one: rego must lack "reg" although "rege" and "regis" begin
// with it.
bool Has(const Forms& forms, const std::string& form) {
    return testing::HasForm(forms, form);
}

// Forms that single out one rule: some must be there, others must not.
struct RuleRow {
    // Says the rule in words and begins each failure message, so it should name the verb.
    const char* name;
    Kind kind;
    Conjugation conjugation;
    // Four parts are usual for an active verb; the rows also use the other shapes. pario adds a
    // fifth, "pariturus", which replaces the "parturus" that "partum" would give. fugio has
    // "fugiturus" in the place of the supine, so there is a future participle but no "fugitum".
    // timeo has "-" there, so that "timitus" and "timiturus" are both missing. A deponent's
    // optional fourth part is its future participle, as for morior.
    Parts parts;
    // A sample and not the paradigm: forms beyond it are not reported, so a rule that adds too
    // much is caught only through the absent list.
    std::vector<std::string> present;
    // Holds the forms a rule applied too widely would produce, such as "mortuurus", made from
    // "mortuus" by the regular way of forming the future participle. An empty list means that
    // nothing is checked on this side.
    std::vector<std::string> absent;
};

// Several rows work as pairs that mark the limit of a rule. dico has "dic" beside the regular
// "dice", while rego must not have "reg". deleo shortens "delevisti" to "delesti", but moveo and
// lavo have a v that belongs to the root, so "movisti" must not become "mosti", nor "lavisti"
// become "lasti". peto drops the v, "petivi" to "petii", and contracts "petivisti" to "petisti";
// "petesti" would be a wrong contraction. When a rule is widened, add the verb it must leave alone
// as well as the one it is for.
const RuleRow kRules[] = {
    {"dico has the imperative dic",
     Kind::Active,
     Conjugation::Third,
     {"dico", "dicere", "dixi", "dictum"},
     {"dic", "dice", "dicite"},
     {}},
    {"adduco has the imperative adduc",
     Kind::Active,
     Conjugation::Third,
     {"adduco", "adducere", "adduxi", "adductum"},
     {"adduc", "adducite"},
     {}},
    {"facio has the imperative fac",
     Kind::Active,
     Conjugation::ThirdIo,
     {"facio", "facere", "feci", "factum"},
     {"fac", "face", "facite"},
     {}},
    {"rego has no short imperative",
     Kind::Active,
     Conjugation::Third,
     {"rego", "regere", "rexi", "rectum"},
     {"rege"},
     {"reg"}},
    {"moveo keeps the v of its root",
     Kind::Active,
     Conjugation::Second,
     {"moveo", "movere", "movi", "motum"},
     {"movisti", "moverunt", "movisse"},
     {"mosti", "morunt", "mosse", "moi"}},
    {"lavo keeps the v of its root",
     Kind::Active,
     Conjugation::First,
     {"lavo", "lavare", "lavi", "lautum"},
     {"lavisti", "laverunt"},
     {"lasti", "larunt"}},
    {"deleo shortens -evi",
     Kind::Active,
     Conjugation::Second,
     {"deleo", "delere", "delevi", "deletum"},
     {"delesti", "delerunt", "delesse", "deleram"},
     {}},
    {"nosco shortens -ovi",
     Kind::Active,
     Conjugation::Third,
     {"nosco", "noscere", "novi", "notum"},
     {"nosti", "norunt", "noram", "nosse", "nossem"},
     {}},
    {"peto loses v and contracts",
     Kind::Active,
     Conjugation::Third,
     {"peto", "petere", "petivi", "petitum"},
     {"petii", "petiit", "petierunt", "petisti", "petisse", "petissem"},
     {"petesti"}},
    {"fugio has a future participle but no supine",
     Kind::Active,
     Conjugation::ThirdIo,
     {"fugio", "fugere", "fugi", "fugiturus"},
     {"fugiturus", "fugituras"},
     {"fugitus", "fugitum", "fugitu"}},
    {"timeo has no supine",
     Kind::Active,
     Conjugation::Second,
     {"timeo", "timere", "timui", "-"},
     {"timui", "timendus"},
     {"timitus", "timiturus"}},
    {"pario has a future participle of its own",
     Kind::Active,
     Conjugation::ThirdIo,
     {"pario", "parere", "peperi", "partum", "pariturus"},
     {"partus", "partum", "pariturus"},
     {"parturus"}},
    {"morior has a future participle of its own",
     Kind::Deponent,
     Conjugation::ThirdIo,
     {"morior", "mori", "mortuus", "moriturus"},
     {"mortuus", "moriturus"},
     {"mortuurus", "mortuu"}},
    {"venio intransitive: impersonal passive only",
     Kind::IntransitiveActive,
     Conjugation::Fourth,
     {"venio", "venire", "veni", "ventum"},
     {"venio", "venitur", "veniebatur", "venietur", "veniatur", "veniretur", "veniri", "ventum",
      "ventu", "venturus", "venturi", "veniendi", "veniendum", "veniens"},
     {"venior", "veniris", "venimur", "veniuntur", "veniebantur", "venitor", "ventus", "venti",
      "venta", "veniendus", "veniendae"}},
    {"proficiscor intransitive: no declined gerundive",
     Kind::IntransitiveDeponent,
     Conjugation::Third,
     {"proficiscor", "proficisci", "profectus"},
     {"proficiscor", "proficiscuntur", "profectus", "profecti", "profecturus", "proficiscendi",
      "proficiscendum"},
     {"proficiscendus", "proficiscendae"}},
    {"a deponent has no active endings",
     Kind::Deponent,
     Conjugation::First,
     {"hortor", "hortari", "hortatus"},
     {"hortatur"},
     {"hortat", "horto", "hortavi"}},
};

// Conjugates each verb once and then asks for single forms, so a failure names the rule and the
// form and not a whole paradigm.
TEST(Verbs, ApplyTheirSpecialRules) {
    for (const RuleRow& row : kRules) {
        const Forms forms = Conjugate(row.kind, row.conjugation, row.parts);
        for (const std::string& form : row.present) {
            EXPECT_TRUE(Has(forms, form)) << row.name << ": lacks " << form;
        }
        // Runs on the same forms as the loop above. An empty result would pass this loop without a
        // word, so a row with only absent forms would prove little; each row has at least one
        // present form for that reason too.
        for (const std::string& form : row.absent) {
            EXPECT_FALSE(Has(forms, form)) << row.name << ": has " << form;
        }
    }
}

// Dictionaries often write a deponent as "conor, conari, conatus sum", so the auxiliary may follow
// as a fourth part. That is also the place where morior has its "moriturus", so "sum" has to be
// told apart from a future participle.
TEST(Verbs, TrailingSumOfADeponentChangesNothing) {
    // Compares the two complete results, so that "sum" may neither add a form nor take one away.
    EXPECT_EQ(DeponentVerb(Conjugation::First, {"conor", "conari", "conatus", "sum"}),
              DeponentVerb(Conjugation::First, {"conor", "conari", "conatus"}));
}

// Parts that must be refused, with the message they must give. The conjugation matters as much as
// the parts: "vereo" is refused because the row asks for a deponent, whose present in the second
// conjugation ends in -eor.
struct BadVerbRow {
    const char* name;
    Kind kind;
    Conjugation conjugation;
    Parts parts;
    // The whole text of the error, not a piece of it, so a change of wording in the builders has
    // to be made here as well.
    const char* message;
};

// Each row goes wrong at a single point, so that the message can come from one check only. "amere"
// fails on its ending, as the first conjugation wants -are. "dare" has that ending and gets past
// the check, but then its stem "d" does not match the "am" of "amo". Leaving out the supine gives
// three parts, too few for an active verb although enough for a deponent; a verb without one must
// write "-". A present of "-" beside a real infinitive is refused, whereas coepi, with "-" for
// both, is good.
const BadVerbRow kBadVerbs[] = {
    {"infinitive of another conjugation",
     Kind::Active,
     Conjugation::First,
     {"amo", "amere", "amavi", "amatum"},
     "the infinitive 'amere' should end in -are"},
    {"present and infinitive of different verbs",
     Kind::Active,
     Conjugation::First,
     {"amo", "dare", "dedi", "datum"},
     "the present 'amo' and the infinitive 'dare' have different stems"},
    {"too few parts",
     Kind::Active,
     Conjugation::First,
     {"amo", "amare", "amavi"},
     "takes 4 to 5 parts (present, infinitive, perfect, supine, future participle), found 3"},
    {"perfect not in -i",
     Kind::Active,
     Conjugation::First,
     {"amo", "amare", "amavit", "amatum"},
     "the perfect 'amavit' should end in -i"},
    {"supine not in -um (nor a participle in -us or -urus)",
     Kind::Active,
     Conjugation::First,
     {"amo", "amare", "amavi", "amata"},
     "the supine 'amata' should end in -um"},
    {"present missing alone",
     Kind::Active,
     Conjugation::First,
     {"-", "amare", "amavi", "amatum"},
     "the present and the infinitive must be given or missing together"},
    {"active present for a deponent",
     Kind::Deponent,
     Conjugation::Second,
     {"vereo", "vereri", "veritus"},
     "the present 'vereo' should end in -eor"},
    {"deponent participle not in -us",
     Kind::Deponent,
     Conjugation::First,
     {"conor", "conari", "conatum"},
     "the perfect participle 'conatum' should end in -us"},
};

// Feeds each row to the same Conjugate as the good verbs and expects a ParadigmError with the
// row's message.
TEST(Verbs, RejectPartsThatDoNotFit) {
    for (const BadVerbRow& row : kBadVerbs) {
        try {
            // The result is dropped on purpose: the call is made for its exception.
            Conjugate(row.kind, row.conjugation, row.parts);
            // Reached only if the parts were accepted; the failure is recorded and the loop goes
            // on.
            ADD_FAILURE() << row.name << ": no error";
        } catch (const ParadigmError& e) {
            // Compares the characters, not the pointers. An exception of another type is not
            // caught here and fails the test as a whole.
            EXPECT_STREQ(e.what(), row.message) << row.name;
        }
    }
}

} // namespace
} // namespace quarvel::hdwgen
