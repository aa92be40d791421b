/*
 * Checks NodeInDirection, which picks the node an arrow key moves to from a cursor spot, or 0 when
 * there is none. A table of small webs pins down the order of the choice rules, and a walk over a
 * staggered grid checks that arrow steps alone reach every node. Each case builds a fresh
 * ProgramState with SetWeb, so no web carries over from one case to the next.
 */
#include <gtest/gtest.h>

#include "support/TestWebs.h"
#include "web/NodeStep.h"

namespace mesk::testing {
namespace {

using D = StepDirection;

// Each case: the nodes, the cursor's spot, the arrow, and the node it must land on.
struct Case {
    // Label streamed into the failure message, so a failing row can be told apart from the others.
    const char* what;
    Pairs nodes;
    // The cursor spot need not be on a node; the "open spot" case starts between two nodes.
    int x, y;
    D direction;
    // Node number counted from 1, with 0 meaning no node was found in that direction.
    int16_t expected;
};

// Worked rows: in "nearer beats straighter", node 3 at (130,120) is 30 ahead and 20 off the line,
// so it lies inside 45 degrees and beats node 2, which is 100 ahead. In "as near", (140,130) and
// (150,100) are both 50 away (40² + 30² = 50²), so the straighter node 3 wins. In "level with the
// cursor", a node straight below is never picked for Right, even by the past-45 fallback. At "far
// apart", coordinates near 32000 still give an exact tie, which the lower number 2 settles.
TEST(NodeInDirection, PicksTheNearestNodeThatWayThenTheStraighterThenTheLowerNumbered) {
    const Case cases[] = {
        {"straight ahead", {{100, 100}, {150, 100}}, 100, 100, D::Right, 2},
        {"nothing that way", {{100, 100}, {150, 100}}, 100, 100, D::Left, 0},
        {"each arrow its own way",
         {{100, 100}, {100, 50}, {100, 150}, {50, 100}, {150, 100}},
         100,
         100,
         D::Up,
         2},
        {"down", {{100, 100}, {100, 50}, {100, 150}, {50, 100}, {150, 100}}, 100, 100, D::Down, 3},
        {"left", {{100, 100}, {100, 50}, {100, 150}, {50, 100}, {150, 100}}, 100, 100, D::Left, 4},
        {"nearer beats straighter inside the 45 degrees",
         {{100, 100}, {200, 100}, {130, 120}},
         100,
         100,
         D::Right,
         3},
        {"as near: the straighter wins, whatever the numbers",
         {{100, 100}, {140, 130}, {150, 100}},
         100,
         100,
         D::Right,
         3},
        {"as near and as straight: the lower number",
         {{100, 100}, {130, 130}, {130, 70}},
         100,
         100,
         D::Right,
         2},
        {"exactly 45 degrees is in reach", {{100, 100}, {140, 140}}, 100, 100, D::Down, 2},
        {"a nearer node past 45 degrees loses to one inside them",
         {{100, 100}, {110, 130}, {190, 100}},
         100,
         100,
         D::Right,
         3},
        {"past 45 degrees is still reached when nothing is inside them",
         {{100, 100}, {110, 130}},
         100,
         100,
         D::Right,
         2},
        {"a node level with the cursor is not ahead",
         {{100, 100}, {100, 130}},
         100,
         100,
         D::Right,
         0},
        {"a node on the cursor's spot is never chosen",
         {{100, 100}, {100, 100}},
         100,
         100,
         D::Right,
         0},
        {"from an open spot between nodes", {{10, 10}, {300, 200}}, 150, 150, D::Down, 2},
        {"far apart stays exact", {{0, 0}, {32000, 1}, {32000, -1}}, 0, 0, D::Right, 2},
        {"an empty web", {}, 100, 100, D::Up, 0},
    };
    // Every row gets its own ProgramState, so each row checks only its own web.
    for (const Case& c : cases) {
        ProgramState s;
        SetWeb(s, c.nodes);
        EXPECT_EQ(NodeInDirection(s.Board, c.x, c.y, c.direction), c.expected) << c.what;
    }
}

// On a web of staggered rows every node is reached from the first by arrows alone.
TEST(NodeInDirection, ArrowsReachEveryNodeOfAStaggeredWeb) {
    // 5 rows of 7 nodes, 60 apart across and 50 down; odd rows are shifted 7 right, so no column
    // lines up exactly.
    ProgramState s;
    Pairs nodes;
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 7; ++col) {
            nodes.emplace_back(40 + 60 * col + (row % 2) * 7, 30 + 50 * row);
        }
    }
    SetWeb(s, nodes);
    // Sized NodeCount + 1 because nodes are numbered from 1; slot 0 is never used.
    std::vector<bool> seen(static_cast<size_t>(s.Board.NodeCount) + 1, false);
    // Depth-first walk from node 1, using each reached node's own position as the cursor spot.
    std::vector<int16_t> todo{1};
    seen[1] = true;
    while (!todo.empty()) {
        const int16_t at = todo.back();
        todo.pop_back();
        const WebNode& n = s.Board.Nodes[static_cast<size_t>(at)];
        for (D d : {D::Left, D::Right, D::Up, D::Down}) {
            const int16_t next = NodeInDirection(s.Board, n.X, n.Y, d);
            // A result of 0 means nothing lies that way, so it is never queued.
            if (next != 0 && !seen[static_cast<size_t>(next)]) {
                seen[static_cast<size_t>(next)] = true;
                todo.push_back(next);
            }
        }
    }
    // Any node never marked seen cannot be reached by arrows from node 1.
    for (int16_t i = 1; i <= s.Board.NodeCount; ++i) {
        EXPECT_TRUE(seen[static_cast<size_t>(i)]) << "node " << i << " is out of the arrows' reach";
    }
}

} // namespace
} // namespace mesk::testing
