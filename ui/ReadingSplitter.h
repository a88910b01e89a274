// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSplitter>
#include <QSplitterHandle>

namespace quarvel {

// The bar between the text and the definition box: dragged by the mouse, or, once Tab has given
// it the focus, moved a step by the Up and Down arrow keys (Page Up and Page Down: five steps).
class ReadingSplitterHandle : public QSplitterHandle {
    Q_OBJECT

public:
    ReadingSplitterHandle(Qt::Orientation orientation, QSplitter* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// The text above and the definition box below, with a bar between them that the student moves
// to give the box more lines or fewer. Neither side can be pushed below its least height.
class ReadingSplitter : public QSplitter {
    Q_OBJECT

public:
    explicit ReadingSplitter(QWidget* parent);

protected:
    QSplitterHandle* createHandle() override;
};

} // namespace quarvel
