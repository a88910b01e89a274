// SPDX-License-Identifier: GPL-3.0-or-later
#include "Notice.h"

#include "NoticeLines.h"

namespace quarvel {

std::string NoticeText() {
    std::string text = "\xA9";
    for (const char* line : NoticeLines)
        text += std::string(line) + "\r\n";
    return text;
}

} // namespace quarvel
