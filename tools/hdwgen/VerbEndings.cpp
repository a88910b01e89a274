// SPDX-License-Identifier: GPL-3.0-or-later
#include "VerbEndings.h"

namespace quarvel::hdwgen {

namespace {

// Each row: present, imperfect, future indicative; present, imperfect subjunctive; present and
// future imperative; present infinitive.
constexpr ConjugationEndings kFirst{
    "o as at amus atis ant abam abas abat abamus abatis abant abo abis abit abimus abitis abunt "
    "em es et emus etis ent arem ares aret aremus aretis arent a ate ato atote anto are",
    "or aris are atur amur amini antur abar abaris abare abatur abamur abamini abantur "
    "abor aberis abere abitur abimur abimini abuntur er eris ere etur emur emini entur "
    "arer areris arere aretur aremur aremini arentur are amini ator antor ari",
    "ans", "ant", "and"};

constexpr ConjugationEndings kSecond{
    "eo es et emus etis ent ebam ebas ebat ebamus ebatis ebant ebo ebis ebit ebimus ebitis ebunt "
    "eam eas eat eamus eatis eant erem eres eret eremus eretis erent e ete eto etote ento ere",
    "eor eris ere etur emur emini entur ebar ebaris ebare ebatur ebamur ebamini ebantur "
    "ebor eberis ebere ebitur ebimur ebimini ebuntur ear earis eare eatur eamur eamini eantur "
    "erer ereris erere eretur eremur eremini erentur ere emini etor entor eri",
    "ens", "ent", "end"};

constexpr ConjugationEndings kThird{
    "o is it imus itis unt ebam ebas ebat ebamus ebatis ebant am es et emus etis ent "
    "am as at amus atis ant erem eres eret eremus eretis erent e ite ito itote unto ere",
    "or eris ere itur imur imini untur ebar ebaris ebare ebatur ebamur ebamini ebantur "
    "ar eris ere etur emur emini entur ar aris are atur amur amini antur "
    "erer ereris erere eretur eremur eremini erentur ere imini itor untor i",
    "ens", "ent", "end"};

constexpr ConjugationEndings kThirdIo{
    "io is it imus itis iunt iebam iebas iebat iebamus iebatis iebant iam ies iet iemus ietis ient "
    "iam ias iat iamus iatis iant erem eres eret eremus eretis erent e ite ito itote iunto ere",
    "ior eris ere itur imur imini iuntur iebar iebaris iebare iebatur iebamur iebamini iebantur "
    "iar ieris iere ietur iemur iemini ientur iar iaris iare iatur iamur iamini iantur "
    "erer ereris erere eretur eremur eremini erentur ere imini itor iuntor i",
    "iens", "ient", "iend"};

constexpr ConjugationEndings kFourth{
    "io is it imus itis iunt iebam iebas iebat iebamus iebatis iebant iam ies iet iemus ietis ient "
    "iam ias iat iamus iatis iant irem ires iret iremus iretis irent i ite ito itote iunto ire",
    "ior iris ire itur imur imini iuntur iebar iebaris iebare iebatur iebamur iebamini iebantur "
    "iar ieris iere ietur iemur iemini ientur iar iaris iare iatur iamur iamini iantur "
    "irer ireris irere iretur iremur iremini irentur ire imini itor iuntor iri",
    "iens", "ient", "iend"};

} // namespace

const ConjugationEndings& EndingsOf(Conjugation c) {
    switch (c) {
    case Conjugation::First:
        return kFirst;
    case Conjugation::Second:
        return kSecond;
    case Conjugation::Third:
        return kThird;
    case Conjugation::ThirdIo:
        return kThirdIo;
    case Conjugation::Fourth:
        return kFourth;
    }
    return kFirst;
}

} // namespace quarvel::hdwgen
