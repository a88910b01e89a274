// SPDX-License-Identifier: GPL-3.0-or-later
// ReadPreface on any file content, read in chunks of any size: every line with CR LF, or a
// DataFileError naming preface.doc when the file holds no line.

#include "DataFileError.h"
#include "Folder.h"
#include "MemoryFolder.h"
#include "Preface.h"
#include "Reference.h"
#include "Require.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quarvel;
    using fuzzing::Require;
    if (size == 0)
        return 0;
    // The first byte: at most its low seven bits a read (0: no limit).
    MemoryFolder folder(data[0] & 0x7F);
    const std::string content(reinterpret_cast<const char*>(data) + 1, size - 1);
    folder.Put(PrefaceFile, content);

    std::string expected;
    auto lines = reference::Lines(content);
    for (const auto& line : lines)
        expected += line + "\r\n";
    try {
        std::string text = ReadPreface(folder);
        Require(!lines.empty(), "a preface without lines was read without an error");
        Require(text == expected, "the preface text differs from the file's lines");
    } catch (const DataFileError& e) {
        Require(lines.empty(), std::string("a preface with lines was refused: ") + e.what());
        Require(std::string(e.what()).rfind("preface.doc: ", 0) == 0, "error does not name file");
    }
    return 0;
}
