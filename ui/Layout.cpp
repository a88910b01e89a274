// SPDX-License-Identifier: GPL-3.0-or-later
#include "Layout.h"

#include <QColor>
#include <QFont>
#include <QImageReader>
#include <QPalette>
#include <QPlainTextEdit>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quarvel::layout {

// Turns layout tables measured in twips into the geometry, look and tab order of a window's
// widgets. Every measure passes through this conversion, 15 twips to the pixel and rounded to the
// nearest, so 100 twips become 7 pixels. PlaceControls applies a table to the direct children of a
// parent, matched by object name, and throws std::logic_error when table and children disagree.
// FollowGrowth later works out the rectangles of chosen controls again from the same table, so
// both must be given the same one.
int Pixels(int twips) {
    return static_cast<int>(std::lround(twips / 15.0));
}

// Each of the four values is rounded by itself, so a right edge can differ by a pixel from its own
// rounding: left 22 and width 22 give 1 + 1 = 2, though 44 twips round to 3.
QRect Pixels(const Rect& rect) {
    return QRect(Pixels(rect.left), Pixels(rect.top), Pixels(rect.width), Pixels(rect.height));
}

namespace {

QColor ToQColor(const Colour& colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

void SetFont(QWidget& control, const Font& wanted) {
    // Without a family the whole font stays the control's own; points and bold are then ignored
    // too.
    if (wanted.family == nullptr)
        return;
    QFont font = control.font();
    font.setFamily(QString::fromLatin1(wanted.family));
    font.setPointSizeF(wanted.points);
    font.setBold(wanted.bold);
    control.setFont(font);
}

// Colours hold in every state, so that a disabled box keeps them instead of the toolkit's grey.
void SetColours(QWidget& control, const Control& row) {
    // Starts from the control's present palette, so a colour the row leaves out stays as it was.
    QPalette palette = control.palette();
    if (row.background) {
        palette.setColor(QPalette::All, QPalette::Base, ToQColor(*row.background));
        palette.setColor(QPalette::All, QPalette::Window, ToQColor(*row.background));
        // A plain child widget does not paint its Window colour unless it is told to fill its
        // background.
        control.setAutoFillBackground(true);
    }
    if (row.text) {
        palette.setColor(QPalette::All, QPalette::Text, ToQColor(*row.text));
        palette.setColor(QPalette::All, QPalette::WindowText, ToQColor(*row.text));
    }
    control.setPalette(palette);
}

void SetUpTextBox(QPlainTextEdit& box, ScrollBar scrollBar) {
    box.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box.setVerticalScrollBarPolicy(scrollBar == ScrollBar::Vertical ? Qt::ScrollBarAlwaysOn
                                                                    : Qt::ScrollBarAlwaysOff);
    box.setTabChangesFocus(true);
}

// Gives the control, which bears the row's name, its rectangle, colours, font, scroll bar and
// visibility.
void Place(QWidget& control, const Control& row) {
    control.setGeometry(Pixels(row.rect));
    SetColours(control, row);
    SetFont(control, row.font);
    if (auto* box = qobject_cast<QPlainTextEdit*>(&control))
        SetUpTextBox(*box, row.scrollBar);
    // A negative tab position takes the control out of reach of both Tab and the mouse's focus;
    // other rows keep the focus policy of their widget type.
    if (row.tabPosition < 0)
        control.setFocusPolicy(Qt::NoFocus);
    control.setVisible(row.visible);
}

} // namespace

void PlaceWindow(QWidget& window, const Window& table, int extraHeight) {
    const QRect client = Pixels(table.frame);
    // The position of a top-level window is its frame's; setGeometry would put the client area
    // there and the frame above and left of it.
    window.move(client.topLeft());
    // The extra height is already in pixels and is added after the conversion. The size, unlike
    // the position, leaves out the frame.
    window.resize(client.width(), client.height() + extraHeight);
}

void Paint(QWidget& widget, const Colour& background) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::All, QPalette::Window, ToQColor(background));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

void PlaceControls(QWidget& parent, std::span<const Control> table) {
    const std::string window = parent.window()->metaObject()->className();
    auto mismatch = [&window](const std::string& what) {
        return std::logic_error("the layout table of " + window + " " + what);
    };
    std::vector<std::pair<int, QWidget*>> tabs;
    for (const Control& row : table) {
        const QList<QWidget*> found = parent.findChildren<QWidget*>(QString::fromLatin1(row.name),
                                                                    Qt::FindDirectChildrenOnly);
        // Exactly one direct child must bear the name. The throw comes midway, with the rows
        // before this one already placed.
        if (found.size() != 1)
            throw mismatch(found.empty() ? "names " + std::string(row.name) + ", which it lacks"
                                         : "names " + std::string(row.name) + " twice over");
        Place(*found.front(), row);
        if (row.tabPosition >= 0)
            tabs.emplace_back(row.tabPosition, found.front());
    }
    // The check the other way round: a child without a row would keep whatever geometry it had.
    // Names starting with "qt_" are the toolkit's own helper widgets and are passed over.
    for (QObject* child : parent.children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control == nullptr || control->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const std::string name = control->objectName().toStdString();
        const bool listed = std::any_of(table.begin(), table.end(),
                                        [&name](const Control& row) { return name == row.name; });
        if (!listed)
            throw mismatch("has no row for its control " +
                           (name.empty() ? std::string("without a name") : name));
    }
    // setTabOrder links two widgets at a time, so the chain must be built from front to back:
    // positions 2, 0, 1 are linked as 0 to 1, then 1 to 2. Equal positions keep their table order.
    std::stable_sort(tabs.begin(), tabs.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabs.size(); ++i)
        QWidget::setTabOrder(tabs[i - 1].second, tabs[i].second);
}

void FollowGrowth(QWidget& parent, std::span<const Control> table, std::span<const Growth> growths,
                  QSize extra) {
    const std::string window = parent.window()->metaObject()->className();
    // A window smaller than its designed size counts as no growth, so controls never shrink below
    // or move left of their table rectangles.
    const int wider = std::max(0, extra.width());
    const int taller = std::max(0, extra.height());
    for (const Growth& growth : growths) {
        const auto row = std::find_if(table.begin(), table.end(), [&growth](const Control& c) {
            return std::string_view(c.name) == growth.name;
        });
        auto* control = parent.findChild<QWidget*>(QString::fromLatin1(growth.name),
                                                   Qt::FindDirectChildrenOnly);
        if (row == table.end() || control == nullptr)
            throw std::logic_error("the growth table of " + window + " names " + growth.name +
                                   ", which its layout table or its window lacks");
        // Starts from the table and not from the present geometry, so repeated calls with the same
        // extra size do not add up.
        QRect rect = Pixels(row->rect);
        if (growth.follow & GrowsWide)
            rect.setWidth(rect.width() + wider);
        if (growth.follow & GrowsTall)
            rect.setHeight(rect.height() + taller);
        if (growth.follow & MovesRight)
            rect.translate(wider, 0);
        // Half the growth keeps a centred control centred; the division drops the odd pixel, so
        // 101 wider moves it by 50.
        if (growth.follow & MovesHalfRight)
            rect.translate(wider / 2, 0);
        if (growth.follow & MovesDown)
            rect.translate(0, taller);
        control->setGeometry(rect);
    }
}

QPixmap BuiltInPicture(const char* resource, const char* format) {
    QImageReader reader(QString::fromLatin1(resource), format);
    // The format given is binding: data of another format is not recognised by its content, and a
    // failed read yields a null pixmap.
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

void SubstituteFonts() {
    // A substitute is used only where the named family is not installed.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
}

} // namespace quarvel::layout
