// SPDX-License-Identifier: GPL-3.0-or-later
// The word lookup over any index and lexicon: a selection goes through the capture (clipboard,
// CleanWord) to LexiconLookup, and the definition box must show what a plain reading of the two
// files by the same line rules gives. An index that ends after a key line must end in a
// DataFileError naming quahdwds.dat, with the entries found before it still shown; any other
// exception or crash is a fault.
//
// Input: byte 0 the block size (0: unlimited), byte 1 the length of the selection, the
// selection, two bytes (low, high) the length of the index, the index, then the lexicon.

#include "DataFileError.h"
#include "Folder.h"
#include "MemoryFolder.h"
#include "LexiconLookup.h"
#include "Reference.h"
#include "Require.h"
#include "WordCapture.h"

#include <cstdint>
#include <string>

namespace {

using namespace quarvel;
using fuzzing::Require;

class Box : public DefinitionBox {
public:
    void Show(const DefinitionPage& page) override { text = page.EntryText(); }
    std::string text = "earlier entries\r\n";
};

class Selection : public TextSelection {
public:
    explicit Selection(std::string s) : text(std::move(s)) {}
    std::string SelectedText() const override { return text; }
    std::string text;
};

class Board : public Clipboard {
public:
    void SetText(const std::string& t) override { text = t; }
    std::string Text() const override { return text; }
    std::string text;
};

// Takes the next n bytes of the input, or what is left of it.
std::string Take(const std::uint8_t*& at, const std::uint8_t* end, std::size_t n) {
    n = std::min<std::size_t>(n, static_cast<std::size_t>(end - at));
    std::string s(reinterpret_cast<const char*>(at), n);
    at += n;
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const std::uint8_t* at = data + 2;
    const std::uint8_t* end = data + size;
    const std::string selected = Take(at, end, data[1]);
    const std::string sizeBytes = Take(at, end, 2);
    std::size_t indexSize = 0;
    for (std::size_t i = sizeBytes.size(); i-- > 0;)
        indexSize = indexSize * 256 + static_cast<std::uint8_t>(sizeBytes[i]);
    const std::string index = Take(at, end, indexSize);
    const std::string lexicon = Take(at, end, static_cast<std::size_t>(end - at));

    // The first byte: at most its low seven bits a read (0: no limit).
    MemoryFolder folder(data[0] & 0x7F);
    folder.Put(LexiconLookup::IndexFile, index);
    folder.Put(LexiconLookup::LexiconFile, lexicon);
    Box box;
    Selection selection(selected);
    Board clipboard;
    LexiconLookup lookup(folder, box);
    WordCapture capture(selection, clipboard, lookup);

    const std::string word = reference::CleanWord(selected);
    const std::string before = box.text;
    const auto indexLines = reference::Lines(index);
    const auto expected = reference::LookUp(indexLines, reference::Lines(lexicon), word);
    try {
        capture.Capture();
        Require(word.empty() || !expected.incomplete,
                "an index that ends after a key line was read without an error");
    } catch (const DataFileError& e) {
        Require(!word.empty() && expected.incomplete,
                std::string("a lookup failed on good files: ") + e.what());
        const std::string message = "quahdwds.dat: the file ends after line " +
                                    std::to_string(indexLines.size()) +
                                    ", a headword key without its list of forms";
        Require(e.what() == message, std::string("the error is not ") + message + ": " + e.what());
    }
    Require(clipboard.text == selected, "the clipboard does not hold the selection");
    if (word.empty()) {
        Require(box.text == before, "a selection without letters changed the definition box");
        return 0;
    }
    Require(lookup.Word == "/" + word + "/", "the word is not left wrapped in slashes");
    Require(box.text == expected.text, "the definition box differs from the files' entries");
    return 0;
}
