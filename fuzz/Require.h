// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a fuzz target reports a broken rule: a message, then an abort, so that libFuzzer keeps the
// input that broke it.

#include <cstdio>
#include <cstdlib>
#include <string>

namespace quarvel::fuzzing {

[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "rule broken: %s\n", what.c_str());
    std::abort();
}

inline void Require(bool holds, const std::string& what) {
    if (!holds)
        Fail(what);
}

} // namespace quarvel::fuzzing
