// SPDX-License-Identifier: GPL-3.0-or-later
#include "IndexBuilder.h"

#include "FormOffsets.h"
#include "Paradigm.h"
#include "Limits.h"
#include "SourceParser.h"

#include <algorithm>
#include <optional>

namespace quarvel::hdwgen {

// Builds the texts of the index and the form file from a source list. BuildIndex parses the
// source, makes the forms of all lines in a first pass and writes the output in a second, because
// WithEnclitics needs the plain forms of the whole list. Errors from parsing and from both passes
// are gathered and sorted by line, and a single one empties both texts.
std::string FormListLine(const Words& forms) {
    std::string line = "/";
    for (const std::string& form : forms) {
        line += form;
        line += '/';
    }
    return line;
}

std::string FormFileLines(const Forms& forms) {
    Forms ordered = forms;
    // The contracted perfects after the rest, so that a form's common reading is its first
    // (am~aris: the present passive before the contracted future perfect).
    std::stable_sort(ordered.begin(), ordered.end(), [](const Form& a, const Form& b) {
        return std::pair(a.contracted, GrammarRank(a.slot)) <
               std::pair(b.contracted, GrammarRank(b.slot));
    });
    std::string lines;
    for (const Form& form : ordered) {
        lines += form.marked + " " + SlotWords(form.slot) + "\r\n";
    }
    return lines;
}

namespace {

// Throws ParadigmError unless the reader takes the lines of a block whole: each within the line
// limit, all of them within the block's limits.
void CheckBlock(const std::string& lines) {
    FormBlockSize size;
    for (std::size_t at = 0; at < lines.size();) {
        const std::size_t end = std::min(lines.find("\r\n", at), lines.size());
        if (end - at > ShownLine.bytes)
            throw ParadigmError("a line of its block of the form file would be longer than the "
                                "reader shows (at most " +
                                std::to_string(ShownLine.bytes) + " bytes)");
        if (!size.Add(end - at)) {
            const std::string fault = size.Fault(0);
            throw ParadigmError("its block of the form file would be longer than the reader reads " +
                                fault.substr(fault.find("(at most")));
        }
        at = end + 2;
    }
}

} // namespace

IndexResult BuildIndex(std::string_view source, std::string_view fileName,
                       const IndexOptions& options) {
    ParsedSource parsed = ParseSource(source, fileName);
    std::vector<SourceError> errors = std::move(parsed.errors);
    IndexResult result;
    // The forms of every headword first: whether a form with an enclitic joined is a word of
    // another headword depends on the whole list.
    std::vector<std::optional<Forms>> forms;
    ListForms listForms;
    for (const SourceLine& line : parsed.lines) {
        try {
            forms.emplace_back(FormsOf(line));
            for (std::string& form : IndexForms(*forms.back())) {
                listForms.insert(std::move(form));
            }
        } catch (const ParadigmError& e) {
            forms.emplace_back();
            errors.push_back(MakeSourceError(fileName, line.number, e.what()));
        }
    }
    for (std::size_t i = 0; i < parsed.lines.size(); ++i) {
        const SourceLine& line = parsed.lines[i];
        if (!forms[i]) {
            continue;
        }
        try {
            // Written or not, the enclitic forms are made, so that keep: is checked either way.
            const Words plain = IndexForms(*forms[i]);
            const Words all = WithEnclitics(line, plain, listForms);
            const Words& written = options.enclitics ? all : plain;
            const std::string block = FormFileLines(*forms[i]);
            CheckBlock(block);
            result.index += line.key + "\r\n" + FormListLine(written) + "\r\n";
            result.forms += "@" + line.key + "\r\n" + block;
        } catch (const ParadigmError& e) {
            errors.push_back(MakeSourceError(fileName, line.number, e.what()));
        }
    }
    std::stable_sort(errors.begin(), errors.end(), [](const SourceError& a, const SourceError& b) {
        return a.number < b.number;
    });
    for (const SourceError& error : errors) {
        result.errors.push_back(error.message);
    }
    if (!result.errors.empty()) {
        result.index.clear();
        result.forms.clear();
    }
    return result;
}

std::string WithOffsets(const IndexResult& result) {
    // Two lines to a pair, each ended by CR LF.
    const auto lines = static_cast<std::size_t>(std::count(result.index.begin(), result.index.end(), '\n'));
    return WithOffsetTable(result.forms, {lines / 2, result.index.size()});
}

} // namespace quarvel::hdwgen
