// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace quarvel {

// The title window's notice: the character 169 directly followed by the first of the four notice
// lines of the build, each line ending with CR LF.
std::string NoticeText();

} // namespace quarvel
