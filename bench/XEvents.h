// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the X watchers of the benchmarks share: their clock and their wait for the next event.

#include <chrono>
#include <poll.h>

#include <X11/Xlib.h>

namespace quarvel::bench {

using Clock = std::chrono::steady_clock;

inline double MillisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Waits for the next event of the display for at most ms milliseconds; false on time-out.
inline bool NextEvent(Display* display, XEvent& event, double ms) {
    while (XPending(display) == 0) {
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        if (ms <= 0 || ::poll(&fd, 1, static_cast<int>(ms) + 1) <= 0)
            return false;
        if (XPending(display) == 0)
            return false;
    }
    XNextEvent(display, &event);
    return true;
}

} // namespace quarvel::bench
