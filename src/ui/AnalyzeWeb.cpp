#include "ui/AnalyzeWeb.h"

#include "game/GameStart.h"
#include "ui/SearchWindow.h"
#include "web/WebFormat.h"

namespace mesk {

void WebAnalysis::Run(const ProgramState& state, Frontend& fe, QWidget* parent,
                      const std::function<void(const std::vector<int16_t>& best)>& mark) {
    // The web as Save would write it, started on as New Game starts on a web file.
    ProgramState game;
    game.MapWidth = state.MapWidth;
    game.MapHeight = state.MapHeight;
    game.NewLine = state.NewLine;
    const GameStartResult started = StartGameOnText(game, FormatWeb(state.Board), state.WebPath,
                                                    GameSetup{"Player 1", "Player 2", 1, 2});
    if (!started.Ok) {
        fe.Message(started.Message, started.Title, started.Icon);
        return;
    }
    SearchWindow window(tr("Analyze Web"),
                        tr("Working out who wins this web under best play, red moving first."),
                        HelpTopic, parent);
    ExactSolution solution;
    // Read on this thread only once the search is over: the window joins it before the outcome.
    // The same budget as mesk-solve's for a web of this size.
    const int64_t budget = DefaultSolveBudgetFor(game.Board.NodeCount);
    auto work = [&solution, game, budget](const std::atomic<bool>& stop,
                                          std::atomic<int64_t>& progress) {
        SolveControl control;
        control.Stop = &stop;
        control.Progress = &progress;
        solution = SolveExactly(game, 1, budget, control);
    };
    // The value may take the whole budget and the best claims as much again.
    window.Run(2 * budget, work, [&] {
        mark(solution.BestKnown ? solution.BestClaims : std::vector<int16_t>{});
        return Outcome(solution);
    });
}

QString WebAnalysis::Outcome(const ExactSolution& solution) {
    if (!solution.Solved) {
        return tr("The budget ran out before the end. Under best play red's total minus blue's "
                  "lies between %1 and %2.")
            .arg(solution.Low)
            .arg(solution.High);
    }
    QString who;
    if (solution.Low > 0) {
        who = tr("Red wins by %1 under best play.").arg(solution.Low);
    } else if (solution.Low < 0) {
        who = tr("Blue wins by %1 under best play.").arg(-solution.Low);
    } else {
        who = tr("A draw under best play.");
    }
    QString best;
    if (!solution.BestKnown) {
        best = tr("Red's best first claims were not found within the budget.");
    } else if (solution.BestClaims.size() == 1) {
        best = tr("Red's best first claim is ringed on the map.");
    } else if (!solution.BestClaims.empty()) {
        best = tr("Red's best first claims are ringed on the map.");
    }
    return best.isEmpty() ? who : who + " " + best;
}

} // namespace mesk
