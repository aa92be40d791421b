#include "services/Commands.h"

namespace mesk {

void ShowHallOfFameCommand(ProgramState&, Frontend& fe) {
    fe.ShowHallOfFame();
}

void ClearHallOfFame(ProgramState& state, Frontend& fe) {
    // Only the table is emptied; the file follows when the main window next closes in game mode.
    if (fe.Ask("Are you sure you want to clear high scores?", "Clear High Scores",
               MsgIcon::Question, true)) {
        state.Scores.Count = 0;
        state.Scores.Cleared = true;
    }
}

void ToggleSound(ProgramState& state, Frontend& fe) {
    state.Sound.Enabled = !state.Sound.Enabled;
    fe.SetMenuChecked("mnuSound", state.Sound.Enabled);
}

} // namespace mesk
