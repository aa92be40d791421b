#include "services/Commands.h"

namespace mesk {

void ShowHallOfFameCommand(ProgramState&, Frontend& fe) {
    fe.ShowHallOfFame();
}

// Clearing arrives with the Hall of Fame.
void ClearHallOfFame(ProgramState&, Frontend&) {}

void ToggleSound(ProgramState& state, Frontend& fe) {
    state.SoundEnabled = !state.SoundEnabled;
    fe.SetMenuChecked("mnuSound", state.SoundEnabled);
}

} // namespace mesk
