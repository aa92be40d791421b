#include "game/FairWeb.h"

#include <algorithm>

#include "game/ExactSolver.h"
#include "game/GameStart.h"
#include "model/ProgramState.h"
#include "web/WebFormat.h"

namespace mesk {

uint32_t NextWebSeed(uint32_t seed) {
    return seed >= static_cast<uint32_t>(MaxWebSeed) ? 0 : seed + 1;
}

FairWeb GenerateFairWeb(const WebChoice& choice, int mapWidth, int mapHeight,
                        const std::atomic<bool>* stop, std::atomic<int64_t>* progress,
                        const FairLimits& limits) {
    FairWeb fair;
    const auto report = [&fair, progress, &limits] {
        if (progress) {
            progress->store(std::min(std::max(fair.Tries * FairProgressEnd / limits.Tries,
                                              fair.Positions * FairProgressEnd / limits.Total),
                                     FairProgressEnd));
        }
    };
    WebChoice next = choice;
    for (; fair.Tries < limits.Tries && fair.Positions < limits.Total;
         next.Seed = NextWebSeed(next.Seed)) {
        if (stop && stop->load()) {
            fair.Stopped = true;
            return fair;
        }
        GeneratedWeb made = GenerateWeb(next, mapWidth, mapHeight);
        if (!made.Ok) {
            fair.Error = made.Error; // the same for every seed: the count is out of range
            return fair;
        }
        // Solved as a game on it would start, from the web as Save writes it.
        ProgramState game;
        game.MapWidth = mapWidth;
        game.MapHeight = mapHeight;
        const GameStartResult started =
            StartGameOnText(game, FormatWeb(made.Board), "", GameSetup{"1", "2", 1, 2});
        ++fair.Tries;
        if (!started.Ok) {
            ++fair.Unsettled; // not reached: every web made is one a game can start on
            report();
            continue;
        }
        SolveControl control;
        control.Stop = stop;
        control.BestClaims = false;
        const int64_t budget = std::min(limits.PerWeb, limits.Total - fair.Positions);
        const ExactSolution s = SolveExactly(game, 1, budget, control);
        fair.Positions += s.Positions;
        if (s.Stopped) {
            fair.Stopped = true;
            return fair;
        }
        // Bounds inside the edge are as good as a value: the web is fair whatever it is.
        if (s.Low >= -FairEdge && s.High <= FairEdge) {
            fair.Found = true;
            fair.Seed = next.Seed;
            fair.Board = std::move(made.Board);
            fair.Low = s.Low;
            fair.High = s.High;
            report();
            return fair;
        }
        fair.Unsettled += s.Solved ? 0 : 1;
        report();
    }
    return fair;
}

} // namespace mesk
