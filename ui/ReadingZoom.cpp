// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadingZoom.h"

#include <QEvent>
#include <QFontInfo>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QWheelEvent>

#include <algorithm>
#include <array>

namespace quarvel {

namespace {

// The sizes a step goes to, in points; the table's own size of the first box may lie between.
constexpr std::array<double, 14> Steps = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 28, 32, 36};
// One notch of a mouse wheel, in eighths of a degree.
constexpr int WheelNotch = 120;

} // namespace

void SetReadingFont(QPlainTextEdit& box, double points) {
    QFont font = box.font();
    font.setPointSizeF(points);
    box.setFont(font);
}

ReadingZoom::ReadingZoom(QWidget& window, const std::vector<QPlainTextEdit*>& boxes)
    : QObject(&window) {
    for (QPlainTextEdit* box : boxes) {
        // A font given in pixels has no point size of its own; the one it is shown at serves.
        const double points = box->font().pointSizeF() > 0 ? box->font().pointSizeF()
                                                            : QFontInfo(box->font()).pointSizeF();
        boxes_.push_back({box, points});
        box->viewport()->installEventFilter(this);
    }
    level_ = boxes_.front().tablePoints;
    auto keys = [this, &window](std::initializer_list<QKeySequence> sequences, void (ReadingZoom::*act)()) {
        for (const QKeySequence& sequence : sequences) {
            auto* shortcut = new QShortcut(sequence, &window);
            shortcut->setContext(Qt::WindowShortcut);
            connect(shortcut, &QShortcut::activated, this, act);
        }
    };
    // Ctrl+plus is Ctrl+= on keyboards where plus needs Shift.
    keys({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
         &ReadingZoom::enlarge);
    keys({QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &ReadingZoom::reduce);
    keys({QKeySequence(Qt::CTRL | Qt::Key_0)}, &ReadingZoom::reset);
}

void ReadingZoom::enlarge() {
    const auto next = std::upper_bound(Steps.begin(), Steps.end(), level_);
    if (next != Steps.end())
        zoomTo(*next);
}

void ReadingZoom::reduce() {
    const auto next = std::lower_bound(Steps.begin(), Steps.end(), level_);
    if (next != Steps.begin())
        zoomTo(*(next - 1));
}

void ReadingZoom::reset() {
    zoomTo(boxes_.front().tablePoints);
}

void ReadingZoom::zoomTo(double level) {
    level_ = level;
    const double scale = level / boxes_.front().tablePoints;
    for (const Box& box : boxes_)
        SetReadingFont(*box.box, std::clamp(box.tablePoints * scale, Smallest, Largest));
}

bool ReadingZoom::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel)
        return QObject::eventFilter(watched, event);
    const auto* wheel = static_cast<QWheelEvent*>(event);
    if (!wheel->modifiers().testFlag(Qt::ControlModifier))
        return false;
    // A fine wheel or a touch pad turns in small parts: a step for each whole notch.
    wheelTurn_ += wheel->angleDelta().y();
    for (; wheelTurn_ >= WheelNotch; wheelTurn_ -= WheelNotch)
        enlarge();
    for (; wheelTurn_ <= -WheelNotch; wheelTurn_ += WheelNotch)
        reduce();
    event->accept();
    return true;
}

} // namespace quarvel
