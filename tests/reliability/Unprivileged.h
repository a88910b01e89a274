// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace quarvel::reliability {

// Runs what in a child process under the unprivileged user "nobody" (65534) and returns the
// string it gave (or what went wrong with the child), or nothing when this process cannot change
// its user (it does not run as root, or the system does not let it). For showing what a file that
// cannot be read does when the tests run as root, whom a chmod 000 does not stop.
std::optional<std::string> AsNobody(const std::function<std::string()>& what);

} // namespace quarvel::reliability
