// Expert's reply: to player 1's first claim on each sample web (player 1 playing Hard's rule for
// red, as in mesk-duel), and on the largest web the file format holds. The search's budget is in
// positions, so these times are the whole of the computer's thinking.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "LargestWeb.h"
#include "game/Claim.h"
#include "game/Computer.h"
#include "game/Expert.h"
#include "game/LinkIndex.h"
#include "model/NullFrontend.h"
#include "model/ProgramState.h"
#include "web/WebFile.h"

namespace {

using namespace mesk;

// The board as Expert finds it after player 1's first claim.
ProgramState AfterFirstClaim(ProgramState s) {
    RebuildLinkIndex(s);
    NullFrontend fe;
    ClaimNode(s, ChooseNodeFor(s, 3, 1), 1);
    return s;
}

void ExpertReply(benchmark::State& st, const ProgramState& start) {
    for (auto _ : st) {
        st.PauseTiming();
        ProgramState s = start;
        st.ResumeTiming();
        benchmark::DoNotOptimize(ChooseExpertNode(s, 2));
    }
}

const bool Registered = [] {
    const std::filesystem::path webs = std::filesystem::path(MESK_PROGRAM_DIR) / "webs";
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(webs, error)) {
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        ProgramState s;
        NullFrontend fe;
        if (!LoadWeb(s, fe, file.string())) {
            continue;
        }
        const ProgramState start = AfterFirstClaim(s);
        benchmark::RegisterBenchmark(("BM_ExpertFirstReply/" + file.stem().string()).c_str(),
                                     [start](benchmark::State& st) { ExpertReply(st, start); })
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("BM_ExpertReplyLargestWeb", [](benchmark::State& st) {
        ExpertReply(st, AfterFirstClaim(bench::RandomLargestWeb()));
    })->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
