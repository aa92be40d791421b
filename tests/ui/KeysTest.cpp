// The keys a player reaches for first, pressed in the real windows: Enter on the focused title
// button, Enter and Escape in the New Game dialog, F1 over a modal window, Escape in the help.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

#include "support/AppFixture.h"
#include "support/ModalAnswerer.h"
#include "support/RecordingFrontend.h"
#include "support/RecordingStore.h"
#include "ui/HelpKey.h"
#include "ui/HelpWindow.h"
#include "ui/NewGameDialog.h"
#include "ui/QtFrontend.h"

namespace mesk {
namespace {

using testing::AppFixture;
using testing::ModalAnswerer;
using testing::RecordingFrontend;
using testing::RecordingStore;

// Waits a little for something that a button's click animation does later.
template <class Done> bool WaitFor(Done done) {
    for (int i = 0; i < 100 && !done(); ++i) {
        QTest::qWait(10);
    }
    return done();
}

class TitleKeys : public AppFixture {};

TEST_F(TitleKeys, EnterPressesTheFocusedButtonStartingWithPlay) {
    TitleWindow& title = *App().Title();
    auto* play = title.findChild<QToolButton*>("cmdMain");
    ASSERT_EQ(title.focusWidget(), play);

    QTest::keyClick(title.focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(WaitFor([&] { return App().Main() != nullptr; }));
    EXPECT_EQ(App().State().Game.Mode, 1);
    App().Main()->close();

    // Tab moves on to Spinner; Space presses it as well as Enter does.
    QTest::keyClick(title.focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(title.focusWidget(), title.findChild<QToolButton*>("cmdBuilder"));
    QTest::keyClick(title.focusWidget(), Qt::Key_Space);
    ASSERT_TRUE(WaitFor([&] { return App().Main() != nullptr; }));
    EXPECT_EQ(App().State().Game.Mode, 0);
}

// Presses Play, Spinner and Exit again while the farewell waits, as an impatient player would:
// nothing opens, and the one farewell ends the program once.
TEST(TitleFarewell, PlayAndSpinnerDoNothingOnceExitWasPressed) {
    ProgramState state;
    state.Sound.Enabled = false;
    RecordingFrontend fe;
    TitleWindow title(state, fe);
    title.SetSecondLength(std::chrono::milliseconds(50));
    int opened = 0, ended = 0;
    QObject::connect(&title, &TitleWindow::PlayPressed, [&] { ++opened; });
    QObject::connect(&title, &TitleWindow::SpinnerPressed, [&] { ++opened; });
    QObject::connect(&title, &TitleWindow::ExitFinished, [&] { ++ended; });

    QTest::mouseClick(title.findChild<QToolButton*>("cmdExit"), Qt::LeftButton);
    ASSERT_EQ(ended, 0) << "the farewell waits before the end";
    QTest::mouseClick(title.findChild<QToolButton*>("cmdMain"), Qt::LeftButton);
    QTest::keyClick(title.findChild<QToolButton*>("cmdBuilder"), Qt::Key_Space);
    QTest::mouseClick(title.findChild<QToolButton*>("cmdExit"), Qt::LeftButton);

    ASSERT_TRUE(WaitFor([&] { return ended > 0; }));
    QTest::qWait(200); // long after a second farewell would have ended
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(ended, 1);
}

TEST(TitleFarewell, ClosingTheTitleWindowLeavesThroughTheFarewell) {
    ProgramState state;
    state.Sound.Exit = "EXIT.WAV"; // not there: the sound is tried, and the problem told once
    RecordingFrontend fe;
    TitleWindow title(state, fe);
    title.SetSecondLength(std::chrono::milliseconds(10));
    title.show();
    int ended = 0;
    QObject::connect(&title, &TitleWindow::ExitFinished, [&] { ++ended; });

    EXPECT_FALSE(title.close()); // the window stays until the program ends

    ASSERT_TRUE(WaitFor([&] { return ended > 0; }));
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(title.findChild<QLabel*>("lblThankYou")->isHidden());
    const auto told = fe.EventsStartingWith("Message[Sound Problem");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("Sound file: EXIT.WAV"), std::string::npos);
}

// A dialog opened on a web file, shown, with the names file in a scratch folder.
struct ShownNewGame {
    QTemporaryDir dir;
    ProgramState state;
    RecordingFrontend fe;
    RecordingStore store{fe.Events};
    NewGameDialog dialog{state, fe, store};

    ShownNewGame() {
        dialog.Session().PlayerFile = dir.filePath("Player.dat").toStdString();
        dialog.Session().StartGameOn = [](ProgramState&, const std::string&, const GameSetup&) {
            return GameStartResult{true, "", "", MsgIcon::None};
        };
        fe.FileAnswers.push_back("/webs/spiral.web");
        dialog.Load();
        dialog.show();
        // Active, as exec() leaves it, so that a click moves the keyboard focus.
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    QLineEdit* NameBox(const char* name) { return dialog.findChild<QComboBox*>(name)->lineEdit(); }
};

TEST(NewGameKeys, EnterAfterTypingANameIsOk) {
    ShownNewGame d;
    QLineEdit* name = d.NameBox("cmbPlayer1");
    QTest::mouseClick(name, Qt::LeftButton);
    ASSERT_TRUE(name->hasFocus());
    QTest::keyClicks(name, "Ann");
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(d.dialog.result(), QDialog::Accepted);
    EXPECT_EQ(d.state.Game.Setup.Player1Name, "Ann");
    EXPECT_EQ(d.state.WebPath, "/webs/spiral.web");
}

TEST(NewGameKeys, EnterOnAFocusedCancelIsStillOkAndEscapeCancels) {
    {
        ShownNewGame d;
        QTest::keyClicks(d.NameBox("cmbPlayer1"), "Ann");
        auto* cancel = d.dialog.findChild<QPushButton*>("cmdCancel");
        cancel->setFocus();
        QTest::keyClick(cancel, Qt::Key_Enter);
        EXPECT_EQ(d.dialog.result(), QDialog::Accepted);
    }
    {
        ShownNewGame d;
        QLineEdit* name = d.NameBox("cmbPlayer1");
        QTest::keyClicks(name, "Ann");
        QTest::keyClick(name, Qt::Key_Escape);
        EXPECT_EQ(d.dialog.result(), QDialog::Rejected);
        EXPECT_TRUE(d.state.WebPath.empty());
    }
}

// F1 over the whole application, with the shipped help.
struct F1Key {
    ProgramState state;
    HelpKeyFilter filter{state};
    F1Key() {
        state.Paths.HelpFile = MESK_SOURCE_DIR "/data/files/mesk.hlp";
        qApp->installEventFilter(&filter);
    }
    ~F1Key() {
        qApp->removeEventFilter(&filter);
        HelpWindow::Shared().close();
    }
};

TEST(HelpOverModalWindows, F1InAMessageBoxOpensAHelpWindowThatTakesInput) {
    F1Key key;
    QtFrontend fe(key.state);
    HelpWindow& help = HelpWindow::Shared();
    bool helpWasOnTop = false, helpClosedByEscape = false;
    ModalAnswerer answerer([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (help.isVisible()) { // back from the help: answer the box
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
                return;
            }
            QTest::keyClick(box, Qt::Key_F1);
            // The help is the window that takes input now, not one the box blocks.
            helpWasOnTop = QApplication::activeModalWidget() == &help && help.isVisible();
            QTest::keyClick(help.Browser(), Qt::Key_Escape);
            helpClosedByEscape = !help.isVisible();
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        }
    });
    fe.Message("Blue neighbor", "MESK", MsgIcon::None);
    EXPECT_TRUE(helpWasOnTop);
    EXPECT_TRUE(helpClosedByEscape);

    // Opened from a plain window again, the help blocks nothing.
    help.ShowTopic(QString::fromStdString(key.state.Paths.HelpFile), 10);
    EXPECT_EQ(help.windowModality(), Qt::NonModal);
}

TEST(HelpOverModalWindows, F1InTheNewGameDialogOpensItsOwnTopic) {
    F1Key key;
    ShownNewGame d;
    QTest::keyClick(d.NameBox("cmbPlayer1"), Qt::Key_F1);
    HelpWindow& help = HelpWindow::Shared();
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.CurrentTopic(), 230);
    const QString text = help.Browser()->toPlainText();
    for (const char* words : {"The New Game dialog", "The Computer", "Easy", "Cancel", "webs"}) {
        EXPECT_TRUE(text.contains(words)) << words;
    }
}

} // namespace
} // namespace mesk
