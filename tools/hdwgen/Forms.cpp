// SPDX-License-Identifier: GPL-3.0-or-later
#include "Forms.h"

#include <unordered_set>

namespace quarvel::hdwgen {

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

std::string Cut(const std::string& s, std::string_view suffix, std::string_view what) {
    if (!EndsWith(s, suffix) || s.size() == suffix.size()) {
        throw ParadigmError(std::string(what) + " '" + s + "' should end in -" +
                            std::string(suffix));
    }
    return s.substr(0, s.size() - suffix.size());
}

void Append(Forms& out, std::string_view stem, std::string_view endings) {
    std::size_t pos = 0;
    while (pos < endings.size()) {
        std::size_t end = endings.find(' ', pos);
        if (end == std::string_view::npos) {
            end = endings.size();
        }
        if (end > pos) {
            out.push_back(std::string(stem) + std::string(endings.substr(pos, end - pos)));
        }
        pos = end + 1;
    }
}

void Append(Forms& out, const Forms& more) {
    out.insert(out.end(), more.begin(), more.end());
}

Forms Unique(const Forms& forms) {
    Forms result;
    std::unordered_set<std::string> seen;
    for (const std::string& form : forms) {
        if (seen.insert(form).second) {
            result.push_back(form);
        }
    }
    return result;
}

void RequireParts(const Parts& parts, std::size_t least, std::size_t most, std::string_view names) {
    if (parts.size() < least || parts.size() > most) {
        std::string wanted = least == most ? std::to_string(least)
                                           : std::to_string(least) + " to " + std::to_string(most);
        throw ParadigmError("takes " + wanted + " parts (" + std::string(names) + "), found " +
                            std::to_string(parts.size()));
    }
}

void RequirePresent(const std::string& part, std::string_view what) {
    if (part == "-") {
        throw ParadigmError(std::string(what) + " may not be missing");
    }
}

} // namespace quarvel::hdwgen
