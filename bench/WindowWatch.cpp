// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and times it from the moment it is started until the X server maps a window
// of the given size, and until the program has first drawn into that window, which is when the
// window is on show with what it holds; then lets it idle a moment, ends it, and reports its peak
// resident memory. The drawing is seen through the DAMAGE extension, watched on every top-level
// window from its creation on, so that not even a drawing right after the map is missed.
//
//   quarvel_window_watch WIDTH HEIGHT PROGRAM [ARGUMENTS...]
//
// Prints "startup_ms=N painted_ms=N peak_kb=N" and exits 0, or exits 1 when no such window is
// mapped and drawn in time.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include "XEvents.h"

namespace {

using quarvel::bench::Clock;
using quarvel::bench::MillisSince;
using quarvel::bench::NextEvent;

// The first event number of the DAMAGE extension.
int damageEvent = 0;

// Reports every drawing into the window, once for each time its damage turns from none to some;
// the watcher never repairs it, so the first drawing is the one reported. A window that is gone
// again before the request arrives only makes an error, which is ignored.
void WatchDrawing(Display* display, Window window) {
    XDamageCreate(display, window, XDamageReportNonEmpty);
    XFlush(display);
}

int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    pid_t child = ::fork();
    if (child == 0) {
        ::close(ConnectionNumber(display));
        ::execvp(argv[3], argv + 3);
        std::perror(argv[3]);
        std::_Exit(127);
    }

    double startup = -1;
    double painted = -1;
    Window shown = 0;
    XEvent event;
    while (painted < 0 && NextEvent(display, event, 20000 - MillisSince(start))) {
        if (event.type == CreateNotify) {
            WatchDrawing(display, event.xcreatewindow.window);
        } else if (event.type == MapNotify && startup < 0) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, event.xmap.window, &attributes) &&
                attributes.width == width && attributes.height == height) {
                startup = MillisSince(start);
                shown = event.xmap.window;
            }
        } else if (event.type == damageEvent + XDamageNotify && startup >= 0 &&
                   reinterpret_cast<const XDamageNotifyEvent&>(event).drawable == shown) {
            painted = MillisSince(start);
        }
    }
    // Let the program paint and settle before its peak memory is taken.
    ::usleep(300 * 1000);
    ::kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    XCloseDisplay(display);
    if (startup < 0) {
        std::fprintf(stderr, "%s: no %dx%d window was mapped\n", argv[3], width, height);
        return 1;
    }
    if (painted < 0) {
        std::fprintf(stderr, "%s: its %dx%d window was mapped, never drawn\n", argv[3], width,
                     height);
        return 1;
    }
    std::printf("startup_ms=%.2f painted_ms=%.2f peak_kb=%ld\n", startup, painted,
                usage.ru_maxrss);
    return 0;
}
