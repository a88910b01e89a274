// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormCheck.h"

#include "AnalysisWords.h"
#include "DataFileError.h"
#include "FormFile.h"
#include "Letters.h"
#include "LexiconLookup.h"
#include "LineReader.h"
#include "OffsetTableCheck.h"
#include "WordAnalyses.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace quarvel::datacheck {

namespace {

constexpr const char* File = FormFile;
constexpr const char* IndexFile = LexiconLookup::IndexFile;
constexpr char BlockMark = '@';
constexpr std::array<std::string_view, 3> Enclitics = {"que", "ne", "ve"};

// The headword whose block is being read, and what its lines have shown so far.
struct Block {
    const IndexPair* pair = nullptr; // none for a block the index has no headword for
    std::size_t line = 0;
    std::unordered_set<std::string_view> forms;    // the forms of the pair's list
    std::unordered_set<std::string_view> analysed; // those of them with a line
    FormBlockSize size;                             // of the lines so far, as the reader counts
    bool tooLarge = false;                          // reported so
};

class FormFileWalk {
public:
    FormFileWalk(const std::vector<IndexPair>& index, const std::vector<SpellingSource>& sources,
                 Findings& findings)
        : index_(index), sources_(sources), findings_(findings) {
        for (std::size_t i = 0; i < index.size(); ++i)
            positions_[index[i].key].push_back(i);
    }

    void Take(std::size_t line, std::string_view text) {
        if (!text.empty() && text[0] == BlockMark) {
            Close();
            Open(line, text.substr(1));
            return;
        }
        if (!started_) {
            findings_.Fault(File, line,
                            "line comes before the first headword line (\"@\" and its key)");
            return;
        }
        if (!block_.size.Add(text.size()) && !block_.tooLarge) {
            block_.tooLarge = true;
            findings_.Fault(File, 0, block_.size.Fault(line));
        }
        if (std::optional<FormAnalysis> analysis = ParseFormLine(text))
            CheckAnalysis(line, *analysis);
        else
            findings_.Fault(File, line, "line is not a form followed by the words of its analysis");
    }

    // Ends the last block; the headwords of the index after it have none.
    void Finish() {
        Close();
        CompareMarks();
        for (; next_ < index_.size(); ++next_)
            NoBlock(index_[next_]);
    }

private:
    void NoBlock(const IndexPair& pair) {
        findings_.Fault(IndexFile, pair.keyLine,
                        "headword " + Quote(pair.key) + " has no block in " + File +
                            "; its forms have no analysis");
    }

    // Begins the block of key, which should be the next headword of the index.
    void Open(std::size_t line, std::string_view key) {
        started_ = true;
        block_ = Block{};
        block_.line = line;
        const auto at = positions_.find(key);
        std::optional<std::size_t> found;
        if (at != positions_.end()) {
            auto it = std::lower_bound(at->second.begin(), at->second.end(), next_);
            if (it != at->second.end())
                found = *it;
        }
        if (!found) {
            findings_.Fault(File, line,
                            "block of " + Quote(key) + " is that of no headword of " + IndexFile +
                                (next_ < index_.size()
                                     ? " from line " + std::to_string(index_[next_].keyLine) +
                                           " on; the blocks follow the order of the index"
                                     : std::string(" after its last one")));
            return;
        }
        // The headwords passed over have no block of their own.
        for (; next_ < *found; ++next_)
            NoBlock(index_[next_]);
        block_.pair = &index_[next_++];
        for (std::string_view form : FormsOf(block_.pair->forms))
            if (!form.empty())
                block_.forms.insert(form);
    }

    void CheckAnalysis(std::size_t line, const FormAnalysis& analysis) {
        for (const std::string& word : analysis.words)
            if (!IsAnalysisWord(word))
                findings_.Fault(File, line,
                                "word " + Quote(word) + " of the analysis of " +
                                    Quote(analysis.form) + " is not one of the analysis words");
        GatherMarks(line, analysis.form);
        if (block_.pair == nullptr)
            return;
        const std::string form = UnmarkedForm(analysis.form);
        const auto known = block_.forms.find(form);
        if (known == block_.forms.end()) {
            findings_.Fault(File, line,
                            "form " + Quote(analysis.form) + " is not a form of " +
                                Quote(block_.pair->key) + " in " + IndexFile + " (line " +
                                std::to_string(block_.pair->keyLine + 1) + ")");
            return;
        }
        block_.analysed.insert(*known);
    }

    // Gathers the marks with which the file writes each word that the notes or the lexicon write
    // with marks.
    void GatherMarks(std::size_t line, std::string_view form) {
        std::string bare = Bare(form);
        auto it = variants_.find(bare);
        if (it == variants_.end()) {
            if (std::none_of(sources_.begin(), sources_.end(), [&bare](const SpellingSource& s) {
                    return s.spellings->Of(bare) != nullptr;
                }))
                return;
            it = variants_.emplace(bare, Variants{line, std::string(form), {}}).first;
            order_.push_back(&it->first);
        }
        it->second.marks.insert(Spellings::MarksOf(form));
    }

    // Warns of each marked spelling of the notes and the lexicon whose marks none of the file's
    // forms of the same word has, at the first line of that word.
    void CompareMarks() {
        for (const std::string* bare : order_) {
            const Variants& variants = variants_.at(*bare);
            for (const SpellingSource& source : sources_) {
                const std::vector<Spellings::Spelling>* spellings = source.spellings->Of(*bare);
                if (spellings == nullptr)
                    continue;
                for (const Spellings::Spelling& spelling : *spellings)
                    if (!variants.marks.contains(spelling.marks))
                        findings_.Warn(File, variants.line,
                                       Quote(variants.form) + " is marked otherwise than " +
                                           Quote(spelling.written) + " on line " +
                                           std::to_string(spelling.line) + " of " + source.file +
                                           ", and no form of the file is marked so");
            }
        }
    }

    // Ends the block being read: each form of its headword must have had an analysis.
    void Close() {
        if (block_.pair == nullptr)
            return;
        for (std::string_view form : FormsOf(block_.pair->forms)) {
            if (form.empty() || block_.analysed.contains(form) || !reported_.insert(form).second)
                continue;
            const bool joined = std::any_of(
                Enclitics.begin(), Enclitics.end(), [this, form](std::string_view enclitic) {
                    return form.size() > enclitic.size() && form.ends_with(enclitic) &&
                           block_.analysed.contains(
                               form.substr(0, form.size() - enclitic.size()));
                });
            if (!joined)
                findings_.Fault(IndexFile, block_.pair->keyLine + 1,
                                "form " + Quote(form) + " of " + Quote(block_.pair->key) +
                                    " has no analysis in its block of " + File + " (line " +
                                    std::to_string(block_.line) + ")");
        }
        reported_.clear();
        block_ = Block{};
    }

    const std::vector<IndexPair>& index_;
    const std::vector<SpellingSource>& sources_;
    Findings& findings_;
    std::unordered_map<std::string_view, std::vector<std::size_t>> positions_;
    std::size_t next_ = 0; // the headword of the index whose block should come next
    bool started_ = false;
    Block block_;
    std::unordered_set<std::string_view> reported_;
    // The marks of each word of the file that the notes or the lexicon write with marks, the
    // first line and form of it, in the order met.
    struct Variants {
        std::size_t line = 0;
        std::string form;
        std::unordered_set<std::string> marks;
    };
    std::unordered_map<std::string, Variants> variants_;
    std::vector<const std::string*> order_;
};

} // namespace

void CheckFormFile(Folder& folder, const std::vector<IndexPair>& index,
                   const std::vector<SpellingSource>& sources, Findings& findings) {
    std::optional<LineReader> file;
    try {
        file.emplace(folder, File, ShownLine);
    } catch (const MissingFileError&) {
        findings.Note(File, 0,
                      "the file is missing; the reader shows the entries without their analyses");
        return;
    }
    FormFileWalk walk(index, sources, findings);
    OffsetTableCheck table({index.size(), folder.Open(IndexFile)->Size().value_or(0)},
                           file->Size());
    try {
        while (!file->AtEnd()) {
            const std::size_t offset = file->Offset();
            const std::string_view line = file->NextLine();
            if (!table.Take(file->LineNumber(), offset, line))
                walk.Take(file->LineNumber(), line);
        }
    } catch (const DataFileError& refused) {
        // The reader stops at the line it refuses; what comes after it is not checked.
        findings.Fault(File, 0, FaultOf(refused));
        return;
    }
    walk.Finish();
    table.Finish(findings);
}

} // namespace quarvel::datacheck
