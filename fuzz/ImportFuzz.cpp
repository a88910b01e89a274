// SPDX-License-Identifier: GPL-3.0-or-later
// The importer's making of quarvel.txt from any text: it must never crash, and a text it takes
// without a fault must become a paragraph file that the reader reads as just as many paragraphs,
// in the bytes of code page 1252 that a data file may hold (no NUL, no byte 26, none of the five
// bytes the code page leaves undefined), every line ending in CR LF, no "~" in a Latin line.
//
// Input: the teacher's text, meant as UTF-8.

#include "Layout.h"
#include "Reference.h"
#include "Require.h"

#include <cstdint>
#include <string>

namespace {

using namespace quarvel;
using fuzzing::Require;

void CheckBytes(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        Require(b != 0 && b != 26, "a NUL or a byte 26 in quarvel.txt");
        Require(b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D,
                "a byte that code page 1252 leaves undefined in quarvel.txt");
        Require(b != '\r' || (i + 1 < text.size() && text[i + 1] == '\n'), "a bare CR");
        Require(b != '\n' || (i > 0 && text[i - 1] == '\r'), "a bare LF");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const import::Imported made = import::ImportText(import::SplitLines(text));
    if (!made.faults.empty())
        return 0;
    CheckBytes(made.text);
    const std::vector<std::string> lines = reference::Lines(made.text);
    const std::vector<reference::Paragraph> paragraphs = reference::Paragraphs(lines);
    Require(paragraphs.size() == made.paragraphs, "the reader reads another number of paragraphs");
    Require(reference::ParagraphStarts(lines) == made.paragraphs,
            "the reading counts another number of paragraphs");
    for (const reference::Paragraph& p : paragraphs)
        Require(p.latin.find('~') == std::string::npos, "a \"~\" in the Latin text");
    return 0;
}
