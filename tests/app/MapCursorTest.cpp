#include <gtest/gtest.h>

#include "app/MapCursor.h"
#include "app/MapInput.h"
#include "game/GameFixture.h"
#include "web/WebGeometry.h"

namespace mesk::testing {
namespace {

using K = CursorKey;

// A game played once by clicks and once by the keys on the same nodes tells, sounds and draws the
// same, refused claims included. PutWeb puts node i at (20 i, 20) on one row.
TEST(MapCursor, KeysClaimThroughTheSamePathAsClicks) {
    const LinkList links = {{1, 2}, {2, 3}, {3, 4}, {4, 5}};
    GameFixture byMouse;
    byMouse.Start(5, links);
    for (int node : {1, 2, 4, 4, 2}) {
        MapMouseDown(byMouse.s, byMouse.fe, 1, 0, 20.0f * node, 20.0f, &byMouse.game);
    }

    GameFixture byKeys;
    byKeys.Start(5, links);
    MapCursor cursor;
    const std::vector<K> keys = {K::Home, K::Activate, K::Right,    K::Activate,
                                 K::End,  K::Left,     K::Activate, K::Activate,
                                 K::Home, K::Right,    K::Activate};
    for (K key : keys) {
        EXPECT_TRUE(MapCursorKey(byKeys.s, byKeys.fe, cursor, key, false, &byKeys.game));
    }
    EXPECT_EQ(byKeys.fe.Events, byMouse.fe.Events);
    EXPECT_EQ(byKeys.s.Board, byMouse.s.Board);
    EXPECT_EQ(byKeys.s.Game.CurrentPlayer, byMouse.s.Game.CurrentPlayer);
    // The refusals are there to be compared.
    EXPECT_FALSE(byKeys.fe.EventsStartingWith("Message[MESK|None] Red neighbor").empty());
}

TEST(MapCursor, ArrowsStayOnTheWebAndEditKeysMeanNothingInAGame) {
    GameFixture g;
    g.Start(3, {});
    MapCursor cursor;
    // Before any key the cursor is on node 1; an arrow with nothing that way stays put.
    EXPECT_TRUE(MapCursorKey(g.s, g.fe, cursor, K::Left, false, &g.game));
    EXPECT_EQ(CursorNode(g.s, cursor), 1);
    MapCursorKey(g.s, g.fe, cursor, K::End, false, &g.game);
    EXPECT_EQ(CursorNode(g.s, cursor), 3);
    for (K key : {K::Insert, K::Delete, K::Connect, K::Move, K::Escape}) {
        EXPECT_FALSE(MapCursorKey(g.s, g.fe, cursor, key, false, &g.game));
    }
    EXPECT_EQ(g.s.Board.NodeCount, 3);
    EXPECT_TRUE(g.fe.Events.empty());
    // A web that shrinks under the cursor (the game ended) leaves it on no node.
    SetWeb(g.s, {});
    KeepCursorOnWeb(g.s, cursor);
    EXPECT_EQ(CursorNode(g.s, cursor), 0);
    EXPECT_TRUE(MapCursorKey(g.s, g.fe, cursor, K::Activate, false, &g.game));
    EXPECT_TRUE(g.fe.Events.empty());
}

struct Spinner {
    ProgramState s;
    RecordingFrontend fe;
    MapCursor cursor;
    Spinner() {
        s.Game.Mode = SpinnerMode;
        s.MapWidth = 633;
        s.MapHeight = 341;
    }
    void Keys(const std::vector<K>& keys, bool ctrl = false) {
        for (K key : keys) {
            MapCursorKey(s, fe, cursor, key, ctrl);
        }
    }
    std::pair<int, int> At(int n) const {
        return {s.Board.Nodes[static_cast<size_t>(n)].X, s.Board.Nodes[static_cast<size_t>(n)].Y};
    }
};

// Every edit the mouse can make, made by keys, with the editor's own messages.
TEST(MapCursor, TheSpinnerIsEditedByKeysAlone) {
    Spinner e;
    // The cursor starts in the corner where a node still shows whole and moves in grid steps.
    e.Keys({K::Right, K::Down, K::Insert});
    ASSERT_EQ(e.s.Board.NodeCount, 1);
    EXPECT_EQ(e.At(1), std::make_pair(10, 10));
    e.Keys({K::Right, K::Right, K::Right, K::Insert});
    EXPECT_EQ(e.At(2), std::make_pair(40, 10));

    // On a node, Insert is refused as a click there would be.
    e.Keys({K::Left, K::Left, K::Left, K::Insert});
    EXPECT_EQ(e.s.Board.NodeCount, 2);
    EXPECT_EQ(e.fe.Events.back(), "Message[Attempt to Overlap Nodes|Exclamation] You can't add a "
                                  "node which overlaps another.");

    // C on node 1, Ctrl+Right jumps to node 2, Enter links them.
    e.Keys({K::Connect});
    EXPECT_TRUE(e.s.Editor.LinkPending);
    e.Keys({K::Right}, true);
    EXPECT_EQ(CursorNode(e.s, e.cursor), 2);
    e.Keys({K::Activate});
    EXPECT_EQ(LinkPairs(e.s), (Pairs{{1, 2}}));

    // M carries node 2 three steps down; Enter puts it there.
    e.Keys({K::Move, K::Down, K::Down, K::Down});
    EXPECT_EQ(e.At(2), std::make_pair(40, 10)) << "the node moves only when put down";
    e.Keys({K::Activate});
    EXPECT_EQ(e.At(2), std::make_pair(40, 40));
    EXPECT_FALSE(e.s.Editor.MovePending);

    // Escape puts it back, and the cursor with it.
    e.Keys({K::Move, K::Right, K::Right, K::Escape});
    EXPECT_EQ(e.At(2), std::make_pair(40, 40));
    EXPECT_FALSE(e.s.Editor.MovePending);
    EXPECT_EQ(CursorNode(e.s, e.cursor), 2);

    // Carried onto node 1 it is refused and stays carried, as on a release there.
    e.Keys({K::Move, K::Home, K::Activate});
    EXPECT_EQ(e.fe.Events.back(),
              "Message[Attempt to Overlap Nodes|Exclamation] You can't move a node onto another.");
    EXPECT_TRUE(e.s.Editor.MovePending);
    e.Keys({K::Escape});

    // An open spot while linking cancels the link as a click there does.
    e.Keys({K::Home, K::Connect, K::Down, K::Down, K::Down, K::Down, K::Activate});
    EXPECT_EQ(e.fe.Events.back(), "Message[Link in Progress|None] Link cancelled.");
    EXPECT_FALSE(e.s.Editor.LinkPending);

    // Delete asks for a linked node, No keeps it, Yes deletes it.
    e.fe.Answers = {false, true};
    e.Keys({K::End, K::Delete});
    EXPECT_EQ(e.s.Board.NodeCount, 2);
    e.Keys({K::Delete});
    EXPECT_EQ(e.s.Board.NodeCount, 1);
    EXPECT_EQ(e.s.Board.LinkCount, 0);
    // Node 1 is now alone: deleted at once, and the cursor marks an open spot.
    e.Keys({K::Home, K::Delete});
    EXPECT_EQ(e.s.Board.NodeCount, 0);
    EXPECT_EQ(CursorNode(e.s, e.cursor), 0);
    EXPECT_EQ(e.fe.EventsStartingWith("Ask[Delete Node").size(), 2u);
}

TEST(MapCursor, GridStepsLineUpWithTheGridAndStayOnTheMap) {
    Spinner e;
    e.s.Editor.GridSpacing = 25;
    SetWeb(e.s, {{103, 57}});
    e.Keys({K::Home, K::Right});
    EXPECT_EQ(std::make_pair(e.cursor.X, e.cursor.Y), std::make_pair(125, 57));
    e.Keys({K::Up, K::Up});
    EXPECT_EQ(std::make_pair(e.cursor.X, e.cursor.Y), std::make_pair(125, 25));
    e.Keys(std::vector<K>(10, K::Up));
    EXPECT_EQ(e.cursor.Y, NodeRadius) << "a spot where a node still shows whole";
    e.Keys(std::vector<K>(40, K::Right));
    EXPECT_EQ(e.cursor.X, 633 - 1 - NodeRadius);
}

} // namespace
} // namespace mesk::testing
