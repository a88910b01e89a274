// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <vector>

class QPlainTextEdit;
class QWidget;

namespace quarvel {

// Gives a reading box its reading font at the point size, the family and weight kept: the one
// place where the reading font of a box changes, so that whatever the box lays out by its font
// follows (the box is told by the toolkit's font change event).
void SetReadingFont(QPlainTextEdit& box, double points);

// The reading font of the boxes that show the text, the notes and the definitions, enlarged and
// reduced together in steps, each box between 8 and 36 points and in proportion to its own font
// of the layout table; Ctrl+plus, Ctrl+minus and Ctrl+0 on the window, Ctrl and the wheel over a
// box. The first box's size is the zoom level. Nothing of it is kept after the program ends.
class ReadingZoom : public QObject {
    Q_OBJECT

public:
    static constexpr double Smallest = 8;
    static constexpr double Largest = 36;

    // Takes the boxes' present fonts as those of the layout table, and the keys of the window.
    ReadingZoom(QWidget& window, const std::vector<QPlainTextEdit*>& boxes);

    // One step larger or smaller; nothing beyond the largest or the smallest size.
    void enlarge();
    void reduce();
    // Back to the fonts of the layout table.
    void reset();
    // The first box's point size.
    double level() const { return level_; }

protected:
    // Ctrl and the wheel over a box.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Box {
        QPlainTextEdit* box;
        double tablePoints;
    };
    void zoomTo(double level);

    std::vector<Box> boxes_;
    double level_;
    // What the wheel has turned towards the next step, in eighths of a degree.
    int wheelTurn_ = 0;
};

} // namespace quarvel
