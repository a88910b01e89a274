// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DataFileError.h"

#include <cstddef>
#include <map>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel::datacheck {

// The findings of one kind that the report shows; the rest are counted.
constexpr std::size_t ShownPerKind = 100;

// One thing the checker has to say about a data file. A fault makes the data unfit for the
// reader; a warning points at something odd that the reader copes with; a note says what was
// not checked, or how many findings are not shown.
struct Finding {
    enum class Kind { Fault, Warning, Note };

    Kind kind = Kind::Fault;
    std::string file;
    std::size_t line = 0; // 0 when the finding belongs to the file as a whole
    std::string message;
};

// What has been found so far, in the order it was found. Findings of one kind (one file and one
// place of the checker that reports them) are kept up to ShownPerKind, in the order found, and
// the rest only counted, so that neither memory nor the report grows with the faults of a file.
class Findings {
public:
    // Records a fault of the file; line 0 means the file as a whole.
    void Fault(std::string_view file, std::size_t line, std::string message,
               std::source_location where = std::source_location::current());
    // Records a warning of the file; line 0 means the file as a whole.
    void Warn(std::string_view file, std::size_t line, std::string message,
              std::source_location where = std::source_location::current());
    // Records a note of the file, which is neither a fault nor a warning.
    void Note(std::string_view file, std::size_t line, std::string message);

    // The findings kept, with a note after the last one kept of each kind that has more.
    const std::vector<Finding>& All() const { return all_; }
    // How many faults were found, those only counted included.
    std::size_t FaultCount() const;
    // How many warnings were found, those only counted included.
    std::size_t WarningCount() const;
    // Reports each finding of the file from at a line that lines maps there instead, at the
    // file to and the line mapped, its message ending with where it was found ("(quahdwds.dat:27)").
    // Each entry maps its line and the lines after it, up to the next entry; 0 maps to nowhere.
    void Relocate(std::string_view from, std::string_view to,
                  const std::map<std::size_t, std::size_t>& lines);
    // Puts the findings in file order (quarvel.txt, quahdwds.dat, qualex.txt, preface.doc, then
    // any other) and by line within a file, keeping the order of finding among equals, and adds
    // the note of each kind with findings not kept. Called once, when the check is done.
    void Sort();

private:
    struct KindCount {
        Finding::Kind kind = Finding::Kind::Fault;
        std::string file;
        std::size_t kept = 0;
        std::size_t more = 0;
        std::size_t noted = 0; // of more, those a note already tells
        std::size_t lastLine = 0;
    };

    void Add(Finding::Kind kind, std::string_view file, std::size_t line, std::string message,
             const std::source_location& where);

    std::vector<Finding> all_;
    std::map<std::string, KindCount> kinds_;
};

// The report line of a finding: "FILE:LINE: message", "FILE: message" without a line, with
// "warning: " or "note: " before the message of a warning or a note.
std::string FormatFinding(const Finding& finding);

// The fault of a DataFileError without the file name it begins with, for a finding of that file.
std::string FaultOf(const DataFileError& error);

// Bytes of a data file in double quotes for a report line: printable ASCII as it is, every other
// byte (a double quote and a backslash included) as \xNN, so that the report is plain ASCII
// whatever the data holds.
std::string Quote(std::string_view bytes);

} // namespace quarvel::datacheck
