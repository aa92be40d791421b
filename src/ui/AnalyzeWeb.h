#pragma once
// Spinner > Analyze Web...: who wins the web on the map under best play, red first, worked out by
// the exact solver with mesk-solve's budget while a search window shows its progress. The web is
// read as a game start reads it, so a web no game could start on is refused with the same message.

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "game/ExactSolver.h"
#include "model/Frontend.h"
#include "model/ProgramState.h"

class QWidget;

namespace mesk {

class WebAnalysis {
    Q_DECLARE_TR_FUNCTIONS(WebAnalysis)
  public:
    // The window's help topic: the Spinner menu, where the entry is told of.
    static constexpr int HelpTopic = 210;

    // Runs the analysis of the state's web. Once it is done, mark gets red's best first claims
    // (empty when they are not known) while the outcome is on show; a cancelled analysis marks
    // nothing.
    static void Run(const ProgramState& state, Frontend& fe, QWidget* parent,
                    const std::function<void(const std::vector<int16_t>& best)>& mark);

    // One or two sentences: who wins and by how much, or the bounds proved, and the marks.
    static QString Outcome(const ExactSolution& solution);
};

} // namespace mesk
