#include <string>

#include "FuzzTargets.h"
#include "game/GameHistory.h"
#include "game/SavedGame.h"
#include "game/Scoring.h"
#include "game/Turn.h"

namespace mesk::fuzz {

// Whatever the bytes: the reader ends and either refuses them or gives a game that the writer
// writes back to a fixed point, and that opens, plays its redo and can be taken back to the start
// without leaving the board.
int FuzzSavedGame(const uint8_t* data, size_t size) {
    ProgramState state;
    const SavedGameRead read =
        ParseSavedGame({reinterpret_cast<const char*>(data), size}, state.Colors);
    if (!read.Ok()) {
        FuzzCheck(read.Game == SavedGame{}, "a refused file gives nothing");
        return 0;
    }
    const std::string written = FormatSavedGame(read.Game);
    const SavedGameRead again = ParseSavedGame(written, state.Colors);
    FuzzCheck(again.Ok(), "what the writer writes reads back");
    FuzzCheck(again.Game == read.Game, "the game reads back unchanged");
    FuzzCheck(FormatSavedGame(again.Game) == written, "the written bytes are a fixed point");

    state.Game.Setup = read.Game.Setup;
    state.Game.Record = read.Game.Record;
    TurnListener quiet;
    Turn turn(state, quiet);
    RestoreFromRecord(state);
    RunAtOnce(turn, turn.Reopen());
    while (CanRedoClaim(state)) {
        RedoClaims(state);
        RunAtOnce(turn, turn.Reopen());
    }
    while (CanUndoClaim(state)) {
        UndoClaims(state);
    }
    FuzzCheck(state.Board == read.Game.Record.Start, "undo goes back to the starting web");
    const BoardCounts c = CountBoard(state);
    FuzzCheck(c.Free == state.Board.NodeCount, "at the start every node is free");
    return 0;
}

} // namespace mesk::fuzz
