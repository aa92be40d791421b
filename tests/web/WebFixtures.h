/*
 * Builds small webs straight into a ProgramState for tests and reads them back as plain pairs.
 * SetWeb keeps slot 0 of both arrays blank, so nodes and links are numbered from 1, and LinkPairs
 * and NodePositions walk slots 1 through the stored counts.
 */
#pragma once
// Small webs for the web tests, built straight into the program state.

#include <initializer_list>
#include <utility>

#include "model/ProgramState.h"

namespace mesk::testing {

inline void SetWeb(ProgramState& s, std::initializer_list<std::pair<int, int>> nodes,
                   std::initializer_list<std::pair<int, int>> links = {}) {
    // The blank slot 0 makes the first listed node node 1, so link pairs name nodes by their
    // 1-based place in the list.
    s.Nodes.assign(1, WebNode{});
    for (auto [x, y] : nodes) {
        s.Nodes.push_back(
            WebNode{static_cast<int16_t>(x), static_cast<int16_t>(y), FreeColor, FreeColor});
    }
    s.Links.assign(1, WebLink{});
    for (auto [a, b] : links) {
        s.Links.push_back(WebLink{static_cast<int16_t>(a), static_cast<int16_t>(b)});
    }
    // Counts leave out slot 0: two nodes give Nodes.size() 3 and NodeCount 2.
    s.NodeCount = static_cast<int16_t>(s.Nodes.size() - 1);
    s.LinkCount = static_cast<int16_t>(s.Links.size() - 1);
}

inline std::vector<std::pair<int, int>> LinkPairs(const ProgramState& s) {
    std::vector<std::pair<int, int>> out;
    for (int i = 1; i <= s.LinkCount; ++i) {
        out.emplace_back(s.Links[static_cast<size_t>(i)].Node1,
                         s.Links[static_cast<size_t>(i)].Node2);
    }
    return out;
}

inline std::vector<std::pair<int, int>> NodePositions(const ProgramState& s) {
    std::vector<std::pair<int, int>> out;
    for (int i = 1; i <= s.NodeCount; ++i) {
        out.emplace_back(s.Nodes[static_cast<size_t>(i)].X, s.Nodes[static_cast<size_t>(i)].Y);
    }
    return out;
}

} // namespace mesk::testing
