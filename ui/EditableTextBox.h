// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Limits.h"

#include <QPlainTextEdit>

#include <QStringView>

class QTextDocument;

namespace quarvel {

// The longest line, in characters (one byte each in code page 1252), that an edit may make in a
// text box. The toolkit lays out a line without blanks in a time that grows with the square of
// its length (20,000 letters about 25 ms, a million 84 s), so a longer line would freeze the
// window. It is the limit the reader holds the lines of its data files to.
inline constexpr int LongestLine = static_cast<int>(ShownLine.bytes);

// Whether replacing the characters from start to end of the document by the text leaves every
// line that the edit touches within the limit. Only LF and the paragraph separator end a line
// of the text.
bool EditFits(const QTextDocument& document, int start, int end, QStringView text,
              int limit = LongestLine);

// A multi-line text box whose edits never make a line longer than LongestLine: a paste, a drop,
// typing or a deletion that joins two lines would, and is refused with a beep. A text given as
// reading text reflows: a paragraph with a line too long for the box at its width and font is
// shown joined and wrapped as prose (Reflowed), while the selection reads as in the text given.
// Everything else is the toolkit's own box.
class EditableTextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit EditableTextBox(QWidget* parent) : QPlainTextEdit(parent) {}

    // Shows the text, reflowed to the box; the box shows it anew when its width or font changes.
    void setReadingText(const QString& text);
    // The selected text with the line ends of the text given where the box shows blanks in
    // their place, as QTextCursor::selectedText gives them (U+2029); once the student has
    // edited the box, the box's own selection.
    QString selectedReadingText() const;

protected:
    bool event(QEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Shows the reading text reflowed, keeping the selection and the place scrolled to.
    void reflow();
    QString readingText_;
    QString shownText_;
    // Whether replacing the selection by the text fits.
    bool fits(QStringView text) const;
    // Whether the edit that the key makes, if any, fits.
    bool keyFits(const QKeyEvent& key) const;
};

} // namespace quarvel
