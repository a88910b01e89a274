// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pronouns.h"

#include "Adjectives.h"

#include <array>
#include <utility>

namespace quarvel::hdwgen {

namespace {

// The relative pronoun, on which the indefinites are built.
constexpr std::string_view kQui =
    "qu~i=nom.sg.m,nom.pl.m quae=nom.sg.f,nom.pl.f,nom.pl.n,acc.pl.n quod=nom.sg.n,acc.sg.n "
    "cuius=gen.sg.m,gen.sg.f,gen.sg.n cui=dat.sg.m,dat.sg.f,dat.sg.n quem=acc.sg.m quam=acc.sg.f "
    "qu~o=abl.sg.m,abl.sg.n qu~a=abl.sg.f qu~orum=gen.pl.m,gen.pl.n qu~arum=gen.pl.f "
    "quibus=dat.pl.m,dat.pl.f,dat.pl.n,abl.pl.m,abl.pl.f,abl.pl.n qu~os=acc.pl.m qu~as=acc.pl.f";

// Pronouns whose forms are written out in full, each with its slots (see ParseAnalysed). The
// personal and reflexive pronouns have no gender.
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kWrittenOut{{
    {"ego", "ego=nom.sg me~i=gen.sg mihi=dat.sg m~i=dat.sg m~e=acc.sg,abl.sg m~ecum=abl.sg"},
    {"nos", "n~os=nom.pl,acc.pl nostr~i=gen.pl nostrum=gen.pl n~ob~is=dat.pl,abl.pl "
            "n~ob~iscum=abl.pl"},
    {"tu", "t~u=nom.sg,voc.sg tu~i=gen.sg tibi=dat.sg t~e=acc.sg,abl.sg t~ecum=abl.sg"},
    {"vos", "v~os=nom.pl,acc.pl,voc.pl vestr~i=gen.pl vestrum=gen.pl v~ob~is=dat.pl,abl.pl "
            "v~ob~iscum=abl.pl"},
    {"sui", "su~i=gen.sg,gen.pl sibi=dat.sg,dat.pl s~e=acc.sg,abl.sg,acc.pl,abl.pl "
            "s~es~e=acc.sg,abl.sg,acc.pl,abl.pl s~ecum=abl.sg,abl.pl"},
    {"is",
     "is=nom.sg.m ea=nom.sg.f,nom.pl.n,acc.pl.n e~a=abl.sg.f id=nom.sg.n,acc.sg.n "
     "eius=gen.sg.m,gen.sg.f,gen.sg.n e~i=dat.sg.m,dat.sg.f,dat.sg.n,nom.pl.m eum=acc.sg.m "
     "eam=acc.sg.f e~o=abl.sg.m,abl.sg.n i~i=nom.pl.m eae=nom.pl.f e~orum=gen.pl.m,gen.pl.n "
     "e~arum=gen.pl.f i~is=dat.pl.m,dat.pl.f,dat.pl.n,abl.pl.m,abl.pl.f,abl.pl.n "
     "e~is=dat.pl.m,dat.pl.f,dat.pl.n,abl.pl.m,abl.pl.f,abl.pl.n e~os=acc.pl.m e~as=acc.pl.f"},
    {"hic",
     "hic=nom.sg.m haec=nom.sg.f,nom.pl.n,acc.pl.n hoc=nom.sg.n,acc.sg.n "
     "huius=gen.sg.m,gen.sg.f,gen.sg.n huic=dat.sg.m,dat.sg.f,dat.sg.n hunc=acc.sg.m "
     "hanc=acc.sg.f h~oc=abl.sg.m,abl.sg.n h~ac=abl.sg.f h~i=nom.pl.m hae=nom.pl.f "
     "h~orum=gen.pl.m,gen.pl.n h~arum=gen.pl.f "
     "h~is=dat.pl.m,dat.pl.f,dat.pl.n,abl.pl.m,abl.pl.f,abl.pl.n h~os=acc.pl.m h~as=acc.pl.f"},
    {"idem", "~idem=nom.sg.m,nom.pl.m idem=nom.sg.n,acc.sg.n "
             "eadem=nom.sg.f,nom.pl.n,acc.pl.n e~adem=abl.sg.f eiusdem=gen.sg.m,gen.sg.f,gen.sg.n "
             "e~idem=dat.sg.m,dat.sg.f,dat.sg.n,nom.pl.m eundem=acc.sg.m eandem=acc.sg.f "
             "e~odem=abl.sg.m,abl.sg.n i~idem=nom.pl.m eaedem=nom.pl.f "
             "e~orundem=gen.pl.m,gen.pl.n e~arundem=gen.pl.f "
             "i~isdem=dat.pl.m,dat.pl.f,dat.pl.n,abl.pl.m,abl.pl.f,abl.pl.n "
             "e~isdem=dat.pl.m,dat.pl.f,dat.pl.n,abl.pl.m,abl.pl.f,abl.pl.n "
             "~isdem=dat.pl.m,dat.pl.f,dat.pl.n,abl.pl.m,abl.pl.f,abl.pl.n e~osdem=acc.pl.m "
             "e~asdem=acc.pl.f"},
    {"qui",
     "qu~i=nom.sg.m,nom.pl.m quae=nom.sg.f,nom.pl.f,nom.pl.n,acc.pl.n "
     "quod=nom.sg.n,acc.sg.n cuius=gen.sg.m,gen.sg.f,gen.sg.n cui=dat.sg.m,dat.sg.f,dat.sg.n "
     "quem=acc.sg.m quam=acc.sg.f qu~o=abl.sg.m,abl.sg.n qu~a=abl.sg.f "
     "qu~orum=gen.pl.m,gen.pl.n qu~arum=gen.pl.f "
     "quibus=dat.pl.m,dat.pl.f,dat.pl.n,abl.pl.m,abl.pl.f,abl.pl.n "
     "qu~is=dat.pl.m,dat.pl.f,dat.pl.n,abl.pl.m,abl.pl.f,abl.pl.n qu~os=acc.pl.m "
     "qu~as=acc.pl.f qu~ocum=abl.sg.m,abl.sg.n qu~acum=abl.sg.f "
     "qu~icum=abl.sg.m,abl.sg.f,abl.sg.n quibuscum=abl.pl.m,abl.pl.f,abl.pl.n"},
    {"aliquis", "aliquis=nom.sg.m aliquid=nom.sg.n,acc.sg.n aliqu~i=nom.sg.m,nom.pl.m "
                "aliqua=nom.sg.f,nom.pl.n,acc.pl.n aliquod=nom.sg.n,acc.sg.n "
                "alicuius=gen.sg.m,gen.sg.f,gen.sg.n alicui=dat.sg.m,dat.sg.f,dat.sg.n "
                "aliquem=acc.sg.m aliquam=acc.sg.f aliqu~o=abl.sg.m,abl.sg.n aliqu~a=abl.sg.f "
                "aliquae=nom.pl.f aliqu~orum=gen.pl.m,gen.pl.n aliqu~arum=gen.pl.f "
                "aliquibus=dat.pl.m,dat.pl.f,dat.pl.n,abl.pl.m,abl.pl.f,abl.pl.n "
                "aliqu~os=acc.pl.m aliqu~as=acc.pl.f"},
    {"quisquam", "quisquam=nom.sg.m,nom.sg.f quidquam=nom.sg.n,acc.sg.n quicquam=nom.sg.n,acc.sg.n "
                 "cuiusquam=gen.sg.m,gen.sg.f,gen.sg.n cuiquam=dat.sg.m,dat.sg.f,dat.sg.n "
                 "quemquam=acc.sg.m,acc.sg.f qu~oquam=abl.sg.m,abl.sg.n"},
}};

// qui with suffix joined to every form (quicumque); m before d becomes n (quendam).
Forms QuiWith(std::string_view suffix) {
    // The suffix must not be empty, since its first letter is read for each form. The slots pass
    // through untouched: a form of kQui keeps its cases and genders, and only its spelling grows.
    // kQui leaves out qu~is and the forms with -cum that the entry "qui" of kWrittenOut has, so no
    // compound is built on them.
    Forms forms;
    for (Form form : ParseAnalysed(kQui)) {
        // Only a suffix in d changes the stem: with "dam", quem becomes quendam and qu~orum
        // becomes qu~orundam, while with "cumque" quem stays whole as quemcumque. The letter has
        // to be replaced before the suffix is joined, because afterwards back() would be the last
        // letter of the suffix.
        if (suffix.front() == 'd' && form.marked.back() == 'm') {
            form.marked.back() = 'n';
        }
        form.marked += std::string(suffix);
        forms.push_back(std::move(form));
    }
    return forms;
}

// The three nominatives are handed over as the parts of an adjective, so ille, iste and ipse share
// the endings of PronominalAdjective instead of standing in kWrittenOut.
Forms Pronominal(const char* masculine, const char* feminine, const char* neuter) {
    return PronominalAdjective({masculine, feminine, neuter});
}

} // namespace

// Looks the name up in three stages: the written-out table, then the three pronouns declined as
// adjectives, then those put together from kQui and extra forms. The first two return at once; the
// last collects into forms, where the order of the Append calls is the order of the result.
Forms PronounForms(const Parts& parts) {
    // The count is checked before anything else because parts[0] is read on the next line.
    RequireParts(parts, 1, 1, "the pronoun");
    // The reflexive may be named by its accusative as well: "se" is turned into "sui", the lemma
    // under which the table lists it. The lemmas carry no ~, hence the comparison with the
    // Unmarked part.
    const std::string name = Unmarked(parts[0]) == "se" ? std::string("sui") : Unmarked(parts[0]);
    for (const auto& [lemma, list] : kWrittenOut) {
        if (name == lemma) {
            return ParseAnalysed(list);
        }
    }
    Forms forms;
    if (name == "ille") {
        return Pronominal("ille", "illa", "illud");
    }
    if (name == "iste") {
        return Pronominal("iste", "ista", "istud");
    }
    if (name == "ipse") {
        return Pronominal("ipse", "ipsa", "ipsum");
    }
    if (name == "quis") {
        // The interrogative forms come first, then the whole relative. Neuter nominative singular
        // is therefore filled twice, by quid and by quod, and both are kept as different forms of
        // one slot.
        forms = ParseAnalysed("quis=nom.sg.m,nom.sg.f quid=nom.sg.n,acc.sg.n");
        Append(forms, ParseAnalysed(kQui));
        // The indefinite quis (si qua, ne qua) has qua beside quae (A&G 149).
        Append(forms, ParseAnalysed("qua=nom.sg.f,nom.pl.n,acc.pl.n"));
    } else if (name == "quisque") {
        // quisque and quidque do not come from kQui, which has qu~i and quod in their place, so
        // they are written out here. QuiWith then adds the rest, such as cuiusque, cuique and
        // quemque, and also quodque beside quidque.
        forms = ParseAnalysed("quisque=nom.sg.m,nom.sg.f quidque=nom.sg.n,acc.sg.n "
                              "quicque=nom.sg.n,acc.sg.n");
        Append(forms, QuiWith("que"));
    } else if (name == "quidam") {
        // The only suffix here that begins with d, and so the one that turns m into n: quam gives
        // quandam, qu~arum gives qu~arundam.
        forms = QuiWith("dam");
        // QuiWith has already made quoddam from quod; quiddam fills the same two slots beside it.
        Append(forms, ParseAnalysed("quiddam=nom.sg.n,acc.sg.n"));
    } else if (name == "quicumque") {
        // Needs no addition: each form is one of kQui with the suffix, as in cuiuscumque or
        // quibuscumque.
        forms = QuiWith("cumque");
    } else if (name == "quisquis") {
        // Both halves are declined, as in qu~oqu~o, which joining a fixed suffix cannot produce.
        // The list is complete as it stands: it has no genitive, no plural and no accusative but
        // the neuter.
        forms = ParseAnalysed("quisquis=nom.sg.m,nom.sg.f quidquid=nom.sg.n,acc.sg.n "
                              "quicquid=nom.sg.n,acc.sg.n qu~oqu~o=abl.sg.m,abl.sg.n "
                              "qu~aqu~a=abl.sg.f cuicui=dat.sg.m,dat.sg.f,dat.sg.n");
    } else if (name == "quivis") {
        forms = QuiWith("vis");
        // Stands beside quodvis, which QuiWith makes from quod, in the nominative and accusative
        // singular.
        Append(forms, ParseAnalysed("quidvis=nom.sg.n,acc.sg.n"));
    } else if (name == "quilibet") {
        forms = QuiWith("libet");
        // The same pairing as for quivis: quodlibet comes from QuiWith, quidlibet from here.
        Append(forms, ParseAnalysed("quidlibet=nom.sg.n,acc.sg.n"));
    } else {
        // Reached only when no table entry and no branch above matched. The message shows the name
        // without its marks, not the part as it was written.
        throw ParadigmError("unknown pronoun '" + name + "'");
    }
    return forms;
}

// Compares the Unmarked name with four fixed lemmas and returns the written-out list of the one
// that matches; any other name throws.
Forms NumeralForms(const Parts& parts) {
    RequireParts(parts, 1, 1, "the numeral");
    const std::string name = Unmarked(parts[0]);
    if (name == "duo") {
        // All slots are plural. The feminine has its own dative and ablative, du~abus against
        // du~obus, and the masculine accusative is filled by both duo and du~os.
        return ParseAnalysed("duo=nom.pl.m,nom.pl.n,acc.pl.m,acc.pl.n duae=nom.pl.f "
                             "du~orum=gen.pl.m,gen.pl.n du~arum=gen.pl.f "
                             "du~obus=dat.pl.m,dat.pl.n,abl.pl.m,abl.pl.n "
                             "du~abus=dat.pl.f,abl.pl.f du~os=acc.pl.m du~as=acc.pl.f");
    }
    if (name == "ambo") {
        // Declined like duo, slot for slot, but with a long o in amb~o.
        return ParseAnalysed("amb~o=nom.pl.m,nom.pl.n,acc.pl.m,acc.pl.n ambae=nom.pl.f "
                             "amb~orum=gen.pl.m,gen.pl.n amb~arum=gen.pl.f "
                             "amb~obus=dat.pl.m,dat.pl.n,abl.pl.m,abl.pl.n "
                             "amb~abus=dat.pl.f,abl.pl.f amb~os=acc.pl.m amb~as=acc.pl.f");
    }
    if (name == "tres") {
        // Masculine and feminine share their forms. The accusative of these two genders has tr~is
        // beside tr~es; the nominative has tr~es alone.
        return ParseAnalysed("tr~es=nom.pl.m,nom.pl.f,acc.pl.m,acc.pl.f tria=nom.pl.n,acc.pl.n "
                             "trium=gen.pl.m,gen.pl.f,gen.pl.n "
                             "tribus=dat.pl.m,dat.pl.f,dat.pl.n,abl.pl.m,abl.pl.f,abl.pl.n "
                             "tr~is=acc.pl.m,acc.pl.f");
    }
    if (name == "milia") {
        // A noun in the plural: no gender.
        return ParseAnalysed("m~ilia=nom.pl,acc.pl m~ilium=gen.pl m~ilibus=dat.pl,abl.pl");
    }
    throw ParadigmError("unknown numeral '" + name + "'");
}

} // namespace quarvel::hdwgen
