// SPDX-License-Identifier: GPL-3.0-or-later
// quarvel-import: makes the reader's paragraph file from a teacher's text written in UTF-8.
//   quarvel-import TEXT [FOLDER]   writes FOLDER/quarvel.txt (the current folder by default) and
//                                  lists the words of the text no headword of FOLDER/headwords.txt
//                                  covers yet
//   quarvel-import --convert FILE  converts a data file written in UTF-8 into code page 1252
// Exit status: 0 written; 1 faults of the text (nothing written) or of the headword list (the
// file written, the words not listed); 2 usage or file error. Whatever fails, the old file is
// left whole: the new one is written beside it and renamed over it only once complete.

#include "DataFiles.h"
#include "IndexBuilder.h"
#include "Layout.h"
#include "OutputFiles.h"
#include "SourceParser.h"
#include "Uncovered.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace quarvel;

// A teacher's text is read whole before anything is written; this is far beyond any text.
constexpr std::uintmax_t LargestText = 64u << 20;

// The whole file, opened as the reader opens its data files: a folder, a pipe, a device or a
// socket is refused rather than waited on or read without end.
std::string ReadWhole(const std::string& path) {
    WorkingFolder folder;
    const std::unique_ptr<ByteSource> source = folder.Open(path);
    std::string bytes;
    std::vector<char> block(256 * 1024);
    while (const std::size_t n = source->Read(block.data(), block.size())) {
        bytes.append(block.data(), n);
        if (bytes.size() > LargestText)
            throw std::runtime_error(path + ": the file is larger than 64 MiB, more than a text");
    }
    return bytes;
}

// Prints the faults; true when there were none.
bool NoFaults(const std::string& file, const std::vector<std::string>& faults) {
    for (const std::string& fault : faults)
        std::cerr << file << ':' << fault << '\n';
    if (!faults.empty())
        std::cerr << faults.size() << (faults.size() == 1 ? " fault" : " faults") << " in " << file
                  << "; nothing was written\n";
    return faults.empty();
}

void Write(const std::string& path, const std::string& bytes) {
    hdwgen::CheckOutputPath(path);
    hdwgen::WriteFiles({{path, bytes}});
}

// Lists the words of the text that no headword of the list covers; 1 when the list has faults.
int ListUncovered(const std::string& text, const import::Imported& made, const fs::path& folder) {
    const std::string source = (folder / "headwords.txt").string();
    if (!fs::exists(source)) {
        std::cout << "No headwords.txt in " << folder.string()
                  << ": the words of the text were not checked.\n";
        return 0;
    }
    WorkingFolder files;
    const hdwgen::IndexResult index =
        hdwgen::BuildIndex(hdwgen::ReadSource(files, source), source, {});
    for (const std::string& error : index.errors)
        std::cerr << error << '\n';
    if (!index.errors.empty()) {
        std::cerr << source << " has faults: the words of the text were not checked\n";
        return 1;
    }
    const std::vector<import::Uncovered> words = import::UncoveredWords(made.latin, index.index);
    for (const import::Uncovered& w : words)
        std::cout << text << ':' << w.line << ": \"" << w.word << "\" of paragraph " << w.paragraph
                  << " is a form of no headword of " << source << '\n';
    std::cout << words.size() << (words.size() == 1 ? " word" : " words")
              << " of the text without a headword yet\n";
    return 0;
}

int Import(const std::string& text, const fs::path& folder) {
    const import::Imported made = import::ImportText(import::SplitLines(ReadWhole(text)));
    if (!NoFaults(text, made.faults))
        return 1;
    const std::string out = (folder / "quarvel.txt").string();
    Write(out, made.text);
    std::cout << out << ": " << made.paragraphs
              << (made.paragraphs == 1 ? " paragraph" : " paragraphs") << " written\n";
    return ListUncovered(text, made, folder);
}

int Convert(const std::string& file) {
    const std::string name = fs::path(file).filename().string();
    const import::Imported made = import::ConvertFile(name, import::SplitLines(ReadWhole(file)));
    if (!NoFaults(file, made.faults))
        return 1;
    Write(file, made.text);
    std::cout << file << ": converted to code page 1252\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const bool convert = !args.empty() && args[0] == "--convert";
    if (convert ? args.size() != 2
                : (args.empty() || args.size() > 2 || args[0].rfind("-", 0) == 0)) {
        std::cerr << "usage: quarvel-import TEXT [FOLDER]\n"
                     "       quarvel-import --convert FILE\n";
        return 2;
    }
    try {
        if (convert)
            return Convert(args[1]);
        return Import(args[0], args.size() == 2 ? fs::path(args[1]) : fs::path("."));
    } catch (const std::exception& e) {
        std::cerr << "quarvel-import: " << e.what() << '\n';
        return 2;
    }
}
