// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Folder.h"
#include "LineReader.h"

#include <string>
#include <string_view>

namespace quarvel {

// Reads the headword index quahdwds.dat pair by pair: a key line, then its list of forms.
class IndexPairs {
public:
    // Opens the index of the folder; throws DataFileError when it cannot.
    explicit IndexPairs(Folder& folder);

    // Moves to the next pair; false at the end of the file. Throws DataFileError naming the line
    // when the file ends after a key without its list of forms.
    bool Next();
    // The key of the pair, exactly as its line.
    const std::string& Key() const { return key_; }
    // The list of forms of the pair, valid until the next call of Next.
    std::string_view Forms() const { return forms_; }

private:
    LineReader index_;
    std::string key_;
    std::string_view forms_;
};

// Calls each(form) for every form of a list that stands between two slashes, in the list's
// order: exactly the words w for which the list holds "/" + w + "/".
template <typename Each> void ForEachForm(std::string_view forms, Each&& each) {
    std::size_t from = forms.find('/');
    while (from != std::string_view::npos) {
        const std::size_t to = forms.find('/', from + 1);
        if (to == std::string_view::npos)
            return;
        each(forms.substr(from + 1, to - from - 1));
        from = to;
    }
}

} // namespace quarvel
