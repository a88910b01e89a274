// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Each file of figures adds its figures, each with its floor, for RunAndTabulate.

#include "DataFiles.h"
#include "RatioTable.h"

#include <string>
#include <vector>

namespace quarvel::bench {

// Figure 1: LookUpWord on the dictionary-sized data set, and with 10,000 matching pairs.
void AddLookup(const std::string& folder, std::vector<Figure>& figures);
// Figure 2: StepBack from 21 and GoToParagraph 21 on the long paragraph file with CR LF, with LF
// and with CR line ends, and a paragraph file of 10 million short lines without a marker, read to
// its message.
void AddNavigation(const std::string& folder, std::vector<Figure>& figures);
// Figure 5: ExpandVowelMarks and CleanWord on 1 MB.
void AddLineWork(std::vector<Figure>& figures);

// Figure 8: BuildParadigm on the largest block the reader takes, its forms in one cell, in a row
// each, and in a verb's slots.
void AddParadigmBuild(std::vector<Figure>& figures);
// Figure 9: the text map built, on the shipped reading and on the long one, and the marks of a
// paragraph worked out from it.
void AddLongVowels(const std::string& folder, const std::string& shipped,
                   std::vector<Figure>& figures);

// Makes folder the current folder, as the program works in its data folder.
void Enter(const std::string& folder);

} // namespace quarvel::bench
