// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Each file of figures registers its benchmarks and the figures that compare them.

#include "RatioTable.h"

#include <string>
#include <vector>

namespace quarvel::bench {

// Figure 1: LookUpWord on the dictionary-sized data set written into folder.
void RegisterLookup(const std::string& folder, std::vector<Figure>& figures);
// Figure 2: StepBack from 21 and GoToParagraph 21 on the long paragraph file in folder.
void RegisterNavigation(const std::string& folder, std::vector<Figure>& figures);
// Figure 5: ExpandVowelMarks and CleanWord on 1 MB.
void RegisterLineWork(std::vector<Figure>& figures);

} // namespace quarvel::bench
