#include "web/WebCommands.h"

#include <utility>

#include "web/EditHistory.h"
#include "web/MainWindowModes.h"
#include "web/MapBounds.h"
#include "web/WebFile.h"
#include "web/WebFormat.h"

namespace mesk {
namespace {

FileDialogSettings WebDialog(const std::string& title) {
    FileDialogSettings settings;
    const std::string extension = "web";
    settings.Title = title;
    settings.Filter = "web (*." + extension + ")|*." + extension;
    settings.DefaultExtension = extension;
    return settings;
}

// What follows a successful load: the web's path, its changed flag, the caption and the picture.
// `before` is the web the load replaces, kept as one undo step; a web opened at start-up replaces
// nothing the player made, so it has none.
void ShowLoadedWeb(ProgramState& state, Frontend& fe, const std::string& path,
                   WebSnapshot* before) {
    state.WebPath = path;
    // Nodes off the map (a file may place them anywhere) could never be pressed again; brought
    // onto it, they make a change that the user may save.
    state.Editor.WebChanged = BringNodesInsideMap(state);
    if (before != nullptr) {
        RecordWholeWeb(state, EditKind::LoadWeb, std::move(*before));
    }
    if (!state.Editor.WebChanged) {
        MarkWebSaved(state, path);
    }
    SetMainCaption(state, fe);
    fe.RedrawWeb();
}

} // namespace

std::string AskOpenFileName(ProgramState& state, Frontend& fe, const std::string& preset) {
    FileDialogSettings settings = WebDialog("Select Web File");
    settings.PresetName = preset;
    settings.FileMustExist = true;
    const std::string chosen = fe.OpenFileDialog(settings);
    if (!chosen.empty()) {
        state.WebTitle = WebName(chosen);
    }
    return WebFilePath(chosen);
}

std::string AskSaveFileName(ProgramState& state, Frontend& fe) {
    FileDialogSettings settings = WebDialog("Save Web File");
    settings.PresetName = state.WebPath;
    return WebFilePath(fe.SaveFileDialog(settings));
}

bool SaveWeb(ProgramState& state, Frontend& fe, FileStore& store) {
    const std::string path = AskSaveFileName(state, fe);
    if (path.empty()) {
        return false;
    }
    state.Board.OffsetY = 0;
    state.Board.OffsetX = 0;
    // Written whole or not at all, so a failed save never spoils an older file of that name.
    const std::string text = FormatWeb(state.Board);
    if (!store.WriteFileAtomically(path, text)) {
        fe.Message("Error occurred while trying to save the web.  Web not saved.", "Mesk Error",
                   MsgIcon::None);
        return false;
    }
    state.Editor.WebChanged = false;
    MarkWebSaved(state, path);
    return true;
}

bool AskSaveChanges(ProgramState& state, Frontend& fe, FileStore& store) {
    if (!state.Editor.WebChanged) {
        return true;
    }
    if (!fe.Ask("Save current web?", "Current Web has Changed", MsgIcon::Question)) {
        return true;
    }
    return SaveWeb(state, fe, store);
}

void LoadCommand(ProgramState& state, Frontend& fe, FileStore& store) {
    if (!AskSaveChanges(state, fe, store)) {
        return;
    }
    const std::string previousTitle = state.WebTitle;
    WebSnapshot before = TakeSnapshot(state);
    const std::string path = AskOpenFileName(state, fe);
    if (path.empty()) {
        return;
    }
    if (!LoadWeb(state, fe, path)) {
        // The web on the map is still the old one, and so is its name.
        state.WebTitle = previousTitle;
        return;
    }
    ShowLoadedWeb(state, fe, path, &before);
}

bool OpenWebFile(ProgramState& state, Frontend& fe, const std::string& path) {
    if (!LoadWeb(state, fe, path)) {
        return false;
    }
    state.WebTitle = WebName(path);
    ShowLoadedWeb(state, fe, path, nullptr);
    return true;
}

void NewWeb(ProgramState& state, Frontend& fe, FileStore& store) {
    if (!AskSaveChanges(state, fe, store)) {
        return;
    }
    WebSnapshot before = TakeSnapshot(state);
    ResetMainWindow(state, fe);
    // An empty web has nothing to lose: undone and redone, it still needs no saving.
    RecordWholeWeb(state, EditKind::NewWeb, std::move(before), true);
    fe.RedrawWeb();
}

void GenerateWebCommand(ProgramState& state, Frontend& fe, FileStore& store,
                        const WebChoice& choice) {
    GeneratedWeb made = GenerateWeb(choice, state.MapWidth, state.MapHeight);
    if (!made.Ok) {
        fe.Message(made.Error, "Generate Web", MsgIcon::Exclamation);
        return;
    }
    if (!AskSaveChanges(state, fe, store)) {
        return;
    }
    WebSnapshot before = TakeSnapshot(state);
    state.Board = std::move(made.Board); // offsets 0: nothing was read
    state.WebPath.clear();
    state.WebTitle.clear();
    // A pending move or link names a node of the web that has gone.
    state.Editor.EndPending();
    RecordWholeWeb(state, EditKind::Generate, std::move(before));
    state.Editor.WebChanged = true;
    SetMainCaption(state, fe);
    fe.RedrawWeb();
}

} // namespace mesk
