// SPDX-License-Identifier: GPL-3.0-or-later
#include "Failure.h"
#include "DataFiles.h"
#include "Session.h"

#include <exception>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// Whether the windowing platform the toolkit will use has a display to connect to. Without one
// the toolkit's start aborts the program, so this is asked before it starts.
bool DisplayFound() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform == nullptr || *platform == '\0')
        return Set("DISPLAY") || Set("WAYLAND_DISPLAY");
    // A list of platforms to try in turn, each perhaps with options after a colon.
    std::string_view names(platform);
    while (!names.empty()) {
        const std::size_t end = names.find(';');
        std::string_view name = names.substr(0, end);
        name = name.substr(0, name.find(':'));
        if (name == "xcb") {
            if (Set("DISPLAY"))
                return true;
        } else if (name.starts_with("wayland")) {
            if (Set("WAYLAND_DISPLAY"))
                return true;
        } else if (!name.empty()) {
            return true; // offscreen, a frame buffer and the like need no display server
        }
        names = end == std::string_view::npos ? std::string_view() : names.substr(end + 1);
    }
    return false;
}

} // namespace

// The reader takes no options of its own and reads its data files from the folder it is started
// in. It ends with status 0 on Quit and 1 after any failure, which it shows first; never by a
// signal.
int main(int argc, char* argv[]) {
    if (!DisplayFound()) {
        std::fputs("quarvel: this program needs a graphical display (X11 or Wayland), and none "
                   "was found\n",
                   stderr);
        return quarvel::FailedStatus;
    }
    try {
        quarvel::GuardedApplication app(argc, argv);
        app.setEndAtOnceAfterFailure(true);
        QApplication::setApplicationName(QStringLiteral("Quarvel"));
        quarvel::WorkingFolder folder;
        return quarvel::RunReader(folder);
    } catch (...) {
        quarvel::PrintFailure(std::current_exception());
        return quarvel::FailedStatus;
    }
}
