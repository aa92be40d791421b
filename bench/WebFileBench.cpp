// Reading, writing and hit-testing the largest web the tables can hold (32767 nodes and links),
// reading and writing with their speed in bytes per second.
#include <benchmark/benchmark.h>

#include "web/Editor.h"
#include "web/WebFormat.h"

namespace {

mesk::ProgramState LargestWeb() {
    mesk::ProgramState s;
    for (int i = 0; i < 32767; ++i) {
        s.Board.Nodes.push_back(mesk::WebNode{static_cast<int16_t>(i % 600 + 10),
                                              static_cast<int16_t>(i / 600 * 5 + 10),
                                              mesk::FreeColor, mesk::FreeColor});
        s.Board.Links.push_back(
            mesk::WebLink{static_cast<int16_t>(i + 1), static_cast<int16_t>((i + 1) % 32767 + 1)});
    }
    s.Board.NodeCount = 32767;
    s.Board.LinkCount = 32767;
    return s;
}

void BM_ParseLargestWeb(benchmark::State& st) {
    const mesk::ProgramState s = LargestWeb();
    const std::string text = mesk::FormatWeb(s.Board);
    for (auto _ : st) {
        benchmark::DoNotOptimize(mesk::ParseWeb(text));
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * text.size()));
}
BENCHMARK(BM_ParseLargestWeb)->Unit(benchmark::kMillisecond);

void BM_FormatLargestWeb(benchmark::State& st) {
    const mesk::ProgramState s = LargestWeb();
    const size_t size = mesk::FormatWeb(s.Board).size();
    for (auto _ : st) {
        benchmark::DoNotOptimize(mesk::FormatWeb(s.Board));
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * size));
}
BENCHMARK(BM_FormatLargestWeb)->Unit(benchmark::kMillisecond);

// Every press on the map runs the hit test over all nodes, a miss twice (hit, then overlap).
void BM_FindNodeAtMiss(benchmark::State& st) {
    const mesk::ProgramState s = LargestWeb();
    for (auto _ : st) {
        benchmark::DoNotOptimize(mesk::FindNodeAt(s, 700, 700, mesk::OverlapDistance));
    }
}
BENCHMARK(BM_FindNodeAtMiss)->Unit(benchmark::kMicrosecond);

} // namespace
