// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pronouns.h"

#include "Adjectives.h"

#include <array>
#include <utility>

namespace quarvel::hdwgen {

namespace {

// The relative pronoun, on which the indefinites are built.
constexpr std::string_view kQui =
    "qui quae quod cuius cui quem quam quo qua quorum quarum quibus quos quas";

// Pronouns whose forms are written out in full.
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kWrittenOut{{
    {"ego", "ego mei mihi mi me mecum"},
    {"nos", "nos nostri nostrum nobis nobiscum"},
    {"tu", "tu tui tibi te tecum"},
    {"vos", "vos vestri vestrum vobis vobiscum"},
    {"sui", "sui sibi se sese secum"},
    {"is", "is ea id eius ei eum eam eo ii eae eorum earum iis eis eos eas"},
    {"hic", "hic haec hoc huius huic hunc hanc hac hi hae horum harum his hos has"},
    {"idem", "idem eadem eiusdem eidem eundem eandem eodem iidem eaedem eorundem earundem "
             "iisdem eisdem isdem eosdem easdem"},
    {"qui", "qui quae quod cuius cui quem quam quo qua quorum quarum quibus quis quos quas "
            "quocum quacum quicum quibuscum"},
    {"aliquis", "aliquis aliquid aliqui aliqua aliquod alicuius alicui aliquem aliquam aliquo "
                "aliquae aliquorum aliquarum aliquibus aliquos aliquas"},
    {"quisquam", "quisquam quidquam quicquam cuiusquam cuiquam quemquam quoquam"},
}};

// qui with suffix joined to every form (quicumque); m before d becomes n (quendam).
Forms QuiWith(std::string_view suffix) {
    Forms qui;
    Append(qui, "", kQui);
    Forms forms;
    for (std::string form : qui) {
        if (suffix.front() == 'd' && form.back() == 'm') {
            form.back() = 'n';
        }
        forms.push_back(form + std::string(suffix));
    }
    return forms;
}

Forms Pronominal(const char* masculine, const char* feminine, const char* neuter) {
    return PronominalAdjective({masculine, feminine, neuter});
}

} // namespace

Forms PronounForms(const Parts& parts) {
    RequireParts(parts, 1, 1, "the pronoun");
    const std::string& name = parts[0] == "se" ? std::string("sui") : parts[0];
    for (const auto& [lemma, list] : kWrittenOut) {
        if (name == lemma) {
            Forms forms;
            Append(forms, "", list);
            return forms;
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
        forms = {"quis", "quid"};
        Append(forms, "", kQui);
    } else if (name == "quisque") {
        forms = {"quisque", "quidque", "quicque"};
        Append(forms, QuiWith("que"));
    } else if (name == "quidam") {
        forms = QuiWith("dam");
        forms.push_back("quiddam");
    } else if (name == "quicumque") {
        forms = QuiWith("cumque");
    } else if (name == "quisquis") {
        forms = {"quisquis", "quidquid", "quicquid", "quoquo", "quaqua", "cuicui"};
    } else if (name == "quivis") {
        forms = QuiWith("vis");
        forms.push_back("quidvis");
    } else if (name == "quilibet") {
        forms = QuiWith("libet");
        forms.push_back("quidlibet");
    } else {
        throw ParadigmError("unknown pronoun '" + name + "'");
    }
    return forms;
}

Forms NumeralForms(const Parts& parts) {
    RequireParts(parts, 1, 1, "the numeral");
    Forms forms;
    if (parts[0] == "duo") {
        Append(forms, "", "duo duae duorum duarum duobus duabus duos duas");
    } else if (parts[0] == "ambo") {
        Append(forms, "", "ambo ambae amborum ambarum ambobus ambabus ambos ambas");
    } else if (parts[0] == "tres") {
        Append(forms, "", "tres tria trium tribus tris");
    } else if (parts[0] == "milia") {
        Append(forms, "", "milia milium milibus");
    } else {
        throw ParadigmError("unknown numeral '" + parts[0] + "'");
    }
    return forms;
}

} // namespace quarvel::hdwgen
