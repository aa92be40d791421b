#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Claim.h"
#include "game/SplitBoard.h"
#include "model/Random.h"
#include "support/ScratchFolder.h"
#include "support/StartOnWeb.h"
#include "support/TestWebs.h"
#include "web/WebGenerator.h"

namespace mesk::testing {
namespace {

// The web of nodes and links with the claims played on it, (node, player) in order.
ProgramState Played(int nodes, const LinkList& links,
                    const std::vector<std::pair<int, int16_t>>& claims) {
    ScratchFolder folder("mesk-split");
    ProgramState s;
    PutWeb(s, nodes, links);
    StartGameOnTables(s, folder.Path("split.web"), GameSetup{"A", "B", 1, 2});
    for (const auto& [node, who] : claims) {
        ClaimNode(s, static_cast<int16_t>(node), who);
    }
    return s;
}

std::vector<uint64_t> PartNodes(const SplitBoard& board) {
    std::vector<SplitPart> parts;
    board.Parts(parts);
    std::vector<uint64_t> nodes;
    for (const SplitPart& p : parts) {
        nodes.push_back(p.Nodes);
    }
    return nodes;
}

// Bits of nodes (numbered from 1).
uint64_t Nodes(std::initializer_list<int> nodes) {
    uint64_t set = 0;
    for (int n : nodes) {
        set |= uint64_t{1} << (n - 1);
    }
    return set;
}

// A link between two nodes that border the same player alone no longer joins them; a link that
// either player's claim could still use does, and taken or neutral nodes belong to no part.
TEST(SplitBoard, PartsFollowTheLinksThatCanStillMatter) {
    struct Case {
        const char* name;
        int nodes;
        LinkList links;
        std::vector<std::pair<int, int16_t>> claims;
        std::vector<uint64_t> parts;
    };
    const Case cases[] = {
        {"untouched path", 3, {{1, 2}, {2, 3}}, {}, {Nodes({1, 2, 3})}},
        {"both ends border red",
         4,
         {{1, 2}, {1, 3}, {2, 3}, {3, 4}},
         {{1, 1}},
         {Nodes({2}), Nodes({3, 4})}},
        {"both border blue",
         4,
         {{1, 2}, {1, 3}, {2, 3}},
         {{1, 2}},
         {Nodes({2}), Nodes({3}), Nodes({4})}},
        {"red against blue", 4, {{1, 2}, {2, 3}, {3, 4}}, {{1, 1}, {4, 2}}, {Nodes({2, 3})}},
        {"neutral node cuts",
         5,
         {{1, 2}, {2, 3}, {3, 4}, {4, 5}},
         {{2, 1}, {4, 2}},
         {Nodes({1}), Nodes({5})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SplitBoard board(Played(c.nodes, c.links, c.claims));
        EXPECT_EQ(PartNodes(board), c.parts);
    }
}

// What is left to play decides the key, not where on the web it lies nor how it was reached:
// alike small parts on other nodes give the same key, another mover or other parts another.
TEST(SplitBoard, KeysFollowWhatIsLeftToPlay) {
    // Three separate pairs and a path of four.
    const LinkList links{{1, 2}, {3, 4}, {5, 6}, {7, 8}, {8, 9}, {9, 10}};
    const auto key = [&](const std::vector<std::pair<int, int16_t>>& claims, int who) {
        const SplitBoard board(Played(10, links, claims));
        std::vector<SplitPart> parts;
        board.Parts(parts);
        return SplitBoard::KeyOf(parts, who);
    };
    // Red took one node of a pair, blue one of another: a lone red, a lone blue and a free pair.
    const uint64_t first = key({{1, 1}, {3, 2}}, 1);
    EXPECT_EQ(key({{5, 1}, {2, 2}}, 1), first);
    EXPECT_EQ(key({{4, 1}, {6, 2}}, 1), first);
    EXPECT_NE(key({{1, 1}, {3, 2}}, 2), first) << "the mover";
    EXPECT_NE(key({{1, 1}, {3, 1}}, 1), first) << "two lone reds";
    EXPECT_NE(key({{1, 1}, {7, 2}}, 1), first) << "a path cut instead of a pair";
    EXPECT_EQ(key({{1, 1}}, 1), key({{3, 1}}, 1)) << "one lone red beside two free pairs";
}

// The search finds a claim's parts from the parts before it; they must be the parts found afresh,
// in the same order and with the same keys, at every claim of whole games on every shape of web.
TEST(SplitBoard, PartsAfterAClaimAreThePartsFoundAfresh) {
    ScratchFolder folder("mesk-split");
    SplitMix64 dice;
    for (const WebShapeInfo& shape : WebShapes()) {
        for (uint32_t seed = 1; seed <= 3; ++seed) {
            ProgramState s;
            s.Board = GenerateWeb({shape.Shape, 40, 50, seed}, s.MapWidth, s.MapHeight).Board;
            StartGameOnTables(s, folder.Path("split.web"), GameSetup{"A", "B", 1, 2});
            SplitBoard board(s);
            std::vector<SplitPart> before;
            std::vector<SplitPart> after;
            std::vector<SplitPart> afresh;
            for (int who = 1; !board.Over(); who = 3 - who) {
                uint64_t legal = board.Legal(who);
                if (legal == 0) {
                    continue;
                }
                for (int skip = static_cast<int>(dice.Next() * SplitBoard::Count(legal)); skip > 0;
                     --skip) {
                    legal &= legal - 1;
                }
                const int bit = std::countr_zero(legal);
                board.Parts(before);
                board.Play(bit, who);
                board.PartsAfter(before, bit, after);
                board.Parts(afresh);
                SCOPED_TRACE(std::string(shape.Name) + " seed " + std::to_string(seed) +
                             " claim of node " + std::to_string(bit + 1));
                ASSERT_EQ(after.size(), afresh.size());
                for (size_t i = 0; i < after.size(); ++i) {
                    EXPECT_EQ(after[i].Nodes, afresh[i].Nodes);
                    EXPECT_EQ(after[i].Key, afresh[i].Key);
                    EXPECT_EQ(after[i].ByShape, afresh[i].ByShape);
                }
            }
        }
    }
}

} // namespace
} // namespace mesk::testing
