// Undo and redo in the Spinner's core: each step taken back leaves the tables as they were, record
// for record, so the file a save would write is byte-identical to the one written at that step.
#include <gtest/gtest.h>

#include "app/MapInput.h"
#include "support/RecordingFrontend.h"
#include "support/RecordingStore.h"
#include "support/ScratchFolder.h"
#include "support/TestWebs.h"
#include "web/EditHistory.h"
#include "web/Editor.h"
#include "web/Grid.h"
#include "web/WebCommands.h"
#include "web/WebFormat.h"

namespace mesk::testing {
namespace {

constexpr int Left = 1;
constexpr int Right = 2;
constexpr int16_t PopupDelete = 2;
constexpr int16_t PopupConnect = 4;
constexpr int DeleteKey = 46;

struct Spinner {
    ProgramState s;
    RecordingFrontend fe;
    RecordingStore store{fe.Events};
    Spinner() {
        s.Game.Mode = SpinnerMode;
        ForgetEdits(s);
    }
    void Click(int button, float x, float y) {
        MapMouseDown(s, fe, button, 0, x, y);
        MapMouseUp(s, fe, button, 0, x, y);
    }
    void Drag(float x0, float y0, float x1, float y1) {
        MapMouseDown(s, fe, Left, 0, x0, y0);
        MapMouseUp(s, fe, Left, 0, x1, y1);
    }
    void Connect(float x0, float y0, float x1, float y1) {
        fe.PopupAnswers.push_back(PopupConnect);
        Click(Right, x0, y0);
        Click(Left, x1, y1);
    }
    void DeleteAt(float x, float y) {
        MapMouseMove(s, fe, 0, 0, x, y);
        fe.Answers.push_back(true);
        MapKeyDown(s, fe, DeleteKey, 0);
    }
    std::string File() const { return FormatWeb(s.Board); }
};

// One step of the player's and what the web and its flag are after it.
struct Stage {
    std::string name;
    std::string file;
    std::string path;
    bool changed;
};

TEST(EditHistory, EveryKindOfEditIsUndoneAndRedoneToTheSameFileAndFlag) {
    ScratchFolder folder;
    const std::string loaded = folder.Write(
        "loaded.web", " 3  2  0  0\r\n 40  40\r\n 80  40\r\n 60  90\r\n 1  2\r\n 2  3\r\n");
    const std::string savedPath = folder.Path("saved.web");
    Spinner t;
    std::vector<Stage> stages;
    auto note = [&](const std::string& name) {
        stages.push_back({name, t.File(), t.s.WebPath, t.s.Editor.WebChanged});
    };
    note("opened");
    t.Click(Left, 100, 100);
    note("Add Node");
    t.Click(Left, 200, 100);
    note("Add Node");
    t.Click(Left, 150, 200);
    note("Add Node");
    t.Click(Left, 300, 150);
    note("Add Node");
    t.Drag(150, 200, 153, 231);
    note("Move Node");
    t.Connect(100, 100, 200, 100);
    note("Connect");
    t.Connect(300, 150, 153, 231);
    note("Connect");
    t.Connect(200, 100, 300, 150);
    note("Connect");
    t.Connect(100, 100, 153, 231);
    note("Connect");
    t.fe.FileAnswers.push_back(savedPath);
    ASSERT_TRUE(SaveWeb(t.s, t.fe, t.store));
    ASSERT_EQ(t.store.Files[savedPath], stages.back().file);
    // Saved, the web at this step is the one in the file.
    stages.back().changed = false;
    // Node 2's links lie before and between the links it has no part in.
    t.DeleteAt(200, 100);
    note("Delete Node");
    EXPECT_EQ(t.File(), " 3  2  0  0\r\n 100  100\r\n 153  231\r\n 300  150\r\n 3  2\r\n 1  2\r\n");
    t.s.Editor.GridSpacing = 20;
    SnapAllToGrid(t.s, t.fe);
    note("Snap to Grid");
    t.fe.Answers.push_back(false); // no save before the load
    t.fe.FileAnswers.push_back(loaded);
    LoadCommand(t.s, t.fe, t.store);
    note("Load");
    t.Click(Left, 300, 300);
    note("Add Node");
    t.fe.Answers.push_back(false);
    NewWeb(t.s, t.fe, t.store);
    note("New");
    ASSERT_EQ(stages.size(), 15u);
    EXPECT_EQ(t.s.WebPath, "");
    EXPECT_EQ(stages[12].path, loaded);
    EXPECT_FALSE(stages[12].changed);

    for (size_t i = stages.size() - 1; i > 0; --i) {
        ASSERT_TRUE(CanUndo(t.s));
        EXPECT_EQ(UndoCaption(t.s), "Undo " + stages[i].name);
        UndoEdit(t.s, t.fe);
        const Stage& back = stages[i - 1];
        EXPECT_EQ(t.File(), back.file) << "undoing " << stages[i].name;
        EXPECT_EQ(t.s.WebPath, back.path) << "undoing " << stages[i].name;
        EXPECT_EQ(t.s.Editor.WebChanged, back.changed) << "undoing " << stages[i].name;
    }
    EXPECT_FALSE(CanUndo(t.s));
    EXPECT_EQ(UndoCaption(t.s), "Undo");
    for (size_t i = 1; i < stages.size(); ++i) {
        EXPECT_EQ(RedoCaption(t.s), "Redo " + stages[i].name);
        RedoEdit(t.s, t.fe);
        EXPECT_EQ(t.File(), stages[i].file) << "redoing " << stages[i].name;
        EXPECT_EQ(t.s.WebPath, stages[i].path) << "redoing " << stages[i].name;
        EXPECT_EQ(t.s.Editor.WebChanged, stages[i].changed) << "redoing " << stages[i].name;
    }
    EXPECT_FALSE(CanRedo(t.s));
    EXPECT_EQ(RedoCaption(t.s), "Redo");
}

TEST(EditHistory, NodeDroppedOnItsOwnSpotChangesTheWebButLeavesNothingToUndo) {
    Spinner t;
    t.Click(Left, 100, 100);
    t.Drag(100, 100, 100, 100);
    EXPECT_TRUE(t.s.Editor.WebChanged);
    EXPECT_EQ(UndoCaption(t.s), "Undo Add Node");
}

TEST(EditHistory, NewEditAfterUndoDropsTheStepsThatCouldBeRedone) {
    Spinner t;
    t.Click(Left, 100, 100);
    t.Click(Left, 200, 100);
    UndoEdit(t.s, t.fe);
    ASSERT_TRUE(CanRedo(t.s));
    t.Click(Left, 50, 50);
    EXPECT_FALSE(CanRedo(t.s));
    RedoEdit(t.s, t.fe); // nothing to redo: nothing happens
    EXPECT_EQ(LinkPairs(t.s).size(), 0u);
    ASSERT_EQ(t.s.Board.NodeCount, 2);
    EXPECT_EQ(t.s.Board.Nodes[2].X, 50);
}

// Undo with a move or link pending ends it and does nothing more; Redo ends it and redoes.
TEST(EditHistory, UndoEndsAPendingMoveOrLinkAndOnlyThat) {
    Spinner t;
    t.Click(Left, 100, 100);
    t.Click(Left, 200, 100);
    // A link waiting for its second node.
    t.fe.PopupAnswers.push_back(PopupConnect);
    t.Click(Right, 200, 100);
    ASSERT_TRUE(t.s.Editor.LinkPending);
    EXPECT_TRUE(CanUndo(t.s));
    EXPECT_EQ(UndoCaption(t.s), "Cancel Link");
    UndoEdit(t.s, t.fe);
    EXPECT_FALSE(t.s.Editor.LinkPending);
    EXPECT_EQ(t.s.Editor.EditNode, 0);
    EXPECT_EQ(t.s.Board.NodeCount, 2) << "the node added before the link stays";
    EXPECT_EQ(UndoCaption(t.s), "Undo Add Node");
    UndoEdit(t.s, t.fe);
    ASSERT_EQ(t.s.Board.NodeCount, 1);
    // A picked-up node.
    MapMouseDown(t.s, t.fe, Left, 0, 100, 100);
    ASSERT_TRUE(t.s.Editor.MovePending);
    RedoEdit(t.s, t.fe);
    EXPECT_FALSE(t.s.Editor.MovePending);
    MapMouseUp(t.s, t.fe, Left, 0, 140, 140); // the release finds nothing to put down
    EXPECT_EQ(t.s.Board.Nodes[1].X, 100);
    EXPECT_EQ(t.s.Board.NodeCount, 2);
}

TEST(EditHistory, DeletedNodeComesBackWithEveryLinkInItsPlace) {
    // Node 3 of 5 with links (1,3), (2,5), (3,3), (4,5), (3,1): the node's links lie before,
    // between and after the others, one joins the node to itself and one is a duplicate.
    Spinner t;
    SetWeb(t.s, {{20, 20}, {60, 20}, {100, 20}, {140, 20}, {180, 20}},
           {{1, 3}, {2, 5}, {3, 3}, {4, 5}, {3, 1}});
    const std::string before = t.File();
    t.fe.PopupAnswers.push_back(PopupDelete);
    t.fe.Answers.push_back(true);
    t.Click(Right, 100, 20);
    ASSERT_EQ(LinkPairs(t.s), (LinkList{{2, 4}, {3, 4}}));
    const std::string after = t.File();
    UndoEdit(t.s, t.fe);
    EXPECT_EQ(t.File(), before);
    RedoEdit(t.s, t.fe);
    EXPECT_EQ(t.File(), after);
}

TEST(EditHistory, UndoingNewOrLoadBringsTheWebAndItsNameBackAndKnowsWhichFileHoldsIt) {
    ScratchFolder folder;
    const std::string a = folder.Write("a.web", " 1  0  0  0\r\n 40  40\r\n");
    const std::string b = folder.Write("b.web", " 2  0  0  0\r\n 40  40\r\n 80  80\r\n");
    Spinner t;
    t.fe.FileAnswers = {a, b};
    LoadCommand(t.s, t.fe, t.store);
    LoadCommand(t.s, t.fe, t.store);
    NewWeb(t.s, t.fe, t.store);
    EXPECT_EQ(t.fe.Caption, "MESK");
    UndoEdit(t.s, t.fe);
    EXPECT_EQ(t.s.WebTitle, "b.web");
    EXPECT_EQ(t.fe.Caption, "MESK (b.web)");
    EXPECT_FALSE(t.s.Editor.WebChanged);
    UndoEdit(t.s, t.fe);
    EXPECT_EQ(t.s.WebPath, a);
    EXPECT_EQ(t.fe.Caption, "MESK (a.web)");
    EXPECT_EQ(t.s.Board.NodeCount, 1);
    EXPECT_FALSE(t.s.Editor.WebChanged); // still what a.web holds
    RedoEdit(t.s, t.fe);
    RedoEdit(t.s, t.fe);
    EXPECT_EQ(t.fe.Caption, "MESK");
    EXPECT_FALSE(t.s.Editor.WebChanged); // an empty new web has nothing to save
    UndoEdit(t.s, t.fe);
    UndoEdit(t.s, t.fe);

    // An edit after the undo: b.web's load and the New can no longer be redone.
    t.Click(Left, 200, 200);
    EXPECT_TRUE(t.s.Editor.WebChanged);
    EXPECT_FALSE(CanRedo(t.s));
    // Saved over b.web, the web is what b.web holds now; undone, it is what a.web still holds.
    t.fe.FileAnswers = {b};
    ASSERT_TRUE(SaveWeb(t.s, t.fe, t.store));
    UndoEdit(t.s, t.fe);
    EXPECT_FALSE(t.s.Editor.WebChanged);
    UndoEdit(t.s, t.fe);
    EXPECT_FALSE(t.s.Editor.WebChanged); // the empty web the window opened with
    RedoEdit(t.s, t.fe);
    RedoEdit(t.s, t.fe);
    EXPECT_FALSE(t.s.Editor.WebChanged);
    EXPECT_EQ(t.s.Board.NodeCount, 2);
}

TEST(EditHistory, FailedLoadAndEmptyNewRecordNothing) {
    ScratchFolder folder;
    const std::string bad = folder.Write("bad.web", "not a web");
    Spinner t;
    NewWeb(t.s, t.fe, t.store);
    t.fe.FileAnswers.push_back(bad);
    LoadCommand(t.s, t.fe, t.store);
    t.fe.FileAnswers.push_back(""); // the dialog cancelled
    LoadCommand(t.s, t.fe, t.store);
    EXPECT_FALSE(CanUndo(t.s));
}

TEST(EditHistory, ForgettingStartsAFreshHistoryWithAnUnchangedWeb) {
    Spinner t;
    t.Click(Left, 100, 100);
    UndoEdit(t.s, t.fe);
    ForgetEdits(t.s);
    EXPECT_FALSE(CanUndo(t.s));
    EXPECT_FALSE(CanRedo(t.s));
    EXPECT_FALSE(HistoryOf(t.s).Changed());
}

// Tables changed behind the history's back (no path of the program does it) must not lead undo or
// redo outside them: the history is dropped instead.
TEST(EditHistory, StepsThatNoLongerFitTheTablesAreDroppedNotApplied) {
    Spinner t;
    t.Click(Left, 100, 100);
    t.Click(Left, 200, 100);
    t.fe.PopupAnswers.push_back(PopupDelete);
    t.Click(Right, 200, 100);
    t.s.Board.Nodes.assign(1, WebNode{});
    t.s.Board.NodeCount = 0;
    UndoEdit(t.s, t.fe); // the delete's node would go back at number 2 of 0
    EXPECT_FALSE(CanUndo(t.s));
    EXPECT_EQ(t.s.Board.NodeCount, 0);

    t.Click(Left, 100, 100);
    t.Drag(100, 100, 150, 150);
    UndoEdit(t.s, t.fe);
    t.s.Board.Nodes.assign(1, WebNode{});
    t.s.Board.NodeCount = 0;
    RedoEdit(t.s, t.fe); // the move names node 1 of 0
    EXPECT_FALSE(CanRedo(t.s));
    EXPECT_EQ(t.s.Board.NodeCount, 0);
}

} // namespace
} // namespace mesk::testing
