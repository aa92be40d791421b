/*
 * Sets what the main window shows for the current mode. SetMenusForMode picks one menu set or the
 * other from Game.Mode, and the caption and grand-total label are read back from the state.
 * ResetMainWindow calls ResetWeb before reading them, so both reflect the state ResetWeb leaves.
 */
#include "web/MainWindowModes.h"

namespace mesk {

std::string MainCaption(const ProgramState& state) {
    std::string caption = ProgramName;
    // The title appears only when a web path is set; a title with no path leaves the bare program
    // name.
    if (!state.WebPath.empty()) {
        caption += " (" + state.WebTitle + ")";
    }
    return caption;
}

void SetMainCaption(const ProgramState& state, Frontend& fe) {
    fe.SetCaption(MainCaption(state));
}

void SetMenusForMode(const ProgramState& state, Frontend& fe) {
    const bool playing = state.Game.Mode == PlayingMode;
    fe.SetMenuCaption("mnuGame", playing ? "&Game" : std::string("&") + "Spinner");
    for (const char* menu : {"mnuHighScores", "mnuClearHigh", "mnuJoinNetwork", "mnuRestart",
                             "mnuOpenGame", "mnuSaveGame", "mnuDashClaim", "mnuDashUndoClaim",
                             "mnuUndoClaim", "mnuRedoClaim", "mnuHint", "mnuMarkLast"}) {
        fe.SetMenuVisible(menu, playing);
    }
    for (const char* menu :
         {"mnuGenerate", "mnuAnalyze", "mnuUndo", "mnuRedo", "mnuDashEdit", "mnuLoad", "mnuSave",
          "mnuShowGrid", "mnuGridSnap", "mnuGridSpacing"}) {
        fe.SetMenuVisible(menu, !playing);
    }
    // The catalog menu shows in both modes.
    fe.SetMenuVisible("mnuCatalog", true);
    fe.SetControlVisible("pnlInfo", playing);
}

void ResetMainWindow(ProgramState& state, Frontend& fe) {
    SetMenusForMode(state, fe);
    ResetWeb(state);
    SetMainCaption(state, fe);
    fe.SetLabelText("LblGrandTotal", std::to_string(state.Board.NodeCount));
}

void ResetGrid(ProgramState& state, Frontend& fe) {
    state.Editor.GridSpacing = 10;
    state.Editor.GridVisible = false;
    fe.SetMenuChecked("mnuShowGrid", false);
}

} // namespace mesk
