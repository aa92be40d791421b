// Closing the main window runs the closing questions whichever way it is closed: the Exit item
// and the window manager's close button both arrive as a close event.
#include <gtest/gtest.h>

#include <QAction>
#include <QSignalSpy>

#include "support/RecordingFrontend.h"
#include "support/RecordingStore.h"
#include "ui/MainWindow.h"

namespace mesk {
namespace {

using testing::RecordingFrontend;
using testing::RecordingStore;

struct OpenMain {
    ProgramState s;
    RecordingFrontend fe;
    RecordingStore store{fe.Events};
    MainWindow* w;
    explicit OpenMain(int16_t mode) {
        s.Game.Mode = mode;
        w = new MainWindow(s, fe, store);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->LoadForMode();
        w->show();
    }
    ~OpenMain() { delete w; }
};

TEST(MainWindowClose, ExitInTheSpinnerAsksToSaveChangesAndCloses) {
    OpenMain m(0);
    QSignalSpy closed(m.w, &MainWindow::Closed);
    m.s.Editor.WebChanged = true;
    m.w->findChild<QAction*>("mnuExit")->trigger();
    EXPECT_EQ(
        m.fe.EventsStartingWith("Ask"),
        std::vector<std::string>{"Ask[End Spinner|Question] Do you wish to save this web? -> No"});
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(m.w->isVisible());
}

// Yes to the save question means the web is wanted: when it was not saved after all, the window
// stays open with the web, and a later close asks again.
TEST(MainWindowClose, SpinnerStaysOpenWithItsWebWhenTheWantedSaveDidNotHappen) {
    for (bool failWrite : {false, true}) {
        SCOPED_TRACE(failWrite ? "write failed" : "save dialog cancelled");
        OpenMain m(0);
        QSignalSpy closed(m.w, &MainWindow::Closed);
        m.s.Board.NodeCount = 1;
        m.s.Board.Nodes.resize(2);
        m.s.Editor.WebChanged = true;
        m.fe.Answers = {true};
        m.fe.FileAnswers = {failWrite ? "/tmp/kept.web" : ""};
        m.store.FailWrites = failWrite;
        EXPECT_FALSE(m.w->close());
        EXPECT_EQ(m.fe.EventsStartingWith("SaveDialog").size(), 1u);
        EXPECT_EQ(closed.count(), 0);
        EXPECT_TRUE(m.w->isVisible());
        EXPECT_EQ(m.s.Board.NodeCount, 1);
        EXPECT_TRUE(m.s.Editor.WebChanged);

        m.fe.Answers = {false};
        EXPECT_TRUE(m.w->close());
        EXPECT_EQ(m.fe.EventsStartingWith("Ask[End Spinner").size(), 2u);
        EXPECT_EQ(closed.count(), 1);
    }
}

TEST(MainWindowClose, WindowCloseDuringAGameStaysOpenOnNo) {
    OpenMain m(1);
    QSignalSpy closed(m.w, &MainWindow::Closed);
    m.s.Game.InProgress = true;
    m.fe.Answers = {false};
    EXPECT_FALSE(m.w->close());
    EXPECT_EQ(closed.count(), 0);
    EXPECT_TRUE(m.w->isVisible());
    EXPECT_TRUE(m.s.Game.InProgress);
    m.fe.Answers = {true};
    EXPECT_TRUE(m.w->close());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(m.s.Game.InProgress);
}

TEST(MainWindowClose, ReopeningTheSpinnerStartsEmptyWithTheGridReset) {
    OpenMain m(0);
    m.s.Board.NodeCount = 1;
    m.s.Board.Nodes.resize(2);
    m.s.Editor.GridVisible = true;
    m.s.Editor.GridSpacing = 20;
    m.s.WebPath = "/x/A.WEB";
    m.w->close();
    m.w->LoadForMode();
    EXPECT_EQ(m.s.Board.NodeCount, 0);
    EXPECT_FALSE(m.s.Editor.GridVisible);
    EXPECT_EQ(m.s.Editor.GridSpacing, 10);
    EXPECT_FALSE(m.w->findChild<QAction*>("mnuShowGrid")->isChecked());
    EXPECT_EQ(m.fe.Caption, "MESK");
}

} // namespace
} // namespace mesk
