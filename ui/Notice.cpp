// SPDX-License-Identifier: GPL-3.0-or-later
#include "Notice.h"

#include "NoticeLines.h"

namespace quarvel {

// Appends the notice bytes unchanged to a one-byte character 169, not its UTF-8 pair, widening
// each LF to CR LF.
std::string NoticeText() {
    std::string text = "\xA9";
    for (unsigned char byte : NoticeLineBytes) {
        if (byte == '\n')
            text += "\r\n";
        else
            text += static_cast<char>(byte);
    }
    return text;
}

} // namespace quarvel
