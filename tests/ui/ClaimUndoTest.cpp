// The game's own undo, redo, restart, hint and saved games in the real main window, through its
// keys and menus: undo during the computer's pause drops the reply, the keys reach the game's
// undo in a game and the Spinner's in the Spinner, and a game saved through the real file dialog
// and opened again (asked first while a game runs) plays on as it was.
#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

#include "game/Claim.h"
#include "game/GameHistory.h"
#include "support/AppFixture.h"
#include "support/MenuClicks.h"
#include "support/ModalAnswerer.h"
#include "support/TestWebs.h"

namespace mesk {
namespace {

using testing::AppFixture;
using testing::ModalAnswerer;

// A row of six nodes, each linked to the next, 80 pixels apart on the map.
class ClaimUndo : public AppFixture {
  protected:
    MainWindow& Start(int players, int difficulty = EasyDifficulty) {
        App().OpenMainWindow(PlayingMode);
        testing::SetWeb(App().State(),
                        {{40, 60}, {120, 60}, {200, 60}, {280, 60}, {360, 60}, {440, 60}},
                        {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}});
        MainWindow& w = PlayWebInMain(GameSetup{"Ann", players == 1 ? "The Computer" : "Bob",
                                                static_cast<int16_t>(difficulty),
                                                static_cast<int16_t>(players)},
                                      "Row.web");
        w.activateWindow();
        return w;
    }

    void Press(MainWindow& w, int node) {
        const WebNode& n = App().State().Board.Nodes[node];
        MapView* map = w.Map();
        const QPoint at = map->mapTo(&w, map->contentsRect().topLeft() + QPoint(n.X, n.Y));
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, at);
    }

    // A key to the main window as the player's keyboard gives it: to the window in front.
    static void Key(MainWindow& w, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, key, modifiers);
    }

    const std::vector<RecordedClaim>& Claims() { return App().State().Game.Record.Claims; }
    QAction* Entry(MainWindow& w, const char* name) { return w.findChild<QAction*>(name); }
    bool AtRest(MainWindow& w) { return !w.Game().Waiting(); }
};

TEST_F(ClaimUndo, UndoDuringThePauseDropsTheReplyAndRedoBringsTheSameOne) {
    MainWindow& w = Start(1);
    // Only the entries of the game are there: each key reaches the one undo shown.
    EXPECT_TRUE(Entry(w, "mnuUndoClaim")->isVisible());
    EXPECT_FALSE(Entry(w, "mnuUndo")->isVisible());
    EXPECT_FALSE(Entry(w, "mnuUndoClaim")->isEnabled());

    Press(w, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Claims().size() == 1 && w.Game().Waiting(); }));
    // The computer's pause: the reply has not come.
    Key(w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Claims().empty());
    EXPECT_TRUE(AtRest(w)) << "the reply still to come was dropped";
    EXPECT_EQ(App().State().Board.Nodes[1].OwnerColor, FreeColor);

    // The same press again: the reply comes, and it is the one the first press would have had.
    Press(w, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Claims().size() == 2 && AtRest(w); }, 10000));
    const std::vector<RecordedClaim> first = Claims();
    EXPECT_EQ(Entry(w, "mnuUndoClaim")->text().toStdString(),
              "Undo Ann's Claim of Node 1 and the Reply");

    testing::ClickMenuEntry(w, "mnuGame", "mnuUndoClaim");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Claims().empty(); }));
    EXPECT_TRUE(Entry(w, "mnuRedoClaim")->isEnabled());
    Key(w, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Claims(), first);
    Key(w, Qt::Key_Z, Qt::ControlModifier);
    Key(w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Claims(), first);
    EXPECT_TRUE(w.findChild<QWidget*>("lblHelped")->isVisible());
}

// Save Game writes through the real file dialog (Escape writes nothing); Open Game asks first while
// a game runs, takes the game back as it was saved, and a damaged file changes nothing.
TEST_F(ClaimUndo, SavedThroughTheDialogAndOpenedAgainWhileAGameRuns) {
    MainWindow& w = Start(2);
    Press(w, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Claims().size() == 1 && AtRest(w); }));
    Press(w, 4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Claims().size() == 2 && AtRest(w); }));
    Key(w, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(Claims().size(), 1u);
    const GameRecord saved = App().State().Game.Record;
    const QString path = folder_.filePath("evening.meskgame");

    auto typeInto = [](QWidget* modal, const QString& name) {
        auto* files = qobject_cast<QFileDialog*>(modal);
        ASSERT_TRUE(files) << modal->metaObject()->className();
        files->findChild<QLineEdit*>("fileNameEdit")->setText(name);
        QTest::keyClick(files->findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
    };
    {
        ModalAnswerer escape([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
        testing::ClickMenuEntry(w, "mnuGame", "mnuSaveGame");
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return escape.seen.size() == 1 && !QApplication::activeModalWidget(); }));
    }
    EXPECT_FALSE(QFile::exists(path));
    {
        ModalAnswerer answer([&](QWidget* modal) { typeInto(modal, "evening"); });
        testing::ClickMenuEntry(w, "mnuGame", "mnuSaveGame");
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(path); }));
    }

    // Play on, then open the saved game: asked first, No keeps the game, Yes opens the file.
    Press(w, 6);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Claims().size() == 2 && AtRest(w); }));
    const std::vector<RecordedClaim> played = Claims();
    QStringList asked;
    for (auto button : {QMessageBox::No, QMessageBox::Yes}) {
        ModalAnswerer answer([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                asked << box->text();
                QTest::mouseClick(box->button(button), Qt::LeftButton);
            } else {
                typeInto(modal, path);
            }
        });
        testing::ClickMenuEntry(w, "mnuGame", "mnuOpenGame");
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return answer.seen.size() == (button == QMessageBox::Yes ? 2 : 1) &&
                   !QApplication::activeModalWidget();
        }));
        if (button == QMessageBox::No) {
            EXPECT_EQ(Claims(), played);
        }
    }
    EXPECT_EQ(asked.join("|").toStdString(),
              "Are you sure you wish to end the current game?|Are you sure you wish to end the "
              "current game?");
    EXPECT_EQ(App().State().Game.Record, saved);
    EXPECT_EQ(App().State().Game.CurrentPlayer, 2);
    // What undo held comes back with the file.
    Key(w, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Claims().back().Node, 4);

    // A damaged file: told, and the game stays.
    QFile damaged(folder_.filePath("damaged.meskgame"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("MESK SAVED GAME 1\nweb Row\n");
    damaged.close();
    const GameRecord before = App().State().Game.Record;
    QStringList told;
    {
        ModalAnswerer answer([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                told << box->text();
                QTest::mouseClick(box->button(box->text().contains("damaged") ? QMessageBox::Ok
                                                                              : QMessageBox::Yes),
                                  Qt::LeftButton);
            } else {
                typeInto(modal, damaged.fileName());
            }
        });
        testing::ClickMenuEntry(w, "mnuGame", "mnuOpenGame");
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return told.size() == 2 && !QApplication::activeModalWidget(); }));
    }
    EXPECT_TRUE(told.back().contains("is damaged")) << told.back().toStdString();
    EXPECT_EQ(App().State().Game.Record, before);
    EXPECT_TRUE(App().State().Game.InProgress);
}

// Restart asks first like New; Hint shows Expert's choice for the player to move, claims nothing,
// and marks the game as helped; a press drops a hint still on the map.
TEST_F(ClaimUndo, RestartAsksFirstAndHintClaimsNothing) {
    MainWindow& w = Start(2);
    Press(w, 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Claims().size() == 1 && AtRest(w); }));
    {
        ModalAnswerer answer([](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_TRUE(box);
            QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
        });
        testing::ClickMenuEntry(w, "mnuGame", "mnuRestart");
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return answer.seen.size() == 1 && !QApplication::activeModalWidget(); }));
    }
    EXPECT_EQ(Claims().size(), 1u);
    {
        ModalAnswerer answer([](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_TRUE(box);
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        });
        testing::ClickMenuEntry(w, "mnuGame", "mnuRestart");
        ASSERT_TRUE(QTest::qWaitFor([&] { return Claims().empty(); }));
    }
    EXPECT_EQ(App().State().Board.Nodes[3].OwnerColor, FreeColor);
    EXPECT_FALSE(w.findChild<QWidget*>("lblHelped")->isVisible());

    Key(w, Qt::Key_H);
    int16_t hinted = 0;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (hinted = w.Map()->HintNode()) != 0; }, 20000));
    EXPECT_TRUE(IsLegalClaim(App().State(), hinted, 1));
    EXPECT_TRUE(Claims().empty()) << "a hint claims nothing";
    EXPECT_TRUE(App().State().Game.Record.Assisted);
    EXPECT_TRUE(w.findChild<QWidget*>("lblHelped")->isVisible());
    Press(w, hinted);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Claims().size() == 1 && AtRest(w); }));
    EXPECT_EQ(w.Map()->HintNode(), 0);
}

// Mark Last Claims rings each player's last claim over the map; off (as at every start) the map
// shows its picture and nothing else, pixel for pixel.
TEST_F(ClaimUndo, MarkLastClaimsRingsTheLastClaimsAndOffLeavesThePictureAlone) {
    MainWindow& w = Start(2);
    QAction* mark = Entry(w, "mnuMarkLast");
    ASSERT_TRUE(mark->isVisible());
    EXPECT_FALSE(mark->isChecked());
    Press(w, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Claims().size() == 1 && AtRest(w); }));
    Press(w, 4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Claims().size() == 2 && AtRest(w); }));

    MapView* map = w.Map();
    auto shown = [map] {
        return map->grab(map->contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    auto picture = [map] { return map->Image().convertToFormat(QImage::Format_RGB32); };
    EXPECT_EQ(shown(), picture()) << "off, the map shows its picture alone";

    testing::ClickMenuEntry(w, "mnuOptions", "mnuMarkLast");
    ASSERT_TRUE(QTest::qWaitFor([&] { return mark->isChecked(); }));
    EXPECT_EQ(map->LastClaims(), QList<QPoint>({{40, 60}, {280, 60}}));
    const QImage marked = shown();
    EXPECT_NE(marked, picture());
    // The rings lie around the claimed nodes: away from them the picture is untouched.
    EXPECT_EQ(marked.copy(0, 100, marked.width(), 100),
              picture().copy(0, 100, marked.width(), 100));
    // Undo moves the rings with the claims.
    Key(w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(map->LastClaims(), QList<QPoint>({{40, 60}}));

    testing::ClickMenuEntry(w, "mnuOptions", "mnuMarkLast");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !mark->isChecked(); }));
    EXPECT_EQ(shown(), picture());
}

} // namespace
} // namespace mesk
