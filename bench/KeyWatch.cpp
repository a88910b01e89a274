// SPDX-License-Identifier: GPL-3.0-or-later
// Sends one key to a window of a running program and times it from the key until its result is
// drawn: the last drawing of the window that shows the result before the screen has been still
// for a while, so that a press that is drawn first and acts later is timed until it acted. The
// drawing is seen through the DAMAGE extension, watched on every top-level window, those made
// after the key included.
//
//   quarvel_key_watch WINDOW KEY RESULT
//
// WINDOW is the X window id to send the key to, KEY a key with its modifiers as in "alt+p",
// "space" or "ctrl+plus", RESULT where the result is drawn: "same" (the window itself), a
// regular expression of the title of the top-level window that shows it ("^De hoc opere$"), or
// "gone" (the window is taken off the screen; the time until it is). Prints "key_ms=N" and exits
// 0, or exits 1 when nothing of the kind happens within five seconds.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <poll.h>
#include <regex.h>
#include <string>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include "XEvents.h"

namespace {

using quarvel::bench::Clock;
using quarvel::bench::MillisSince;
using quarvel::bench::NextEvent;

int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

// The key and its modifier state; false when a part is unknown.
bool ParseKey(Display* display, const char* text, KeyCode& code, unsigned& state) {
    std::string rest(text);
    state = 0;
    for (std::size_t plus; (plus = rest.find('+')) != std::string::npos && plus + 1 < rest.size();) {
        const std::string modifier = rest.substr(0, plus);
        rest = rest.substr(plus + 1);
        if (modifier == "alt")
            state |= Mod1Mask;
        else if (modifier == "ctrl")
            state |= ControlMask;
        else if (modifier == "shift")
            state |= ShiftMask;
        else
            return false;
    }
    const KeySym symbol = XStringToKeysym(rest.c_str());
    if (symbol == NoSymbol)
        return false;
    code = XKeysymToKeycode(display, symbol);
    if (code == 0)
        return false;
    // A symbol on the key's second level, such as plus, needs Shift.
    if (XkbKeycodeToKeysym(display, code, 0, 0) != symbol)
        state |= ShiftMask;
    return true;
}

void SendKey(Display* display, Window window, KeyCode code, unsigned state) {
    XKeyEvent key{};
    key.display = display;
    key.window = window;
    key.root = DefaultRootWindow(display);
    key.subwindow = None;
    key.time = CurrentTime;
    key.same_screen = True;
    key.keycode = code;
    key.state = state;
    key.type = KeyPress;
    XSendEvent(display, window, True, KeyPressMask, reinterpret_cast<XEvent*>(&key));
    key.type = KeyRelease;
    XSendEvent(display, window, True, KeyReleaseMask, reinterpret_cast<XEvent*>(&key));
    XFlush(display);
}

std::string Title(Display* display, Window window) {
    char* name = nullptr;
    std::string title;
    if (XFetchName(display, window, &name) && name != nullptr) {
        title = name;
        XFree(name);
    }
    return title;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s WINDOW KEY same|gone|TITLE-PATTERN\n", argv[0]);
        return 2;
    }
    const Window target = std::strtoul(argv[1], nullptr, 0);
    const std::string result = argv[3];
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 2;
    }
    KeyCode code = 0;
    unsigned state = 0;
    if (!ParseKey(display, argv[2], code, state)) {
        std::fprintf(stderr, "unknown key %s\n", argv[2]);
        return 2;
    }
    regex_t pattern{};
    const bool byTitle = result != "same" && result != "gone";
    if (byTitle && regcomp(&pattern, result.c_str(), REG_EXTENDED | REG_NOSUB) != 0) {
        std::fprintf(stderr, "bad title pattern %s\n", result.c_str());
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    // Every top-level window is watched, whether it is the result or not: which one is is known
    // only when it draws.
    Window parent = 0, unused = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, root, &unused, &parent, &children, &count)) {
        for (unsigned i = 0; i < count; ++i)
            XDamageCreate(display, children[i], XDamageReportNonEmpty);
        XFree(children);
    }
    XSelectInput(display, target, StructureNotifyMask);
    XSync(display, False);
    // Drawings from before the key are not the key's; each is repaired, so that the next one is
    // reported.
    XEvent event;
    while (NextEvent(display, event, 20)) {
        if (event.type == damageEvent + XDamageNotify)
            XDamageSubtract(display, reinterpret_cast<const XDamageNotifyEvent&>(event).damage,
                            None, None);
    }

    // How long the screen must stay still after the result's last drawing.
    constexpr double Still = 250;
    constexpr double Limit = 5000;
    std::map<Window, bool> isResult;
    const Clock::time_point start = Clock::now();
    SendKey(display, target, code, state);
    double drawn = -1;
    while (NextEvent(display, event, drawn < 0 ? Limit - MillisSince(start)
                                               : drawn + Still - MillisSince(start))) {
        if (event.type == CreateNotify) {
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == UnmapNotify && result == "gone" &&
                   event.xunmap.window == target) {
            drawn = MillisSince(start);
            break;
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            // Each drawing is reported once: the damage is repaired for the next.
            XDamageSubtract(display, damage.damage, None, None);
            const Window drawable = damage.drawable;
            auto known = isResult.find(drawable);
            if (known == isResult.end()) {
                const bool matches =
                    result == "same" ? drawable == target
                    : byTitle ? regexec(&pattern, Title(display, drawable).c_str(), 0, nullptr, 0) == 0
                              : false;
                known = isResult.emplace(drawable, matches).first;
            }
            if (known->second)
                drawn = MillisSince(start);
        }
        if (drawn < 0 && MillisSince(start) > Limit)
            break;
    }
    XCloseDisplay(display);
    if (byTitle)
        regfree(&pattern);
    if (drawn < 0) {
        std::fprintf(stderr, "%s: no result of %s within %.0f ms\n", argv[0], argv[2], Limit);
        return 1;
    }
    std::printf("key_ms=%.2f\n", drawn);
    return 0;
}
