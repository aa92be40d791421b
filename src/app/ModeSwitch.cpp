#include "app/ModeSwitch.h"

#include "services/HallOfFame.h"
#include "web/WebCommands.h"

namespace mesk {

bool CloseMainWindow(ProgramState& state, Frontend& fe, FileStore& store) {
    if (state.Game.Mode == PlayingMode) {
        if (state.Game.InProgress) {
            if (!fe.Ask("Are you sure you wish to end the current game and exit?",
                        "End Current Game", MsgIcon::Question)) {
                return false;
            }
            state.Game.InProgress = false;
        }
        WriteScoresOnClose(state, fe, store);
    } else if (state.Editor.WebChanged) {
        // Yes means the web is wanted: when it was not saved after all, the window stays with it.
        if (fe.Ask("Do you wish to save this web?", std::string("End ") + "Spinner",
                   MsgIcon::Question)) {
            return SaveWeb(state, fe, store);
        }
    }
    return true;
}

} // namespace mesk
