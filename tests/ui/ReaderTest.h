// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Captions.h"
#include "Fixture.h"
#include "DataFiles.h"
#include "Preface.h"
#include "Quarvel.h"
#include "Session.h"
#include "Titlepg.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace quarvel::test {

// A reader started on the fixture's data files.
class ReaderTest : public ::testing::Test {
public:
    void StartReader();
    // Continue on the title window, by a click.
    void ContinueReading();
    // Waits until the text map that showing the main window starts building is there (or has
    // failed), the events it sends included.
    void WaitForTextMap();

    Quarvel& Main() { return session->MainWindow(); }
    Titlepg& Title() { return session->TitleWindow(); }
    // The nine captions that follow the language, in the order the language switch writes them.
    QStringList Captions();
    // The same captions as the core's table gives them for the language and the view on show.
    QStringList ExpectedCaptions(int language);
    // The paragraph the main window's title names.
    QString MainTitle() { return Main().windowTitle(); }
    static QString TitleFor(int paragraph);

    DataFolder data;
    WorkingFolder folder;
    std::unique_ptr<Session> session;
};

} // namespace quarvel::test
