// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unprivileged.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quarvel::reliability {

namespace {
// Forks a child that gives up root for the user and group in Nobody, runs the callback there and
// sends its string back through a pipe. The parent collects the text, then reads the exit status
// to choose between that text, a failure message and nothing. CannotSwitch is the status that
// stands for nothing.
constexpr uid_t Nobody = 65534;
constexpr int CannotSwitch = 3;
} // namespace

std::optional<std::string> AsNobody(const std::function<std::string()>& what) {
    if (::geteuid() != 0)
        return std::nullopt;
    int pipe[2];
    if (::pipe(pipe) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        ::close(pipe[0]);
        // The groups go first and the user last, because after setuid the process no longer has
        // the right to change its groups.
        if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
            ::_exit(CannotSwitch);
        const std::string result = what();
        for (std::size_t done = 0; done < result.size();) {
            const ssize_t n = ::write(pipe[1], result.data() + done, result.size() - done);
            if (n <= 0)
                ::_exit(1);
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::string result;
    char buf[4096];
    // Reading to the end before waitpid matters: a result larger than the pipe holds would
    // otherwise block the child's write while the parent waits for it.
    for (ssize_t n; (n = ::read(pipe[0], buf, sizeof buf)) > 0;)
        result.append(buf, static_cast<std::size_t>(n));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == CannotSwitch)
        return std::nullopt;
    if (WIFSIGNALED(status))
        return "the run as nobody ended by signal " + std::to_string(WTERMSIG(status));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the run as nobody failed with status " + std::to_string(WEXITSTATUS(status));
    return result;
}

} // namespace quarvel::reliability
