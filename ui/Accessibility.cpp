// SPDX-License-Identifier: GPL-3.0-or-later
#include "Accessibility.h"

#include <QAccessibleObject>
#include <QAction>
#include <QKeySequence>
#include <QMenuBar>
#include <QWidget>
#include <QWindow>

namespace quarvel {

namespace {

// One control of a window. A null name leaves the control's caption as its name.
struct Row {
    // Compared with the object name of the window passed to NameForAccessibility; rows of other
    // windows are skipped, so one table serves them all.
    const char* window;
    // The object name of the window itself, of a widget inside it or of an action. Apply tries
    // them in that order, and a name it finds nowhere ends up in the returned list.
    const char* control;
    const char* name;
    // Every row has one. For a menu item it becomes a property of the action, and the presence of
    // that property makes MenuItemFactory take the item.
    const char* description;
};

// The rows whose control is the window itself describe the window; its title names it.
constexpr Row Rows[] = {
    {"Quarvel", "Quarvel", nullptr,
     "The reading window: one paragraph at a time, as Latin text or as notes"},
    {"Quarvel", "ReadingSplitter", "Text and dictionary entries",
     "The text above and the dictionary entries below, with a bar between them that moves"},
    {"Quarvel", "TextPane", "Paragraph", "The Latin text or the notes of the paragraph on show"},
    {"Quarvel", "LatinTextBox", "Latin text",
     "The Latin text of the paragraph on show. Double-click a word, or select words and press "
     "Enter, to see its dictionary entries"},
    {"Quarvel", "NoteBox", "Notes", "The notes on the paragraph on show"},
    {"Quarvel", "LexBox", "Dictionary entries",
     "The dictionary entries of the word last looked up, one a line, each followed by what the "
     "word is under that headword"},
    {"Quarvel", "RevButton", "Previous paragraph", "Shows the paragraph before the one on show"},
    {"Quarvel", "NoteButton", nullptr, "Switches between the Latin text and the notes"},
    {"Quarvel", "ForButton", "Next paragraph", "Shows the paragraph after the one on show"},
    {"Quarvel", "ChooseFab", nullptr, "Asks for a paragraph number and shows that paragraph"},
    {"Quarvel", "ChooseAux", nullptr, "Tells how to look up a word"},
    {"Quarvel", "ChoosePref", nullptr, "Opens the preface"},
    {"Quarvel", "ChooseExit", nullptr, "Goes back to the title window"},
    {"Titlepg", "Titlepg", nullptr, "The title window"},
    {"Titlepg", "Line1", nullptr, "Title of the work"},
    {"Titlepg", "Line3", nullptr, "Author"},
    {"Titlepg", "Image1", "Title picture",
     "A woodcut of a small globe inside rings of lettering, with figures and stars around it"},
    {"Titlepg", "CopyriteBox", nullptr, "Notice"},
    {"Titlepg", "ContinueButton", nullptr, "Opens the reading window"},
    {"Titlepg", "QuitButton", nullptr, "Ends the program"},
    {"Titlepg", "TopBorder", "Top border", "Cyan bar along the top edge"},
    {"Titlepg", "RightBorder", "Right border", "Cyan bar along the right edge"},
    {"Titlepg", "BottomBorder", "Bottom border", "Cyan bar along the bottom edge"},
    {"Titlepg", "LeftBorder", "Left border", "Cyan bar along the left edge"},
    {"Preface", "Preface", nullptr, "The preface"},
    {"Preface", "Margin", "Margin", "Press any key here to close the preface"},
    {"Preface", "PrefTextBox", "Preface", "The text of the preface"},
    {"Paradigm", "Paradigm", nullptr,
     "Every form of a headword, laid out as a school grammar prints them"},
    {"Paradigm", "PartsLabel", nullptr, "The headword, or the principal parts of a verb"},
    {"Paradigm", "FormTabs", "Forms by mood", "The pages of a verb's forms, one for each mood"},
    {"Paradigm", "FormTable", "Forms",
     "Every form of the headword by its slot, with its long vowels; the word looked up is "
     "marked. Escape closes the window"},
    {"Vocabulary", "Vocabulary", nullptr,
     "Each headword of the paragraph on show, with its entry and its forms there"},
    {"Vocabulary", "OrderLabel", nullptr, "The order of the rows"},
    {"Vocabulary", "OrderBox", nullptr,
     "The order of the rows: as first met, by the alphabet of the headwords, or by frequency"},
    {"Vocabulary", "NoteLabel", nullptr, "Shown while the vocabulary is being prepared"},
    {"Vocabulary", "VocabularyTable", "Vocabulary",
     "A row for each headword: its entry, its forms here, how often here and in the text, its "
     "first paragraph. F9 lists its places, Ctrl+S saves the list, Escape closes the window"},
    {"Occurrences", "Occurrences", nullptr, "Every place of a headword in the text"},
    {"Occurrences", "OccurrencesTable", "Places",
     "The paragraph, line, form and text of each place; Enter shows it in the reading window"},
    {"LookupField", "LookupField", nullptr, "Looks up a typed word"},
    {"LookupField", "WordField", "Word",
     "A Latin word; Enter looks it up in the reading window, Escape closes the field"},
};

// Where a menu item keeps its description; Qt's own interface of a menu item has none.
const char* const DescriptionProperty = "quarvelAccessibleDescription";

// A menu item of the menu bar that has a description from the table: named by its caption in
// the interface language of the moment, pressed by triggering the action.
class MenuItemAccessible final : public QAccessibleObject, public QAccessibleActionInterface {
public:
    // The base class keeps the object for Qt's own bookkeeping; action_ is the same object with
    // its type, for the calls below. The interface does not own the action.
    explicit MenuItemAccessible(QAction* action) : QAccessibleObject(action), action_(action) {}

    // Null when the action is on no menu bar, since Qt answers a null object with a null
    // interface.
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(bar());
    }
    // The item is a leaf, so no child, a count of 0 and an index of -1 have to agree.
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }

    // Read from the action at each call and not stored, so a caption or description changed later
    // is reported without making a new interface.
    QString text(QAccessible::Text which) const override {
        switch (which) {
        case QAccessible::Name:
            return AccessibleCaption(action_->text());
        case QAccessible::Description:
            return action_->property(DescriptionProperty).toString();
        case QAccessible::Accelerator:
            // The key comes from the mark in the caption: "&Help" gives Alt+H, written as the
            // platform writes shortcuts. A caption without a mark gives an empty text.
            return QKeySequence::mnemonic(action_->text()).toString(QKeySequence::NativeText);
        default:
            return {};
        }
    }

    // Worked out afresh from the action and its menu bar at each call. Without a menu bar the item
    // is reported as not focused.
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.disabled = !action_->isEnabled();
        state.invisible = !action_->isVisible();
        const QMenuBar* menuBar = bar();
        state.focused = menuBar && menuBar->activeAction() == action_;
        return state;
    }

    // actionGeometry answers in the menu bar's coordinates, while accessibility clients expect
    // screen coordinates, so the corner is mapped and the size kept.
    QRect rect() const override {
        const QMenuBar* menuBar = bar();
        if (!menuBar)
            return {};
        const QRect place = menuBar->actionGeometry(action_);
        return {menuBar->mapToGlobal(place.topLeft()), place.size()};
    }

    // May be null even with a menu bar, because a widget has no window handle until its native
    // window is created.
    QWindow* window() const override {
        const QMenuBar* menuBar = bar();
        return menuBar ? menuBar->window()->windowHandle() : nullptr;
    }

    // The cast must come before the conversion to void*: the action interface is the second base
    // class, so its address within the object can differ from this, and the caller turns the void*
    // straight back into that type.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    // Any other action name, or a disabled item, does nothing. The queued call runs only once
    // control is back in the event loop, so the item has not yet been triggered when this returns.
    void doAction(const QString& name) override {
        // Later, so that a dialog the item opens does not hold up the caller.
        if (name == pressAction() && action_->isEnabled())
            QMetaObject::invokeMethod(action_, &QAction::trigger, Qt::QueuedConnection);
    }

private:
    // The first menu bar among the objects the action was added to, or null. It is looked up at
    // each call, so callers must check for null every time.
    QMenuBar* bar() const {
        for (QObject* owner : action_->associatedObjects())
            if (auto* menuBar = qobject_cast<QMenuBar*>(owner))
                return menuBar;
        return nullptr;
    }

    QAction* action_;
};

// Qt calls this with an object's class name and then those of its base classes until some factory
// answers. Null leaves the object to the other factories, so actions without a description keep
// Qt's usual treatment. Qt takes over the interface returned.
QAccessibleInterface* MenuItemFactory(const QString& className, QObject* object) {
    auto* action = qobject_cast<QAction*>(object);
    if (className != QLatin1String("QAction") || !action ||
        !action->property(DescriptionProperty).isValid())
        return nullptr;
    return new MenuItemAccessible(action);
}

void DescribeMenuItem(QAction& item, const Row& row) {
    // The initialiser of a static local runs once, so the factory is installed with the first menu
    // item described and not again for later items or windows.
    static const bool installed = [] {
        QAccessible::installFactory(MenuItemFactory);
        return true;
    }();
    (void)installed;
    // Must come before the query below: MenuItemFactory refuses an action that lacks this
    // property, and Qt would not make our interface.
    item.setProperty(DescriptionProperty, QString::fromUtf8(row.description));
    // An interface that Qt made before the item had its description gives way to ours.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&item);
    // Qt keeps the interface it made for an object and would go on returning it, so one of another
    // type is deleted and the next query builds ours. One of our type stays, as it reads the new
    // description from the property.
    if (made && !dynamic_cast<MenuItemAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void Describe(QWidget& control, const Row& row) {
    // With no accessible name set, Qt falls back on the caption or window title, which follows the
    // interface language; setting one here would hide it.
    if (row.name)
        control.setAccessibleName(QString::fromUtf8(row.name));
    control.setAccessibleDescription(QString::fromUtf8(row.description));
}

// Applies one row and tells whether its control was found. The search goes from the window to its
// widgets and then to its actions, and stops at the first kind that matches.
bool Apply(QWidget& window, const Row& row) {
    const QString name = QString::fromLatin1(row.control);
    // findChildren looks only below the window, so a row for the window itself, such as Titlepg in
    // Titlepg, has to be matched here.
    if (window.objectName() == name) {
        Describe(window, row);
        return true;
    }
    // Every control of the name: the paradigm window has a table for each of its pages.
    const QList<QWidget*> controls = window.findChildren<QWidget*>(name);
    for (QWidget* control : controls)
        Describe(*control, row);
    if (!controls.isEmpty())
        return true;
    // An action is not a widget, so the search above cannot return it. Only the first action of
    // the name is described.
    if (auto* item = window.findChild<QAction*>(name)) {
        DescribeMenuItem(*item, row);
        return true;
    }
    return false;
}

} // namespace

// The window must not be null, and its object name and controls must be set up before the call. A
// window whose name is in no row gets an empty list, the same answer as when everything was found.
QStringList NameForAccessibility(QWidget* window) {
    QStringList missing;
    for (const Row& row : Rows) {
        if (window->objectName() != QLatin1String(row.window))
            continue;
        if (!Apply(*window, row))
            missing << QString::fromLatin1(row.control);
    }
    return missing;
}

QString AccessibleCaption(const QString& caption) {
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Skips the mark and takes the next character as it is, so "&Save && close" becomes "Save
        // & close": the second "&" of a pair is copied and not read as a new mark. A lone "&" at
        // the end has nothing after it and is kept.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        plain += caption[i];
    }
    return plain.trimmed();
}

} // namespace quarvel
