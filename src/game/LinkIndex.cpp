#include "game/LinkIndex.h"

namespace mesk {

namespace {

bool IsNode(const ProgramState& state, int n) {
    return n >= 1 && n <= state.Board.NodeCount;
}

// Calls add(node, otherEnd) for every link in table order, exactly as the rules find "the other
// end" of a link: a self-link yields its node once; an end that names no node is skipped, since
// the rules cannot look at a node that does not exist.
template <typename Add> void ForEachLinkEnd(const ProgramState& state, Add add) {
    for (int l = 1; l <= state.Board.LinkCount; ++l) {
        const int a = state.Board.Links[l].Node1;
        const int b = state.Board.Links[l].Node2;
        if (a == b) {
            if (IsNode(state, a)) {
                add(a, a);
            }
            continue;
        }
        if (IsNode(state, a) && IsNode(state, b)) {
            add(a, b);
            add(b, a);
        }
    }
}

} // namespace

void RebuildLinkIndex(ProgramState& state) {
    NodeLinks& index = state.LinkIndex;
    const int n = state.Board.NodeCount;
    index.First.assign(static_cast<size_t>(n) + 2, 0);
    ForEachLinkEnd(state, [&](int node, int) { ++index.First[node + 1]; });
    for (int i = 1; i <= n + 1; ++i) {
        index.First[i] += index.First[i - 1];
    }
    index.Other.assign(static_cast<size_t>(index.First[n + 1]), 0);
    std::vector<int32_t> next(index.First.begin(), index.First.end() - 1);
    ForEachLinkEnd(state, [&](int node, int other) {
        index.Other[static_cast<size_t>(next[node]++)] = static_cast<int16_t>(other);
    });
    index.NodeCount = state.Board.NodeCount;
    index.LinkCount = state.Board.LinkCount;
    index.LinksData = state.Board.Links.data();
}

const NodeLinks& CurrentLinkIndex(ProgramState& state) {
    const NodeLinks& index = state.LinkIndex;
    if (index.First.empty() || index.NodeCount != state.Board.NodeCount ||
        index.LinkCount != state.Board.LinkCount || index.LinksData != state.Board.Links.data()) {
        RebuildLinkIndex(state);
    }
    return state.LinkIndex;
}

} // namespace mesk
