// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReaderTest.h"

#include <QAction>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <QApplication>

namespace quarvel::test {
namespace {

// The captions of a dialog's visible buttons, sorted.
QStringList ButtonCaptions(QWidget* dialog) {
    QStringList captions;
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->isVisible())
            captions << button->text();
    captions.sort();
    return captions;
}

// The paragraph prompt and the help message speak the interface language on their buttons too,
// each caption with its access key.
struct DialogRow {
    const char* name;
    int language;
    Caption item;
    QStringList captions; // sorted, as the platform's button order is its own
};

const DialogRow DialogRows[] = {
    {"LatinPrompt", 0, Caption::ChooseFab, {"&Age", "&Omitte"}},
    {"EnglishPrompt", 1, Caption::ChooseFab, {"&Cancel", "&OK"}},
    {"LatinHelp", 0, Caption::ChooseAux, {"&Age"}},
    {"EnglishHelp", 1, Caption::ChooseAux, {"&OK"}},
};

class DialogCaptions : public ReaderTest, public ::testing::WithParamInterface<DialogRow> {};

TEST_P(DialogCaptions, FollowTheInterfaceLanguage) {
    const DialogRow& row = GetParam();
    StartReader();
    ContinueReading();
    if (row.language == 1)
        Key(&Main(), Qt::Key_F5);
    QStringList seen;
    ModalAnswer reply([&seen](QWidget* dialog) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        seen = ButtonCaptions(dialog);
        qobject_cast<QDialog*>(dialog)->reject();
    });
    Main().menuItem(row.item)->trigger();
    ASSERT_TRUE(reply.Answered()) << row.name;
    EXPECT_EQ(seen, row.captions) << row.name;
}

INSTANTIATE_TEST_SUITE_P(Rows, DialogCaptions, ::testing::ValuesIn(DialogRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The prompt's buttons answer their access keys at once: Alt+O cancels the Latin prompt, Alt+A
// accepts it with the number typed.
class PromptAccessKeys : public ReaderTest {};

TEST_F(PromptAccessKeys, AnswerAtOnce) {
    StartReader();
    ContinueReading();
    struct KeyRow {
        const char* name;
        Qt::Key letter;
        int paragraphAfter;
    };
    for (const KeyRow& key : {KeyRow{"Omitte", Qt::Key_O, 1}, KeyRow{"Age", Qt::Key_A, 5}}) {
        bool closedAtOnce = false;
        ModalAnswer reply([&closedAtOnce, &key](QWidget* dialog) {
            auto* input = qobject_cast<QInputDialog*>(dialog);
            ASSERT_NE(input, nullptr);
            input->setTextValue(QStringLiteral("5"));
            QTest::keyClick(input->windowHandle(), key.letter, Qt::AltModifier);
            closedAtOnce = !input->isVisible();
        });
        Main().menuItem(Caption::ChooseFab)->trigger();
        ASSERT_TRUE(reply.Answered()) << key.name;
        EXPECT_TRUE(closedAtOnce) << key.name << ": the prompt did not close within the key's event";
        EXPECT_EQ(MainTitle(), TitleFor(key.paragraphAfter)) << key.name;
    }
}


// The message of a data file that fails is in the reader's words, but its button speaks the
// interface language as the other dialogs do.
class FailureMessageButton : public ReaderTest, public ::testing::WithParamInterface<int> {};

TEST_P(FailureMessageButton, FollowsTheInterfaceLanguage) {
    const int language = GetParam();
    StartReader();
    ContinueReading();
    if (language == 1)
        Key(&Main(), Qt::Key_F5);
    data.Remove("preface.doc");
    QStringList seen;
    ModalAnswer reply([&seen](QWidget* dialog) {
        seen = ButtonCaptions(dialog);
        qobject_cast<QDialog*>(dialog)->accept();
    });
    QTimer::singleShot(0, &Main(), [this] { Main().menuItem(Caption::ChoosePref)->trigger(); });
    EXPECT_EQ(QApplication::exec(), 1);
    ASSERT_TRUE(reply.Answered());
    EXPECT_EQ(seen, QStringList{language == 1 ? QStringLiteral("&OK") : QStringLiteral("&Age")});
}

INSTANTIATE_TEST_SUITE_P(Languages, FailureMessageButton, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 1 ? "English" : "Latin"; });

} // namespace
} // namespace quarvel::test
