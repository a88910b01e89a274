// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace quarvel::test {

namespace {

// Writes the data files that the tests read and drives the reader's windows as a user would.
// ParagraphBytes lays out a paragraph as note lines, a "#" line, Latin lines and a "*" line;
// LatinShown and NotesShown repeat the same wording as the boxes display it, so the three have to
// change together. The input helpers send their events to the native window, which must exist by
// then. ModalAnswer works from a timer because the code that opens a modal dialog does not go on
// until the dialog closes.
std::string ParagraphBytes(int n) {
    const std::string num = std::to_string(n);
    return "Nota ~a capituli " + num + ".\r\nAltera nota " + num + ".\r\n#\r\n" +
           "Gallia est omnis divisa in partes " + num + ".\r\nCaput " + num + " finitur.\r\n*\r\n";
}

// The lines come in pairs, a headword and then its forms between slashes. Each headword also
// begins a line of LexiconBytes.
const char* const IndexBytes = "gallia\r\n/gallia/galliae/galliam/\r\n"
                               "omnis\r\n/omnis/omne/omnem/\r\n";
const char* const LexiconBytes = "gallia, -ae, f.: Gaul\r\nomnis, -e: all, every\r\n";

// Events go to the window and not to the control, so the centre is translated into window
// coordinates.
QPoint CentreInWindow(QWidget* control) {
    return control->mapTo(control->window(), control->rect().center());
}

} // namespace

// What the definition box shows of one entry: its line, without a line break after the last.
const char* const GalliaEntry = "gallia, -ae, f.: Gaul";
const char* const OmnisEntry = "omnis, -e: all, every";
const char* const PrefaceLines[3] = {"Praefatio prima.", "Secunda linea.", "Ultima linea."};

// Dividing by 15.0 keeps the fraction for the rounding: 100 twips are 6.67 pixels and give 7,
// where a whole-number division would give 6.
int Px(int twips) {
    return static_cast<int>(std::lround(twips / 15.0));
}

// Both places marked %1 take the same number, and the file's "\r\n" appears as a plain "\n".
QString LatinShown(int paragraph) {
    return QStringLiteral("Gallia est omnis divisa in partes %1.\nCaput %1 finitur.\n")
        .arg(paragraph);
}

// The "~a" of the file is shown as an a with a macron.
QString NotesShown(int paragraph) {
    return QStringLiteral("Nota \u0101 capituli %1.\nAltera nota %1.\n").arg(paragraph);
}

std::string DataFolder::Paragraphs(int count) {
    std::string text;
    for (int n = 1; n <= count; ++n)
        text += ParagraphBytes(n);
    return text;
}

// The old current folder is noted before the change, so that the destructor can go back to it.
DataFolder::DataFolder() : previous_(QDir::currentPath()) {
    EXPECT_TRUE(dir_.isValid());
    QDir::setCurrent(dir_.path());
    Write("quarvel.txt", Paragraphs(21));
    Write("quahdwds.dat", IndexBytes);
    Write("qualex.txt", LexiconBytes);
    std::string preface;
    for (const char* line : PrefaceLines)
        preface += std::string(line) + "\r\n";
    Write("preface.doc", preface);
}

DataFolder::~DataFolder() {
    // This runs before dir_ is destroyed and deletes the folder, since some systems refuse to
    // remove a folder that is still the current one.
    QDir::setCurrent(previous_);
}

void DataFolder::Write(const std::string& name, const std::string& bytes) {
    QFile file(dir_.filePath(QString::fromStdString(name)));
    // Truncating leaves nothing of a longer old file behind, and without the text flag the "\r\n"
    // bytes are written as given. A failure here returns from Write alone; the caller goes on in a
    // test already marked as failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void DataFolder::Remove(const std::string& name) {
    QFile::remove(dir_.filePath(QString::fromStdString(name)));
}

void Click(QWidget* control) {
    QTest::mouseClick(control->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      CentreInWindow(control));
}

void DoubleClick(QWidget* window, QPoint windowPos) {
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, windowPos);
}

// Takes the middle between the carets before and after the character: carets at x 40 and 48 give
// 44. The height comes from the first caret, so both positions must be on the same displayed line.
QPoint CharacterPoint(QPlainTextEdit* box, int index) {
    QTextCursor cursor(box->document());
    cursor.setPosition(index);
    const QRect before = box->cursorRect(cursor);
    cursor.setPosition(index + 1);
    const QRect after = box->cursorRect(cursor);
    const QPoint inside((before.center().x() + after.center().x()) / 2, before.center().y());
    return box->viewport()->mapTo(box->window(), inside);
}

void ClickMenuItem(QWidget* window, QAction* item) {
    auto* bar = window->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    // A menu item is no widget of its own; its place is known only to the bar, in the bar's
    // coordinates.
    const QPoint pos = bar->mapTo(window, bar->actionGeometry(item).center());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, pos);
}

void Key(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

void KeyWithText(QWidget* window, Qt::Key key, const QString& text) {
    QTest::simulateEvent(window->windowHandle(), true, key, Qt::NoModifier, text, false);
    QTest::simulateEvent(window->windowHandle(), false, key, Qt::NoModifier, text, false);
}

void PressAccessKey(QWidget* window, QAbstractButton* button, Qt::Key letter) {
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    Key(window, letter, Qt::AltModifier);
    // At once, before any timer of the toolkit has run: no drawn press that clicks later.
    EXPECT_EQ(clicked.count(), 1) << "the access key did not click at once";
}

void Activate(QWidget* window) {
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
}

// The last argument marks the press as an automatic repeat. No release follows, as the key is
// still held down.
void RepeatedKeyDown(QWidget* window, Qt::Key key) {
    QTest::simulateEvent(window->windowHandle(), true, key, Qt::NoModifier, QString(), true);
}

ModalAnswer::ModalAnswer(std::function<void(QWidget*)> answer)
    : answered_(std::make_shared<bool>(false)), timer_(new QTimer) {
    // The timer's function holds its own copies of the flag, the timer and the answer, and does
    // not use the ModalAnswer object.
    QObject::connect(timer_, &QTimer::timeout, timer_,
                     [timer = timer_, answered = answered_, answer = std::move(answer)] {
                         // Until a dialog is open this finds nothing, and the timer tries again 5
                         // milliseconds later.
                         QWidget* dialog = QApplication::activeModalWidget();
                         if (dialog == nullptr)
                             return;
                         // Stopped before the answer runs, because an answer may process events
                         // itself while the dialog is still open, and another tick would then
                         // answer it twice.
                         timer->stop();
                         *answered = true;
                         answer(dialog);
                     });
    timer_->start(5);
}

ModalAnswer::~ModalAnswer() {
    // Also ends the polling when no dialog came, so that a later test's dialog is not answered by
    // this one.
    delete timer_;
}

QString AnswerMessageBox(QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    if (box == nullptr)
        return QStringLiteral("(not a message box)");
    const QString text = box->text();
    box->button(QMessageBox::Ok)->click();
    return text;
}

// Looks through hidden windows as well and gives the first match, or null if there is none. A
// window's own name is compared before those of its children.
QWidget* Find(const char* name) {
    const QString wanted = QString::fromLatin1(name);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == wanted)
            return window;
        if (auto* child = window->findChild<QWidget*>(wanted))
            return child;
    }
    return nullptr;
}

} // namespace quarvel::test
