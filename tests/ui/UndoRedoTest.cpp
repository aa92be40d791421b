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

#include "support/ModalAnswerer.h"
#include "support/ScratchFolder.h"
#include "support/SpinnerWindow.h"
#include "web/EditHistory.h"

namespace mesk {
namespace {

using testing::ModalAnswerer;
using testing::ReadFile;
using testing::ScratchFolder;

bool WaitUntil(const std::function<bool()>& done, int ms = 3000) {
    for (int waited = 0; waited < ms; waited += 10) {
        if (done()) {
            return true;
        }
        QTest::qWait(10);
    }
    return done();
}

struct Spinner : testing::SpinnerWindow {
    ScratchFolder folder{"mesk-undo"};
    int saves = 0;
    // Whatever modal window comes up is answered by the next answer in line.
    std::vector<std::function<void(QWidget*)>> answers;
    ModalAnswerer answerer{[this](QWidget* modal) {
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected " << modal->metaObject()->className() << " "
                          << modal->windowTitle().toStdString();
            return;
        }
        auto answer = answers.front();
        answers.erase(answers.begin());
        QTimer::singleShot(0, modal, [answer, modal] { answer(modal); });
    }};

    Spinner() {
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    QAction* Entry(const char* name) const { return w.findChild<QAction*>(name); }

    // Right press on a node and a key in its popup (N Connect, D Delete).
    void Popup(int x, int y, Qt::Key key) {
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                poll.stop();
                QTest::keyClick(popup, key);
            }
        });
        poll.start(10);
        Click(x, y, Qt::RightButton);
    }
    void Connect(int x0, int y0, int x1, int y1) {
        Popup(x0, y0, Qt::Key_N);
        Click(x1, y1);
    }
    void Drag(int x0, int y0, int x1, int y1) {
        QTest::mousePress(map, Qt::LeftButton, {}, origin + QPoint(x0, y0));
        QTest::mouseRelease(map, Qt::LeftButton, {}, origin + QPoint(x1, y1));
    }
    void PointAt(int x, int y) { QTest::mouseMove(map, origin + QPoint(x, y)); }
    // A closed dialog may leave no window active, and the window's keys need it active.
    void Activate() {
        if (!w.isActiveWindow()) {
            w.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        }
    }
    void Key(int key, Qt::KeyboardModifiers mods = {}) {
        Activate();
        map->setFocus();
        QTest::keyClick(map, static_cast<Qt::Key>(key), mods);
    }
    static void Yes(QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    }
    static void No(QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
    }
    // The file dialog gets a name typed in and Enter.
    static std::function<void(QWidget*)> TypeName(const std::string& path) {
        return [path](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            name->clear();
            QTest::keyClicks(name, QString::fromStdString(path));
            QTest::keyClick(name, Qt::Key_Return);
        };
    }
    // Save under a fresh name; returns the bytes written.
    std::string Save() {
        const std::string path = folder.Path("step" + std::to_string(++saves) + ".web");
        answers.push_back(TypeName(path));
        Entry("mnuSave")->trigger();
        EXPECT_TRUE(answers.empty());
        return ReadFile(path);
    }
    // Chooses an entry of the Spinner menu as a player does: a click on the menu, then on it.
    void Choose(const char* name) {
        Activate();
        auto* menu = w.findChild<QMenu*>("mnuGame");
        QMenuBar* bar = w.menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(WaitUntil([menu] { return menu->isVisible(); }));
        QAction* entry = Entry(name);
        ASSERT_TRUE(entry->isEnabled()) << name;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        ASSERT_TRUE(WaitUntil([menu] { return !menu->isVisible(); }));
    }
};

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
    ASSERT_EQ(t.s.NodeCount, 3);
    step("Delete Node");
    // The isolated node deleted from its popup, at once.
    t.Click(400, 250);
    step("Add Node");
    t.Popup(400, 250, Qt::Key_D);
    ASSERT_EQ(t.s.NodeCount, 3);
    step("Delete Node");
    t.Entry("mnuGridSnap")->trigger();
    step("Snap to Grid");
    t.Choose("mnuNew"); // just saved: no question

    ASSERT_EQ(t.s.NodeCount, 0);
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
        t.w.close();
        QTest::qWait(30);
        EXPECT_EQ(t.answerer.seen.size(), away == 0 ? 0 : 1) << away;
        EXPECT_TRUE(t.answers.empty()) << away;
    }
}

TEST(UndoRedo, UndoEndsAPendingLinkAndItsPromptGoes) {
    Spinner t;
    t.Click(100, 100);
    t.Click(200, 100);
    t.Popup(200, 100, Qt::Key_N);
    ASSERT_TRUE(t.s.LinkPending);
    auto* tip = t.w.findChild<QWidget*>("promptTip");
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(WaitUntil([tip] { return tip->isVisible(); }));
    t.Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(t.s.LinkPending);
    EXPECT_FALSE(tip->isVisible());
    EXPECT_EQ(t.s.NodeCount, 1);
    // The next press on the node that is left picks it up, as from rest.
    t.Click(100, 100);
    EXPECT_EQ(t.s.LinkCount, 0);
}

TEST(UndoRedo, EntriesAndKeysAreHiddenAndDeadInGameMode) {
    ProgramState s;
    QtFrontend fe{s};
    MainWindow w{s, fe};
    s.GameMode = 1;
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    fe.SetMainWindow(&w);
    w.LoadForMode();
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    for (const char* name : {"mnuUndo", "mnuRedo", "mnuGenerate", "mnuDashEdit"}) {
        EXPECT_FALSE(w.findChild<QAction*>(name)->isVisible()) << name;
    }
    // A step to undo, as if one were left over: the keys must not reach it.
    s.Nodes.push_back(WebNode{50, 50, FreeColor, FreeColor});
    s.NodeCount = 1;
    RecordAddNode(s);
    QTest::keyClick(w.Map(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(s.NodeCount, 1);
    w.CloseSilently();
}

} // namespace
} // namespace mesk
