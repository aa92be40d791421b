// The webs shipped beside the program must load, fit the map and make real games.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "support/RecordingFrontend.h"
#include "web/WebFile.h"
#include "web/WebGeometry.h"

namespace mesk {
namespace {

// The map's drawing area inside its border.
constexpr int MapWidth = 631;
constexpr int MapHeight = 339;

// Collects every entry of the webs folder under MESK_PROGRAM_DIR and sorts it, so webs are checked
// in a stable order. A missing folder gives an empty list, which the size assertion in the test
// then reports.
std::vector<std::filesystem::path> ShippedWebs() {
    std::vector<std::filesystem::path> out;
    const std::filesystem::path dir = std::filesystem::path(MESK_PROGRAM_DIR) / "webs";
    if (std::filesystem::is_directory(dir)) {
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            out.push_back(entry.path());
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Depth-first walk over the links from node 1. It returns true only when exactly NodeCount nodes
// are reached. It indexes node 1, so the test calls it only after checking that there are at least
// five nodes.
bool Connected(const ProgramState& s) {
    // Links are undirected, so each link is entered under both of its ends.
    std::vector<std::vector<int>> adjacent(static_cast<size_t>(s.Board.NodeCount) + 1);
    for (int i = 1; i <= s.Board.LinkCount; ++i) {
        adjacent[static_cast<size_t>(s.Board.Links[i].Node1)].push_back(s.Board.Links[i].Node2);
        adjacent[static_cast<size_t>(s.Board.Links[i].Node2)].push_back(s.Board.Links[i].Node1);
    }
    std::vector<bool> seen(static_cast<size_t>(s.Board.NodeCount) + 1, false);
    std::vector<int> stack{1};
    seen[1] = true;
    // Node 1 is counted before the walk starts.
    int reached = 1;
    while (!stack.empty()) {
        const int v = stack.back();
        stack.pop_back();
        for (int w : adjacent[static_cast<size_t>(v)]) {
            if (!seen[static_cast<size_t>(w)]) {
                seen[static_cast<size_t>(w)] = true;
                ++reached;
                stack.push_back(w);
            }
        }
    }
    return reached == s.Board.NodeCount;
}

// Beyond single webs, the collection as a whole must hold at least ten webs, one with 12 or fewer
// nodes and one with 200 or more.
TEST(SampleWebs, EveryShippedWebLoadsFitsTheMapAndMakesARealGame) {
    const auto webs = ShippedWebs();
    ASSERT_GE(webs.size(), 10u) << "sample webs missing from " << MESK_PROGRAM_DIR;
    // smallest starts at the int16 maximum so the first web always lowers it.
    int smallest = 32767, largest = 0;
    for (const auto& path : webs) {
        const std::string name = path.filename().string();
        SCOPED_TRACE(name);
        // File names may hold no lower-case letters, and the extension must be exactly ".WEB".
        EXPECT_TRUE(std::none_of(name.begin(), name.end(),
                                 [](unsigned char c) { return std::islower(c); }));
        EXPECT_EQ(path.extension(), ".WEB");

        ProgramState s;
        testing::RecordingFrontend fe;
        // ASSERT failures return from the whole test body, so a web that fails to load stops the
        // checks on every later web too.
        ASSERT_TRUE(LoadWeb(s, fe, path.string()));
        ASSERT_GE(s.Board.NodeCount, 5);
        smallest = std::min<int>(smallest, s.Board.NodeCount);
        largest = std::max<int>(largest, s.Board.NodeCount);

        for (int i = 1; i <= s.Board.NodeCount; ++i) {
            const WebNode& n = s.Board.Nodes[i];
            // The whole node circle of NodeRadius must fit inside pixels 0 to MapWidth - 1 and 0
            // to MapHeight - 1.
            EXPECT_TRUE(n.X >= NodeRadius && n.X <= MapWidth - 1 - NodeRadius &&
                        n.Y >= NodeRadius && n.Y <= MapHeight - 1 - NodeRadius)
                << "node " << i << " at " << n.X << "," << n.Y;
            for (int j = i + 1; j <= s.Board.NodeCount; ++j) {
                // Overlap is a box test: both the X gap and the Y gap fall within OverlapDistance.
                EXPECT_FALSE(std::abs(n.X - s.Board.Nodes[j].X) <= OverlapDistance &&
                             std::abs(n.Y - s.Board.Nodes[j].Y) <= OverlapDistance)
                    << "nodes " << i << " and " << j << " overlap";
            }
        }

        std::vector<int> degree(static_cast<size_t>(s.Board.NodeCount) + 1, 0);
        for (int i = 1; i <= s.Board.LinkCount; ++i) {
            const WebLink& l = s.Board.Links[i];
            EXPECT_NE(l.Node1, l.Node2) << "link " << i << " joins a node to itself";
            // Each link is compared with every earlier link in both orientations, so a reversed
            // pair counts as a duplicate.
            for (int j = 1; j < i; ++j) {
                const WebLink& m = s.Board.Links[j];
                EXPECT_FALSE((m.Node1 == l.Node1 && m.Node2 == l.Node2) ||
                             (m.Node1 == l.Node2 && m.Node2 == l.Node1))
                    << "links " << j << " and " << i << " are the same";
            }
            ++degree[static_cast<size_t>(l.Node1)];
            ++degree[static_cast<size_t>(l.Node2)];
        }
        EXPECT_TRUE(Connected(s));
        const auto usual =
            std::count_if(degree.begin() + 1, degree.end(), [](int d) { return d >= 2 && d <= 6; });
        // Integer form of "at least 80%": a 35-node web needs usual * 10 >= 280, so at least 28
        // nodes with 2 to 6 links.
        EXPECT_GE(usual * 10, s.Board.NodeCount * 8) << "most nodes should have 2 to 6 links";
    }
    EXPECT_LE(smallest, 12);
    EXPECT_GE(largest, 200);
}

} // namespace
} // namespace mesk
