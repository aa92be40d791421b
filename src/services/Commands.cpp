#include "services/Commands.h"

namespace mesk {

void ShowHallOfFameCommand(ProgramState&, Frontend& fe) {
    fe.ShowHallOfFame();
}

void ClearHallOfFame(ProgramState& state, Frontend& fe) {
    // Only the table is emptied; the file follows when the main window next closes in game mode.
    if (fe.Ask("Are you sure you want to clear high scores?", "Clear High Scores",
               MsgIcon::Question, true)) {
        state.ScoreCount = 0;
        state.ScoresCleared = true;
    }
}

void ToggleSound(ProgramState& state, Frontend& fe) {
    state.SoundEnabled = !state.SoundEnabled;
    fe.SetMenuChecked("mnuSound", state.SoundEnabled);
}

} // namespace mesk
