// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataCheck.h"

#include "ByteCheck.h"
#include "DataFileError.h"
#include "EncliticCheck.h"
#include "FormCheck.h"
#include "FormFile.h"
#include "IndexCheck.h"
#include "LexiconLookup.h"
#include "LineReader.h"
#include "LongVowelCheck.h"
#include "MarkCheck.h"
#include "MarkedWordCheck.h"
#include "ParagraphCheck.h"
#include "ParagraphReader.h"
#include "Preface.h"
#include "ReadingTitle.h"
#include "SourceLines.h"
#include "WordCheck.h"

#include <memory>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace quarvel::datacheck {

namespace {

// Reads the bytes of a data file block by block through the byte check; false when the file
// cannot be opened or read, which is reported, but for a file that is missing when missing is
// given, which is told there.
bool CheckFileBytes(Folder& folder, const std::string& name, Findings& findings,
                    bool* missing = nullptr) {
    try {
        std::unique_ptr<ByteSource> source = folder.Open(name);
        ByteCheck check(name, findings);
        // ByteCheck keeps its line, column and pending CR between calls to Feed, so the size of
        // the block is free and the file need not fit in memory.
        std::vector<char> block(256 * 1024);
        while (std::size_t n = source->Read(block.data(), block.size()))
            check.Feed(std::string_view(block.data(), n));
        // A read that fails throws past this call, so what only the end of the file tells is not
        // reported for a file read in part.
        check.Finish();
        return true;
    } catch (const MissingFileError& error) {
        // This handler has to stand before the one for DataFileError, which would take a missing
        // file too and leave the flag unset.
        if (missing != nullptr) {
            *missing = true;
            return false;
        }
        findings.Fault(name, 0, FaultOf(error));
        return false;
    } catch (const DataFileError& error) {
        findings.Fault(name, 0, FaultOf(error));
        return false;
    }
}

// Reads the lexicon line by line as a lookup does, checking the marks of each line and handing it
// to the checks that need the lexicon; false when the reader refuses it on the way (reported).
bool ReadLexicon(Folder& folder, Findings& findings, KeyCheck* keys, MarkedWordCheck* marked) {
    const char* name = LexiconLookup::LexiconFile;
    try {
        LineReader file(folder, name, ShownLine);
        while (!file.AtEnd()) {
            const std::string_view line = file.NextLine();
            const std::size_t number = file.LineNumber();
            // The key check gets each line, before the test for "~" below passes over those
            // without marks.
            if (keys != nullptr)
                keys->Line(number, line);
            // Both checks of marks look only at what a "~" begins.
            if (line.find('~') == std::string_view::npos)
                continue;
            // Runs even when marked is null, as it needs neither the index nor the paragraphs.
            CheckVowelMarks(name, number, line, findings);
            if (marked != nullptr)
                marked->LexiconLine(number, line);
        }
        return true;
    } catch (const DataFileError& refused) {
        // What the lines before the refused one have shown stays in the findings; the false tells
        // the caller that the lexicon was not seen whole.
        findings.Fault(name, 0, FaultOf(refused));
        return false;
    }
}

// Reads the preface as the about window does.
void CheckPreface(Folder& folder, Findings& findings) {
    try {
        LineReader file(folder, PrefaceFile, ShownLine);
        if (file.AtEnd()) {
            findings.Fault(PrefaceFile, 0,
                           "the file holds no line; the about window needs at least one");
            return;
        }
        std::size_t size = 0;
        while (!file.AtEnd()) {
            // Two bytes are added for each line whatever ends it in the file, so empty lines count
            // as well: ten of them make 20.
            size += file.NextLine().size() + 2;
            // A size equal to LargestSection still passes. The error is caught just below, so it
            // is reported the same way as a refusal by the reader.
            if (size > LargestSection)
                throw DataFileError(PrefaceFile, SectionTooLarge(file.LineNumber(), "preface"));
        }
    } catch (const DataFileError& refused) {
        findings.Fault(PrefaceFile, 0, FaultOf(refused));
    }
}

// Checks the form file against the index, when there is one, and compares its forms with the
// marked words of the notes and, when given, the lexicon. A missing form file is a note.
void CheckForms(Folder& folder, const std::vector<IndexPair>* index,
                const ParagraphText* paragraphs, const Spellings* lexicon, Findings& findings) {
    // Tells apart two cases in which CheckFileBytes returns false: a missing file gets the note
    // below, while one that cannot be opened or read already has its fault.
    bool missing = false;
    const bool read = CheckFileBytes(folder, FormFile, findings, &missing);
    if (missing) {
        findings.Note(FormFile, 0,
                      "the file is missing; the reader shows the entries without their analyses");
        return;
    }
    if (!read || index == nullptr)
        return;
    // The sources hold pointers to these spellings, so notes has to live until CheckFormFile
    // returns.
    Spellings notes;
    std::vector<SpellingSource> sources;
    if (paragraphs != nullptr) {
        for (const TextLine& line : paragraphs->notes)
            notes.Gather(line.line, line.text);
        sources.push_back({&notes, ParagraphReader::FileName});
    }
    // Null when the lexicon was not read to its end, or when the paragraphs or the index were not
    // there to compare it with; the forms are then compared with the notes alone.
    if (lexicon != nullptr)
        sources.push_back({lexicon, LexiconLookup::LexiconFile});
    try {
        CheckFormFile(folder, *index, sources, findings);
    } catch (const DataFileError& error) {
        // CheckFormFile reports a refused line and a missing file by itself; what arrives here is
        // another failure to open the file.
        findings.Fault(FormFile, 0, FaultOf(error));
    }
}

// Notes what the marked text leaves bare, when the files are fit for the reader and the form
// file is there: with a fault, the words and their readings would be those of a reading that
// the reader does not show.
void NoteLongVowels(Folder& folder, Findings& findings) {
    if (findings.FaultCount() > 0)
        return;
    try {
        folder.Open(FormFile);
        NoteUnsettledVowels(TextMap::Build(folder), findings);
    } catch (const DataFileError&) {
        // The checks above have told what is wrong with the file.
    }
}

// Reads the reading's own title file, when there is one, as the start of the reading does.
void CheckTitle(Folder& folder, Findings& findings) {
    bool missing = false;
    if (!CheckFileBytes(folder, ReadingTitle::FileName, findings, &missing))
        return;
    try {
        ReadReadingTitle(folder);
    } catch (const DataFileError& refused) {
        findings.Fault(ReadingTitle::FileName, 0, FaultOf(refused));
    }
}

std::string Counted(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

CheckResult CheckDataFolder(Folder& folder) {
    CheckResult result;
    Findings& findings = result.findings;
    const std::string textFile = ParagraphReader::FileName;
    const std::string indexFile = LexiconLookup::IndexFile;
    const std::string lexiconFile = LexiconLookup::LexiconFile;
    const std::string prefaceFile = PrefaceFile;

    std::optional<ParagraphText> paragraphs;
    if (CheckFileBytes(folder, textFile, findings)) {
        try {
            paragraphs = CheckParagraphFile(folder, findings);
            result.paragraphs = paragraphs->paragraphs;
        } catch (const DataFileError& error) {
            findings.Fault(textFile, 0, FaultOf(error));
        }
    }
    std::optional<IndexText> index;
    if (CheckFileBytes(folder, indexFile, findings)) {
        try {
            index = CheckIndexFile(folder, findings);
            result.headwords = index->headwords;
            if (!index->complete)
                index.reset();
        } catch (const DataFileError& error) {
            findings.Fault(indexFile, 0, FaultOf(error));
        }
    }
    if (index)
        CheckEnclitics(index->pairs, findings);
    const std::unordered_set<std::string_view> forms =
        index ? FindableForms(index->pairs) : std::unordered_set<std::string_view>{};
    if (paragraphs && index)
        result.words = CheckWords(paragraphs->latin, forms, findings);

    const Spellings* lexiconSpellings = nullptr;
    if (CheckFileBytes(folder, lexiconFile, findings)) {
        std::optional<KeyCheck> keys;
        if (index)
            keys.emplace(index->pairs);
        std::optional<MarkedWordCheck> marked;
        if (paragraphs && index)
            marked.emplace(forms, findings);
        const bool complete = ReadLexicon(folder, findings, keys ? &*keys : nullptr,
                                          marked ? &*marked : nullptr);
        if (keys)
            keys->Finish(complete, findings);
        if (marked && complete)
            marked->CheckNotes(paragraphs->notes);
        if (marked && complete)
            lexiconSpellings = &marked->LexiconSpellings();
        CheckForms(folder, index ? &index->pairs : nullptr, paragraphs ? &*paragraphs : nullptr,
                   lexiconSpellings, findings);
    } else {
        CheckForms(folder, index ? &index->pairs : nullptr, paragraphs ? &*paragraphs : nullptr,
                   nullptr, findings);
    }
    if (CheckFileBytes(folder, prefaceFile, findings))
        CheckPreface(folder, findings);
    CheckTitle(folder, findings);
    // Faults of the index that come from its source list are told where the teacher wrote them.
    if (index) {
        const SourceLines lines = SourceLinesOf(folder, index->pairs, findings);
        findings.Relocate(indexFile, SourceList, lines.index);
        findings.Relocate(FormFile, SourceList, lines.forms);
    }
    NoteLongVowels(folder, findings);
    findings.Sort();
    return result;
}

// Two faults and one warning in "data" give "2 faults and 1 warning in data"; the warning alone
// gives "data: all checks passed with 1 warning" and the counts. Notes are not mentioned.
std::string Summary(const CheckResult& result, std::string_view folderName) {
    std::size_t faults = result.findings.FaultCount();
    std::size_t warnings = result.findings.WarningCount();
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

// Warnings and notes leave the status at 0.
int ExitStatus(const CheckResult& result) {
    return result.findings.FaultCount() > 0 ? 1 : 0;
}

} // namespace quarvel::datacheck
