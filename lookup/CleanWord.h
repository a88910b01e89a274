// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace quarvel {

// Rewrites w in place as a lookup word: A to Z become a to z (code plus 32), a to z stay, and
// every other byte is dropped. No locale is consulted.
void CleanWord(std::string& w);

} // namespace quarvel
