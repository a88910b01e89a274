// SPDX-License-Identifier: GPL-3.0-or-later
#include "IndexBuilder.h"

#include "Paradigm.h"
#include "SourceParser.h"

#include <algorithm>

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
    for (const SourceLine& line : parsed.lines) {
        try {
            Forms forms = FormsOf(line);
            if (options.enclitics) {
                forms = WithEnclitics(forms);
            }
            result.index += line.key + "\r\n" + FormListLine(forms) + "\r\n";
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
