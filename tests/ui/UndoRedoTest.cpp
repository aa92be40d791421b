// Undo and redo in the real Spinner window: every kind of edit made with the mouse and keys, each
// step saved through the real Save, then taken back with Ctrl+Z and the Undo entry and done again
// with Ctrl+Y, Ctrl+Shift+Z and the Redo entry; each file saved then must equal the one saved at
// that step, byte for byte. The changed flag is asked through the real close.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "support/SpinnerDriver.h"
#include "web/EditHistory.h"

namespace mesk {
namespace {

using testing::Spinner;
using testing::WaitUntil;

struct Step {
    std::string name; // the caption part of the edit that led here
    std::string file;
};

TEST(UndoRedo, KeysAndMenuEntriesTakeEveryKindOfEditBackToTheFileSavedAtThatStep) {
    Spinner t;
    ASSERT_FALSE(t.Entry("mnuUndo")->isEnabled());
    ASSERT_FALSE(t.Entry("mnuRedo")->isEnabled());
    EXPECT_EQ(t.Entry("mnuUndo")->shortcut(), QKeySequence("Ctrl+Z"));
    EXPECT_EQ(t.Entry("mnuRedo")->shortcuts(),
              QList<QKeySequence>({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));

    std::vector<Step> steps{{"", t.Save()}};
    auto step = [&](const std::string& name) { steps.push_back({name, t.Save()}); };
    t.Click(100, 100);
    step("Add Node");
    t.Click(200, 100);
    step("Add Node");
    t.Click(150, 200);
    step("Add Node");
    t.Click(300, 170);
    step("Add Node");
    t.Drag(150, 200, 153, 231);
    step("Move Node");
    t.Connect(100, 100, 200, 100);
    step("Connect");
    t.Connect(300, 170, 153, 231);
    step("Connect");
    t.Connect(200, 100, 300, 170);
    step("Connect");
    t.Connect(100, 100, 153, 231);
    step("Connect");
    // Node 2's links lie before and between the ones it has no part in.
    t.PointAt(202, 98);
    t.answers.push_back(Spinner::Yes);
    t.Key(Qt::Key_Delete);
    ASSERT_EQ(t.s.Board.NodeCount, 3);
    step("Delete Node");
    // The isolated node deleted from its popup, at once.
    t.Click(400, 250);
    step("Add Node");
    t.Popup(400, 250, Qt::Key_D);
    ASSERT_EQ(t.s.Board.NodeCount, 3);
    step("Delete Node");
    t.Entry("mnuGridSnap")->trigger();
    step("Snap to Grid");
    t.Choose("mnuNew"); // just saved: no question

    ASSERT_EQ(t.s.Board.NodeCount, 0);
    step("New");
    t.Click(50, 50);
    step("Add Node");

    // Back to the start: Ctrl+Z and the Undo entry in turn.
    for (size_t i = steps.size() - 1; i > 0; --i) {
        EXPECT_EQ(t.Entry("mnuUndo")->text().toStdString(), "Undo " + steps[i].name);
        if (i % 2 == 0) {
            t.Key(Qt::Key_Z, Qt::ControlModifier);
        } else {
            t.Choose("mnuUndo");
        }
        EXPECT_EQ(t.Save(), steps[i - 1].file) << "undoing " << steps[i].name << " (" << i << ")";
    }
    EXPECT_FALSE(t.Entry("mnuUndo")->isEnabled());
    EXPECT_EQ(t.Entry("mnuUndo")->text(), "Undo");
    // And forward again: Ctrl+Y, Ctrl+Shift+Z and the Redo entry in turn.
    for (size_t i = 1; i < steps.size(); ++i) {
        EXPECT_EQ(t.Entry("mnuRedo")->text().toStdString(), "Redo " + steps[i].name);
        if (i % 3 == 0) {
            t.Key(Qt::Key_Y, Qt::ControlModifier);
        } else if (i % 3 == 1) {
            t.Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        } else {
            t.Choose("mnuRedo");
        }
        EXPECT_EQ(t.Save(), steps[i].file) << "redoing " << steps[i].name << " (" << i << ")";
    }
    EXPECT_FALSE(t.Entry("mnuRedo")->isEnabled());
    EXPECT_EQ(t.Entry("mnuRedo")->text(), "Redo");
}

// The save question on closing follows the history: none at the web last saved, asked one step
// away from it on either side.
TEST(UndoRedo, CloseAsksToSaveOnlyAwayFromTheSavedWeb) {
    for (int away : {-1, 0, 1}) {
        Spinner t;
        t.Click(100, 100);
        t.Click(200, 100);
        t.Save();
        t.Click(300, 100);
        t.Key(Qt::Key_Z, Qt::ControlModifier);
        if (away < 0) {
            t.Key(Qt::Key_Z, Qt::ControlModifier);
        } else if (away > 0) {
            t.Key(Qt::Key_Y, Qt::ControlModifier);
        }
        t.answerer.seen.clear();
        if (away != 0) {
            t.answers.push_back(Spinner::No);
        }
        t.w.close(); // the question, if any, is asked and answered inside the close
        EXPECT_EQ(t.answerer.seen.size(), away == 0 ? 0 : 1) << away;
        EXPECT_TRUE(t.answers.empty()) << away;
    }
}

// A move or link still waiting for its second click is the player's latest action: Ctrl+Z ends it
// and takes nothing else back (it used to undo the edit before it as well). The Undo entry says so
// while it waits; the next Ctrl+Z undoes as usual.
TEST(UndoRedo, CtrlZWithAMoveOrLinkPendingOnlyEndsIt) {
    struct Case {
        const char* Why;
        std::function<void(Spinner&)> Start;
        bool Warns; // the overlap message comes first
        const char* Caption;
    };
    const Case cases[] = {
        {"a link waiting for its second node", [](Spinner& t) { t.Popup(200, 100, Qt::Key_N); },
         false, "Cancel Link"},
        // Let go on another node, the moved node waits to be put down elsewhere.
        {"a node let go on another one", [](Spinner& t) { t.Drag(200, 100, 103, 102); }, true,
         "Cancel Move"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        Spinner t;
        t.Click(100, 100);
        t.Click(200, 100);
        const std::string before = t.Save();
        if (c.Warns) {
            t.answers.push_back([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
        }
        c.Start(t);
        ASSERT_TRUE(WaitUntil([&] {
            return t.answers.empty() && (t.s.Editor.LinkPending || t.s.Editor.MovePending);
        }));
        EXPECT_EQ(t.Entry("mnuUndo")->text(), c.Caption);
        auto* tip = t.w.findChild<QWidget*>("promptTip");

        t.Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_FALSE(t.s.Editor.LinkPending);
        EXPECT_FALSE(t.s.Editor.MovePending);
        EXPECT_TRUE(tip == nullptr || !tip->isVisible());
        EXPECT_EQ(t.Save(), before) << "the edit before the pending one stays";
        EXPECT_EQ(t.Entry("mnuUndo")->text(), "Undo Add Node");
        // The press on a node that follows picks it up, as from rest.
        t.Click(100, 100);
        EXPECT_EQ(t.s.Board.LinkCount, 0);

        t.Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(t.s.Board.NodeCount, 1) << "the next Ctrl+Z undoes";
    }
}

TEST(UndoRedo, EntriesAndKeysAreHiddenAndDeadInGameMode) {
    ProgramState s;
    QtFrontend fe{s};
    QtFileStore store;
    MainWindow w{s, fe, store};
    s.Game.Mode = PlayingMode;
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    fe.SetMainWindow(&w);
    w.LoadForMode();
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    for (const char* name : {"mnuUndo", "mnuRedo", "mnuGenerate", "mnuAnalyze", "mnuDashEdit"}) {
        EXPECT_FALSE(w.findChild<QAction*>(name)->isVisible()) << name;
    }
    // A step to undo, as if one were left over: the keys must not reach it.
    s.Board.Nodes.push_back(WebNode{50, 50, FreeColor, FreeColor});
    s.Board.NodeCount = 1;
    RecordAddNode(s);
    QTest::keyClick(w.Map(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(s.Board.NodeCount, 1);
    w.CloseSilently();
}

} // namespace
} // namespace mesk
