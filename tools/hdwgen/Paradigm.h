// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Forms.h"
#include "SourceParser.h"

#include <string>
#include <unordered_set>

namespace quarvel::hdwgen {

// Every form of the headword of line with its slot, its modifiers applied, in the order made; a
// form is there once for each slot it fills (no form and slot twice). Throws ParadigmError
// (message beginning with the class name) when the line does not fit. not: may also name a form
// with an enclitic joined, which WithEnclitics then leaves out.
Forms FormsOf(const SourceLine& line);

// Every form of every headword of the list (FormsOf).
using ListForms = std::unordered_set<std::string>;

// forms (IndexForms(FormsOf(line))) followed by every form with -que, then -ne, then -ve joined
// to it, each once. A joined form that is a form of another headword (neque, itaque, quoque) is
// left out unless the keep: of line names it, and so is one that the not: of line names; listForms
// holds the forms of every headword of the list, this one included. Throws ParadigmError when keep:
// names a form that is not left out for that reason.
Words WithEnclitics(const SourceLine& line, const Words& forms, const ListForms& listForms);

} // namespace quarvel::hdwgen
