// Starts a program and times it from the moment it is started until the X server maps a window
// of the given size; then lets it idle a moment, ends it, and reports its peak resident memory.
//
//   quarvel_window_watch WIDTH HEIGHT PROGRAM [ARGUMENTS...]
//
// Prints "startup_ms=N peak_kb=N" and exits 0, or exits 1 when no such window is mapped in time.

#include <X11/Xlib.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double MillisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Waits for the next event of the display for at most ms milliseconds; false on time-out.
bool NextEvent(Display* display, XEvent& event, double ms) {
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
    XEvent event;
    while (startup < 0 && NextEvent(display, event, 20000 - MillisSince(start))) {
        if (event.type != MapNotify)
            continue;
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, event.xmap.window, &attributes) &&
            attributes.width == width && attributes.height == height)
            startup = MillisSince(start);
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
    std::printf("startup_ms=%.2f peak_kb=%ld\n", startup, usage.ru_maxrss);
    return 0;
}
