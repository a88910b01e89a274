// SPDX-License-Identifier: GPL-3.0-or-later
#include "CleanWord.h"

namespace quarvel {

void CleanWord(std::string& w) {
    // Setting bit 5 turns A to Z into a to z and keeps a to z; a byte is kept exactly when the
    // result is one of a to z, which no other byte gives. The loop has no branch to mispredict.
    char* d = w.data();
    std::size_t out = 0;
    for (std::size_t in = 0; in < w.size(); ++in) {
        const auto lower = static_cast<unsigned char>(d[in] | 0x20);
        d[out] = static_cast<char>(lower);
        out += static_cast<unsigned char>(lower - 'a') < 26;
    }
    w.resize(out);
}

} // namespace quarvel
