// SPDX-License-Identifier: GPL-3.0-or-later
// Times what a user waits for in the main window: from a key press to the first drawing into the
// window after its title has changed, which the reading does at the end of every move; the
// drawing is the new paragraph on show. Key presses are seen on the main window and on every
// window made after it (the paragraph prompt), the drawing through the DAMAGE extension.
//
//   quarvel_move_watch WINDOW MOVES
//
// Prints "move_ms=N" for each move, MOVES in all, and exits 0; exits 1 when no move comes for
// 30 s.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <poll.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

namespace {

using Clock = std::chrono::steady_clock;

double Millis(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Waits for the next event for at most ms milliseconds; false on time-out.
bool NextEvent(Display* display, XEvent& event, int ms) {
    while (XPending(display) == 0) {
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        if (::poll(&fd, 1, ms) <= 0)
            return false;
    }
    XNextEvent(display, &event);
    return true;
}

int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s WINDOW MOVES\n", argv[0]);
        return 2;
    }
    const Window main = std::strtoul(argv[1], nullptr, 0);
    const int moves = std::atoi(argv[2]);
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0, damageError = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "no X display with the DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSelectInput(display, main, KeyPressMask | PropertyChangeMask);
    const Damage damage = XDamageCreate(display, main, XDamageReportNonEmpty);
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);

    bool pressed = false, moved = false;
    Clock::time_point press;
    XEvent event;
    for (int done = 0; done < moves;) {
        if (!NextEvent(display, event, 30000)) {
            std::fprintf(stderr, "no move for 30 s after %d\n", done);
            return 1;
        }
        const Clock::time_point now = Clock::now();
        if (event.type == CreateNotify) {
            XSelectInput(display, event.xcreatewindow.window, KeyPressMask);
        } else if (event.type == KeyPress) {
            press = now;
            pressed = true;
        } else if (event.type == PropertyNotify && event.xproperty.window == main &&
                   (event.xproperty.atom == name || event.xproperty.atom == XA_WM_NAME)) {
            moved = pressed;
        } else if (event.type == damageEvent + XDamageNotify) {
            XDamageSubtract(display, damage, None, None);
            if (moved) {
                std::printf("move_ms=%.2f\n", Millis(press, now));
                std::fflush(stdout);
                moved = pressed = false;
                ++done;
            }
        }
    }
    XCloseDisplay(display);
    return 0;
}
