#pragma once
// The largest web the file format holds (32767 nodes, 32767 links), shared by the benchmarks.

#include <cstdint>

#include "model/ProgramState.h"

namespace mesk::bench {

constexpr int16_t Largest = 32767;

// Random positions on the map and random links across it, every node free, as after loading.
inline ProgramState RandomLargestWeb() {
    ProgramState s;
    SplitMix64 dice;
    s.Board.NodeCount = Largest;
    s.Board.LinkCount = Largest;
    s.Board.Nodes.assign(Largest + 1, WebNode{});
    s.Board.Links.assign(Largest + 1, WebLink{});
    for (int i = 1; i <= Largest; ++i) {
        s.Board.Nodes[i] =
            WebNode{static_cast<int16_t>(dice.Next() * (s.MapWidth + 2)),
                    static_cast<int16_t>(dice.Next() * (s.MapHeight + 2)), FreeColor, FreeColor};
        s.Board.Links[i] = WebLink{static_cast<int16_t>(1 + dice.Next() * Largest),
                                   static_cast<int16_t>(1 + dice.Next() * Largest)};
    }
    return s;
}

} // namespace mesk::bench
