// SPDX-License-Identifier: GPL-3.0-or-later
#include "Accessibility.h"
#include "Folder.h"
#include "MemoryFolder.h"
#include "Preface.h"
#include "Quarvel.h"
#include "Session.h"
#include "Titlepg.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace quarvel {
namespace {

// What a screen reader hears of an object, read through Qt's accessibility interface.
QString Heard(QObject* object, QAccessible::Text which = QAccessible::Name) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    // The marker keeps a missing interface apart from an empty name in a failure message. It also
    // covers a null object, as when Find knows no such control.
    return face ? face->text(which) : QStringLiteral("<no interface>");
}

// The accessible interface of a menu bar item, as the menu bar offers it.
QAccessibleInterface* MenuItemOf(QMenuBar* bar, QAction* item) {
    QAccessibleInterface* barFace = QAccessible::queryAccessibleInterface(bar);
    // The bar's children are taken to stand in the order of its actions. An action that is not on
    // the bar has index -1 and gives null rather than a wrong child.
    const int index = static_cast<int>(bar->actions().indexOf(item));
    return barFace && index >= 0 ? barFace->child(index) : nullptr;
}

// Provides the one QApplication that widgets and accessibility interfaces need. The derived
// fixture inherits the static set-up, which therefore runs once for each suite and creates the
// application only if there is none yet. It is not deleted between suites, so that later ones find
// it.
class Accessibility : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (QApplication::instance() == nullptr) {
            // QApplication keeps a reference to argc and uses argv for as long as it lives, so
            // both must outlast this function.
            static int argc = 1;
            static char name[] = "accessibility_tests";
            static char* argv[] = {name, nullptr};
            new QApplication(argc, argv);
        }
    }
};

// Windows with the object names of the reader's windows, each control of the kind it is there.
struct StandIns {
    QMainWindow main;
    QWidget title;
    QWidget about;
    // Owned by the main window through its widget tree, like the action below; they are kept here
    // so that tests can change a caption or trigger the item.
    QPushButton* noteButton;
    QAction* chooseExit;

    // Builds the three windows with the object names by which NameForAccessibility finds its rows.
    // Captions carry the access key marks, double blanks and padding that the tests expect to be
    // dropped or kept, so changing one here means changing the expected names too.
    StandIns() {
        main.setObjectName(QStringLiteral("Quarvel"));
        auto* client = new QWidget(&main);
        main.setCentralWidget(client);
        Add<QWidget>(client, "ReadingSplitter");
        Add<QWidget>(client, "TextPane");
        Add<QPlainTextEdit>(client, "LatinTextBox");
        Add<QPlainTextEdit>(client, "NoteBox");
        // Disabled, yet it is still expected to be named like the other boxes.
        Add<QPlainTextEdit>(client, "LexBox")->setEnabled(false);
        Add<QPushButton>(client, "RevButton")->setText(QStringLiteral(" <<"));
        noteButton = Add<QPushButton>(client, "NoteButton");
        noteButton->setText(QStringLiteral("&Ostende Notas"));
        Add<QPushButton>(client, "ForButton")->setText(QStringLiteral(" >>"));
        // Keeps the bar inside the window on platforms that would otherwise hand it to the
        // desktop, so that its items are reached through Qt's own interfaces.
        main.menuBar()->setNativeMenuBar(false);
        for (const char* name : {"ChooseFab", "ChooseAux", "ChoosePref"})
            main.menuBar()->addAction(QString::fromLatin1(name))->setObjectName(name);
        // The 29 blanks and the mark before the x must both vanish from the accessible name: the
        // item is heard as "Exitus".
        chooseExit = main.menuBar()->addAction(QString(29, QLatin1Char(' ')) + "E&xitus");
        chooseExit->setObjectName(QStringLiteral("ChooseExit"));

        title.setObjectName(QStringLiteral("Titlepg"));
        Add<QLabel>(&title, "Line1")->setText(QStringLiteral("QUARVEL  DRAVONIS"));
        Add<QLabel>(&title, "Line3")->setText(QStringLiteral("L.  Vebri  Tasconis"));
        QPixmap picture(8, 8);
        picture.fill(Qt::white);
        Add<QLabel>(&title, "Image1")->setPixmap(picture);
        Add<QLabel>(&title, "CopyriteBox")->setText(QStringLiteral("\u00a9Quarvel\n"));
        Add<QPushButton>(&title, "QuitButton")->setText(QStringLiteral("&Desiste"));
        Add<QPushButton>(&title, "ContinueButton")->setText(QStringLiteral("&Perge"));
        for (const char* border : {"TopBorder", "RightBorder", "BottomBorder", "LeftBorder"})
            Add<QLabel>(&title, border);

        about.setObjectName(QStringLiteral("Preface"));
        Add<QWidget>(&about, "Margin");
        Add<QPlainTextEdit>(&about, "PrefTextBox");
    }

    template <class Control> Control* Add(QWidget* parent, const char* name) {
        auto* control = new Control(parent);
        control->setObjectName(QString::fromLatin1(name));
        return control;
    }

    QObject* Find(const char* name) {
        // The cast gives the list one element type, since &main is a QMainWindow pointer and the
        // others are QWidget pointers. The windows are searched in this order with all their
        // descendants, and the first match wins; a window itself is not found by its own name.
        for (QWidget* window : {static_cast<QWidget*>(&main), &title, &about})
            if (QObject* found = window->findChild<QObject*>(QString::fromLatin1(name)))
                return found;
        return nullptr;
    }

    // An empty list means that no control the table names for that window was missing. Tests call
    // this after building the windows and before listening to them.
    void NameAll() {
        EXPECT_EQ(NameForAccessibility(&main), QStringList());
        EXPECT_EQ(NameForAccessibility(&title), QStringList());
        EXPECT_EQ(NameForAccessibility(&about), QStringList());
    }
};

TEST_F(Accessibility, ControlsWhoseCaptionSaysNothingGetANameFromTheTable) {
    StandIns windows;
    windows.NameAll();
    // The step buttons do have captions, " <<" and " >>", but these say nothing aloud, so the
    // table's names are expected in their place.
    const struct {
        const char* control;
        const char* name;
    } rows[] = {
        {"LatinTextBox", "Latin text"},
        {"NoteBox", "Notes"},
        {"LexBox", "Dictionary entries"},
        {"RevButton", "Previous paragraph"},
        {"ForButton", "Next paragraph"},
        {"Image1", "Title picture"},
        {"Margin", "Margin"},
        {"PrefTextBox", "Preface"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Heard(windows.Find(row.control)), QString::fromLatin1(row.name)) << row.control;
        // Only the presence of a description is checked here; the wording is left free.
        EXPECT_FALSE(Heard(windows.Find(row.control), QAccessible::Description).isEmpty())
            << row.control;
    }
}

TEST_F(Accessibility, ControlsWithACaptionKeepItAsTheirNameAndFollowItsChanges) {
    StandIns windows;
    windows.NameAll();
    const struct {
        const char* control;
        const char* name;
        const char* description;
    } rows[] = {
        {"NoteButton", "Ostende Notas", "Switches between the Latin text and the notes"},
        {"ContinueButton", "Perge", "Opens the reading window"},
        {"QuitButton", "Desiste", "Ends the program"},
        {"Line1", "QUARVEL  DRAVONIS", "Title of the work"},
        {"Line3", "L.  Vebri  Tasconis", "Author"},
        {"CopyriteBox", "\u00a9Quarvel\n", "Notice"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Heard(windows.Find(row.control)), QString::fromUtf8(row.name)) << row.control;
        EXPECT_EQ(Heard(windows.Find(row.control), QAccessible::Description),
                  QString::fromLatin1(row.description))
            << row.control;
    }
    // The caption changes after NameAll and without another call, so the name must be worked out
    // when it is asked for, not stored when the controls were named.
    windows.noteButton->setText(QStringLiteral("&Show Text"));
    EXPECT_EQ(Heard(windows.noteButton), QStringLiteral("Show Text"));
}

TEST_F(Accessibility, MenuItemsAreNamedByTheirCaptionsAndDescribedByTheTable) {
    StandIns windows;
    QMenuBar* bar = windows.main.menuBar();
    // An interface that Qt made before the call gives way to the described one.
    ASSERT_NE(MenuItemOf(bar, windows.chooseExit), nullptr);
    windows.NameAll();

    QAccessibleInterface* exit = MenuItemOf(bar, windows.chooseExit);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->role(), QAccessible::MenuItem);
    EXPECT_EQ(exit->text(QAccessible::Name), QStringLiteral("Exitus"));
    EXPECT_EQ(exit->text(QAccessible::Description),
              QStringLiteral("Goes back to the title window"));
    // The shortcut follows from the mark before the x in the caption.
    EXPECT_EQ(exit->text(QAccessible::Accelerator), QStringLiteral("Alt+X"));
    // Both directions of the tree must agree: the item names the bar as its parent, and the bar
    // finds the item at the place of its action.
    EXPECT_EQ(exit->parent(), QAccessible::queryAccessibleInterface(bar));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(bar)->indexOfChild(exit),
              static_cast<int>(bar->actions().indexOf(windows.chooseExit)));

    // The interface fetched before the change is used again, so it must read the action's current
    // text. The padding differs too, 31 blanks for 29, and must again leave no trace.
    windows.chooseExit->setText(QString(31, QLatin1Char(' ')) + "E&xit");
    EXPECT_EQ(exit->text(QAccessible::Name), QStringLiteral("Exit"));
    for (QAction* item : bar->actions())
        EXPECT_FALSE(MenuItemOf(bar, item)->text(QAccessible::Description).isEmpty())
            << item->objectName().toStdString();
}

TEST_F(Accessibility, PressingAMenuItemTriggersItsAction) {
    StandIns windows;
    windows.NameAll();
    int triggered = 0;
    QObject::connect(windows.chooseExit, &QAction::triggered, [&triggered] { ++triggered; });
    QAccessibleInterface* exit = MenuItemOf(windows.main.menuBar(), windows.chooseExit);
    ASSERT_NE(exit->actionInterface(), nullptr);
    exit->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Lets a trigger that was queued arrive before the count. Exactly one is expected, so an item
    // that fired twice would fail as well.
    QCoreApplication::processEvents();
    EXPECT_EQ(triggered, 1);
}

TEST_F(Accessibility, AControlMissingFromAWindowIsReported) {
    QWidget about;
    about.setObjectName(QStringLiteral("Preface"));
    auto* margin = new QWidget(&about);
    margin->setObjectName(QStringLiteral("Margin"));
    // The missing box is returned by its object name, and the margin that does exist is named all
    // the same: one gap does not stop the rest.
    EXPECT_EQ(NameForAccessibility(&about), QStringList{QStringLiteral("PrefTextBox")});
    EXPECT_EQ(Heard(margin), QStringLiteral("Margin"));
}

TEST_F(Accessibility, OnlyTheRowsOfTheWindowItselfApply) {
    // A control of the main window's name inside the about window is not the main window's.
    QWidget about;
    about.setObjectName(QStringLiteral("Preface"));
    auto* stray = new QPushButton(QStringLiteral(" >>"), &about);
    stray->setObjectName(QStringLiteral("ForButton"));
    // The returned list is ignored, as this window has none of the preface's own controls and only
    // the stray button matters here.
    NameForAccessibility(&about);
    // The caption comes back with its leading blank and without a description, which shows that
    // the main window's row for this object name was not applied.
    EXPECT_EQ(Heard(stray), QStringLiteral(" >>"));
    EXPECT_EQ(Heard(stray, QAccessible::Description), QString());
    // Without an object name the window matches no rows, so nothing can be missing from it.
    QWidget other;
    EXPECT_EQ(NameForAccessibility(&other), QStringList());
}

// Windows may be named more than once, so a second call must neither report anything nor disturb
// names or menu items set up by the first.
TEST_F(Accessibility, CallingAgainChangesNothing) {
    StandIns windows;
    windows.NameAll();
    windows.NameAll();
    EXPECT_EQ(Heard(windows.Find("RevButton")), QStringLiteral("Previous paragraph"));
    EXPECT_EQ(Heard(windows.Find("NoteButton")), QStringLiteral("Ostende Notas"));
    EXPECT_EQ(MenuItemOf(windows.main.menuBar(), windows.chooseExit)->text(QAccessible::Name),
              QStringLiteral("Exitus"));
}

// The four data files of a short reading, in memory.
void PutReading(MemoryFolder& folder) {
    std::string paragraphs;
    // Each of the 21 records is four lines: the note, a "#", the Latin sentence and a "*", all
    // ended by CR LF.
    for (int n = 1; n <= 21; ++n)
        paragraphs += "Nota.\r\n#\r\nGallia est omnis divisa.\r\n*\r\n";
    folder.Put("quarvel.txt", paragraphs);
    folder.Put("quahdwds.dat", "gallia\r\n/gallia/\r\n");
    folder.Put("qualex.txt", "gallia, -ae, f.: Gaul\r\n");
    folder.Put("preface.doc", "Praefatio.\r\nFinis.\r\n");
}

// The reader's own three windows, as a run of the program has them after the preface was opened;
// each window names its controls itself.
class ReaderWindows : public Accessibility {
protected:
    void SetUp() override {
        // The files must be in the folder before the session starts reading.
        PutReading(folder);
        session = std::make_unique<Session>(folder);
        ASSERT_TRUE(session->Start());
        // The session has no about window to give until it has been shown once, so this comes
        // before the list of windows is filled.
        session->ShowAboutWindow();
        ASSERT_NE(session->AboutWindow(), nullptr);
        windows = {&session->MainWindow(), &session->TitleWindow(), session->AboutWindow()};
    }
    // Ends the session while the folder it was built on still exists. The pointers in windows
    // dangle from here on.
    void TearDown() override { session.reset(); }

    MemoryFolder folder;
    std::unique_ptr<Session> session;
    // Borrowed from the session, in the order main, title, about.
    std::vector<QWidget*> windows;
};

TEST_F(ReaderWindows, TheTableFindsEveryControlItNames) {
    for (QWidget* window : windows)
        EXPECT_EQ(NameForAccessibility(window), QStringList())
            << "not found in " << window->objectName().toStdString();
}

// A name that a screen reader can say: blanks and signs such as " <<" say nothing.
bool SaysSomething(const QString& name) {
    // One letter is enough. An empty name has none and therefore fails too.
    return std::any_of(name.begin(), name.end(), [](QChar c) { return c.isLetter(); });
}

TEST_F(ReaderWindows, EveryControlHasANameThatSaysSomething) {
    for (QWidget* window : windows) {
        for (QWidget* control : window->findChildren<QWidget*>()) {
            const QString name = control->objectName();
            // Passes over widgets without an object name and those Qt creates for itself, such as
            // "qt_scrollarea_viewport" inside a text box, as no screen reader name is expected of
            // them.
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
                continue;
            EXPECT_TRUE(SaysSomething(Heard(control)))
                << name.toStdString() << " of " << window->objectName().toStdString() << " is '"
                << Heard(control).toStdString() << "'";
        }
    }
}

TEST_F(ReaderWindows, EveryMenuItemHasANameAndADescription) {
    QMenuBar* bar = session->MainWindow().menuBar();
    // Without this an empty bar would pass, since the loop would check nothing.
    ASSERT_EQ(bar->actions().size(), 4);
    for (QAction* item : bar->actions()) {
        QAccessibleInterface* face = MenuItemOf(bar, item);
        ASSERT_NE(face, nullptr);
        EXPECT_FALSE(face->text(QAccessible::Name).isEmpty()) << item->objectName().toStdString();
        EXPECT_FALSE(face->text(QAccessible::Description).isEmpty())
            << item->objectName().toStdString();
    }
}

TEST_F(ReaderWindows, NamesFollowTheInterfaceLanguage) {
    QPushButton* noteButton = session->MainWindow().noteButton();
    QAction* exit = session->MainWindow().menuItem(Caption::ChooseExit);
    QMenuBar* bar = session->MainWindow().menuBar();
    EXPECT_EQ(Heard(noteButton), QStringLiteral("Ostende Notas"));
    EXPECT_EQ(MenuItemOf(bar, exit)->text(QAccessible::Name), QStringLiteral("Exitus"));
    EXPECT_EQ(Heard(session->TitleWindow().continueButton()), QStringLiteral("Perge"));
    // Only the captions are switched; no window is named again, so the new names must come from
    // the live captions.
    session->Language().SetEnglishCaptions();
    EXPECT_EQ(Heard(noteButton), QStringLiteral("Show Notes"));
    EXPECT_EQ(MenuItemOf(bar, exit)->text(QAccessible::Name), QStringLiteral("Exit"));
    EXPECT_EQ(Heard(session->TitleWindow().continueButton()), QStringLiteral("Continue"));
    // The step buttons' names do not depend on the language.
    EXPECT_EQ(Heard(session->MainWindow().findChild<QPushButton*>(QStringLiteral("ForButton"))),
              QStringLiteral("Next paragraph"));
}

TEST_F(ReaderWindows, TheDefinitionBoxOffersTheEntriesItShows) {
    QPlainTextEdit* lexBox = session->MainWindow().lexBox();
    lexBox->setPlainText(QStringLiteral("gallia, -ae, f.: Gaul\n"));
    // Fetched once and used after the next change as well, so the value must follow the box's
    // present text.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(lexBox);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Dictionary entries"));
    EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral("gallia, -ae, f.: Gaul\n"));
    session->MainWindow().lexBox()->showEntries(
        {{QStringLiteral("gallia, -ae, f.: Gaul"), QStringLiteral("nom. sg.; abl. sg.")}}, {});
    // The entry and its forms are joined on one line with two blanks between them, and no line
    // break follows.
    EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral("gallia, -ae, f.: Gaul  nom. sg.; abl. sg."));
    EXPECT_TRUE(face->text(QAccessible::Description).contains(QStringLiteral("what the word is")));
}

// A function on strings alone, so this needs neither the fixture nor an application. A single mark
// is dropped, a doubled one stands for a real ampersand, and one at the very end marks nothing and
// stays.
TEST(AccessibleCaption, DropsAccessKeyMarksAndSurroundingBlanks) {
    const struct {
        const char* caption;
        const char* name;
    } rows[] = {
        {"&Perge", "Perge"},
        {"                             E&xitus", "Exitus"},
        {"&Elige Capitulum...", "Elige Capitulum..."},
        {"Salt && Pepper", "Salt & Pepper"},
        {" <<", "<<"},
        {"ends with &", "ends with &"},
        {"", ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(AccessibleCaption(QString::fromLatin1(row.caption)),
                  QString::fromLatin1(row.name))
            << "caption '" << row.caption << "'";
}

} // namespace
} // namespace quarvel
