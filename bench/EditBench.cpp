// The Spinner's undo and redo on the largest web, and Generate Web at the most nodes each shape
// fits on the map. Only the tables are timed here: the redraw after each is BM_RedrawLargestWeb.
#include <benchmark/benchmark.h>

#include "LargestWeb.h"
#include "model/NullFrontend.h"
#include "web/EditHistory.h"
#include "web/Editor.h"
#include "web/Grid.h"
#include "web/WebGenerator.h"

namespace mesk {
namespace {

// A delete in the middle of the tables taken back and done again: the node and its links go
// back at their numbers, every later link end renumbered.
void BM_UndoRedoDeleteLargestWeb(benchmark::State& st) {
    ProgramState s = bench::RandomLargestWeb();
    s.Game.Mode = SpinnerMode;
    ForgetEdits(s);
    NullFrontend fe;
    DeleteNode(s, fe, bench::Largest / 2);
    for (auto _ : st) {
        UndoEdit(s, fe);
        RedoEdit(s, fe);
        benchmark::DoNotOptimize(s.Board.Links.data());
    }
}
BENCHMARK(BM_UndoRedoDeleteLargestWeb)->Unit(benchmark::kMillisecond);

// Snap to Grid taken back and done again: the whole web before and after.
void BM_UndoRedoSnapLargestWeb(benchmark::State& st) {
    ProgramState s = bench::RandomLargestWeb();
    s.Game.Mode = SpinnerMode;
    s.Editor.GridSpacing = 4;
    ForgetEdits(s);
    NullFrontend fe;
    SnapAllToGrid(s, fe);
    for (auto _ : st) {
        UndoEdit(s, fe);
        RedoEdit(s, fe);
        benchmark::DoNotOptimize(s.Board.Nodes.data());
    }
}
BENCHMARK(BM_UndoRedoSnapLargestWeb)->Unit(benchmark::kMillisecond);

// Making the largest web of each shape, as Ok in the dialog does (its range already known).
void BM_GenerateMostNodes(benchmark::State& st) {
    const WebShapeInfo& info = WebShapes()[static_cast<size_t>(st.range(0))];
    const ProgramState s;
    const int most = MaxNodes(info.Shape, s.MapWidth, s.MapHeight);
    st.SetLabel(std::string(info.Name) + " " + std::to_string(most));
    for (auto _ : st) {
        const GeneratedWeb web = GenerateWeb({info.Shape, most, 50, 1}, s.MapWidth, s.MapHeight);
        benchmark::DoNotOptimize(web.Board.Nodes.data());
    }
}
BENCHMARK(BM_GenerateMostNodes)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace mesk
