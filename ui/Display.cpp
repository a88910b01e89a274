// SPDX-License-Identifier: GPL-3.0-or-later
#include "Display.h"

#include "Failure.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

namespace {

std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

// The platforms the toolkit tries, in order: those of QT_QPA_PLATFORM (each perhaps with options
// after a colon), else the X11 one, after the Wayland one in a Wayland session.
std::vector<std::string_view> PlatformsToTry() {
    std::vector<std::string_view> platforms;
    std::string_view names = Variable("QT_QPA_PLATFORM");
    while (!names.empty()) {
        const std::size_t end = names.find(';');
        std::string_view name = names.substr(0, end);
        name = name.substr(0, name.find(':'));
        if (!name.empty())
            platforms.push_back(name);
        names = end == std::string_view::npos ? std::string_view() : names.substr(end + 1);
    }
    if (platforms.empty()) {
        if (Variable("XDG_SESSION_TYPE") == "wayland")
            platforms.push_back("wayland");
        platforms.push_back("xcb");
    }
    return platforms;
}

bool XServerAnswers() {
    if (Variable("DISPLAY").empty())
        return false;
    // The connection the toolkit would make, made and closed again: it fails for a server that
    // is not there and for one that refuses this client. The library writes a refusing server's
    // reason to the standard error itself; the program's own line says it instead.
    std::fflush(stderr);
    const int keptError = ::dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (keptError >= 0 && nowhere >= 0)
        ::dup2(nowhere, STDERR_FILENO);
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (keptError >= 0 && nowhere >= 0)
        ::dup2(keptError, STDERR_FILENO);
    for (int fd : {keptError, nowhere})
        if (fd >= 0)
            ::close(fd);
    return answers;
}

bool WaylandAnswers() {
    std::string socketName(Variable("WAYLAND_DISPLAY"));
    if (socketName.empty())
        socketName = "wayland-0";
    std::string path = socketName;
    if (socketName.front() != '/') {
        const std::string_view runtime = Variable("XDG_RUNTIME_DIR");
        if (runtime.empty())
            return false;
        path = std::string(runtime) + "/" + socketName;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const bool answers =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return answers;
}

// The private runtime folder, for the ends of the program that run no destructor (a signal, a
// quick exit), which may only remove it while it is empty.
char runtimeFolder[PATH_MAX] = {};
constexpr int EndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

void RemoveRuntimeFolder() {
    if (runtimeFolder[0] != '\0')
        ::rmdir(runtimeFolder);
}

void RemoveRuntimeFolderAndEnd(int signal) {
    RemoveRuntimeFolder();
    // Ended by the signal, as without the folder.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage>* heldMessages = nullptr;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // The toolkit found no platform that starts and is about to abort the program.
        std::fputs(NoDisplayLine, stderr);
        std::fflush(stderr);
        std::quick_exit(FailedStatus);
    }
    heldMessages->append({type, QByteArray(context.category), text});
}

} // namespace

bool DisplayReachable() {
    for (std::string_view platform : PlatformsToTry()) {
        if (platform == "xcb") {
            if (XServerAnswers())
                return true;
        } else if (platform.starts_with("wayland")) {
            if (WaylandAnswers())
                return true;
        } else {
            return true; // offscreen, a frame buffer and the like need no display server
        }
    }
    return false;
}

PlatformStartGuard::PlatformStartGuard() {
    heldMessages = new QList<HeldMessage>;
    previousHandler = qInstallMessageHandler(HoldMessage);
}

PlatformStartGuard::~PlatformStartGuard() {
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : *heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    delete heldMessages;
    heldMessages = nullptr;
}

RuntimeFolder::RuntimeFolder() {
    if (!Variable("XDG_RUNTIME_DIR").empty())
        return;
    std::error_code ec;
    std::string pattern =
        (std::filesystem::temp_directory_path(ec) / "quarvel-runtime.XXXXXX").string();
    if (ec || pattern.size() >= sizeof runtimeFolder || mkdtemp(pattern.data()) == nullptr)
        return; // the toolkit then makes a folder of its own, and says so
    made_ = pattern;
    setenv("XDG_RUNTIME_DIR", pattern.c_str(), 1);
    // A program ended from outside (its terminal closed, Ctrl+C), or at once after a failure,
    // leaves no folder behind either.
    std::memcpy(runtimeFolder, pattern.c_str(), pattern.size() + 1);
    for (int signal : EndingSignals)
        std::signal(signal, RemoveRuntimeFolderAndEnd);
    std::at_quick_exit(RemoveRuntimeFolder);
}

RuntimeFolder::~RuntimeFolder() {
    if (made_.empty())
        return;
    for (int signal : EndingSignals)
        std::signal(signal, SIG_DFL);
    runtimeFolder[0] = '\0';
    std::error_code ec;
    std::filesystem::remove_all(made_, ec);
}

} // namespace quarvel
