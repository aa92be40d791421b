// Drawing the largest web (32767 nodes, 32767 random links across the map), opening it in the
// Spinner and deleting a node from it, against the plain one-QPainter-call-per-shape drawing.

#include <benchmark/benchmark.h>

#include <QImage>
#include <filesystem>
#include <fstream>

#include "LargestWeb.h"
#include "model/NullFrontend.h"
#include "web/Editor.h"
#include "web/WebFile.h"
#include "web/WebFormat.h"
#include "web/qt/MapRenderer.h"

namespace {

using namespace mesk;

// As the Spinner shows it: the map's size, the grid on at its finest spacing.
ProgramState SpinnerWeb() {
    ProgramState s = bench::RandomLargestWeb();
    s.GridVisible = true;
    s.GridSpacing = 4;
    return s;
}

QImage MapImage(const ProgramState& s) {
    return QImage(s.MapWidth, s.MapHeight, QImage::Format_RGB32);
}

void BM_RedrawLargestWeb(benchmark::State& st) {
    const ProgramState s = SpinnerWeb();
    QImage image = MapImage(s);
    for (auto _ : st) {
        RedrawWeb(image, s, MapColors{});
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_RedrawLargestWeb)->Unit(benchmark::kMillisecond);

void BM_RedrawLargestWebPlainPainter(benchmark::State& st) {
    const ProgramState s = SpinnerWeb();
    QImage image = MapImage(s);
    for (auto _ : st) {
        reference::RedrawWeb(image, s, MapColors{});
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_RedrawLargestWebPlainPainter)->Unit(benchmark::kMillisecond);

// A game's worth of claims: every node drawn once in one of the six looks.
ProgramState ClaimedWeb() {
    ProgramState s = bench::RandomLargestWeb();
    const int16_t looks[6][2] = {
        {FreeColor, FreeColor}, {FreeColor, 12}, {FreeColor, 9}, {12, 12}, {9, 9}, {11, 11}};
    for (int i = 1; i <= s.NodeCount; ++i) {
        s.Nodes[i].OwnerColor = looks[i % 6][0];
        s.Nodes[i].NeighborColor = looks[i % 6][1];
    }
    return s;
}

void BM_DrawNodeAll(benchmark::State& st) {
    const ProgramState s = ClaimedWeb();
    QImage image = MapImage(s);
    RedrawWeb(image, s, MapColors{});
    for (auto _ : st) {
        for (int n = 1; n <= s.NodeCount; ++n) {
            DrawNode(image, s, static_cast<int16_t>(n), MapColors{});
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DrawNodeAll)->Unit(benchmark::kMillisecond);

void BM_DrawNodeAllPlainPainter(benchmark::State& st) {
    const ProgramState s = ClaimedWeb();
    QImage image = MapImage(s);
    RedrawWeb(image, s, MapColors{});
    for (auto _ : st) {
        for (int n = 1; n <= s.NodeCount; ++n) {
            reference::DrawNode(image, s, static_cast<int16_t>(n), MapColors{});
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DrawNodeAllPlainPainter)->Unit(benchmark::kMillisecond);

// The Spinner's Load: the file read from disk into the tables, then the full redraw.
void BM_OpenLargestWebInSpinner(benchmark::State& st) {
    ProgramState s = SpinnerWeb();
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "mesk-bench-largest.web";
    std::ofstream(path, std::ios::binary) << FormatWeb(s.Nodes, s.NodeCount, s.Links, s.LinkCount);
    QImage image = MapImage(s);
    NullFrontend fe;
    for (auto _ : st) {
        if (!LoadWeb(s, fe, path.string())) {
            st.SkipWithError("the web file was not loaded");
            break;
        }
        RedrawWeb(image, s, MapColors{});
        benchmark::DoNotOptimize(image.constBits());
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_OpenLargestWebInSpinner)->Unit(benchmark::kMillisecond);

// The Spinner's front end as far as deleting needs it: the full redraw of the web into the map.
class RedrawingFrontend : public NullFrontend {
  public:
    explicit RedrawingFrontend(const ProgramState& s) : state_(s), image_(MapImage(s)) {}
    void RedrawWeb() override { mesk::RedrawWeb(image_, state_, MapColors{}); }

  private:
    const ProgramState& state_;
    QImage image_;
};

// Deleting a node in the middle of the tables: its links go, every later number shifts down.
void BM_DeleteNodeLargestWeb(benchmark::State& st) {
    const ProgramState start = SpinnerWeb();
    ProgramState s = start;
    RedrawingFrontend fe(s);
    for (auto _ : st) {
        st.PauseTiming();
        s = start;
        st.ResumeTiming();
        DeleteNode(s, fe, bench::Largest / 2);
        benchmark::DoNotOptimize(s.Links.data());
    }
}
BENCHMARK(BM_DeleteNodeLargestWeb)->Unit(benchmark::kMillisecond);

} // namespace
