// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataCheck.h"

#include "ByteCheck.h"
#include "DataFileError.h"
#include "EncliticCheck.h"
#include "IndexCheck.h"
#include "LexiconLookup.h"
#include "LineReader.h"
#include "MarkCheck.h"
#include "MarkedWordCheck.h"
#include "ParagraphCheck.h"
#include "ParagraphReader.h"
#include "Preface.h"
#include "WordCheck.h"

#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace quarvel::datacheck {

namespace {

using Lines = std::vector<std::string>;

// The fault of a DataFileError without the file name it begins with.
std::string FaultOf(const DataFileError& error) {
    std::string_view what = error.what();
    std::string prefix = error.File() + ": ";
    if (what.substr(0, prefix.size()) == prefix)
        what.remove_prefix(prefix.size());
    return std::string(what);
}

// The bytes of one file already read, handed to the line reader as they stand.
class ReadFile : public Folder {
public:
    explicit ReadFile(std::string_view bytes) : bytes_(bytes) {}
    std::unique_ptr<ByteSource> Open(const std::string&) override {
        return std::make_unique<Source>(bytes_);
    }

private:
    class Source : public ByteSource {
    public:
        explicit Source(std::string_view bytes) : rest_(bytes) {}
        std::size_t Read(char* buf, std::size_t size) override {
            const std::size_t n = rest_.copy(buf, size);
            rest_.remove_prefix(n);
            return n;
        }

    private:
        std::string_view rest_;
    };

    std::string_view bytes_;
};

std::string ReadAll(Folder& folder, const std::string& name) {
    std::unique_ptr<ByteSource> source = folder.Open(name);
    std::string bytes;
    char block[64 * 1024];
    while (std::size_t n = source->Read(block, sizeof block))
        bytes.append(block, n);
    return bytes;
}

// Reads a data file, checks its bytes and cuts it into lines by the reader's rules; nothing when
// the file cannot be opened or read, which is reported.
std::optional<Lines> Load(Folder& folder, const std::string& name, Findings& findings) {
    std::string bytes;
    try {
        bytes = ReadAll(folder, name);
    } catch (const DataFileError& error) {
        findings.Fault(name, 0, FaultOf(error));
        return std::nullopt;
    }
    CheckBytes(name, bytes, findings);
    // Every line is taken, whatever its length: the checker reports, it does not show.
    ReadFile file(bytes);
    LineReader reader(file, name, LineLimit{bytes.size(), "reads"});
    Lines lines;
    while (!reader.AtEnd())
        lines.emplace_back(reader.NextLine());
    return lines;
}

std::string Counted(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

CheckResult CheckDataFolder(Folder& folder) {
    CheckResult result;
    Findings& findings = result.findings;
    std::optional<Lines> text = Load(folder, ParagraphReader::FileName, findings);
    std::optional<Lines> index = Load(folder, LexiconLookup::IndexFile, findings);
    std::optional<Lines> lexicon = Load(folder, LexiconLookup::LexiconFile, findings);
    std::optional<Lines> preface = Load(folder, PrefaceFile, findings);

    ParagraphText paragraphs;
    if (text) {
        paragraphs = CheckParagraphs(*text, findings);
        result.paragraphs = paragraphs.paragraphs;
    }
    std::vector<IndexPair> pairs;
    if (index) {
        pairs = CheckIndex(*index, findings);
        CheckEnclitics(pairs, findings);
        result.headwords = pairs.size();
    }
    if (lexicon) {
        for (std::size_t i = 0; i < lexicon->size(); ++i)
            CheckVowelMarks(LexiconLookup::LexiconFile, i + 1, (*lexicon)[i], findings);
        if (index)
            CheckKeys(pairs, *lexicon, findings);
    }
    if (text && index) {
        const std::unordered_set<std::string_view> forms = FindableForms(pairs);
        result.words = CheckWords(paragraphs.latin, forms, findings);
        if (lexicon)
            CheckMarkedWords(paragraphs.notes, *lexicon, forms, findings);
    }
    if (preface && preface->empty())
        findings.Fault(PrefaceFile, 0,
                       "the file holds no line; the about window needs at least one");
    findings.Sort();
    return result;
}

std::string Summary(const CheckResult& result, std::string_view folderName) {
    std::size_t faults = result.findings.FaultCount();
    std::size_t warnings = result.findings.All().size() - faults;
    std::string folder(folderName);
    std::string warned = warnings > 0 ? " and " + Counted(warnings, "warning", "warnings") : "";
    if (faults > 0)
        return Counted(faults, "fault", "faults") + warned + " in " + folder;
    std::string with = warnings > 0 ? " with " + Counted(warnings, "warning", "warnings") : "";
    return folder + ": all checks passed" + with + " (" +
           Counted(result.paragraphs, "paragraph", "paragraphs") + ", " +
           Counted(result.words, "word", "words") + ", " +
           Counted(result.headwords, "headword", "headwords") + ")";
}

int ExitStatus(const CheckResult& result) {
    return result.findings.FaultCount() > 0 ? 1 : 0;
}

} // namespace quarvel::datacheck
