// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quarvel {

// Something the core shows in the interface language, shown again after each switch.
class LanguageFollower {
public:
    virtual ~LanguageFollower() = default;
    // Called after Language has changed (and after each application of the captions).
    virtual void LanguageChanged() = 0;
};

} // namespace quarvel
