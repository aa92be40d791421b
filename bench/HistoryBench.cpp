// Undo rebuilds the game from its record, and opening a saved game checks every claim with the
// rules: both on the largest web the file format holds, far into a game.

#include <benchmark/benchmark.h>

#include "LargestWeb.h"
#include "game/Claim.h"
#include "game/GameHistory.h"
#include "game/LinkIndex.h"
#include "game/SavedGame.h"

namespace {

using namespace mesk;

// A game of two people on the largest web with `claims` claims made, each a legal claim chosen by
// dice, recorded as the turn records them.
ProgramState PlayedLargestWeb(int claims) {
    ProgramState s = bench::RandomLargestWeb();
    s.Game.Setup = GameSetup{"Ann", "Bob", 1, 2};
    RebuildLinkIndex(s);
    BeginRecord(s);
    SplitMix64 dice;
    int16_t player = 1;
    for (int made = 0, tries = 0; made < claims && tries < 50 * claims; ++tries) {
        const auto n = static_cast<int16_t>(1 + dice.Next() * bench::Largest);
        if (IsLegalClaim(s, n, player)) {
            ClaimNode(s, n, player);
            RecordClaim(s, player, n);
            player = player == 1 ? 2 : 1;
            ++made;
        }
    }
    s.Game.InProgress = true;
    return s;
}

void BM_UndoAndRedoOneClaim(benchmark::State& st) {
    ProgramState s = PlayedLargestWeb(static_cast<int>(st.range(0)));
    for (auto _ : st) {
        UndoClaims(s);
        RedoClaims(s);
    }
    st.counters["claims"] = static_cast<double>(s.Game.Record.Claims.size());
}
BENCHMARK(BM_UndoAndRedoOneClaim)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond);

void BM_OpenSavedGame(benchmark::State& st) {
    const ProgramState s = PlayedLargestWeb(static_cast<int>(st.range(0)));
    const std::string file =
        FormatSavedGame({"Largest", "Largest.web", s.Game.Setup, s.Game.Record});
    if (!ParseSavedGame(file, s.Colors).Ok()) {
        st.SkipWithError("the saved game does not read back");
        return;
    }
    for (auto _ : st) {
        benchmark::DoNotOptimize(ParseSavedGame(file, s.Colors).Ok());
    }
    st.counters["bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_OpenSavedGame)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond);

} // namespace
