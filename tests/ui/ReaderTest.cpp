// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReaderTest.h"

#include "Cp1252.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QtTest/QTest>

namespace quarvel::test {

// Brings a reader up for a test and reads its captions. StartReader makes the session that the
// later steps use; ContinueReading then clicks from the title window on to the main one. Captions
// and ExpectedCaptions list their texts in the same order, so that a test can compare them as
// whole lists.
void ReaderTest::StartReader() {
    session = std::make_unique<Session>(folder);
    ASSERT_TRUE(session->Start());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Title()));
}

void ReaderTest::ContinueReading() {
    Click(Title().continueButton());
    ASSERT_TRUE(Main().isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
}

void ReaderTest::WaitForTextMap() {
    TextMapLoader& maps = session->TextMaps();
    // qWaitFor runs the event loop between its checks, so the build can report its end meanwhile;
    // after 30 seconds it gives up.
    ASSERT_TRUE(QTest::qWaitFor([&maps] { return !maps.building(); }, 30000));
    QCoreApplication::processEvents();
    ASSERT_TRUE(maps.map() || maps.failure());
}

QStringList ReaderTest::Captions() {
    return {Title().line1()->text(),
            Title().line3()->text(),
            Title().quitButton()->text(),
            Title().continueButton()->text(),
            Main().noteButton()->text(),
            Main().menuItem(Caption::ChooseFab)->text(),
            Main().menuItem(Caption::ChooseAux)->text(),
            Main().menuItem(Caption::ChoosePref)->text(),
            Main().menuItem(Caption::ChooseExit)->text()};
}

QStringList ReaderTest::ExpectedCaptions(int language) {
    const LanguageTexts& t = TextsFor(static_cast<std::int16_t>(language));
    // The note button offers the view that is not on show: the notes when ViewMode is 1, otherwise
    // the text.
    const bool latinOnShow = session->Flags().ViewMode == 1;
    return {FromCore(t.Line1),
            FromCore(t.Line3),
            FromCore(t.QuitButton),
            FromCore(t.ContinueButton),
            FromCore(latinOnShow ? t.ShowNotes : t.ShowText),
            FromCore(t.ChooseFab),
            FromCore(t.ChooseAux),
            FromCore(t.ChoosePref),
            FromCore(t.ChooseExit)};
}

QString ReaderTest::TitleFor(int paragraph) {
    return QStringLiteral("Quarvel Dravonis   Capitulum  %1").arg(paragraph);
}

} // namespace quarvel::test
