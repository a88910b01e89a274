// SPDX-License-Identifier: GPL-3.0-or-later
#include "EncliticCheck.h"

#include "LexiconLookup.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace quarvel::datacheck {

namespace {

// No form can end in two of these, so a form matches one enclitic at most.
constexpr std::string_view Enclitics[] = {"que", "ne", "ve"};

} // namespace

// Works in two passes, since the other headword of a form may stand later in the index. The first
// notes the forms of each entry and the entries that hold each form. The second cuts the enclitic
// off: "neque" gives "ne", and if the same list holds "ne" while another entry holds "neque"
// without "ne", it warns.
void CheckEnclitics(const std::vector<IndexPair>& index, Findings& findings) {
    std::vector<std::vector<std::string_view>> forms;
    std::vector<std::unordered_set<std::string_view>> lists;
    std::unordered_map<std::string_view, std::vector<std::size_t>> owners;
    for (std::size_t i = 0; i < index.size(); ++i) {
        forms.push_back(FormsOf(index[i].forms));
        // The set drops repeated forms, so an entry stands once among the owners of a form.
        lists.emplace_back(forms.back().begin(), forms.back().end());
        for (std::string_view form : lists.back())
            owners[form].push_back(i);
    }
    for (std::size_t i = 0; i < index.size(); ++i) {
        std::unordered_set<std::string_view> reported;
        for (std::string_view form : forms[i]) {
            for (std::string_view enclitic : Enclitics) {
                // A form equal to the enclitic is passed over, as nothing would be left of it.
                if (form.size() <= enclitic.size() || !form.ends_with(enclitic))
                    continue;
                std::string_view shorter = form.substr(0, form.size() - enclitic.size());
                if (!lists[i].contains(shorter))
                    continue;
                for (std::size_t other : owners[form]) {
                    // The insert comes last so that a form is marked as reported only when its
                    // warning is given. Each form of an entry thus gets one warning at most,
                    // naming the first such owner in index order.
                    if (other == i || lists[other].contains(shorter) ||
                        !reported.insert(form).second)
                        continue;
                    // The list of forms is on the line after its key, hence the 1 added here; the
                    // other headword is given by its key line.
                    findings.Warn(LexiconLookup::IndexFile, index[i].keyLine + 1,
                                  "form " + Quote(form) + " of " + Quote(index[i].key) + " is " +
                                      Quote(shorter) + " with -" + std::string(enclitic) +
                                      " joined, but it is a word of " + Quote(index[other].key) +
                                      " (line " + std::to_string(index[other].keyLine) +
                                      ") of its own; a lookup of it shows both");
                }
            }
        }
    }
}

} // namespace quarvel::datacheck
