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
    // A file outside the list gets rank 4, one past the last listed; Sort then orders such files
    // by name.
    auto it = std::find(Order.begin(), Order.end(), file);
    return static_cast<std::size_t>(it - Order.begin());
}

} // namespace

// Findings are grouped by file and by the code location in where, not by message, as messages
// carry differing columns and bytes. Each group keeps at most ShownPerKind findings; the others
// are only counted.
void Findings::Add(Finding::Kind kind, std::string_view file, std::size_t line,
                   std::string message, const std::source_location& where) {
    std::string key = std::string(file) + '\n' + where.file_name() + ':' +
                      std::to_string(where.line()) + ':' + std::to_string(where.column());
    KindCount& count = kinds_[std::move(key)];
    // If ShownPerKind were 3, five findings of a group would leave three in all_ and more at 2.
    // The message of a dropped one is lost.
    if (count.kept == ShownPerKind) {
        ++count.more;
        return;
    }
    count.kind = kind;
    count.file = file;
    ++count.kept;
    // Sort puts its note about the dropped findings at this line.
    count.lastLine = line;
    all_.push_back({kind, std::string(file), line, std::move(message)});
}

void Findings::Fault(std::string_view file, std::size_t line, std::string message,
                     std::source_location where) {
    // The caller's where is handed on, since a location taken here would throw all faults of a
    // file into one group.
    Add(Finding::Kind::Fault, file, line, std::move(message), where);
}

void Findings::Warn(std::string_view file, std::size_t line, std::string message,
                    std::source_location where) {
    Add(Finding::Kind::Warning, file, line, std::move(message), where);
}

// Notes go straight into the list: they are not limited in number and count as neither fault nor
// warning.
void Findings::Note(std::string_view file, std::size_t line, std::string message) {
    all_.push_back({Finding::Kind::Note, std::string(file), line, std::move(message)});
}

std::size_t Findings::FaultCount() const {
    std::size_t n = 0;
    for (const Finding& f : all_)
        n += f.kind == Finding::Kind::Fault;
    // Adds the faults that Add dropped, so the total does not depend on ShownPerKind. The notes
    // that Sort adds about them are of kind Note and are not counted twice.
    for (const auto& [key, count] : kinds_)
        n += count.kind == Finding::Kind::Fault ? count.more : 0;
    return n;
}

std::size_t Findings::WarningCount() const {
    std::size_t n = 0;
    for (const Finding& f : all_)
        n += f.kind == Finding::Kind::Warning;
    for (const auto& [key, count] : kinds_)
        n += count.kind == Finding::Kind::Warning ? count.more : 0;
    return n;
}

void Findings::Relocate(std::string_view from, std::string_view to,
                        const std::map<std::size_t, std::size_t>& lines) {
    for (Finding& finding : all_) {
        if (finding.file != from || finding.line == 0)
            continue;
        auto at = lines.upper_bound(finding.line);
        if (at == lines.begin() || (--at)->second == 0)
            continue;
        // The old place is added to the message first, because the next two lines overwrite it.
        finding.message += " (" + finding.file + ":" + std::to_string(finding.line) + ")";
        finding.file = to;
        finding.line = at->second;
    }
}

void Findings::Sort() {
    // Each note of findings not kept stands after the last one kept of its kind: same line, found
    // later.
    for (auto& [key, count] : kinds_) {
        if (count.more == count.noted)
            continue;
        // Only what was dropped since the last Sort is told, so sorting again does not repeat a
        // note.
        const std::size_t more = count.more - count.noted;
        const bool fault = count.kind == Finding::Kind::Fault;
        all_.push_back({Finding::Kind::Note, count.file, count.lastLine,
                        std::to_string(more) + (fault ? " more fault" : " more warning") +
                            (more == 1 ? " of the kind above is" : "s of the kind above are") +
                            " not shown"});
        count.noted = count.more;
    }
    // The sort must be stable: findings at the same line keep the order they were added in, which
    // leaves a note pushed just above behind them.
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
    else if (finding.kind == Finding::Kind::Note)
        out += "note: ";
    return out + finding.message;
}

// Drops a leading "file: " from the error's text, because FormatFinding puts the file name in
// front again. Text without that prefix is returned whole.
std::string FaultOf(const DataFileError& error) {
    std::string_view what = error.what();
    const std::string prefix = error.File() + ": ";
    if (what.substr(0, prefix.size()) == prefix)
        what.remove_prefix(prefix.size());
    return std::string(what);
}

std::string Quote(std::string_view bytes) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out = "\"";
    for (char c : bytes) {
        // Where char is signed, a byte above 127 would be negative and b >> 4 no valid index into
        // Hex; the cast prevents that.
        auto b = static_cast<unsigned char>(c);
        // The quote and the backslash are escaped too, so the closing quote and each \x stay
        // unambiguous: a quote inside becomes \x22, a byte E9 becomes \xE9.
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
