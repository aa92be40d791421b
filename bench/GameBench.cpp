// The computer's Hard choice and the end test on the largest web the file format holds (32767
// nodes, 32767 links), indexed against the plain scans they must agree with.

#include <benchmark/benchmark.h>

#include "LargestWeb.h"
#include "game/Computer.h"
#include "game/EndOfGame.h"
#include "game/LinkIndex.h"
#include "game/Turn.h"
#include "model/NullFrontend.h"
#include "model/ProgramState.h"
#include "reference/ReferenceScans.h"

namespace {

using namespace mesk;

using bench::Largest;

ProgramState LargestWeb() {
    ProgramState s = bench::RandomLargestWeb();
    RebuildLinkIndex(s);
    return s;
}

// Nothing free and no contested pair anywhere: the end test has to look at every link.
ProgramState LargestWebAtTheEnd() {
    ProgramState s = LargestWeb();
    for (int i = 1; i <= Largest; ++i) {
        s.Board.Nodes[i].NeighborColor = s.Colors.Player1;
    }
    return s;
}

void BM_HardChoiceIndexed(benchmark::State& st) {
    ProgramState s = LargestWeb();
    for (auto _ : st) {
        benchmark::DoNotOptimize(ChooseComputerNode(s, 3));
    }
}
BENCHMARK(BM_HardChoiceIndexed)->Unit(benchmark::kMillisecond);

void BM_HardChoicePlainScan(benchmark::State& st) {
    ProgramState s = LargestWeb();
    for (auto _ : st) {
        benchmark::DoNotOptimize(reference::ChooseComputerNode(s, 3));
    }
}
BENCHMARK(BM_HardChoicePlainScan)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_EndTestIndexed(benchmark::State& st) {
    ProgramState s = LargestWebAtTheEnd();
    for (auto _ : st) {
        benchmark::DoNotOptimize(CountContestedPairs(s));
    }
}
BENCHMARK(BM_EndTestIndexed)->Unit(benchmark::kMillisecond);

void BM_EndTestPlainScan(benchmark::State& st) {
    ProgramState s = LargestWebAtTheEnd();
    for (auto _ : st) {
        benchmark::DoNotOptimize(reference::CountContestedPairs(s));
    }
}
BENCHMARK(BM_EndTestPlainScan)->Unit(benchmark::kMillisecond)->Iterations(2);

// Paid once per game start.
void BM_BuildLinkIndex(benchmark::State& st) {
    ProgramState s = LargestWeb();
    for (auto _ : st) {
        RebuildLinkIndex(s);
        benchmark::DoNotOptimize(s.LinkIndex.Other.data());
    }
}
BENCHMARK(BM_BuildLinkIndex)->Unit(benchmark::kMillisecond);

// One whole move against Hard: the person's claim, counting, the end test, the computer's choice
// and claim, and counting again.
void BM_WholeMoveAgainstHard(benchmark::State& st) {
    ProgramState start = LargestWeb();
    start.Game.Setup = GameSetup{"Ann", "The Computer", 3, 1};
    start.Game.InProgress = true;
    start.Game.CurrentPlayer = 1;
    TurnListener quiet; // only the rules are timed
    for (auto _ : st) {
        st.PauseTiming();
        ProgramState s = start;
        RebuildLinkIndex(s);
        Turn turn(s, quiet);
        st.ResumeTiming();
        RunAtOnce(turn, turn.Press(1));
        benchmark::DoNotOptimize(s.Board.Nodes.data());
    }
}
BENCHMARK(BM_WholeMoveAgainstHard)->Unit(benchmark::kMillisecond);

} // namespace
