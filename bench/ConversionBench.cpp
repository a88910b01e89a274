// SPDX-License-Identifier: GPL-3.0-or-later
// A section of many short lines converted for the window (code page 1252 decoded, CR LF made a
// line break), beside its floor: the same bytes widened into a Qt string, measured in turn in
// each repetition. 1 million lines beside 10 million shows the time growing in proportion.
//
//   quarvel_bench_conversion [--repetitions=N]

#include "Cp1252.h"
#include "RatioTable.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Lines of nine letters and CR LF, as a paragraph section of short lines holds them.
std::string ShortLines(std::size_t count) {
    std::string text;
    text.reserve(count * 11);
    for (std::size_t i = 0; i < count; ++i)
        text.append("Gallia es").append("\r\n");
    return text;
}

// Keeps a result alive so that the work making it is not left out.
volatile qsizetype sink = 0;

quarvel::bench::Figure Conversion(const std::string& label, const std::string& bytes,
                                  double target) {
    quarvel::bench::Figure figure;
    figure.label = label;
    figure.passes = 1;
    figure.target = target;
    figure.run = [&bytes] { sink = quarvel::FromCore(bytes).size(); };
    figure.floors = {[&bytes] {
        sink = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())).size();
    }};
    figure.check = [&bytes] {
        return quarvel::FromCore(bytes).size() == static_cast<qsizetype>(bytes.size() / 11 * 10)
                   ? std::string()
                   : std::string("the converted text has the wrong length");
    };
    return figure;
}

} // namespace

int main(int argc, char** argv) {
    int repetitions = 9;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--repetitions=", 14) == 0) {
            repetitions = std::max(1, std::atoi(argv[i] + 14));
        } else {
            std::fprintf(stderr, "usage: %s [--repetitions=N]\n", argv[0]);
            return 2;
        }
    }
    const std::string million = ShortLines(1'000'000);
    const std::string tenMillion = ShortLines(10'000'000);
    const std::vector<quarvel::bench::Figure> figures = {
        Conversion("conversion for the window, 1 million short lines", million, 0),
        Conversion("conversion for the window, 10 million short lines", tenMillion, 2.0),
    };
    return quarvel::bench::RunAndTabulate(figures, repetitions, "") == 0 ? 0 : 1;
}
