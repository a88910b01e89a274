// SPDX-License-Identifier: GPL-3.0-or-later
#include "VocabularyList.h"

#include "VocabularyTexts.h"

namespace quarvel {

// Writes a paragraph's vocabulary as one tab-separated string. VocabularyList sends every caption
// and cell through ListField, so a tab or line end inside an entry or sentence cannot split a row.
// The rows hold only indexes into the map, so the map must be the one they were built from.
std::string ListField(std::string_view text) {
    if (text.find_first_of("\t\r\n\"") == std::string_view::npos)
        return std::string(text);
    std::string field = "\"";
    for (char c : text) {
        if (c == '"')
            field += '"';
        field += c;
    }
    return field + "\"";
}

std::string VocabularyList(const StudyMap& map, const std::vector<VocabularyRow>& rows,
                           std::int16_t language) {
    const VocabularyTexts& texts = VocabularyTextsFor(language);
    std::string list;
    auto line = [&list](std::initializer_list<std::string_view> fields) {
        bool first = true;
        for (std::string_view field : fields) {
            if (!first)
                list += '\t';
            list += ListField(field);
            first = false;
        }
        list += "\r\n";
    };
    line({texts.Headword, texts.Entry, texts.FormsHere, texts.FirstSentence, texts.Paragraph});
    for (const VocabularyRow& row : rows) {
        const Occurrence first = FirstOccurrence(map, row.headword);
        // Paragraphs are numbered from 1 but stored from 0: paragraph 3 is read at index 2. The
        // offset counts within that paragraph's text.
        const std::string& text = map.paragraphs[static_cast<std::size_t>(first.paragraph - 1)].latin;
        line({HeadwordText(map.text->Headwords()[row.headword].key), EntryText(map, row.headword),
              FormsText(map, row, language),
              SentenceAt(text, first.offset), std::to_string(first.paragraph)});
    }
    return list;
}

} // namespace quarvel
