// SPDX-License-Identifier: GPL-3.0-or-later
#include "Handout.h"

#include "Cp1252.h"
#include "VocabularyRows.h"
#include "VocabularyTexts.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

namespace quarvel {

namespace {

// Escapes after conversion, so a "<" or "&" in the text prints as itself instead of being read as
// markup.
QString Escaped(const std::string& core) {
    return FromCore(core).toHtmlEscaped();
}

// The text's lines kept as the reading window shows them.
QString Lines(const QString& text) {
    // Escaping must come before the line breaks go in: the other way round, the <br> tags would
    // themselves be escaped and print as text.
    return text.trimmed().toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

QString VocabularyTable(const StudyMap& map, int paragraph, std::int16_t language) {
    const VocabularyTexts& texts = VocabularyTextsFor(language);
    // One arg call with all three texts fills the markers in a single pass, so a "%2" inside a
    // text is left alone.
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
                                  "width=\"100%\"><tr><th>%1</th><th>%2</th><th>%3</th></tr>")
                       .arg(Escaped(texts.Headword), Escaped(texts.Entry), Escaped(texts.FormsHere));
    std::vector<VocabularyRow> rows = ParagraphVocabulary(map, paragraph);
    SortVocabulary(map, rows, VocabularyOrder::Alphabet);
    for (const VocabularyRow& row : rows) {
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td><td>%3</td></tr>")
                    .arg(Escaped(HeadwordText(map.text->Headwords()[row.headword].key)),
                         Escaped(EntryText(map, row.headword)),
                         Escaped(FormsText(map, row, language)));
    }
    return html + QStringLiteral("</table>");
}

} // namespace

QString HandoutHtml(const StudyMap& map, int paragraph, const QString& latin,
                    const QString& notes, std::int16_t language, const std::string& title) {
    const VocabularyTexts& texts = VocabularyTextsFor(language);
    // The first arg replaces both %1 markers, the second the text: 2 and "Notes" give
    // "<h2>Notes</h2>".
    const QString heading = QStringLiteral("<h%1>%2</h%1>");
    // Each text fills its own small template before the pieces are joined, so a "%1" typed in the
    // notes is never taken for a marker.
    return QStringLiteral("<html><body>") +
           heading.arg(1).arg(Escaped(title + texts.HandoutParagraph + std::to_string(paragraph))) +
           QStringLiteral("<p style=\"font-size:13pt\">%1</p>").arg(Lines(latin)) +
           heading.arg(2).arg(Escaped(texts.Notes)) +
           QStringLiteral("<p>%1</p>").arg(Lines(notes)) +
           heading.arg(2).arg(Escaped(texts.Vocabulary)) + VocabularyTable(map, paragraph, language) +
           QStringLiteral("</body></html>");
}

void PrintHandout(QWidget* parent, const QString& html, const QString& documentName) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    // The dialog works on this same printer object, so the choices made in it hold for the print
    // call below.
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QTextDocument document;
    document.setHtml(html);
    // The document has no page size set, so print lays it out in pages to fit the printer's paper.
    document.print(&printer);
}

} // namespace quarvel
