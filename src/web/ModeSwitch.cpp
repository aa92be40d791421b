#include "web/ModeSwitch.h"

namespace mesk {

// The end-game and save questions arrive with the game and the Spinner.
bool CloseMainWindow(ProgramState&, Frontend&) {
    return true;
}

} // namespace mesk
