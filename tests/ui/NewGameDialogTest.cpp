#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <vector>

#include "support/RecordingFrontend.h"
#include "support/RecordingStore.h"
#include "ui/Layout.h"
#include "ui/NewGameDialog.h"

namespace mesk {
namespace {

using testing::RecordingFrontend;
using testing::RecordingStore;

template <class T> T* Find(QWidget& parent, const char* name, int index = -1) {
    for (T* w : parent.findChildren<T*>(name)) {
        if (index < 0 || w->property(ControlIndexProperty).toInt() == index) {
            return w;
        }
    }
    return nullptr;
}

// Several openings of the dialog within one run, with the names file in a scratch folder and a
// game start that accepts every web.
struct DialogRun {
    QTemporaryDir dir;
    ProgramState state;
    RecordingFrontend fe;
    RecordingStore store{fe.Events};

    std::string PlayerFile() const { return dir.filePath("Player.dat").toStdString(); }

    // Opens a dialog with the given answer to the web-file question; null when it stayed unseen.
    std::unique_ptr<NewGameDialog> Open(const std::string& web = "/webs/spiral.web") {
        auto dialog = std::make_unique<NewGameDialog>(state, fe, store);
        dialog->Session().PlayerFile = PlayerFile();
        dialog->Session().StartGameOn = [](ProgramState&, const std::string&, const GameSetup&) {
            return GameStartResult{true, "", "", MsgIcon::None};
        };
        fe.FileAnswers.push_back(web);
        if (!dialog->Load()) {
            return nullptr;
        }
        return dialog;
    }
    // What the recording front end wrote becomes the file the next opening reads.
    void FlushWrites() {
        for (const auto& [path, bytes] : store.Files) {
            std::ofstream(path, std::ios::binary) << bytes;
        }
    }
};

QComboBox* Box(QWidget& d, int player) {
    return Find<QComboBox>(d, player == 1 ? "cmbPlayer1" : "cmbPlayer2");
}
QRadioButton* Players(QWidget& d, int index) {
    return Find<QRadioButton>(d, "optPlayers", index);
}

TEST(NewGameDialog, ControlsSitWhereTheLayoutPutsThem) {
    RecordingFrontend fe;
    RecordingStore store{fe.Events};
    ProgramState state;
    NewGameDialog d(state, fe, store);
    EXPECT_EQ(d.windowTitle(), "New Game");
    // Grown by a row for Expert, and by one below the buttons for the network.
    EXPECT_EQ(d.size(), QSize(317, 350));
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(d.windowFlags() & Qt::WindowTitleHint);

    struct Placement {
        const char* name;
        int index;
        const char* container;
        QRect twips;
    };
    const Placement placements[] = {
        {"LblMap", -1, "frmNewGame", QRect(1440, 180, 3195, 255)},
        {"Frame3D1", -1, "frmNewGame", QRect(120, 600, 4515, 1815)},
        {"optPlayers", 1, "Frame3D1", QRect(180, 660, 1575, 255)},
        {"Label4", 1, "Frame3D1", QRect(2520, 1140, 1635, 195)},
        {"cmbPlayer2", -1, "Frame3D1", QRect(2520, 1380, 1635, 315)},
        {"OptHard", -1, "fraDifficulty", QRect(3360, 360, 675, 255)},
        {"OptExpert", -1, "fraDifficulty", QRect(3360, 720, 855, 255)},
        {"fraDifficulty", -1, "frmNewGame", QRect(120, 2520, 4515, 1155)},
        {"cmdCancel", -1, "frmNewGame", QRect(2640, 4020, 1095, 435)},
    };
    for (const Placement& s : placements) {
        QWidget* w = Find<QWidget>(d, s.name, s.index);
        ASSERT_NE(w, nullptr) << s.name;
        const QRect& t = s.twips;
        EXPECT_EQ(w->geometry(), TwipsRect(t.x(), t.y(), t.width(), t.height())) << s.name;
        EXPECT_EQ(w->parentWidget()->objectName(), s.container) << s.name;
    }

    // The two headings differ only in place, caption and background.
    QLabel* h1 = Find<QLabel>(d, "Label4", 0);
    QLabel* h2 = Find<QLabel>(d, "Label4", 1);
    EXPECT_EQ(h1->text(), "Player 1");
    EXPECT_EQ(h2->text(), "Player 2");
    EXPECT_EQ(h1->palette().color(QPalette::Window), QColor(0, 192, 192));
    EXPECT_EQ(h2->palette().color(QPalette::Window), QColor(0, 255, 255));
    EXPECT_EQ(h1->font(), h2->font());
    EXPECT_EQ(h1->alignment(), h2->alignment());
    EXPECT_EQ(h1->size(), h2->size());
}

TEST(NewGameDialog, TabOrderStartsAtOkWhichHoldsTheFocus) {
    RecordingFrontend fe;
    RecordingStore store{fe.Events};
    ProgramState state;
    NewGameDialog d(state, fe, store);
    const QStringList expected = {"cmdOk",      "optPlayers0", "optPlayers1", "cmbPlayer1",
                                  "cmbPlayer2", "OptEasy",     "OptMedium",   "OptHard",
                                  "OptExpert",  "cmdCancel"};
    QStringList chain;
    QWidget* w = Find<QWidget>(d, "cmdOk");
    do {
        QString name = w->objectName();
        if (name == "optPlayers") {
            name += QString::number(w->property(ControlIndexProperty).toInt());
        }
        if (expected.contains(name) && !chain.contains(name)) {
            chain << name;
        }
        w = w->nextInFocusChain();
    } while (w != Find<QWidget>(d, "cmdOk"));
    EXPECT_EQ(chain, expected);
    EXPECT_EQ(d.focusWidget(), Find<QWidget>(d, "cmdOk"));
}

TEST(NewGameDialog, CancelledWebQuestionLeavesTheDialogUnseen) {
    DialogRun run;
    run.state.Game.Setup = {"Ann", "Bob", 2, 2};
    EXPECT_EQ(run.Open(""), nullptr);
    EXPECT_TRUE(run.state.Game.FirstGame);
    EXPECT_EQ(run.state.Game.Setup.Player1Name, "Ann");
    EXPECT_TRUE(run.fe.EventsStartingWith("Write").empty());
}

TEST(NewGameDialog, FirstOpeningOffersDefaultsAndSortedNames) {
    DialogRun run;
    std::ofstream(run.PlayerFile(), std::ios::binary) << "Ann\r\nzed\r\nBob\r\n";
    auto d = run.Open("/webs/spiral.web");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Find<QLabel>(*d, "LblMap")->text(), "/webs/spiral.web");
    EXPECT_TRUE(Players(*d, 0)->isChecked());
    EXPECT_TRUE(Find<QRadioButton>(*d, "OptEasy")->isChecked());
    EXPECT_EQ(Box(*d, 1)->currentText(), "");
    EXPECT_EQ(Box(*d, 2)->currentText(), "The Computer");
    for (int p : {1, 2}) {
        QComboBox* box = Box(*d, p);
        ASSERT_EQ(box->count(), 3);
        EXPECT_EQ(box->itemText(0), "zed");
        EXPECT_EQ(box->itemText(1), "Bob");
        EXPECT_EQ(box->itemText(2), "Ann");
    }

    // Enter or Space on the focused Ok acts at once: player 1 is still empty.
    QTest::keyClick(d->focusWidget(), Qt::Key_Space);
    QTest::keyClick(d->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(
        run.fe.EventsStartingWith("Message"),
        (std::vector<std::string>{"Message[MESK|None] You must select or enter the Player 1.",
                                  "Message[MESK|None] You must select or enter the Player 1."}));
}

TEST(NewGameDialog, NamesFileLivesInTheFolderForWrittenFiles) {
    DialogRun run;
    run.state.Paths.WriteFolder = run.dir.path().toStdString();
    std::ofstream(run.PlayerFile(), std::ios::binary) << "Ann\r\n";
    NewGameDialog d(run.state, run.fe, run.store);
    d.Session().StartGameOn = [](ProgramState&, const std::string&, const GameSetup&) {
        return GameStartResult{true, "", "", MsgIcon::None};
    };
    run.fe.FileAnswers.push_back("/webs/spiral.web");
    ASSERT_TRUE(d.Load());
    ASSERT_EQ(Box(d, 1)->count(), 1);
    EXPECT_EQ(Box(d, 1)->itemText(0), "Ann");
    QTest::keyClicks(Box(d, 1), "Bob");
    QTest::mouseClick(Find<QPushButton>(d, "cmdOk"), Qt::LeftButton);
    EXPECT_EQ(run.fe.EventsStartingWith("Write"),
              (std::vector<std::string>{"Write " + run.PlayerFile()}));
}

// The label is a few centimetres wide: a web deep in the player's folders used to show only the
// start of its path, and the web's name, the part a player checks, was cut off.
TEST(NewGameDialog, MapLabelShowsTheWebsNameWholeAndTheFullPathInItsTip) {
    const QString deep = "/home/player/Documents/Games/Mesk/my own webs/evenings/";
    struct Case {
        const char* Why;
        QString Path;
        QString Start; // what the label's text starts with
        QString End;   // and ends with
        bool Shortened;
    };
    const Case cases[] = {
        {"a short path shows whole", "/webs/spiral.web", "/webs/spiral.web", "", false},
        {"a deep folder gives way to the name", deep + "Spiral of Seven Rings.web", "/home",
         "/Spiral of Seven Rings.web", true},
        // Only a name wider than the whole label loses its middle, never its start or its end.
        {"a name wider than the label",
         deep + "A long name for a web with many nodes and links.web", "A long", "links.web", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        DialogRun run;
        auto d = run.Open(c.Path.toStdString());
        ASSERT_NE(d, nullptr);
        QLabel* label = Find<QLabel>(*d, "LblMap");
        const QString shown = label->text();
        EXPECT_TRUE(shown.startsWith(c.Start)) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(c.End)) << shown.toStdString();
        EXPECT_EQ(shown.contains(QChar(0x2026)), c.Shortened) << shown.toStdString();
        EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->contentsRect().width())
            << "the text fits inside the frame: " << shown.toStdString();
        EXPECT_EQ(label->toolTip(), c.Path);
    }
}

TEST(NewGameDialog, FirstOpeningRefusesTheComputersNameForPlayerOne) {
    DialogRun run;
    auto d = run.Open();
    ASSERT_NE(d, nullptr);
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    EXPECT_EQ(Box(*d, 2)->currentText(), "The Computer");
    QComboBox* first = Box(*d, 1);
    first->setFocus();
    QTest::keyClicks(first, "The Computer");
    QTest::mouseClick(Find<QPushButton>(*d, "cmdOk"), Qt::LeftButton);
    EXPECT_EQ(run.fe.EventsStartingWith("Message"),
              (std::vector<std::string>{
                  "Message[MESK|None] Player 1 and Player 2 may not be the same person."}));
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(run.state.Game.Setup.PlayerCount, 0) << "the setup is not taken";
}

TEST(NewGameDialog, PlayerOptionsSetTheSecondBoxAndTheDifficultyFrame) {
    DialogRun run;
    auto d = run.Open();
    ASSERT_NE(d, nullptr);
    auto* hard = Find<QRadioButton>(*d, "OptHard");
    QTest::mouseClick(hard, Qt::LeftButton);
    EXPECT_EQ(d->Session().DialogSetup.Difficulty, 3);

    QTest::mouseClick(Players(*d, 1), Qt::LeftButton);
    EXPECT_EQ(d->Session().DialogSetup.PlayerCount, 2);
    EXPECT_EQ(Box(*d, 2)->currentText(), "");
    EXPECT_FALSE(Find<QGroupBox>(*d, "fraDifficulty")->isEnabled());
    EXPECT_FALSE(hard->isEnabled());
    EXPECT_TRUE(hard->isChecked());
    EXPECT_EQ(d->Session().DialogSetup.Difficulty, 3);

    Box(*d, 2)->setEditText("Bob");
    QTest::mouseClick(Players(*d, 0), Qt::LeftButton);
    EXPECT_EQ(Box(*d, 2)->currentText(), "The Computer");
    EXPECT_EQ(d->Session().DialogSetup.Player2Name, "The Computer");
    EXPECT_TRUE(Find<QGroupBox>(*d, "fraDifficulty")->isEnabled());
    EXPECT_TRUE(hard->isEnabled());
}

// Expert sits under Hard with its whole caption showing, and the keys reach it like the others:
// Down from Hard chooses it, Enter starts the game at difficulty 4.
TEST(NewGameDialog, ExpertSitsUnderHardAndIsChosenByKeyboard) {
    DialogRun run;
    auto d = run.Open();
    ASSERT_NE(d, nullptr);
    d->show();
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    auto* hard = Find<QRadioButton>(*d, "OptHard");
    auto* expert = Find<QRadioButton>(*d, "OptExpert");
    ASSERT_NE(expert, nullptr);
    EXPECT_EQ(expert->text(), "Expert");
    EXPECT_EQ(expert->font(), hard->font());
    EXPECT_EQ(expert->x(), hard->x());
    EXPECT_GT(expert->y(), hard->y() + hard->height() - 1);
    EXPECT_GE(expert->width(), expert->sizeHint().width()) << "caption cut";
    QGroupBox* frame = Find<QGroupBox>(*d, "fraDifficulty");
    EXPECT_TRUE(frame->contentsRect().contains(expert->geometry()));
    EXPECT_TRUE(d->rect().contains(frame->geometry()));
    EXPECT_GE(Find<QWidget>(*d, "cmdOk")->y(), frame->geometry().bottom());

    Box(*d, 1)->setEditText("Ann");
    QTest::mouseClick(hard, Qt::LeftButton);
    QTest::keyClick(hard, Qt::Key_Down);
    EXPECT_TRUE(expert->isChecked());
    EXPECT_EQ(d->Session().DialogSetup.Difficulty, 4);
    QTest::keyClick(d->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(run.state.Game.Setup.Difficulty, 4);

    // The next opening offers Expert again.
    auto again = run.Open();
    EXPECT_TRUE(Find<QRadioButton>(*again, "OptExpert")->isChecked());
}

TEST(NewGameDialog, NextOpeningShowsAcceptedNamesWithTheModeChosenBeforeCancel) {
    DialogRun run;
    {
        auto d = run.Open();
        QTest::mouseClick(Players(*d, 1), Qt::LeftButton);
        Box(*d, 1)->setEditText("Ann");
        Box(*d, 2)->setEditText("Bob");
        QTest::mouseClick(Find<QPushButton>(*d, "cmdOk"), Qt::LeftButton);
        EXPECT_EQ(d->result(), QDialog::Accepted);
        EXPECT_EQ(run.state.WebPath, "/webs/spiral.web");
    }
    run.FlushWrites();
    {
        auto d = run.Open();
        EXPECT_TRUE(Players(*d, 1)->isChecked());
        EXPECT_EQ(Box(*d, 1)->currentText(), "Ann");
        EXPECT_EQ(Box(*d, 2)->currentText(), "Bob");
        EXPECT_EQ(Box(*d, 1)->count(), 2);
        QTest::mouseClick(Players(*d, 0), Qt::LeftButton);
        QTest::mouseClick(Find<QRadioButton>(*d, "OptMedium"), Qt::LeftButton);
        Box(*d, 1)->setEditText("Zed");
        QTest::mouseClick(Find<QPushButton>(*d, "cmdCancel"), Qt::LeftButton);
        EXPECT_EQ(d->result(), QDialog::Rejected);
        EXPECT_TRUE(run.state.WebPath.empty());
    }
    {
        auto d = run.Open();
        EXPECT_TRUE(Players(*d, 0)->isChecked());
        EXPECT_TRUE(Find<QRadioButton>(*d, "OptMedium")->isChecked());
        EXPECT_EQ(Box(*d, 1)->currentText(), "Ann");
        EXPECT_EQ(Box(*d, 2)->currentText(), "The Computer");
        // From now on the computer's box holds its name, so player 1 cannot take it.
        Box(*d, 1)->setEditText("The Computer");
        d->Accept();
        EXPECT_EQ(run.fe.EventsStartingWith("Message").back(),
                  "Message[MESK|None] Player 1 and Player 2 may not be the same person.");
    }
}

TEST(NewGameDialog, TypedNameStaysAsTypedBesideAListedNameOfOtherCase) {
    DialogRun run;
    std::ofstream(run.PlayerFile(), std::ios::binary) << "Bobby\r\nBob\r\n";
    auto d = run.Open();
    ASSERT_NE(d, nullptr);
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    QComboBox* box = Box(*d, 1);
    box->setFocus();
    QTest::keyClicks(box, "bob");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->currentText(), "bob");
    d->Accept();
    EXPECT_EQ(run.state.Game.Setup.Player1Name, "bob");

    auto again = run.Open();
    QComboBox* first = Box(*again, 1);
    first->clearEditText();
    first->setFocus();
    QTest::keyClicks(first, "Bo");
    EXPECT_EQ(first->currentText(), "Bo") << "no inline completion to a longer listed name";
}

TEST(NewGameDialog, ClosingByTheWindowManagerCancels) {
    DialogRun run;
    auto d = run.Open();
    ASSERT_NE(d, nullptr);
    QTest::mouseClick(Find<QRadioButton>(*d, "OptHard"), Qt::LeftButton);
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    d->close();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_TRUE(run.state.WebPath.empty());
    EXPECT_EQ(run.state.Game.Setup.Difficulty, 3);
    EXPECT_EQ(run.state.Game.Setup.PlayerCount, 1);
}

// --- The keyboard, as a player uses it
// ------------------------------------------------------------

// The dialog shown and active, a name typed for player 1, the focus on Ok as at opening.
std::unique_ptr<NewGameDialog> OpenForKeys(DialogRun& run) {
    auto d = run.Open();
    if (!d) {
        return nullptr;
    }
    d->show();
    d->activateWindow();
    if (!QTest::qWaitForWindowActive(d.get())) {
        return nullptr;
    }
    Box(*d, 1)->setEditText("Ann");
    Find<QPushButton>(*d, "cmdOk")->setFocus();
    return d;
}

QString FocusName(QWidget& d) {
    QWidget* w = d.focusWidget();
    if (!w) {
        return "(none)";
    }
    // A combo box's own line edit holds the focus for it.
    if (w->parentWidget() && qobject_cast<QComboBox*>(w->parentWidget())) {
        w = w->parentWidget();
    }
    QString name = w->objectName();
    if (name == "optPlayers") {
        name += QString::number(w->property(ControlIndexProperty).toInt());
    }
    return name;
}

// Tabs from Ok until the focus is on the named control; false when a whole round misses it.
bool TabTo(QWidget& d, const QString& name, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    for (int i = 0; i < 12; ++i) {
        if (FocusName(d) == name) {
            return true;
        }
        QTest::keyClick(d.focusWidget(), Qt::Key_Tab, mods);
    }
    return FocusName(d) == name;
}

// Arrow keys used to move only the focus ring: a player who picked Easy by arrows and pressed Enter
// played whatever was checked before.
TEST(NewGameDialogKeys, ArrowsPickEveryDifficultyAndEnterPlaysIt) {
    struct Case {
        const char* Why;
        std::vector<Qt::Key> Arrows;
        int16_t Difficulty;
    };
    const Case cases[] = {
        {"no arrow keeps Easy", {}, 1},
        {"down once", {Qt::Key_Down}, 2},
        {"right twice", {Qt::Key_Right, Qt::Key_Right}, 3},
        {"down three times reaches Expert, below Hard",
         {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down},
         4},
        {"up from the first wraps to the last", {Qt::Key_Up}, 4},
        {"down past the last wraps to the first",
         {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down},
         1},
        {"left back from Hard", {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        DialogRun run;
        auto d = OpenForKeys(run);
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(TabTo(*d, "OptEasy"));
        for (Qt::Key key : c.Arrows) {
            QTest::keyClick(d->focusWidget(), key);
        }
        const char* names[] = {"OptEasy", "OptMedium", "OptHard", "OptExpert"};
        EXPECT_EQ(FocusName(*d), names[c.Difficulty - 1]) << "the focus moves with the choice";
        EXPECT_TRUE(Find<QRadioButton>(*d, names[c.Difficulty - 1])->isChecked());
        QTest::keyClick(d->focusWidget(), Qt::Key_Return);
        EXPECT_EQ(d->result(), QDialog::Accepted);
        EXPECT_EQ(run.state.Game.Setup.Difficulty, c.Difficulty);
    }
}

// Typing the start of a remembered name opens the completion list; the player then clicks Ok or
// presses Enter once. The list used to take that first click or Enter for itself and the dialog
// stayed, so the game started only at the second try.
TEST(NewGameDialogKeys, OneClickOrOneEnterStartsTheGameWhileTheCompletionListIsOpen) {
    struct Case {
        const char* Why;
        const char* Typed;
        bool Click;
        const char* Player1;
    };
    const Case cases[] = {
        {"Enter after a whole remembered name", "Bob", false, "Bob"},
        {"a click on Ok after a whole remembered name", "Bob", true, "Bob"},
        {"a click on Ok after the start of a name", "Bo", true, "Bo"},
        {"Enter after the start of a name", "Bo", false, "Bo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        DialogRun run;
        std::ofstream(run.PlayerFile(), std::ios::binary) << "Bobby\r\nBob\r\nAnn\r\n";
        auto d = run.Open();
        ASSERT_NE(d, nullptr);
        d->show();
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
        QComboBox* box = Box(*d, 1);
        QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
        ASSERT_TRUE(box->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), c.Typed);
        QWidget* list = box->completer()->popup();
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }));
        ASSERT_EQ(QApplication::activePopupWidget(), list);
        if (c.Click) {
            QTest::mouseClick(Find<QPushButton>(*d, "cmdOk"), Qt::LeftButton);
        } else {
            // A popup takes the keyboard while it is open, as the window system hands it the keys.
            QTest::keyClick(list, Qt::Key_Return);
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return !d->isVisible(); }));
        EXPECT_EQ(d->result(), QDialog::Accepted);
        EXPECT_EQ(run.state.Game.Setup.Player1Name, c.Player1);
    }
}

// Tab enters a group at its checked option and the next Tab leaves the group, both ways.
TEST(NewGameDialogKeys, TabEntersEachGroupAtItsCheckedOption) {
    DialogRun run;
    auto d = OpenForKeys(run);
    ASSERT_NE(d, nullptr);
    QTest::mouseClick(Find<QRadioButton>(*d, "OptMedium"), Qt::LeftButton);
    Find<QPushButton>(*d, "cmdOk")->setFocus();

    QStringList forward;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
        forward << FocusName(*d);
    }
    EXPECT_EQ(forward, (QStringList{"optPlayers0", "cmbPlayer1", "cmbPlayer2", "OptMedium",
                                    "cmdCancel", "cmdOk"}));

    QStringList backward;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(d->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward << FocusName(*d);
    }
    EXPECT_EQ(backward, (QStringList{"cmdCancel", "OptMedium", "cmbPlayer2"}));
}

// The player-count options answer the same keys; with two people the disabled difficulty group is
// passed over by Tab and its choice stays as it was.
TEST(NewGameDialogKeys, ArrowsAndSpaceChooseThePlayerCount) {
    DialogRun run;
    auto d = OpenForKeys(run);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(TabTo(*d, "optPlayers0"));
    // Right as well as Down: the options stand one above the other, the keys still go by order.
    QTest::keyClick(d->focusWidget(), Qt::Key_Right);
    EXPECT_EQ(FocusName(*d), "optPlayers1");
    EXPECT_TRUE(Players(*d, 1)->isChecked());
    EXPECT_EQ(d->Session().DialogSetup.PlayerCount, 2);
    EXPECT_FALSE(Find<QGroupBox>(*d, "fraDifficulty")->isEnabled());

    QStringList after;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
        after << FocusName(*d);
    }
    EXPECT_EQ(after, (QStringList{"cmbPlayer1", "cmbPlayer2", "cmdCancel"}));

    // Up goes back; Space on an option that holds the focus but not the choice selects it.
    Players(*d, 1)->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(d->focusWidget(), Qt::Key_Up);
    EXPECT_EQ(FocusName(*d), "optPlayers0");
    EXPECT_TRUE(Players(*d, 0)->isChecked());
    EXPECT_TRUE(Find<QGroupBox>(*d, "fraDifficulty")->isEnabled());
    Players(*d, 1)->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(Players(*d, 1), Qt::Key_Space);
    EXPECT_TRUE(Players(*d, 1)->isChecked());
    EXPECT_EQ(d->Session().DialogSetup.PlayerCount, 2);

    Box(*d, 2)->setEditText("Bob");
    QTest::keyClick(d->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(run.state.Game.Setup.PlayerCount, 2);
    EXPECT_EQ(run.state.Game.Setup.Player2Name, "Bob");
}

// The group is whatever options its frame holds: one more option (a further level) is reached by
// the same keys without any change to the keyboard code.
TEST(NewGameDialogKeys, AnOptionAddedToTheFrameJoinsItsGroup) {
    DialogRun run;
    auto d = OpenForKeys(run);
    ASSERT_NE(d, nullptr);
    auto* frame = Find<QGroupBox>(*d, "fraDifficulty");
    auto* extra = new QRadioButton("Extra", frame);
    auto* last = Find<QRadioButton>(*d, "OptExpert");
    extra->setGeometry(last->geometry().translated(0, 20));
    QWidget::setTabOrder(last, extra);
    extra->show();
    ASSERT_TRUE(TabTo(*d, "OptEasy"));
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(d->focusWidget(), Qt::Key_Down);
    }
    EXPECT_EQ(d->focusWidget(), extra);
    EXPECT_TRUE(extra->isChecked());
    QTest::keyClick(d->focusWidget(), Qt::Key_Down);
    EXPECT_TRUE(Find<QRadioButton>(*d, "OptEasy")->isChecked());
    QTest::keyClick(d->focusWidget(), Qt::Key_Up);
    EXPECT_TRUE(extra->isChecked());
    // Tab leaves the group from the newcomer as from any other option.
    QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(FocusName(*d), "cmdCancel");
}

// --- Disabled captions
// ----------------------------------------------------------------------------

double Luminance(QColor c) {
    auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double Contrast(QColor a, QColor b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The strongest contrast any pixel of the area has against the background: the ink of the text.
double InkContrast(const QImage& image, QRect area, QColor background) {
    double best = 1.0;
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            best = std::max(best, Contrast(image.pixelColor(x, y), background));
        }
    }
    return best;
}

// Player vs. Player disables the difficulty frame; its captions must still read on the grey face
// (they were drawn in nearly the face's own grey: three bare circles).
TEST(NewGameDialogLook, DisabledDifficultyCaptionsReadOnTheFace) {
    DialogRun run;
    auto d = run.Open();
    ASSERT_NE(d, nullptr);
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    QTest::mouseClick(Players(*d, 1), Qt::LeftButton);
    auto* frame = Find<QGroupBox>(*d, "fraDifficulty");
    ASSERT_FALSE(frame->isEnabled());
    const QColor face(192, 192, 192);

    const QImage grabbed = frame->grab().toImage();
    const qreal dpr = grabbed.devicePixelRatio();
    auto scaled = [dpr](QRect r) {
        return QRect((QPointF(r.topLeft()) * dpr).toPoint(), (QSizeF(r.size()) * dpr).toSize());
    };
    QStyleOptionGroupBox box;
    box.initFrom(frame);
    box.text = frame->title();
    box.subControls = QStyle::SC_GroupBoxLabel;
    const QRect title =
        frame->style()->subControlRect(QStyle::CC_GroupBox, &box, QStyle::SC_GroupBoxLabel, frame);
    EXPECT_GE(InkContrast(grabbed, scaled(title), face), 3.0) << "Difficulty Level";

    for (const char* name : {"OptEasy", "OptMedium", "OptHard"}) {
        auto* option = Find<QRadioButton>(*d, name);
        ASSERT_FALSE(option->isEnabled());
        QStyleOptionButton opt;
        opt.initFrom(option);
        opt.text = option->text();
        const QRect text = option->style()
                               ->subElementRect(QStyle::SE_RadioButtonContents, &opt, option)
                               .translated(option->pos());
        EXPECT_GE(InkContrast(grabbed, scaled(text), face), 3.0) << name;
    }
}

} // namespace
} // namespace mesk
