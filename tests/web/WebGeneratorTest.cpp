// Webs made to order: whatever the shape, count, density and seed, the web fits the map, has no
// overlapping nodes or dangling links, is in one piece, and is read back and played like a file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "app/GameSession.h"
#include "game/GameStart.h"
#include "support/RecordingFrontend.h"
#include "support/ScratchFolder.h"
#include "web/WebFormat.h"
#include "web/WebGenerator.h"

namespace mesk::testing {
namespace {

constexpr int MapW = 631;
constexpr int MapH = 339;

// Counts worth trying: every count up to 80, then a spread up to the most, and the most itself.
std::vector<int> CountsFor(WebShape shape) {
    const int least = ShapeInfo(shape).MinNodes;
    const int most = MaxNodes(shape, MapW, MapH);
    std::vector<int> counts;
    for (int n = least; n <= std::min(most, 80); ++n) {
        counts.push_back(n);
    }
    for (int n = 81; n < most; n += 97) {
        counts.push_back(n);
    }
    counts.push_back(most);
    return counts;
}

TEST(WebGenerator, EveryShapeCountDensityAndSeedMakesAPlayableBoard) {
    for (const WebShapeInfo& info : WebShapes()) {
        const int most = MaxNodes(info.Shape, MapW, MapH);
        EXPECT_GE(most, 100) << info.Name;
        for (int n : CountsFor(info.Shape)) {
            for (uint32_t seed : {1u, 2u, 77u, 4000000000u}) {
                const int density = static_cast<int>((seed * 37 + static_cast<uint32_t>(n)) % 101);
                const WebChoice choice{info.Shape, n, density, seed};
                const GeneratedWeb web = GenerateWeb(choice, MapW, MapH);
                ASSERT_TRUE(web.Ok)
                    << info.Name << " " << n << " seed " << seed << ": " << web.Error;
                ASSERT_EQ(web.Board.NodeCount, n);
                ASSERT_EQ(GeneratedWebFault(web.Board, MapW, MapH), "") << info.Name << " " << n;
            }
        }
    }
}

// The nearest any link comes to the centre of a node it does not join, and which: worked out
// plainly from the file's numbers, nodes sorted across so that a link looks only at the nodes
// beside its own stretch of the map.
struct ClosestPass {
    double Distance = 1e9;
    int Link = 0, Node = 0;
};

ClosestPass ClosestPassOf(const Web& web) {
    std::vector<std::pair<int, int>> across; // x, node
    for (int i = 1; i <= web.NodeCount; ++i) {
        across.push_back({web.Nodes[static_cast<size_t>(i)].X, i});
    }
    std::sort(across.begin(), across.end());
    constexpr double Reach = 20; // beyond what is checked: only nearer passes matter
    ClosestPass closest;
    for (int l = 1; l <= web.LinkCount; ++l) {
        const WebLink& link = web.Links[static_cast<size_t>(l)];
        const WebNode& a = web.Nodes[static_cast<size_t>(link.Node1)];
        const WebNode& b = web.Nodes[static_cast<size_t>(link.Node2)];
        const double left = std::min(a.X, b.X) - Reach, right = std::max(a.X, b.X) + Reach;
        for (auto at = std::lower_bound(across.begin(), across.end(),
                                        std::make_pair(static_cast<int>(std::floor(left)), 0));
             at != across.end() && at->first <= right; ++at) {
            const int i = at->second;
            if (i == link.Node1 || i == link.Node2) {
                continue;
            }
            const WebNode& c = web.Nodes[static_cast<size_t>(i)];
            const double dx = b.X - a.X, dy = b.Y - a.Y;
            const double t =
                std::clamp(((c.X - a.X) * dx + (c.Y - a.Y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
            const double d = std::hypot(a.X + t * dx - c.X, a.Y + t * dy - c.Y);
            if (d < closest.Distance) {
                closest = {d, l, i};
            }
        }
    }
    return closest;
}

// A link that runs over or beside a node it does not join reads as two links through that node.
constexpr double LinkClearance = 10;

// Whether the web made keeps every link clear; the failure names the web and the link.
bool KeepsClear(const WebChoice& choice) {
    const GeneratedWeb web = GenerateWeb(choice, MapW, MapH);
    const std::string which = std::string(ShapeInfo(choice.Shape).Name) + " " +
                              std::to_string(choice.Nodes) + " nodes, density " +
                              std::to_string(choice.Density) + ", seed " +
                              std::to_string(choice.Seed);
    if (!web.Ok) {
        ADD_FAILURE() << which << ": " << web.Error;
        return false;
    }
    const ClosestPass pass = ClosestPassOf(web.Board);
    if (pass.Distance < LinkClearance) {
        ADD_FAILURE() << which << ": link " << pass.Link << " passes " << pass.Distance
                      << " px from node " << pass.Node;
        return false;
    }
    return true;
}

// Where it was seen: Rings linking its part-filled outer ring across the hub, Mirror and Scatter
// running links a pixel or two from other nodes.
TEST(WebGenerator, NoLinkRunsNearANodeItDoesNotJoinInTheWebsWhereItWasSeen) {
    const WebChoice seen[] = {
        {WebShape::Rings, 21, 50, 1},   {WebShape::Rings, 39, 50, 1},
        {WebShape::Rings, 40, 50, 1},   {WebShape::Mirror, 40, 50, 1},
        {WebShape::Mirror, 40, 50, 2},  {WebShape::Scatter, 40, 50, 1},
        {WebShape::Scatter, 40, 50, 2},
    };
    for (const WebChoice& choice : seen) {
        KeepsClear(choice);
    }
}

// Every count the dialog offers for the shape and every density keep at least 10 px, whatever
// the seed. One test per shape, so that the shapes run side by side.
class EveryWebOfTheShape : public ::testing::TestWithParam<WebShape> {};

TEST_P(EveryWebOfTheShape, KeepsEveryLinkClearOfTheNodesItDoesNotJoin) {
    const WebShapeInfo& info = ShapeInfo(GetParam());
    const int most = MaxNodes(info.Shape, MapW, MapH);
    for (int n = info.MinNodes; n <= most; ++n) {
        // Every count once, its density and seed drawn from it; the small counts, where a player
        // sees each link, with many seeds and the ends of the density's range.
        const uint32_t spread = static_cast<uint32_t>(n) * 2654435761u;
        const int seeds = n <= 100 ? 12 : 1;
        for (int k = 0; k < seeds; ++k) {
            const int density = k % 3 == 0   ? static_cast<int>(spread % 101)
                                : k % 3 == 1 ? 0
                                             : MaxDensity;
            const uint32_t seed = (spread >> 3) % 1000000 + static_cast<uint32_t>(k);
            if (!KeepsClear(WebChoice{info.Shape, n, density, seed})) {
                return; // one failure tells; thousands would only repeat it
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WebGenerator, EveryWebOfTheShape,
                         ::testing::Values(WebShape::Grid, WebShape::Rings, WebShape::Tree,
                                           WebShape::Spider, WebShape::Scatter, WebShape::Mirror),
                         [](const ::testing::TestParamInfo<WebShape>& shape) {
                             return std::string(ShapeInfo(shape.param).Name);
                         });

TEST(WebGenerator, DensityZeroAndFullBothHold) {
    for (const WebShapeInfo& info : WebShapes()) {
        for (int density : {0, MaxDensity}) {
            for (int n : {info.MinNodes, 50, MaxNodes(info.Shape, MapW, MapH)}) {
                const GeneratedWeb web =
                    GenerateWeb(WebChoice{info.Shape, n, density, 9}, MapW, MapH);
                ASSERT_TRUE(web.Ok) << info.Name << " " << n << " " << density << web.Error;
                EXPECT_EQ(GeneratedWebFault(web.Board, MapW, MapH), "");
            }
        }
    }
}

TEST(WebGenerator, TheSameChoiceMakesTheSameWebAndAnotherSeedAnotherOne) {
    for (const WebShapeInfo& info : WebShapes()) {
        const WebChoice choice{info.Shape, 60, 50, 12345};
        const GeneratedWeb a = GenerateWeb(choice, MapW, MapH);
        const GeneratedWeb b = GenerateWeb(choice, MapW, MapH);
        const std::string textA = FormatWeb(a.Board);
        EXPECT_EQ(textA, FormatWeb(b.Board));
        if (info.Shape == WebShape::Scatter || info.Shape == WebShape::Mirror) {
            WebChoice other = choice;
            other.Seed = 54321;
            const GeneratedWeb c = GenerateWeb(other, MapW, MapH);
            EXPECT_NE(textA, FormatWeb(c.Board)) << info.Name;
        }
    }
}

TEST(WebGenerator, MirrorWebIsItsOwnMirrorImage) {
    for (int n : {4, 5, 40, 41, MaxNodes(WebShape::Mirror, MapW, MapH)}) {
        for (uint32_t seed : {3u, 8u}) {
            const GeneratedWeb web = GenerateWeb({WebShape::Mirror, n, 60, seed}, MapW, MapH);
            ASSERT_TRUE(web.Ok) << web.Error;
            // Node of each mirrored place, and the links as unordered pairs of places.
            std::map<std::pair<int, int>, int> at;
            for (int i = 1; i <= web.Board.NodeCount; ++i) {
                at[{web.Board.Nodes[static_cast<size_t>(i)].X,
                    web.Board.Nodes[static_cast<size_t>(i)].Y}] = i;
            }
            auto mirror = [&](int i) {
                const WebNode& node = web.Board.Nodes[static_cast<size_t>(i)];
                const auto found = at.find({(MapW - 1) - node.X, node.Y});
                return found == at.end() ? 0 : found->second;
            };
            std::set<std::pair<int, int>> links;
            for (int l = 1; l <= web.Board.LinkCount; ++l) {
                const WebLink& link = web.Board.Links[static_cast<size_t>(l)];
                links.insert(std::minmax<int>(link.Node1, link.Node2));
            }
            for (int i = 1; i <= web.Board.NodeCount; ++i) {
                ASSERT_NE(mirror(i), 0) << "node " << i << " has no mirror image";
            }
            for (const auto& [p, q] : links) {
                EXPECT_TRUE(links.count(std::minmax(mirror(p), mirror(q))))
                    << p << "-" << q << " has no mirror image";
            }
        }
    }
}

TEST(WebGenerator, CountsOutsideTheShapesRangeAreRefusedWithTheRange) {
    const int most = MaxNodes(WebShape::Grid, MapW, MapH);
    for (int n : {0, 3, most + 1, 30000}) {
        const GeneratedWeb web = GenerateWeb({WebShape::Grid, n, 50, 1}, MapW, MapH);
        EXPECT_FALSE(web.Ok);
        EXPECT_EQ(web.Error, "Grid takes 4 to " + std::to_string(most) + " nodes on this map.");
    }
    // A map too small for any node leaves every shape without a range, and says so.
    for (const WebShapeInfo& info : WebShapes()) {
        EXPECT_LT(MaxNodes(info.Shape, 20, 20), info.MinNodes) << info.Name;
        EXPECT_FALSE(GenerateWeb({info.Shape, info.MinNodes, 50, 1}, 20, 20).Ok);
    }
}

// A made web, written to a file, starts as New Game starts a game (so it has no node off the map)
// and plays to its end like any web.
TEST(WebGenerator, MadeWebsLoadAndPlayAGameToItsEnd) {
    ScratchFolder folder("mesk-made");
    for (const WebShapeInfo& info : WebShapes()) {
        const GeneratedWeb made = GenerateWeb({info.Shape, 30, 50, 5}, MapW, MapH);
        ASSERT_TRUE(made.Ok);
        const std::string path = folder.Write("made.web", FormatWeb(made.Board));
        ProgramState s;
        RecordingFrontend fe;
        fe.NewGameDialog = [&] {
            const GameStartResult started =
                StartGame(s, path, GameSetup{"Ann", "The Computer", 2, 1});
            EXPECT_TRUE(started.Ok) << info.Name << ": " << started.Message;
        };
        ImmediateWaiter waiter;
        GameSession game(s, fe, waiter);
        game.NewGame();
        ASSERT_TRUE(s.Game.InProgress) << info.Name;
        for (int guard = 0; guard < 200 && s.Game.InProgress; ++guard) {
            // The person takes the first node still free; the computer answers in the turn flow.
            int16_t free = 0;
            for (int i = 1; i <= s.Board.NodeCount && free == 0; ++i) {
                if (s.Board.Nodes[static_cast<size_t>(i)].OwnerColor == FreeColor &&
                    s.Board.Nodes[static_cast<size_t>(i)].NeighborColor != s.Colors.Player2 &&
                    s.Board.Nodes[static_cast<size_t>(i)].NeighborColor != s.Colors.Both) {
                    free = static_cast<int16_t>(i);
                }
            }
            ASSERT_NE(free, 0) << info.Name;
            game.Press(free);
        }
        EXPECT_FALSE(s.Game.InProgress) << info.Name;
    }
}

} // namespace
} // namespace mesk::testing
