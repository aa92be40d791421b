// Nodes off the map: which count as off, and where the Spinner puts them. They used to land all on
// the map's corner, on top of each other, which the editor's own overlap rule never allows.
#include <gtest/gtest.h>

#include <cstdlib>

#include "model/Random.h"
#include "support/TestWebs.h"
#include "web/MapBounds.h"
#include "web/WebGeometry.h"

namespace mesk::testing {
namespace {

ProgramState MapOf(int width, int height) {
    ProgramState s;
    s.MapWidth = width;
    s.MapHeight = height;
    return s;
}

TEST(MapBounds, ANodeIsOffOnlyWhenItsClickableSquareMissesTheMap) {
    const ProgramState s = MapOf(633, 341); // pixels 0..632 across, 0..340 down
    struct Case {
        int X, Y;
        bool Off;
    };
    const Case cases[] = {
        {0, 0, false},     {-6, 100, false}, {-7, 100, true},   {638, 100, false}, {639, 100, true},
        {100, -6, false},  {100, -7, true},  {100, 346, false}, {100, 347, true},  {-6, -6, false},
        {638, 346, false}, {-7, 346, true},  {-32768, 0, true}, {32767, 0, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NodeOffMap(s, c.X, c.Y), c.Off) << c.X << ", " << c.Y;
    }
    ProgramState web = MapOf(633, 341);
    SetWeb(web, {{-6, 10}, {100, 346}, {639, 10}});
    EXPECT_EQ(FirstNodeOutsideMap(web), 3);
}

// What a player would check by hand: every moved node on the map, clear of every other node by the
// editor's rule, and no free spot nearer to where the file put it.
struct Reference {
    const ProgramState& s;
    static bool Overlap(int ax, int ay, int bx, int by) {
        return std::abs(ax - bx) <= OverlapDistance && std::abs(ay - by) <= OverlapDistance;
    }
    // The nearest free spot for node i, given the nodes before it as placed and the ones after it
    // as they were (only those on the map count).
    std::pair<int, int> Nearest(const Pairs& placed, size_t i) const {
        long best = -1;
        std::pair<int, int> at{0, 0};
        for (int y = 0; y < s.MapHeight; ++y) {
            for (int x = 0; x < s.MapWidth; ++x) {
                bool free = true;
                for (size_t j = 0; j < placed.size() && free; ++j) {
                    if (j != i && (j < i || !NodeOffMap(s, placed[j].first, placed[j].second))) {
                        free = !Overlap(x, y, placed[j].first, placed[j].second);
                    }
                }
                const long dx = x - placed[i].first, dy = y - placed[i].second;
                const long d = dx * dx + dy * dy;
                if (free && (best < 0 || d < best)) {
                    best = d;
                    at = {x, y};
                }
            }
        }
        return at;
    }
};

TEST(MapBounds, NodesOffTheMapGoToTheNearestFreeSpotsOneByOne) {
    struct Case {
        const char* Why;
        Pairs Nodes;
    };
    const Case cases[] = {
        {"five far off one corner",
         {{-500, -500}, {-500, -500}, {-500, -500}, {-400, -450}, {-500, -500}}},
        {"beside nodes already on the edge", {{0, 20}, {5, 40}, {-300, 30}, {-300, 30}}},
        {"off every side", {{40, -900}, {900, 20}, {30, 900}, {-900, 25}, {40, -900}}},
        {"a node touching the map stays", {{-6, 20}, {-50, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        ProgramState s = MapOf(90, 60);
        SetWeb(s, c.Nodes);
        Pairs expected = c.Nodes;
        const Reference ref{s};
        for (size_t i = 0; i < expected.size(); ++i) {
            if (NodeOffMap(s, expected[i].first, expected[i].second)) {
                expected[i] = ref.Nearest(expected, i);
            }
        }
        EXPECT_TRUE(BringNodesInsideMap(s));
        const Pairs got = NodePositions(s);
        for (size_t i = 0; i < got.size(); ++i) {
            const auto [x, y] = got[i];
            auto distance = [&](std::pair<int, int> p) {
                const long dx = p.first - c.Nodes[i].first, dy = p.second - c.Nodes[i].second;
                return dx * dx + dy * dy;
            };
            EXPECT_EQ(distance(got[i]), distance(expected[i]))
                << "node " << i + 1 << " is as near as the nearest free spot";
            for (size_t j = 0; j < got.size(); ++j) {
                if (j != i && NodeOffMap(MapOf(90, 60), c.Nodes[i].first, c.Nodes[i].second)) {
                    EXPECT_FALSE(Reference::Overlap(x, y, got[j].first, got[j].second))
                        << "moved node " << i + 1 << " overlaps node " << j + 1;
                }
            }
            EXPECT_FALSE(NodeOffMap(s, x, y));
        }
        EXPECT_EQ(FirstNodeOutsideMap(s), 0);
    }
}

TEST(MapBounds, RandomWebsMatchTheSpotByHand) {
    SplitMix64 random;
    for (int round = 0; round < 20; ++round) {
        ProgramState s = MapOf(70, 50);
        Pairs nodes;
        const int count = 2 + int(random.Next() * 8);
        for (int i = 0; i < count; ++i) {
            nodes.emplace_back(int(random.Next() * 400) - 160, int(random.Next() * 300) - 120);
        }
        SetWeb(s, nodes);
        Pairs expected = nodes;
        const Reference ref{s};
        for (size_t i = 0; i < expected.size(); ++i) {
            if (NodeOffMap(s, expected[i].first, expected[i].second)) {
                expected[i] = ref.Nearest(expected, i);
            }
        }
        BringNodesInsideMap(s);
        EXPECT_EQ(NodePositions(s), expected) << "round " << round;
    }
}

TEST(MapBounds, AFullMapStillTakesTheNodeAtItsNearestPoint) {
    ProgramState s = MapOf(20, 20);
    SetWeb(s, {{10, 10}, {-100, 5}, {300, 300}});
    EXPECT_TRUE(BringNodesInsideMap(s));
    EXPECT_EQ(NodePositions(s), (Pairs{{10, 10}, {0, 5}, {19, 19}}));
}

TEST(MapBounds, AWebOnTheMapIsLeftAlone) {
    ProgramState s = MapOf(633, 341);
    SetWeb(s, {{-6, -6}, {638, 346}, {300, 100}});
    EXPECT_FALSE(BringNodesInsideMap(s));
    EXPECT_EQ(NodePositions(s), (Pairs{{-6, -6}, {638, 346}, {300, 100}}));
}

} // namespace
} // namespace mesk::testing
