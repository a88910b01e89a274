// SPDX-License-Identifier: GPL-3.0-or-later
#include "Findings.h"

#include <algorithm>
#include <array>

namespace quarvel::datacheck {

namespace {

// Where a file's findings stand in the report: the four data files in reading order first.
std::size_t FileRank(const std::string& file) {
    static constexpr std::array<std::string_view, 4> Order = {"quarvel.txt", "quahdwds.dat",
                                                              "qualex.txt", "preface.doc"};
    auto it = std::find(Order.begin(), Order.end(), file);
    return static_cast<std::size_t>(it - Order.begin());
}

} // namespace

void Findings::Fault(std::string_view file, std::size_t line, std::string message) {
    all_.push_back({Finding::Kind::Fault, std::string(file), line, std::move(message)});
}

void Findings::Warn(std::string_view file, std::size_t line, std::string message) {
    all_.push_back({Finding::Kind::Warning, std::string(file), line, std::move(message)});
}

std::size_t Findings::FaultCount() const {
    return static_cast<std::size_t>(std::count_if(
        all_.begin(), all_.end(), [](const Finding& f) { return f.kind == Finding::Kind::Fault; }));
}

void Findings::Sort() {
    std::stable_sort(all_.begin(), all_.end(), [](const Finding& a, const Finding& b) {
        std::size_t ra = FileRank(a.file);
        std::size_t rb = FileRank(b.file);
        if (ra != rb)
            return ra < rb;
        if (a.file != b.file)
            return a.file < b.file;
        return a.line < b.line;
    });
}

std::string FormatFinding(const Finding& finding) {
    std::string out = finding.file;
    if (finding.line > 0)
        out += ":" + std::to_string(finding.line);
    out += ": ";
    if (finding.kind == Finding::Kind::Warning)
        out += "warning: ";
    return out + finding.message;
}

std::string Quote(std::string_view bytes) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out = "\"";
    for (char c : bytes) {
        auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F && c != '"' && c != '\\') {
            out += c;
        } else {
            out += "\\x";
            out += Hex[b >> 4];
            out += Hex[b & 0xF];
        }
    }
    return out + "\"";
}

} // namespace quarvel::datacheck
