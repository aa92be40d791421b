#include "web/WebCommands.h"

#include "web/MainWindowModes.h"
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

std::string FileNamePart(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

std::string AskOpenFileName(ProgramState& state, Frontend& fe) {
    FileDialogSettings settings = WebDialog("Select Web File");
    settings.FileMustExist = true;
    const std::string chosen = fe.OpenFileDialog(settings);
    if (!chosen.empty()) {
        state.WebTitle = OpenedWebName(FileNamePart(chosen));
    }
    return OpenedWebName(chosen);
}

std::string AskSaveFileName(ProgramState& state, Frontend& fe) {
    FileDialogSettings settings = WebDialog("Save Web File");
    settings.PresetName = state.WebPath;
    return ForceWebExtension(fe.SaveFileDialog(settings));
}

void SaveWeb(ProgramState& state, Frontend& fe) {
    const std::string path = AskSaveFileName(state, fe);
    if (path.empty()) {
        return;
    }
    state.WebOffsetY = 0;
    state.WebOffsetX = 0;
    // Written whole or not at all, so a failed save never spoils an older file of that name.
    const std::string text = FormatWeb(state.Nodes, state.NodeCount, state.Links, state.LinkCount);
    if (!fe.WriteFileAtomically(path, text)) {
        fe.Message("Error occurred while trying to save the web.  Web not saved.", "Mesk Error",
                   MsgIcon::None);
        return;
    }
    state.WebChanged = false;
}

void AskSaveChanges(ProgramState& state, Frontend& fe) {
    if (!state.WebChanged) {
        return;
    }
    if (fe.Ask("Save current web?", "Current Web has Changed", MsgIcon::Question)) {
        SaveWeb(state, fe);
    }
}

void LoadCommand(ProgramState& state, Frontend& fe) {
    AskSaveChanges(state, fe);
    const std::string previousTitle = state.WebTitle;
    const std::string path = AskOpenFileName(state, fe);
    if (path.empty()) {
        return;
    }
    if (!LoadWeb(state, fe, path)) {
        // The web on the map is still the old one, and so is its name.
        state.WebTitle = previousTitle;
        return;
    }
    state.WebPath = path;
    state.WebChanged = false;
    SetMainCaption(state, fe);
    fe.RedrawWeb();
}

void NewWeb(ProgramState& state, Frontend& fe) {
    AskSaveChanges(state, fe);
    ResetMainWindow(state, fe);
    fe.RedrawWeb();
}

} // namespace mesk
