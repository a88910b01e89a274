// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel::datacheck {

// One thing the checker has to say about a data file. A fault makes the data unfit for the
// reader; a warning points at something odd that the reader copes with.
struct Finding {
    enum class Kind { Fault, Warning };

    Kind kind = Kind::Fault;
    std::string file;
    std::size_t line = 0; // 0 when the finding belongs to the file as a whole
    std::string message;
};

// Everything found so far, in the order it was found.
class Findings {
public:
    // Records a fault of the file; line 0 means the file as a whole.
    void Fault(std::string_view file, std::size_t line, std::string message);
    // Records a warning of the file; line 0 means the file as a whole.
    void Warn(std::string_view file, std::size_t line, std::string message);

    const std::vector<Finding>& All() const { return all_; }
    // How many of the findings are faults.
    std::size_t FaultCount() const;
    // Puts the findings in file order (quarvel.txt, quahdwds.dat, qualex.txt, preface.doc, then
    // any other) and by line within a file, keeping the order of finding among equals.
    void Sort();

private:
    std::vector<Finding> all_;
};

// The report line of a finding: "FILE:LINE: message", "FILE: message" without a line, with
// "warning: " before the message of a warning.
std::string FormatFinding(const Finding& finding);

// Bytes of a data file in double quotes for a report line: printable ASCII as it is, every other
// byte (a double quote and a backslash included) as \xNN, so that the report is plain ASCII
// whatever the data holds.
std::string Quote(std::string_view bytes);

} // namespace quarvel::datacheck
