// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace quarvel {

// The two flags that all windows share.
struct SharedFlags {
    // 1: English interface, 0: Latin interface.
    std::int16_t Language = 0;
    // 1: the Latin text box is on show, 0: the notes box is.
    std::int16_t ViewMode = 0;
};

} // namespace quarvel
