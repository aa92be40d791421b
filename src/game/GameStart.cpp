#include "game/GameStart.h"

#include "game/GameHistory.h"
#include "game/LinkIndex.h"
#include "web/MapBounds.h"
#include "web/WebFile.h"
#include "web/WebFormat.h"

namespace mesk {
namespace {

GameStartResult Refused(ProgramState& state, std::string message) {
    state.WebPath.clear();
    return GameStartResult{false, std::move(message), "Mesk Error", MsgIcon::Exclamation};
}

// What every start does once its web is on the board, wherever the web came from: a node off the
// map refuses the game, naming the web as what says ("The web file \"...\""); else it begins.
GameStartResult BeginOnBoard(ProgramState& state, const std::string& name,
                             const std::string& what) {
    if (const int16_t n = FirstNodeOutsideMap(state); n != 0) {
        const WebNode& node = state.Board.Nodes[static_cast<size_t>(n)];
        return Refused(state, what + " cannot be played: node " + std::to_string(n) + " at (" +
                                  std::to_string(node.X) + ", " + std::to_string(node.Y) +
                                  ") lies outside the map.");
    }
    state.WebPath = name;
    state.WebTitle = WebName(name);
    RebuildLinkIndex(state);
    state.Game.InProgress = true;
    state.Game.CurrentPlayer = 1;
    return GameStartResult{true, "", "", MsgIcon::None};
}

} // namespace

GameStartResult StartGame(ProgramState& state, const std::string& webPath, const GameSetup& setup) {
    // Copied first: the caller may hand in the state's own WebPath, which a refusal clears.
    const std::string path = webPath;
    state.Game.InProgress = false;
    state.Game.Setup = setup;
    ForgetRecord(state);
    if (std::string fault = ReadWeb(state, path); !fault.empty()) {
        return Refused(state, std::move(fault));
    }
    GameStartResult started = BeginOnBoard(state, path, "The web file \"" + path + "\"");
    if (started.Ok) {
        BeginRecord(state);
    }
    return started;
}

GameStartResult StartGameOnText(ProgramState& state, std::string_view text, const std::string& name,
                                const GameSetup& setup) {
    state.Game.InProgress = false;
    state.Game.Setup = setup;
    WebParseResult read = ParseWeb(text);
    if (!read.Ok) {
        return Refused(state,
                       "The web \"" + name + "\" was not loaded." + state.NewLine + read.Error);
    }
    state.Board = std::move(read.Web);
    state.Editor.EndPending();
    return BeginOnBoard(state, name, "The web \"" + name + "\"");
}

} // namespace mesk
