// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Findings.h"
#include "Folder.h"
#include "MemoryFolder.h"

#include <cstddef>
#include <string>
#include <vector>

namespace quarvel::datacheck::testing {

// The lines joined as a data file writes them, each followed by CR LF.
std::string Crlf(const std::vector<std::string>& lines);

// The lines of a paragraph file of n paragraphs, four lines each: paragraph p has its notes line
// at line 4p - 3, its "#" line at 4p - 2, its Latin line at 4p - 1 and its "*" line at 4p.
std::vector<std::string> TextLines(std::size_t n = 21);

// A small data set that passes every check: 21 paragraphs whose Latin lines hold the words arma,
// virumque and cano, an index of three headwords that lists them, their lexicon, a preface and
// the form file of the index.
struct DataSet {
    std::vector<std::string> text = TextLines();
    std::vector<std::string> index = {
        "arma", "/arma/armorum/", "vir", "/vir/viri/virum/virumque/", "cano", "/cano/canis/canit/"};
    std::vector<std::string> lexicon = {"arma, -~orum n. pl.: arms", "vir, vir~i m.: man",
                                        "cano, canere: to sing"};
    std::vector<std::string> preface = {"Praefatio.", "Ad lectorem."};
    std::vector<std::string> forms = {"@arma",
                                      "arma nom pl",
                                      "arm~orum gen pl",
                                      "@vir",
                                      "vir nom sg",
                                      "vir~i gen sg",
                                      "virum acc sg",
                                      "@cano",
                                      "can~o 1 sg pres act ind",
                                      "canis 2 sg pres act ind",
                                      "canit 3 sg pres act ind"};
    // The reading's own title file, when not empty.
    std::vector<std::string> title;

    // The data set as the five files of a folder (six with a title), lines ending in CR LF.
    MemoryFolder Folder() const;
};

// The report lines of the findings, in report order.
std::vector<std::string> ReportLines(Findings findings);

} // namespace quarvel::datacheck::testing
