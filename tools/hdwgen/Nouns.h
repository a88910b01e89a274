// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Forms.h"

namespace quarvel::hdwgen {

// The declensions of nouns; ThirdIStem has genitive plural -ium (neuters ablative -i, plural -ia).
enum class Declension { First, Second, Third, ThirdIStem, Fourth, Fifth };

// The dative and ablative plural of a fourth-declension noun: -ibus, or for the few that the
// source list marks (artus, lacus, portus, tribus) -ubus as well.
enum class FourthPlural { Ibus, IbusAndUbus };

// Every case form of a noun in both numbers from nominative, genitive and gender (m f n c);
// a genitive plural (-arum -orum -um -ium -uum -erum) makes a plural-only noun, singularOnly one
// without a plural (v~er). Of the fifth declension only r~es and di~es have every case of the
// plural; the others (aci~es) its nominative and accusative only.
Forms DeclineNoun(Declension declension, const Parts& parts,
                  FourthPlural fourth = FourthPlural::Ibus, bool singularOnly = false);

} // namespace quarvel::hdwgen
