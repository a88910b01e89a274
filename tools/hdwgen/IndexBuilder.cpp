// SPDX-License-Identifier: GPL-3.0-or-later
#include "IndexBuilder.h"

#include "Paradigm.h"
#include "SourceParser.h"

#include <algorithm>
#include <optional>

namespace quarvel::hdwgen {

std::string FormListLine(const Forms& forms) {
    std::string line = "/";
    for (const std::string& form : forms) {
        line += form;
        line += '/';
    }
    return line;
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
            listForms.insert(forms.back()->begin(), forms.back()->end());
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
            Forms all = WithEnclitics(line, *forms[i], listForms);
            const Forms& written = options.enclitics ? all : *forms[i];
            result.index += line.key + "\r\n" + FormListLine(written) + "\r\n";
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
    }
    return result;
}

} // namespace quarvel::hdwgen
