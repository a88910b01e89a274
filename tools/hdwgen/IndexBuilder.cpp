// SPDX-License-Identifier: GPL-3.0-or-later
#include "IndexBuilder.h"

#include "FormOffsets.h"
#include "Paradigm.h"
#include "SourceParser.h"

#include <algorithm>
#include <optional>

namespace quarvel::hdwgen {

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
            result.index += line.key + "\r\n" + FormListLine(written) + "\r\n";
            result.forms += "@" + line.key + "\r\n" + FormFileLines(*forms[i]);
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
