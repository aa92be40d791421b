/*
 * Tests the Spinner's map editor by driving MapMouseDown, MapMouseUp, MapMouseMove and MapKeyDown
 * on a ProgramState in SpinnerMode. The RecordingFrontend turns each beep, message, question,
 * prompt, popup choice and redraw into a string, so most tests compare the exact sequence of
 * events. Answers to popups and yes/no questions are queued in the frontend before the press or
 * key that asks for them. The tests cover hit testing, overlap refusal, clamping to the map edge,
 * pending moves and links, deletion with renumbering, and the table limits.
 */
#include <gtest/gtest.h>

#include "app/MapInput.h"
#include "support/RecordingFrontend.h"
#include "support/TestWebs.h"
#include "web/Editor.h"

namespace mesk::testing {
namespace {

using Events = std::vector<std::string>;

constexpr int Left = 1;
constexpr int Right = 2;

// The expected strings follow the recorder's shape: "Message[title|icon] text" for messages, and
// "Ask[...]" followed by " -> Yes" or " -> No" for questions.
const std::string AddOverlap = "Message[Attempt to Overlap Nodes|Exclamation] You can't add a "
                               "node which overlaps another.";
const std::string MoveOverlap =
    "Message[Attempt to Overlap Nodes|Exclamation] You can't move a node onto another.";
const std::string MoveCancelled = "Message[MESK|None] Move node cancelled.";
const std::string LinkCancelled = "Message[Link in Progress|None] Link cancelled.";
const std::string DeleteQuestion = "Ask[Delete Node|Question] This will delete the node and all "
                                   "connecting links.  Are you sure?";

// Click is a press and a release at the same point. On a node, that picks the node up and puts it
// down again at the press point.
struct Spinner {
    ProgramState s;
    RecordingFrontend fe;
    Spinner() { s.Game.Mode = SpinnerMode; }
    void Press(int button, float x, float y) { MapMouseDown(s, fe, button, 0, x, y); }
    void Release(int button, float x, float y) { MapMouseUp(s, fe, button, 0, x, y); }
    void Click(int button, float x, float y) {
        Press(button, x, y);
        Release(button, x, y);
    }
    void PointAt(float x, float y) { MapMouseMove(s, fe, 0, 0, x, y); }
    void Key(int code) { MapKeyDown(s, fe, code, 0); }
};

// A point hits only when both offsets from the centre are within the limit. The fractional cases
// put that limit between 6.5 and 6.6: 106.5 still hits and 106.6 misses.
TEST(FindNodeAt, HitsASquareOfHalfSideSixAroundTheCentre) {
    ProgramState s;
    SetWeb(s, {{100, 100}});
    const struct {
        float x, y;
        int16_t hit;
    } cases[] = {
        {106, 106, 1}, {94, 94, 1},      {107, 100, 0},    {100, 107, 0},    {93, 100, 0},
        {100, 93, 0},  {106.4f, 100, 1}, {106.6f, 100, 0}, {106.5f, 100, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FindNodeAt(s, c.x, c.y, NodeRadius), c.hit) << c.x << "," << c.y;
    }
}

// The three nodes lie 4 apart, so the point 104,100 is within 6 of all of them. The moved node is
// never found, so with a single node that is being moved the result is 0.
TEST(FindNodeAt, PicksTheLowestNormallyAndTheHighestOtherThanTheMovedNodeWhileMoving) {
    ProgramState s;
    SetWeb(s, {{100, 100}, {104, 100}, {108, 100}});
    EXPECT_EQ(FindNodeAt(s, 104, 100, NodeRadius), 1);
    s.Editor.MovePending = true;
    s.Editor.EditNode = 3;
    EXPECT_EQ(FindNodeAt(s, 104, 100, NodeRadius), 2);
    s.Editor.EditNode = 2;
    EXPECT_EQ(FindNodeAt(s, 104, 100, NodeRadius), 3);
    SetWeb(s, {{100, 100}});
    s.Editor.EditNode = 1;
    EXPECT_EQ(FindNodeAt(s, 100, 100, NodeRadius), 0);
}

// The refusal needs both axes within 12. At 112,112 both are 12 off, so it is refused; at 113,100
// x is 13 off, so it is added even though y matches exactly. A refused add leaves WebChanged
// false.
TEST(Editor, NewNodeWithinTwelveOnBothAxesIsRefusedAtThirteenItIsAdded) {
    Spinner t;
    SetWeb(t.s, {{100, 100}});
    t.Click(Left, 112, 112);
    t.Click(Left, 88, 88);
    EXPECT_EQ(t.fe.Events, (Events{"Beep", AddOverlap, "Beep", AddOverlap}));
    EXPECT_EQ(t.s.Board.NodeCount, 1);
    EXPECT_FALSE(t.s.Editor.WebChanged);

    t.fe.Events.clear();
    t.Click(Left, 113, 100);
    t.Click(Left, 100, 113);
    EXPECT_EQ(t.fe.Events, (Events{"DrawNode 2", "DrawNode 3"}));
    EXPECT_EQ(NodePositions(t.s), (Pairs{{100, 100}, {113, 100}, {100, 113}}));
    // The node table has one more entry than NodeCount, so node numbers start at 1.
    EXPECT_EQ(t.s.Board.Nodes.size(), 4u);
    EXPECT_EQ(t.s.Board.Nodes[3].OwnerColor, FreeColor);
    EXPECT_TRUE(t.s.Editor.WebChanged);
}

// The right press runs the same overlap check as an add, but it never creates a node, even on a
// free spot.
TEST(Editor, RightPressBesideANodeWarnsAboutOverlapThoughNothingWouldBeAdded) {
    Spinner t;
    SetWeb(t.s, {{100, 100}});
    t.Click(Right, 110, 100);
    EXPECT_EQ(t.fe.Events, (Events{"Beep", AddOverlap}));
    t.fe.Events.clear();
    t.Click(Right, 200, 200);
    EXPECT_TRUE(t.fe.Events.empty());
    EXPECT_EQ(t.s.Board.NodeCount, 1);
}

// Each coordinate is rounded to the nearest pixel: 10.4 becomes 10 and 20.6 becomes 21.
TEST(Editor, NewNodePositionIsRoundedToWholePixels) {
    Spinner t;
    t.Click(Left, 10.4f, 20.6f);
    EXPECT_EQ(NodePositions(t.s), (Pairs{{10, 21}}));
}

// The press at 102,98 is within 6 of node 1, so node 1 becomes EditNode. Only the release moves
// the node, redraws the whole web and clears EditNode back to 0.
TEST(Editor, PressAndReleaseMovesTheNodeToTheReleasePoint) {
    Spinner t;
    SetWeb(t.s, {{100, 100}, {200, 100}}, {{1, 2}});
    t.Press(Left, 102, 98);
    EXPECT_TRUE(t.s.Editor.MovePending);
    EXPECT_EQ(t.s.Editor.EditNode, 1);
    EXPECT_TRUE(t.fe.Events.empty()); // the node stays until the release
    t.Release(Left, 150, 50);
    EXPECT_EQ(t.fe.Events, (Events{"RedrawWeb"}));
    EXPECT_EQ(NodePositions(t.s), (Pairs{{150, 50}, {200, 100}}));
    EXPECT_FALSE(t.s.Editor.MovePending);
    EXPECT_EQ(t.s.Editor.EditNode, 0);
    EXPECT_TRUE(t.s.Editor.WebChanged);
    EXPECT_EQ(LinkPairs(t.s), (Pairs{{1, 2}}));

    // Press and release on the spot re-centres it there.
    t.s.Editor.WebChanged = false;
    // The press at 153,47 is within 6 of 150,50, so it picks the node up. The release then puts
    // the centre exactly at 153,47, which still counts as a change.
    t.Click(Left, 153, 47);
    EXPECT_EQ(NodePositions(t.s)[0], std::make_pair(153, 47));
    EXPECT_TRUE(t.s.Editor.WebChanged);
}

// The release at 190,110 is 10 and 10 from node 2, so it is refused and the move stays pending.
// The next press on a free spot puts the node down, and the release that follows finds no move
// left to finish.
TEST(Editor, ReleaseNearAnotherNodeKeepsTheMovePendingUntilAnOpenSpotIsPressed) {
    Spinner t;
    SetWeb(t.s, {{100, 100}, {200, 100}});
    t.Press(Left, 100, 100);
    t.Release(Left, 190, 110);
    EXPECT_EQ(t.fe.Events, (Events{"Beep", MoveOverlap}));
    EXPECT_TRUE(t.s.Editor.MovePending);
    EXPECT_EQ(NodePositions(t.s)[0], std::make_pair(100, 100));

    // Within 12 of its own old place is fine: the moved node never blocks itself.
    t.fe.Events.clear();
    t.Press(Left, 300, 300);
    EXPECT_EQ(t.fe.Events, (Events{"RedrawWeb"}));
    EXPECT_EQ(NodePositions(t.s)[0], std::make_pair(300, 300));
    EXPECT_FALSE(t.s.Editor.MovePending);
    t.Release(Left, 300, 300);
    EXPECT_EQ(t.s.Board.NodeCount, 2);
}

// Off the map no press reaches a node again, and on its edge the node is half hidden, so it is put
// at the nearest place where it shows whole: NodeRadius inside every edge.
TEST(Editor, NodesPutDownOffTheMapGoToTheNearestPlaceWhereTheyShowWhole) {
    // On the 631 by 339 map, x ends in 6..624 and y in 6..332. That is six in from the low edges
    // and seven in from the width and height. For example, 630.4 and 1e9 both give 624, and -0.6
    // and 3 both give 6.
    enum How { Release, PressPutsDown, Add };
    const struct {
        How how;
        float x, y;
        std::pair<int, int> at;
    } cases[] = {
        {Release, 700, 20, {624, 20}},
        {Release, -50, -9, {6, 6}},
        {Release, 300, 1000, {300, 332}},
        {Release, 1e9f, -1e9f, {624, 6}},
        {Release, 630.4f, 338.4f, {624, 332}},
        {Release, 620.4f, 100, {620, 100}},
        {PressPutsDown, -1, 150, {6, 150}},
        {PressPutsDown, 300, 339, {300, 332}},
        {Add, 631, 339, {624, 332}},
        {Add, -0.6f, 40, {6, 40}},
        {Add, 3, 40, {6, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.how) + ": " + std::to_string(c.x) + "," +
                     std::to_string(c.y));
        Spinner t;
        // These are the map sizes that a new ProgramState starts with; the expected positions
        // assume them.
        ASSERT_EQ(t.s.MapWidth, 631);
        ASSERT_EQ(t.s.MapHeight, 339);
        SetWeb(t.s, {{100, 100}});
        if (c.how == Add) {
            t.Click(Left, c.x, c.y);
            ASSERT_EQ(t.s.Board.NodeCount, 2);
            EXPECT_EQ(NodePositions(t.s)[1], c.at);
            continue;
        }
        // Node 1 is picked up first, so the Release and PressPutsDown cases test where a moved
        // node lands.
        t.Press(Left, 100, 100);
        if (c.how == Release) {
            t.Release(Left, c.x, c.y);
        } else {
            t.Press(Left, c.x, c.y);
        }
        EXPECT_FALSE(t.s.Editor.MovePending);
        EXPECT_EQ(NodePositions(t.s), (Pairs{c.at}));
        EXPECT_TRUE(t.s.Editor.WebChanged);
    }
}

// On a 200 by 100 map, x is clamped to 193 and y to 93. A release at 400,50 therefore lands 8 from
// node 2 at 185,50 and is refused. The release at 150,250 lands at 150,93.
TEST(Editor, TheMapEdgeFollowsTheMapSizeAndItsSpotMustBeFree) {
    Spinner t;
    t.s.MapWidth = 200;
    t.s.MapHeight = 100;
    SetWeb(t.s, {{50, 50}, {185, 50}});
    t.Press(Left, 50, 50);
    // Beyond the map the release is put just inside the edge, next to node 2: refused as an
    // overlap.
    t.Release(Left, 400, 50);
    EXPECT_EQ(t.fe.Events, (Events{"Beep", MoveOverlap}));
    EXPECT_TRUE(t.s.Editor.MovePending);
    t.Release(Left, 150, 250);
    EXPECT_EQ(NodePositions(t.s), (Pairs{{150, 93}, {185, 50}}));
}

// The release at 195,100 is refused, so node 1 is still pending. The press on node 2 then cancels
// that move with a message and picks up node 2 instead.
TEST(Editor, PressOnAnotherNodeWhileMovingCancelsTheMoveAndPicksThatNodeUp) {
    Spinner t;
    SetWeb(t.s, {{100, 100}, {200, 100}});
    t.Press(Left, 100, 100);
    t.Release(Left, 195, 100); // refused, still moving node 1
    t.fe.Events.clear();
    t.Press(Left, 200, 100);
    EXPECT_EQ(t.fe.Events, (Events{MoveCancelled}));
    EXPECT_TRUE(t.s.Editor.MovePending);
    EXPECT_EQ(t.s.Editor.EditNode, 2);
}

// Popup answer 4 chooses Connect. The left press on the second node adds the link, and it does not
// also start a move of that node.
TEST(Editor, ConnectThenLeftPressOnAnotherNodeAddsTheLink) {
    Spinner t;
    SetWeb(t.s, {{100, 100}, {200, 100}});
    t.fe.PopupAnswers = {4};
    t.Click(Right, 100, 100);
    EXPECT_TRUE(t.s.Editor.LinkPending);
    EXPECT_EQ(t.s.Editor.EditNode, 1);
    t.Click(Left, 200, 100);
    EXPECT_EQ(t.fe.Events,
              (Events{"PopupNodeMenu -> 4", "Prompt Click on node to connect with.", "RedrawWeb"}));
    EXPECT_EQ(LinkPairs(t.s), (Pairs{{1, 2}}));
    // Like the nodes, the links table keeps an unused entry before the first link.
    EXPECT_EQ(t.s.Board.Links.size(), 2u);
    EXPECT_FALSE(t.s.Editor.LinkPending);
    EXPECT_FALSE(t.s.Editor.MovePending); // the press that ends a link picks nothing up
    EXPECT_TRUE(t.s.Editor.WebChanged);
}

// No check refuses a self-link or a duplicate, so the links are stored in the order they were
// made: (1,1), (1,2), (2,1).
TEST(Editor, LinksToSelfAndDuplicateLinksAreStored) {
    Spinner t;
    SetWeb(t.s, {{100, 100}, {200, 100}});
    t.fe.PopupAnswers = {4, 4, 4};
    t.Click(Right, 100, 100);
    t.Click(Left, 100, 100);
    t.Click(Right, 100, 100);
    t.Click(Left, 200, 100);
    t.Click(Right, 200, 100);
    t.Click(Left, 100, 100);
    EXPECT_EQ(LinkPairs(t.s), (Pairs{{1, 1}, {1, 2}, {2, 1}}));
}

// Left and right presses cancel the same way, and neither one adds a node at the free spot.
TEST(Editor, PressOnAnOpenSpotWhileLinkingCancelsTheLinkForEveryButton) {
    for (int button : {Left, Right}) {
        Spinner t;
        SetWeb(t.s, {{100, 100}, {200, 100}});
        t.fe.PopupAnswers = {4};
        t.Click(Right, 100, 100);
        t.fe.Events.clear();
        t.Click(button, 300, 300);
        EXPECT_EQ(t.fe.Events, (Events{LinkCancelled}));
        EXPECT_FALSE(t.s.Editor.LinkPending);
        EXPECT_EQ(t.s.Board.NodeCount, 2);
        EXPECT_EQ(t.s.Board.LinkCount, 0);
    }
}

// Answers 3 and 0 leave the link from node 1 pending. The press near node 1 gives only the overlap
// message, and the later left press on node 2 still completes the link.
TEST(Editor, OverlapRefusalAndARightPressOnANodeLeaveALinkPending) {
    Spinner t;
    SetWeb(t.s, {{100, 100}, {200, 100}});
    t.fe.PopupAnswers = {4, 3, 0};
    t.Click(Right, 100, 100);
    t.Click(Left, 110, 110);  // near node 1: overlap message only
    t.Click(Right, 200, 100); // popup of node 2, Cancel
    t.Click(Right, 200, 100); // popup of node 2, dismissed
    EXPECT_TRUE(t.s.Editor.LinkPending);
    EXPECT_EQ(t.s.Editor.EditNode, 1);
    t.Click(Left, 200, 100);
    EXPECT_EQ(LinkPairs(t.s), (Pairs{{1, 2}}));
    EXPECT_EQ(t.fe.EventsStartingWith("Message"), (Events{AddOverlap}));
}

// A second Connect replaces the start node, so the press on node 3 links it to node 2, not to node
// 1.
TEST(Editor, ConnectOnAnotherNodeRestartsTheLinkFromThere) {
    Spinner t;
    SetWeb(t.s, {{100, 100}, {200, 100}, {300, 100}});
    t.fe.PopupAnswers = {4, 4};
    t.Click(Right, 100, 100);
    t.Click(Right, 200, 100);
    t.Click(Left, 300, 100);
    EXPECT_EQ(LinkPairs(t.s), (Pairs{{2, 3}}));
}

// Link (1,3) goes with node 3. Ends above 3 drop by one, so (2,5) becomes (2,4) and (4,5) becomes
// (3,4). Both tables shrink to their count plus one.
TEST(Editor, DeletingNodeThreeOfFiveRenumbersNodesAndLinkEnds) {
    Spinner t;
    SetWeb(t.s, {{10, 10}, {20, 30}, {30, 50}, {40, 70}, {50, 90}}, {{1, 3}, {2, 5}, {4, 5}});
    DeleteNode(t.s, t.fe, 3);
    EXPECT_EQ(NodePositions(t.s), (Pairs{{10, 10}, {20, 30}, {40, 70}, {50, 90}}));
    EXPECT_EQ(LinkPairs(t.s), (Pairs{{2, 4}, {3, 4}}));
    EXPECT_EQ(t.s.Board.Nodes.size(), 5u);
    EXPECT_EQ(t.s.Board.Links.size(), 3u);
    EXPECT_TRUE(t.s.Editor.WebChanged);
    EXPECT_EQ(t.fe.Events, (Events{"RedrawWeb"}));
}

// Node 1 appears only as the second end of link (2,1), yet it is still not isolated.
TEST(Editor, NodeIsIsolatedLooksAtBothEnds) {
    ProgramState s;
    SetWeb(s, {{10, 10}, {40, 10}, {70, 10}}, {{2, 1}});
    EXPECT_FALSE(NodeIsIsolated(s, 1));
    EXPECT_FALSE(NodeIsIsolated(s, 2));
    EXPECT_TRUE(NodeIsIsolated(s, 3));
}

// Key 46 deletes the node under the pointer. The pointer at 303,97 is within 6 of node 3, which
// has no links, so it goes without a question. Node 2 is linked, so the queued answers refuse the
// first delete and accept the second.
TEST(Editor, DeleteKeyDeletesAnIsolatedNodeAtOnceAndAsksForALinkedOne) {
    Spinner t;
    SetWeb(t.s, {{100, 100}, {200, 100}, {300, 100}}, {{1, 2}});
    t.PointAt(303, 97);
    t.Key(46);
    EXPECT_EQ(t.fe.Events, (Events{"RedrawWeb"}));
    EXPECT_EQ(t.s.Board.NodeCount, 2);

    t.fe.Events.clear();
    t.PointAt(200, 100);
    t.fe.Answers = {false, true};
    t.Key(46);
    EXPECT_EQ(t.fe.Events, (Events{DeleteQuestion + " -> No"}));
    EXPECT_EQ(t.s.Board.NodeCount, 2);
    t.Key(46);
    EXPECT_EQ(t.fe.Events,
              (Events{DeleteQuestion + " -> No", DeleteQuestion + " -> Yes", "RedrawWeb"}));
    EXPECT_EQ(NodePositions(t.s), (Pairs{{100, 100}}));
    EXPECT_EQ(t.s.Board.LinkCount, 0);
}

// An open spot, key 45, and PlayingMode each leave the web and the events untouched.
TEST(Editor, DeleteKeyDoesNothingOverAnOpenSpotForOtherKeysOrInGameMode) {
    Spinner t;
    SetWeb(t.s, {{100, 100}});
    t.PointAt(150, 150);
    t.Key(46);
    t.PointAt(100, 100);
    t.Key(45);
    t.s.Game.Mode = PlayingMode;
    t.Key(46);
    EXPECT_TRUE(t.fe.Events.empty());
    EXPECT_EQ(t.s.Board.NodeCount, 1);
}

TEST(Editor, PopupDeleteAsksLikeTheDeleteKey) {
    Spinner t;
    SetWeb(t.s, {{100, 100}, {200, 100}}, {{1, 2}});
    t.fe.PopupAnswers = {2};
    t.fe.Answers = {true};
    t.Click(Right, 200, 100);
    EXPECT_EQ(t.fe.Events, (Events{"PopupNodeMenu -> 2", DeleteQuestion + " -> Yes", "RedrawWeb"}));
    EXPECT_EQ(t.s.Board.NodeCount, 1);
    EXPECT_EQ(t.s.Board.LinkCount, 0);
}

// Deleting node 1 renumbers node 3 as 2. Clearing the pending move or link keeps the old number 3
// from being used on the wrong node or past the table's end.
TEST(Editor, DeletingANodeCancelsAPendingMoveOrLinkSoNoStaleNumberIsUsed) {
    {
        Spinner t;
        SetWeb(t.s, {{100, 100}, {200, 100}, {300, 100}});
        t.Press(Left, 300, 100);
        t.Release(Left, 205, 100); // refused: node 3 still waits to be put down
        t.PointAt(100, 100);
        t.Key(46);
        EXPECT_FALSE(t.s.Editor.MovePending);
        EXPECT_EQ(t.s.Editor.EditNode, 0);
        t.Click(Left, 400, 300); // adds a node, moves nothing
        EXPECT_EQ(NodePositions(t.s), (Pairs{{200, 100}, {300, 100}, {400, 300}}));
    }
    {
        Spinner t;
        SetWeb(t.s, {{100, 100}, {200, 100}, {300, 100}});
        // The queued answers 4 and 2 choose Connect on node 3 and then Delete on node 1.
        t.fe.PopupAnswers = {4, 2};
        t.Click(Right, 300, 100); // link from node 3
        t.Click(Right, 100, 100); // popup of node 1: Delete
        EXPECT_FALSE(t.s.Editor.LinkPending);
        t.Press(Left, 300, 100);
        EXPECT_EQ(t.s.Board.LinkCount, 0);
        EXPECT_TRUE(t.s.Editor.MovePending); // an ordinary pick-up of the renumbered node
        EXPECT_EQ(t.s.Editor.EditNode, 2);
    }
}

// The tables are filled to NodeCount 32767 and LinkCount 32767, each plus its unused entry. One
// more node or link is then refused with a message, and the tables do not grow.
TEST(Editor, TablesStopAt32767NodesAndLinksWithAMessage) {
    Spinner t;
    t.s.Board.Nodes.assign(32768, WebNode{600, 300, FreeColor, FreeColor});
    t.s.Board.NodeCount = 32767;
    t.Click(Left, 10, 10);
    EXPECT_EQ(t.s.Board.NodeCount, 32767);
    EXPECT_EQ(t.s.Board.Nodes.size(), 32768u);
    EXPECT_FALSE(t.s.Editor.WebChanged);
    ASSERT_EQ(t.fe.Events.size(), 1u);
    EXPECT_EQ(t.fe.Events[0], "Message[MESK|Exclamation] The web already has 32767 nodes, the "
                              "most it can hold.  No node was added.");

    Spinner u;
    SetWeb(u.s, {{100, 100}, {200, 100}});
    u.s.Board.Links.assign(32768, WebLink{1, 2});
    u.s.Board.LinkCount = 32767;
    u.fe.PopupAnswers = {4};
    u.Click(Right, 100, 100);
    u.Click(Left, 200, 100);
    EXPECT_EQ(u.s.Board.LinkCount, 32767);
    EXPECT_EQ(u.s.Board.Links.size(), 32768u);
    EXPECT_FALSE(u.s.Editor.WebChanged);
    EXPECT_EQ(u.fe.Events.back(), "Message[MESK|Exclamation] The web already has 32767 links, "
                                  "the most it can hold.  No link was added.");
}

// While Game.Busy is set, a click adds no node.
TEST(Editor, PressesAreIgnoredWhileBusy) {
    Spinner t;
    t.s.Game.Busy = true;
    t.Click(Left, 10, 10);
    EXPECT_EQ(t.s.Board.NodeCount, 0);
}

} // namespace
} // namespace mesk::testing
