// One arrow key on the largest web: the keyboard cursor's step to the nearest node that way scans
// every node, and a player holding an arrow down repeats it some 30 times a second.
#include <benchmark/benchmark.h>

#include "LargestWeb.h"
#include "web/NodeStep.h"

namespace mesk {
namespace {

void BM_ArrowStepLargestWeb(benchmark::State& st) {
    const ProgramState s = bench::RandomLargestWeb();
    int16_t at = 1;
    int turn = 0;
    const StepDirection ways[] = {StepDirection::Right, StepDirection::Down, StepDirection::Left,
                                  StepDirection::Up};
    for (auto _ : st) {
        const WebNode& n = s.Board.Nodes[static_cast<size_t>(at)];
        const int16_t next = NodeInDirection(s.Board, n.X, n.Y, ways[turn++ % 4]);
        at = next != 0 ? next : at;
        benchmark::DoNotOptimize(at);
    }
}
BENCHMARK(BM_ArrowStepLargestWeb)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace mesk
