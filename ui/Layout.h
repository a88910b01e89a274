// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QRect>
#include <QSize>

#include <QString>

#include <optional>
#include <span>

class QWidget;

namespace quarvel::layout {

// Rectangles and positions in twips (1/1440 inch), measured from the top-left corner of the
// window's client area; 15 twips are one logical pixel.
struct Rect {
    int left, top, width, height;
};

struct Colour {
    int red, green, blue;
};

// A font by family and point size; no family ({}) leaves the toolkit's default font.
struct Font {
    const char* family;
    double points;
    bool bold;
};

enum class ScrollBar { NoBar, Vertical };

// One control of a window's layout table; an empty colour ({}) leaves the toolkit's.
struct Control {
    const char* name;
    Rect rect;
    std::optional<Colour> background;
    std::optional<Colour> text;
    Font font;
    ScrollBar scrollBar; // text boxes only
    int tabPosition;     // -1: never takes the focus
    bool visible;
};

inline constexpr int NoTab = -1;
inline constexpr bool Shown = true;
inline constexpr bool Hidden = false;

// How a control follows its window's client area when that is made larger than the table: its
// width or height grows by what the area gains, or it moves right by all or half of what the area
// gains in width, or down by what it gains in height. A control without a growth row stays as
// the table places it.
enum Follow : unsigned {
    GrowsWide = 1,
    GrowsTall = 2,
    MovesRight = 4,
    MovesHalfRight = 8,
    MovesDown = 16,
};

struct Growth {
    const char* name;
    unsigned follow; // Follow flags
};

// A window of the layout table: its name, the position of its frame's outer corner on the screen
// and the size of its client area.
struct Window {
    const char* name;
    Rect frame;
    std::optional<Colour> background;
};

// The colours and fonts of the windows.
inline constexpr Colour Black{0, 0, 0};
inline constexpr Colour White{255, 255, 255};
inline constexpr Colour Teal{0, 128, 128};
inline constexpr Colour Cyan{0, 255, 255};
inline constexpr Colour Red{255, 0, 0};
inline constexpr Font Bold10{"MS Sans Serif", 9.75, true};
inline constexpr Font Bold12{"MS Sans Serif", 12, true};
inline constexpr Font Bold18{"MS Sans Serif", 18, true};
inline constexpr Font Serif24{"Times New Roman", 24, true};

// round(twips / 15).
int Pixels(int twips);
QRect Pixels(const Rect& rect);

// Names a control as it is made, for PlaceControls to find it by.
template <class Widget> Widget* Named(Widget* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}
// Places each row of the window's table on the child of parent that bears the row's name, and
// chains the focus order by the rows' tab positions; the order of the rows does not matter.
// Throws std::logic_error, naming the window and the control, when a row has no such child or
// more than one, or a child of parent has no row: a table and its window that do not match.
void PlaceControls(QWidget& parent, std::span<const Control> table);
// Places the controls that the growth rows name, as their table rows place them in a client area
// larger than the table's by extra (in pixels, neither part below 0). Throws std::logic_error,
// as PlaceControls does, when a growth row names no row of the table or no child of parent.
void FollowGrowth(QWidget& parent, std::span<const Control> table, std::span<const Growth> growths,
                  QSize extra);
// Puts the window's frame, title bar and border included, at the table's Left and Top, and gives
// its client area the table's size, taller by the given height (a menu bar's, which the toolkit
// counts as client area).
void PlaceWindow(QWidget& window, const Window& table, int extraHeight = 0);
// Fills a widget's background with the colour.
void Paint(QWidget& widget, const Colour& background);
// A picture built into the program, read as the given format (such as "PNG" or "BMP") without
// asking every image plugin whether it knows the file, which would load them all.
QPixmap BuiltInPicture(const char* resource, const char* format);

// Makes "MS Sans Serif" and "Times New Roman" resolve to fonts that are installed here.
void SubstituteFonts();

} // namespace quarvel::layout
