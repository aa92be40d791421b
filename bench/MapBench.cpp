// Drawing the largest web (32767 nodes, 32767 random links across the map), opening it in the
// Spinner and deleting a node from it, against the plain one-QPainter-call-per-shape drawing. The
// drawing is timed at pixel ratio 1 and again at 2 (the common high-density laptop screen: four
// times the pixels, every line and outline still one device pixel wide), names ending in At2x.

#include <benchmark/benchmark.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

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
    s.Editor.GridVisible = true;
    s.Editor.GridSpacing = 4;
    return s;
}

// The map's image as MapView makes it on a screen of that pixel ratio.
QImage MapImage(const ProgramState& s, int ratio = 1) {
    QImage image(s.MapWidth * ratio, s.MapHeight * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    return image;
}

void RedrawLargestWeb(benchmark::State& st, int ratio) {
    const ProgramState s = SpinnerWeb();
    QImage image = MapImage(s, ratio);
    for (auto _ : st) {
        RedrawWeb(image, s, MapColors{});
        benchmark::DoNotOptimize(image.constBits());
    }
}
void BM_RedrawLargestWeb(benchmark::State& st) {
    RedrawLargestWeb(st, 1);
}
BENCHMARK(BM_RedrawLargestWeb)->Unit(benchmark::kMillisecond);
void BM_RedrawLargestWebAt2x(benchmark::State& st) {
    RedrawLargestWeb(st, 2);
}
BENCHMARK(BM_RedrawLargestWebAt2x)->Unit(benchmark::kMillisecond);

void RedrawLargestWebPlainPainter(benchmark::State& st, int ratio) {
    const ProgramState s = SpinnerWeb();
    QImage image = MapImage(s, ratio);
    for (auto _ : st) {
        reference::RedrawWeb(image, s, MapColors{});
        benchmark::DoNotOptimize(image.constBits());
    }
}
void BM_RedrawLargestWebPlainPainter(benchmark::State& st) {
    RedrawLargestWebPlainPainter(st, 1);
}
BENCHMARK(BM_RedrawLargestWebPlainPainter)->Unit(benchmark::kMillisecond);
void BM_RedrawLargestWebPlainPainterAt2x(benchmark::State& st) {
    RedrawLargestWebPlainPainter(st, 2);
}
BENCHMARK(BM_RedrawLargestWebPlainPainterAt2x)->Unit(benchmark::kMillisecond);

// A game's worth of claims: every node drawn once in one of the six looks.
ProgramState ClaimedWeb() {
    ProgramState s = bench::RandomLargestWeb();
    const int16_t looks[6][2] = {
        {FreeColor, FreeColor}, {FreeColor, 12}, {FreeColor, 9}, {12, 12}, {9, 9}, {11, 11}};
    for (int i = 1; i <= s.Board.NodeCount; ++i) {
        s.Board.Nodes[i].OwnerColor = looks[i % 6][0];
        s.Board.Nodes[i].NeighborColor = looks[i % 6][1];
    }
    return s;
}

void DrawNodeAll(benchmark::State& st, int ratio) {
    const ProgramState s = ClaimedWeb();
    QImage image = MapImage(s, ratio);
    RedrawWeb(image, s, MapColors{});
    for (auto _ : st) {
        for (int n = 1; n <= s.Board.NodeCount; ++n) {
            DrawNode(image, s, static_cast<int16_t>(n), MapColors{});
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}
void BM_DrawNodeAll(benchmark::State& st) {
    DrawNodeAll(st, 1);
}
BENCHMARK(BM_DrawNodeAll)->Unit(benchmark::kMillisecond);
void BM_DrawNodeAllAt2x(benchmark::State& st) {
    DrawNodeAll(st, 2);
}
BENCHMARK(BM_DrawNodeAllAt2x)->Unit(benchmark::kMillisecond);

void DrawNodeAllPlainPainter(benchmark::State& st, int ratio) {
    const ProgramState s = ClaimedWeb();
    QImage image = MapImage(s, ratio);
    RedrawWeb(image, s, MapColors{});
    for (auto _ : st) {
        for (int n = 1; n <= s.Board.NodeCount; ++n) {
            reference::DrawNode(image, s, static_cast<int16_t>(n), MapColors{});
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}
void BM_DrawNodeAllPlainPainter(benchmark::State& st) {
    DrawNodeAllPlainPainter(st, 1);
}
BENCHMARK(BM_DrawNodeAllPlainPainter)->Unit(benchmark::kMillisecond);
void BM_DrawNodeAllPlainPainterAt2x(benchmark::State& st) {
    DrawNodeAllPlainPainter(st, 2);
}
BENCHMARK(BM_DrawNodeAllPlainPainterAt2x)->Unit(benchmark::kMillisecond);

// The Spinner's Load: the file read from disk into the tables, then the full redraw.
void OpenLargestWebInSpinner(benchmark::State& st, int ratio) {
    ProgramState s = SpinnerWeb();
    // Named for this run: two runs at once on one machine must not delete each other's file.
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("mesk-bench-largest-" + std::to_string(getpid()) + ".web");
    std::ofstream(path, std::ios::binary) << FormatWeb(s.Board);
    QImage image = MapImage(s, ratio);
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
void BM_OpenLargestWebInSpinner(benchmark::State& st) {
    OpenLargestWebInSpinner(st, 1);
}
BENCHMARK(BM_OpenLargestWebInSpinner)->Unit(benchmark::kMillisecond);
void BM_OpenLargestWebInSpinnerAt2x(benchmark::State& st) {
    OpenLargestWebInSpinner(st, 2);
}
BENCHMARK(BM_OpenLargestWebInSpinnerAt2x)->Unit(benchmark::kMillisecond);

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
        benchmark::DoNotOptimize(s.Board.Links.data());
    }
}
BENCHMARK(BM_DeleteNodeLargestWeb)->Unit(benchmark::kMillisecond);

} // namespace
