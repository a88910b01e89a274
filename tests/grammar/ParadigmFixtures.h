// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Blocks of the form file for one headword of each class, written after a school grammar's
// paradigms. The verbs give the slots the tests look at, not every slot.

namespace quarvel::fixtures {

// The text between the @ and the end of the first line, comma included, is the headword's key. A
// tilde marks the vowel after it as long, so ros~arum is expected as rosârum. The raw string has
// to open with the @, since the tests' Block helper takes the key from the second character up to
// the first line end. Each further line is a form and its analysis; a form that fills several
// slots has a line for each, as rosae does for four.
inline constexpr const char* Rosa = R"(@ros~a,
rosa nom sg
rosae gen sg
rosae dat sg
rosam acc sg
ros~a abl sg
rosa voc sg
rosae nom pl
ros~arum gen pl
ros~is dat pl
ros~as acc pl
ros~is abl pl
rosae voc pl
)";

// The vocative singular anne differs from the nominative, so a table that put annus in both slots
// would fail.
inline constexpr const char* Annus = R"(@annus,
annus nom sg
ann~i gen sg
ann~o dat sg
annum acc sg
ann~o abl sg
anne voc sg
ann~i nom pl
ann~orum gen pl
ann~is dat pl
ann~os acc pl
ann~is abl pl
ann~i voc pl
)";

// The nominative plural has two long vowels, so the expected rêgês fails if only the first tilde
// of a form is read.
inline constexpr const char* Rex = R"(@r~ex,
r~ex nom sg
r~egis gen sg
r~eg~i dat sg
r~egem acc sg
r~ege abl sg
r~ex voc sg
r~eg~es nom pl
r~egum gen pl
r~egibus dat pl
r~eg~es acc pl
r~egibus abl pl
r~eg~es voc pl
)";

// Two lines fill the accusative plural, and the cell joins them in this order: urbês, urbîs.
// Looking up urbis marks that cell as well as the genitive singular, since the two forms differ in
// length alone.
inline constexpr const char* Urbs = R"(@urbs,
urbs nom sg
urbis gen sg
urb~i dat sg
urbem acc sg
urbe abl sg
urbs voc sg
urb~es nom pl
urbium gen pl
urbibus dat pl
urb~es acc pl
urb~is acc pl
urbibus abl pl
urb~es voc pl
)";

// The ablative singular ends in a long i and the nominative plural in ia, where urbs has urbe and
// urb~es.
inline constexpr const char* Mare = R"(@mare,
mare nom sg
maris gen sg
mar~i dat sg
mare acc sg
mar~i abl sg
mare voc sg
maria nom pl
marium gen pl
maribus dat pl
maria acc pl
maribus abl pl
maria voc pl
)";

// Only the tilde tells man~us, genitive singular and three plural slots, from the manus of the
// nominative and vocative singular.
inline constexpr const char* Manus = R"(@manus,
manus nom sg
man~us gen sg
manu~i dat sg
manum acc sg
man~u abl sg
manus voc sg
man~us nom pl
manuum gen pl
manibus dat pl
man~us acc pl
manibus abl pl
man~us voc pl
)";

// A long vowel can follow a short one: re~i has to come out as reî, with the e left bare, while
// r~erum gives rêrum.
inline constexpr const char* Res = R"(@r~es,
r~es nom sg
re~i gen sg
re~i dat sg
rem acc sg
r~e abl sg
r~es voc sg
r~es nom pl
r~erum gen pl
r~ebus dat pl
r~es acc pl
r~ebus abl pl
r~es voc pl
)";

// The one noun here with a locative. The capital stays in the shown Rômae although the tests look
// it up as romae.
inline constexpr const char* Roma = R"(@R~oma,
R~oma nom sg
R~omae gen sg
R~omae dat sg
R~omam acc sg
R~om~a abl sg
R~oma voc sg
R~omae loc sg
)";

// With no singular line, the heading has to take its nominative and genitive from the plural:
// arma, armôrum.
inline constexpr const char* Arma = R"(@arma,
arma nom pl
arm~orum gen pl
arm~is dat pl
arma acc pl
arm~is abl pl
arma voc pl
)";

// No line names a gender, and the tests find the cells in the nouns' layout, case down and number
// across. There is no vocative line either, yet its row is expected, with an empty cell.
inline constexpr const char* Ego = R"(@ego,
ego nom sg
me~i gen sg
mihi dat sg
m~e acc sg
m~e abl sg
n~os nom pl
nostrum gen pl
nostr~i gen pl
n~ob~is dat pl
n~os acc pl
n~ob~is abl pl
)";

// An analysis with neither comp nor sup is the positive degree. melius stands twice, as neuter
// comparative and as comparative adverb, so its analysis has to decide the row. The vocative is
// given for the masculine only, and the feminine cell is expected to stay empty.
inline constexpr const char* Bonus = R"(@bonus,
bonus nom sg m
bona nom sg f
bonum nom sg n
bon~i gen sg m
bonae gen sg f
bon~i gen sg n
bone voc sg m
bon~i nom pl m
bonae nom pl f
bona nom pl n
bon~orum gen pl m
bon~arum gen pl f
bon~orum gen pl n
melior nom sg m comp
melior nom sg f comp
melius nom sg n comp
meli~oris gen sg m comp
meli~oris gen sg f comp
meli~oris gen sg n comp
optimus nom sg m sup
optima nom sg f sup
optimum nom sg n sup
bene adv
melius adv comp
optim~e adv sup
)";

// A tilde can be the first character of a line and of the key itself, as it is throughout this
// block.
inline constexpr const char* Acer = R"(@~acer,
~acer nom sg m
~acris nom sg f
~acre nom sg n
~acris gen sg m
~acris gen sg f
~acris gen sg n
~acr~i abl sg m
~acr~i abl sg f
~acr~i abl sg n
~acr~es nom pl m
~acr~es nom pl f
~acria nom pl n
~acrium gen pl m
~acrium gen pl f
~acrium gen pl n
~acrior nom sg m comp
~acrior nom sg f comp
~acrius nom sg n comp
~acerrimus nom sg m sup
~acerrima nom sg f sup
~acerrimum nom sg n sup
~acriter adv
~acrius adv comp
~acerrim~e adv sup
)";

// The nominative is the same in three lines, one for each gender, but heads the table once. The
// ablative lines put f~el~ic~i before f~el~ice, and the expected cell keeps that order.
inline constexpr const char* Felix = R"(@f~el~ix,
f~el~ix nom sg m
f~el~ix nom sg f
f~el~ix nom sg n
f~el~icis gen sg m
f~el~icis gen sg f
f~el~icis gen sg n
f~el~ic~i abl sg m
f~el~ice abl sg m
f~el~ic~i abl sg n
f~el~ice abl sg n
f~el~icia nom pl n
f~el~icium gen pl n
)";

// Each line is a superlative, the adverb too, so the three nominatives of the heading cannot come
// from the positive.
inline constexpr const char* Ultimus = R"(@ultimus,
ultimus nom sg m sup
ultima nom sg f sup
ultimum nom sg n sup
ultim~i gen sg m sup
ultim~o adv sup
)";

// haec is both feminine singular and neuter plural, and hoc differs from the ablative h~oc in
// length alone, so gender, number and tilde all have to be read.
inline constexpr const char* Hic = R"(@hic,
hic nom sg m
haec nom sg f
hoc nom sg n
huius gen sg m
huius gen sg f
huius gen sg n
huic dat sg m
huic dat sg f
huic dat sg n
hunc acc sg m
hanc acc sg f
hoc acc sg n
h~oc abl sg m
h~ac abl sg f
h~oc abl sg n
h~i nom pl m
hae nom pl f
haec nom pl n
h~orum gen pl m
h~arum gen pl f
h~orum gen pl n
)";

// The perfect participle has its nominatives in the singular only, and its one plural form is
// am~at~os. The tests need both facts: no plural perfect passive is made, while amatos still marks
// the participle's cell. am~are stands as a passive second person and as the active infinitive.
inline constexpr const char* Amo = R"(@am~o,
am~o 1 sg pres act ind
am~as 2 sg pres act ind
amat 3 sg pres act ind
am~amus 1 pl pres act ind
am~atis 2 pl pres act ind
amant 3 pl pres act ind
amor 1 sg pres pass ind
am~aris 2 sg pres pass ind
am~are 2 sg pres pass ind
am~atur 3 sg pres pass ind
am~amur 1 pl pres pass ind
am~amin~i 2 pl pres pass ind
amantur 3 pl pres pass ind
am~ab~amus 1 pl impf act ind
am~av~i 1 sg perf act ind
amem 1 sg pres act subj
am~arem 1 sg impf act subj
am~a 2 sg pres act impv
am~ate 2 pl pres act impv
am~at~o 2 sg fut act impv
am~at~o 3 sg fut act impv
am~are pres act inf
am~ar~i pres pass inf
am~avisse perf act inf
am~ans nom sg m pres act part
am~ans nom sg f pres act part
am~ans nom sg n pres act part
amantis gen sg m pres act part
am~atus nom sg m perf pass part
am~ata nom sg f perf pass part
am~atum nom sg n perf pass part
am~at~os acc pl m perf pass part
am~at~urus nom sg m fut act part
am~at~ura nom sg f fut act part
am~at~urum nom sg n fut act part
amand~i gen ger
amand~o dat ger
amandum acc ger
amand~o abl ger
amandus nom sg m gerv
amanda nom sg f gerv
amandum nom sg n gerv
am~atum acc supine
am~at~u abl supine
)";

// No line is passive, and the supine names no voice, so the table has the active column alone.
inline constexpr const char* Moneo = R"(@mone~o,
mone~o 1 sg pres act ind
mon~es 2 sg pres act ind
mon~ebam 1 sg impf act ind
mon~ere pres act inf
monu~i 1 sg perf act ind
monitum acc supine
)";

// The infinitive reg~i is the only passive line, and it is enough to give the table a passive
// column.
inline constexpr const char* Rego = R"(@reg~o,
reg~o 1 sg pres act ind
regis 2 sg pres act ind
regam 1 sg fut act ind
reg~es 2 sg fut act ind
regere pres act inf
reg~i pres pass inf
r~ex~i 1 sg perf act ind
r~ectum acc supine
)";

// The perfect c~ep~i has another stem vowel than capi~o, so the third principal part has to come
// from its own line.
inline constexpr const char* Capio = R"(@capi~o,
capi~o 1 sg pres act ind
capiunt 3 pl pres act ind
capi~ebam 1 sg impf act ind
capere pres act inf
cap~i pres pass inf
c~ep~i 1 sg perf act ind
captum acc supine
)";

inline constexpr const char* Audio = R"(@audi~o,
audi~o 1 sg pres act ind
audiunt 3 pl pres act ind
aud~ire pres act inf
aud~iv~i 1 sg perf act ind
aud~ivisse perf act inf
aud~itum acc supine
)";

// The voice here is dep instead of pass, but the present participles are act, which gives two
// columns. The gerundive names no voice and is expected under dep, the gerund under act.
inline constexpr const char* Hortor = R"(@hortor,
hortor 1 sg pres dep ind
hort~aris 2 sg pres dep ind
hort~are 2 sg pres dep ind
hort~atur 3 sg pres dep ind
hort~ar~i pres dep inf
hort~ans nom sg m pres act part
hort~ans nom sg f pres act part
hort~ans nom sg n pres act part
hort~atus nom sg m perf dep part
hort~ata nom sg f perf dep part
hort~atum nom sg n perf dep part
hortand~i gen ger
hortandus nom sg m gerv
hortanda nom sg f gerv
hortandum nom sg n gerv
hort~atum acc supine
)";

// The perfect exists only as the participle marked dep; ausus sum has to be built from it.
inline constexpr const char* Audeo = R"(@aude~o,
aude~o 1 sg pres act ind
aud~ere pres act inf
ausus nom sg m perf dep part
ausa nom sg f perf dep part
ausum nom sg n perf dep part
)";

// Without a supine, the future participle serves as the fourth principal part. es is indicative
// and imperative, so one look-up can mark two cells, and fore shares its cell with the built
// futûrus esse.
inline constexpr const char* Sum = R"(@sum,
sum 1 sg pres act ind
es 2 sg pres act ind
est 3 sg pres act ind
sumus 1 pl pres act ind
estis 2 pl pres act ind
sunt 3 pl pres act ind
eram 1 sg impf act ind
er~o 1 sg fut act ind
fu~i 1 sg perf act ind
sim 1 sg pres act subj
essem 1 sg impf act subj
forem 1 sg impf act subj
es 2 sg pres act impv
este 2 pl pres act impv
est~o 2 sg fut act impv
esse pres act inf
fuisse perf act inf
fore fut act inf
fut~urus nom sg m fut act part
fut~ura nom sg f fut act part
fut~urum nom sg n fut act part
)";

// With neither supine nor participle, the principal parts stop at the third, potuî.
inline constexpr const char* Possum = R"(@possum,
possum 1 sg pres act ind
potes 2 sg pres act ind
potest 3 sg pres act ind
poteram 1 sg impf act ind
potu~i 1 sg perf act ind
possim 1 sg pres act subj
posse pres act inf
potuisse perf act inf
)";

// i~i comes before ~iv~i, and both the heading and the cell keep that order. The passive has only
// a third person singular and an infinitive, so its first person stays empty.
inline constexpr const char* Eo = R"(@e~o,
e~o 1 sg pres act ind
~is 2 sg pres act ind
it 3 sg pres act ind
~imus 1 pl pres act ind
~itis 2 pl pres act ind
eunt 3 pl pres act ind
~itur 3 sg pres pass ind
~ibam 1 sg impf act ind
~ib~o 1 sg fut act ind
i~i 1 sg perf act ind
~iv~i 1 sg perf act ind
~i 2 sg pres act impv
~ite 2 pl pres act impv
~ire pres act inf
~ir~i pres pass inf
i~ens nom sg m pres act part
i~ens nom sg f pres act part
i~ens nom sg n pres act part
euntis gen sg m pres act part
eund~i gen ger
itum acc supine
)";

// ferre is the second passive form after ferris and also the active infinitive.
inline constexpr const char* Fero = R"(@fer~o,
fer~o 1 sg pres act ind
fers 2 sg pres act ind
fert 3 sg pres act ind
ferimus 1 pl pres act ind
fertis 2 pl pres act ind
ferunt 3 pl pres act ind
feror 1 sg pres pass ind
ferris 2 sg pres pass ind
ferre 2 sg pres pass ind
fertur 3 sg pres pass ind
tul~i 1 sg perf act ind
fer 2 sg pres act impv
ferte 2 pl pres act impv
ferre pres act inf
ferr~i pres pass inf
tulisse perf act inf
l~atus nom sg m perf pass part
l~ata nom sg f perf pass part
l~atum nom sg n perf pass part
l~atum acc supine
)";

// vult has to stay before volt, since the expected cell reads vult, volt.
inline constexpr const char* Volo = R"(@vol~o,
vol~o 1 sg pres act ind
v~is 2 sg pres act ind
vult 3 sg pres act ind
volt 3 sg pres act ind
volumus 1 pl pres act ind
vultis 2 pl pres act ind
voltis 2 pl pres act ind
volunt 3 pl pres act ind
vol~ebam 1 sg impf act ind
volu~i 1 sg perf act ind
velim 1 sg pres act subj
velle pres act inf
voluisse perf act inf
vol~ens nom sg m pres act part
vol~ens nom sg f pres act part
vol~ens nom sg n pres act part
)";

// The finite forms are marked pass, so the first principal part has to be found there and not in
// the active.
inline constexpr const char* Fio = R"(@f~i~o,
f~i~o 1 sg pres pass ind
f~is 2 sg pres pass ind
fit 3 sg pres pass ind
f~imus 1 pl pres pass ind
f~itis 2 pl pres pass ind
f~iunt 3 pl pres pass ind
f~i~ebam 1 sg impf pass ind
fierem 1 sg impf pass subj
f~i 2 sg pres pass impv
fier~i pres pass inf
factus nom sg m perf pass part
facta nom sg f perf pass part
factum nom sg n perf pass part
)";

// An intransitive verb, as the generator writes it: the impersonal passive only.
inline constexpr const char* Pugno = R"(@pugn~o,
pugn~o 1 sg pres act ind
pugn~at 3 sg pres act ind
pugn~atur 3 sg pres pass ind
pugn~ar~i pres pass inf
pugn~av~i 1 sg perf act ind
pugn~atum nom sg n perf pass part
pugnandum nom sg n gerv
pugn~atum acc supine
)";

// The second and third singular and the second plural of the present have no line; the tests
// expect the table to supply nôn vîs, nôn vult and nôn vultis.
inline constexpr const char* Nolo = R"(@n~ol~o,
n~ol~o 1 sg pres act ind
n~olumus 1 pl pres act ind
n~olunt 3 pl pres act ind
n~ol~ebam 1 sg impf act ind
n~olu~i 1 sg perf act ind
n~olim 1 sg pres act subj
n~ol~i 2 sg pres act impv
n~olle pres act inf
)";

// Both forms have the same analysis, so they share one row and one cell.
inline constexpr const char* A = R"(@~a,
~a prep
ab prep
)";

} // namespace quarvel::fixtures
