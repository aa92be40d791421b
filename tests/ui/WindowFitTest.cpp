// Windows that fit their text and their screen: a box as wide as its title, a long player name that
// leaves every window in shape, and windows that open whole on the screen.
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QToolTip>
#include <gtest/gtest.h>

#include "game/LinkIndex.h"
#include "services/HallOfFame.h"
#include "support/AppFixture.h"
#include "support/MenuClicks.h"
#include "support/ModalAnswerer.h"
#include "support/TestWebs.h"
#include "ui/HelpWindow.h"
#include "ui/HighScoresWindow.h"

namespace mesk {
namespace {

using testing::AppFixture;
using testing::ModalAnswerer;

// The title in the title bar's font with room for an icon and three buttons of at least 16 pixels.
int TitleNeeds(const QString& title) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + 4 * 16;
}

QRect Available(const QWidget* w) {
    return w->screen()->availableGeometry();
}

// A name of 200 characters with no space in it: nothing to wrap or cut at.
QString LongName() {
    QString name;
    while (name.size() < 200) {
        name += "Bartholomew";
    }
    return name.left(200);
}

class WindowFit : public AppFixture {
  protected:
    MainWindow& StartGame(const testing::Pairs& nodes, const std::string& p1,
                          const std::string& p2) {
        App().OpenMainWindow(1);
        ProgramState& s = App().State();
        testing::SetWeb(s, nodes);
        MainWindow& window = PlayWebInMain(GameSetup{p1, p2, 1, 2});
        App().Front().SetLabelText("lblPlayer1", p1);
        App().Front().SetLabelText("lblPlayer2", p2);
        return window;
    }
    void ClickNode(MainWindow& w, int x, int y) {
        MapView* map = w.Map();
        const QPoint at = map->mapTo(&w, map->contentsRect().topLeft() + QPoint(x, y));
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, at);
    }
};

// Titles were cut by the frame ("Ga… er") on boxes sized for their text alone.
TEST_F(WindowFit, MessageBoxesAreAsWideAsTheirTitles) {
    App().OpenMainWindow(0);
    const char* titles[] = {"Game Over", "Link in Progress", "Current Web has Changed",
                            "Grid Dot Spacing", "MESK"};
    for (const char* title : titles) {
        SCOPED_TRACE(title);
        int width = 0, need = 0;
        ModalAnswerer answerer([&](QWidget* modal) {
            width = modal->width();
            need = TitleNeeds(modal->windowTitle());
            QTest::keyClick(modal, Qt::Key_Return);
        });
        App().Front().Message("Ok.", title, MsgIcon::None);
        EXPECT_GE(width, need);
    }
}

// The input box of Options > Grid Spacing, chosen with the mouse.
TEST_F(WindowFit, InputBoxIsAsWideAsItsTitle) {
    App().OpenMainWindow(0);
    MainWindow& w = *App().Main();
    QString title;
    int width = 0;
    ModalAnswerer answerer([&](QWidget* modal) {
        title = modal->windowTitle();
        width = modal->width();
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    testing::ClickMenuEntry(w, "mnuOptions", "mnuGridSpacing");
    EXPECT_EQ(title, "Grid Dot Spacing");
    EXPECT_GE(width, TitleNeeds(title));
}

// A 200-character name: the panel elides it, the winner's message wraps on the screen, the Hall of
// Fame keeps the score in its column and shows the name whole on hover; the stored name is whole.
TEST_F(WindowFit, ALongPlayerNameKeepsEveryWindowInShape) {
    const QString name = LongName();
    MainWindow& w = StartGame({{100, 100}}, name.toStdString(), "Al");

    auto* label = w.findChild<QLabel*>("lblPlayer1");
    EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
    EXPECT_EQ(label->toolTip(), name);

    // A short name with the same score beside the long one, for the score column to compare.
    ProgramState& s = App().State();
    s.Scores.Entries[1] = ScoreEntry{"U.web", 1, "Al", 1};
    s.Scores.Count = 1;

    QRect box, screen;
    QString boxText;
    bool hallChecked = false;
    ModalAnswerer answerer([&](QWidget* modal) {
        if (auto* message = qobject_cast<QMessageBox*>(modal)) {
            if (message->windowTitle() == "Game Over") {
                box = message->frameGeometry();
                screen = Available(message);
                boxText = message->text();
            }
            QTest::keyClick(message, Qt::Key_Return);
            return;
        }
        if (modal->objectName() == "frmHighScores") {
            auto* list = modal->findChild<QListWidget*>("LstScores");
            EXPECT_TRUE(Available(modal).contains(modal->frameGeometry()));
            // Both rows hold score 1: its column looks the same after a short and a long name.
            int longRow = -1, shortRow = -1;
            for (int i = 0; i < list->count(); ++i) {
                (list->item(i)->text().contains(name) ? longRow : shortRow) = i;
            }
            EXPECT_GE(longRow, 0);
            EXPECT_GE(shortRow, 0);
            if (longRow >= 0 && shortRow >= 0) {
                list->clearSelection();
                list->setCurrentRow(-1);
                const QImage image = list->viewport()->grab().toImage();
                const int column = TabStopPixels(list->font())[3];
                auto scoreCell = [&](int row) {
                    const QRect r = list->visualItemRect(list->item(row));
                    const qreal dpr = image.devicePixelRatio();
                    return image.copy(QRect(QPoint(int((column - 2) * dpr), int(r.top() * dpr)),
                                            QSize(int(40 * dpr), int(r.height() * dpr))));
                };
                EXPECT_EQ(scoreCell(longRow), scoreCell(shortRow));
                EXPECT_LE(list->visualItemRect(list->item(longRow)).right(),
                          list->viewport()->width());
                // Hovering the long line shows the whole name.
                const QPoint at = list->visualItemRect(list->item(longRow)).center();
                QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
                QApplication::sendEvent(list->viewport(), &help);
                EXPECT_TRUE(QToolTip::text().contains(name));
                QToolTip::hideText();
            }
            hallChecked = true;
            QTest::keyClick(modal, Qt::Key_Escape);
        }
    });
    ClickNode(w, 100, 100); // the only node: player 1 wins
    ASSERT_TRUE(QTest::qWaitFor([&] { return hallChecked; }, 10000));

    EXPECT_TRUE(screen.contains(box)) << "the winner's box lies within the screen";
    boxText.remove(QChar(0x200B));
    EXPECT_TRUE(boxText.contains(name)) << "the message names the winner in full";
    bool stored = false;
    for (int i = 1; i <= s.Scores.Count; ++i) {
        stored = stored || s.Scores.Entries[i].PlayerName == name.toStdString();
    }
    EXPECT_TRUE(stored) << "the Hall of Fame keeps the whole name";
}

// After a box closes, the window beneath it is active and takes keys: a web that cannot be loaded,
// chosen in the Spinner's open dialog, ends in an error box; then F1 must open the help at once.
TEST_F(WindowFit, AfterTheBoxTheWindowBeneathTakesKeys) {
    const QString broken = folder_.filePath("broken.web");
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("this is not a web\r\n");
    }
    App().OpenMainWindow(0);
    MainWindow& w = *App().Main();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ModalAnswerer answerer([&](QWidget* modal) {
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            auto* edit = files->findChild<QLineEdit*>("fileNameEdit");
            edit->setText(broken);
            QTest::keyClick(edit, Qt::Key_Return);
        } else {
            QTest::keyClick(modal, Qt::Key_Return);
        }
    });
    testing::ClickMenuEntry(w, "mnuGame", "mnuLoad");
    EXPECT_EQ(answerer.seen.size(), 2) << answerer.seen.join(", ").toStdString();
    // The window system's own word on activation arrives as an event.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &w; }, 1000))
        << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className()
                                         : "no window");
    HelpWindow& help = HelpWindow::Shared();
    help.close();
    // Keys reach only the active window; with none, the key goes nowhere.
    if (QWidget* active = QApplication::activeWindow()) {
        QTest::keyClick(active, Qt::Key_F1);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return help.isVisible(); }, 2000));
    help.close();
}

// The help window, however large it was left, opens whole on the screen.
TEST_F(WindowFit, HelpOpensInsideTheScreen) {
    App().OpenMainWindow(1);
    MainWindow& w = *App().Main();
    HelpWindow& help = HelpWindow::Shared();
    help.hide();
    help.resize(3000, 2000);
    help.move(300, 900);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_F1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return help.isVisible(); }, 2000));
    // The window is placed once it shows.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Available(&help).contains(help.frameGeometry()); }, 5000))
        << help.frameGeometry().x() << "," << help.frameGeometry().y() << " "
        << help.frameGeometry().width() << "x" << help.frameGeometry().height();
    help.close();
}

} // namespace
} // namespace mesk
