// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace quarvel {

// The one line the program says when it finds no display to show its windows on.
inline constexpr const char* NoDisplayLine =
    "quarvel: this program needs a graphical display (X11 or Wayland), and none was found\n";

// Whether the windowing platform that the toolkit will try first can reach its display: an X
// server that accepts a connection (DISPLAY), a Wayland socket that does (WAYLAND_DISPLAY in
// XDG_RUNTIME_DIR); platforms without a display server (offscreen and the like) always can.
// Asked before the toolkit starts, as the toolkit's own start aborts the program without one.
bool DisplayReachable();

// While it exists, what the toolkit says is held back; should the toolkit find no platform that
// starts (it then ends the program), the program says NoDisplayLine and ends with status 1
// instead. What was held back is said when it goes.
class PlatformStartGuard {
public:
    PlatformStartGuard();
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
};

// A private runtime folder (mode 0700) for the toolkit when the session has none
// (XDG_RUNTIME_DIR unset, as for root in a plain terminal), removed again when this goes.
class RuntimeFolder {
public:
    RuntimeFolder();
    ~RuntimeFolder();
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

private:
    std::filesystem::path made_;
};

} // namespace quarvel
