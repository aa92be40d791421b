#pragma once
// Small webs for tests, built straight into the program state as the web reader leaves them: the
// tables sized exactly with element 0 unused, every node free.

#include <utility>
#include <vector>

#include "model/ProgramState.h"

namespace mesk::testing {

// Node positions or links (node numbers), in table order.
using Pairs = std::vector<std::pair<int, int>>;
using LinkList = Pairs;

// A web of nodes at the given positions joined by the given links.
inline void SetWeb(ProgramState& s, const Pairs& nodes, const LinkList& links = {}) {
    s.Board.Nodes.assign(1, WebNode{});
    for (auto [x, y] : nodes) {
        s.Board.Nodes.push_back(
            WebNode{static_cast<int16_t>(x), static_cast<int16_t>(y), FreeColor, FreeColor});
    }
    s.Board.Links.assign(1, WebLink{});
    for (auto [a, b] : links) {
        s.Board.Links.push_back(WebLink{static_cast<int16_t>(a), static_cast<int16_t>(b)});
    }
    s.Board.NodeCount = static_cast<int16_t>(s.Board.Nodes.size() - 1);
    s.Board.LinkCount = static_cast<int16_t>(s.Board.Links.size() - 1);
}

// A web of the given number of nodes in rows of 30, for rules that care only about the links.
// Every node lies on the map, so that a game may start on the web: past 16 rows the nodes take
// the same places again.
inline void PutWeb(ProgramState& s, int nodes, const LinkList& links) {
    Pairs rows;
    for (int i = 0; i < nodes; ++i) {
        rows.emplace_back(20 * (1 + i % 30), 20 * (1 + i / 30 % 16));
    }
    SetWeb(s, rows, links);
}

inline Pairs LinkPairs(const ProgramState& s) {
    Pairs out;
    for (int i = 1; i <= s.Board.LinkCount; ++i) {
        out.emplace_back(s.Board.Links[static_cast<size_t>(i)].Node1,
                         s.Board.Links[static_cast<size_t>(i)].Node2);
    }
    return out;
}

inline Pairs NodePositions(const ProgramState& s) {
    Pairs out;
    for (int i = 1; i <= s.Board.NodeCount; ++i) {
        out.emplace_back(s.Board.Nodes[static_cast<size_t>(i)].X,
                         s.Board.Nodes[static_cast<size_t>(i)].Y);
    }
    return out;
}

} // namespace mesk::testing
