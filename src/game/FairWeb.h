#pragma once
// Generate Web's "Fair only": the first web of the chosen kind, from the chosen seed on, whose
// value under best play is a draw or a one-point edge for either side. Each seed's web is solved
// exactly within a budget of positions; a web the budget cannot settle counts as not fair, so
// webs too large to solve end in a bounded number of tries rather than a search without end.

#include <atomic>
#include <cstdint>
#include <string>

#include "web/WebGenerator.h"

namespace mesk {

// The most a fair web may give either side: red's total minus blue's within -FairEdge..FairEdge.
constexpr int FairEdge = 1;
// How far the search goes: seeds tried before giving up, the positions each seed's web may take
// to show it is fair, and those of all of them together, so that webs too large to settle give
// up after a few seconds rather than after every seed has had its share.
struct FairLimits {
    int Tries = 60;
    int64_t PerWeb = 1'000'000;
    int64_t Total = 10'000'000;
};
constexpr int FairTries = FairLimits{}.Tries;
// The end of the progress a watcher is given: the larger of the seeds tried and the positions
// spent, each as a share of its limit.
constexpr int64_t FairProgressEnd = 1'000'000;
// Above this many nodes few webs can be settled within the budget: the dialog says so.
constexpr int FairMostNodes = 30;

struct FairWeb {
    bool Found = false;
    // Why no web was made at all (the generator refused the choice); empty otherwise.
    std::string Error;
    // When found: the seed whose web it is, the web, and the bounds proved for its value (red's
    // total minus blue's under best play), equal when the value was solved.
    uint32_t Seed = 0;
    Web Board;
    int Low = 0;
    int High = 0;
    int Tries = 0;         // seeds tried
    int Unsettled = 0;     // of those, webs whose value the budget could not settle
    int64_t Positions = 0; // spent on all of them
    bool Stopped = false;  // stopped from outside before an answer
};

// The seed after seed, as the search draws them: the next number, back to 0 past the last.
uint32_t NextWebSeed(uint32_t seed);

// Tries choice.Seed, then the seeds after it, until one is fair or a limit is reached. stop is
// looked at often; progress, when given, is kept up to date after each seed, from 0 to
// FairProgressEnd, for a watcher on another thread.
FairWeb GenerateFairWeb(const WebChoice& choice, int mapWidth, int mapHeight,
                        const std::atomic<bool>* stop = nullptr,
                        std::atomic<int64_t>* progress = nullptr, const FairLimits& limits = {});

} // namespace mesk
