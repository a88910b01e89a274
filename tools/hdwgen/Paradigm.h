// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Forms.h"
#include "SourceParser.h"

namespace quarvel::hdwgen {

// Every form of the headword of line, its modifiers applied, each once, in the order made;
// throws ParadigmError (message beginning with the class name) when the line does not fit.
Forms FormsOf(const SourceLine& line);

// forms followed by every form with -que, then -ne, then -ve joined to it, each once.
Forms WithEnclitics(const Forms& forms);

} // namespace quarvel::hdwgen
