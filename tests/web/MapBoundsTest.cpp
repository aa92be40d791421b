// Nodes off the map: which count as off, and where the Spinner puts them. They used to land all on
// the map's corner, on top of each other, which the editor's own overlap rule never allows, and
// then centred on the map's edge, half hidden; a node cut by the edge was left so.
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

TEST(MapBounds, ANodeShowsWholeOnlyWhenItsCircleIsInsideEveryEdge) {
    const ProgramState s = MapOf(633, 341); // pixels 0..632 across, 0..340 down
    struct Case {
        int X, Y;
        bool Whole;
    };
    const Case cases[] = {
        {6, 6, true},      {626, 334, true},  {5, 100, false},    {627, 100, false},
        {100, 5, false},   {100, 335, false}, {0, 0, false},      {-6, 100, false},
        {632, 340, false}, {316, 170, true},  {-32768, 0, false}, {32767, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NodeWholeOnMap(s, c.X, c.Y), c.Whole) << c.X << ", " << c.Y;
    }
    // The Spinner puts a node it adds or drops at the nearest such centre.
    EXPECT_EQ(NearestMapX(s, -40.0f), 6.0f);
    EXPECT_EQ(NearestMapX(s, 700.0f), 626.0f);
    EXPECT_EQ(NearestMapY(s, 2.5f), 6.0f);
    EXPECT_EQ(NearestMapY(s, 338.0f), 334.0f);
    EXPECT_EQ(NearestMapY(s, 100.5f), 100.5f);
    // A map too small for a whole node puts it in the middle.
    EXPECT_EQ(NearestMapX(MapOf(9, 9), 0.0f), 4.0f);
}

// What a player would check by hand: every moved node whole on the map, clear of every other node
// by the editor's rule, and no free spot nearer to where the file put it.
struct Reference {
    const ProgramState& s;
    // Off the map or cut by its edge, by hand: part of the circle beyond a side.
    bool Cut(std::pair<int, int> at) const {
        return at.first - NodeRadius < 0 || at.first + NodeRadius > s.MapWidth - 1 ||
               at.second - NodeRadius < 0 || at.second + NodeRadius > s.MapHeight - 1;
    }
    static bool Overlap(int ax, int ay, int bx, int by) {
        return std::abs(ax - bx) <= OverlapDistance && std::abs(ay - by) <= OverlapDistance;
    }
    // The nearest free spot for node i, given the nodes before it as placed and the ones after it
    // as they were (only those on the map count).
    std::pair<int, int> Nearest(const Pairs& placed, size_t i) const {
        long best = -1;
        std::pair<int, int> at{0, 0};
        for (int y = NodeRadius; y < s.MapHeight - NodeRadius; ++y) {
            for (int x = NodeRadius; x < s.MapWidth - NodeRadius; ++x) {
                bool free = true;
                for (size_t j = 0; j < placed.size() && free; ++j) {
                    if (j != i && (j < i || !Cut(placed[j]))) {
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
        {"nodes cut by the edge move in whole", {{-6, 20}, {0, 40}, {88, 5}, {-50, 20}}},
        {"a whole node beside the edge stays", {{6, 20}, {-50, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        ProgramState s = MapOf(90, 60);
        SetWeb(s, c.Nodes);
        Pairs expected = c.Nodes;
        const Reference ref{s};
        for (size_t i = 0; i < expected.size(); ++i) {
            if (ref.Cut(expected[i])) {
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
                if (j != i && ref.Cut(c.Nodes[i])) {
                    EXPECT_FALSE(Reference::Overlap(x, y, got[j].first, got[j].second))
                        << "moved node " << i + 1 << " overlaps node " << j + 1;
                }
            }
            EXPECT_FALSE(ref.Cut(got[i])) << "node " << i + 1 << " is cut by the edge";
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
            if (ref.Cut(expected[i])) {
                expected[i] = ref.Nearest(expected, i);
            }
        }
        BringNodesInsideMap(s);
        EXPECT_EQ(NodePositions(s), expected) << "round " << round;
    }
}

TEST(MapBounds, AFullMapStillTakesTheNodeAtItsNearestWholePlace) {
    ProgramState s = MapOf(20, 20);
    SetWeb(s, {{10, 10}, {-100, 5}, {300, 300}});
    EXPECT_TRUE(BringNodesInsideMap(s));
    EXPECT_EQ(NodePositions(s), (Pairs{{10, 10}, {6, 6}, {13, 13}}));
}

TEST(MapBounds, AWebWholeOnTheMapIsLeftAlone) {
    ProgramState s = MapOf(633, 341);
    SetWeb(s, {{6, 6}, {626, 334}, {300, 100}});
    EXPECT_FALSE(BringNodesInsideMap(s));
    EXPECT_EQ(NodePositions(s), (Pairs{{6, 6}, {626, 334}, {300, 100}}));
}

} // namespace
} // namespace mesk::testing
