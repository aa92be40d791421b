#pragma once
// Taking claims back and giving them again. A game keeps its record (model/GameRecord); every
// moment of it is rebuilt by playing the recorded claims again on the starting board and setting
// the random stream where it stood, so the board, the neutral nodes, the counts, the turn and the
// computer's next draw all come back exactly as they were, with nothing to undo piece by piece.
//
// A step takes back to the last moment a person was to move: against the computer that is the
// computer's reply and the player's claim before it (or the player's claim alone when the reply
// has not come yet); between two people it is one claim.

#include <cstddef>
#include <string>

#include "game/TurnListener.h"
#include "model/ProgramState.h"

namespace mesk {

// A game has just started on the state's board: its record begins there, at the stream's state.
void BeginRecord(ProgramState& state);
// No game any more: nothing to take back.
void ForgetRecord(ProgramState& state);
// player has claimed node: kept, and whatever undo held for redo is gone.
void RecordClaim(ProgramState& state, int16_t player, int16_t node);

// How many claims the next undo or redo would take back or give again; 0 when none.
size_t UndoCount(const GameRecord& record, int16_t playerCount);
size_t RedoCount(const GameRecord& record, int16_t playerCount);
bool CanUndoClaim(const ProgramState& state);
bool CanRedoClaim(const ProgramState& state);
// The menu entries' words, naming what they would take back or give again.
std::string UndoClaimCaption(const ProgramState& state);
std::string RedoClaimCaption(const ProgramState& state);

// The board, the turn and the random stream rebuilt from the record; the game is in progress
// again. listener, when given, hears every claim again from the first with its counts.
BoardCounts RestoreFromRecord(ProgramState& state, TurnListener* listener = nullptr);
// One step back or forward, then restored; an undo marks the game as helped.
void UndoClaims(ProgramState& state);
void RedoClaims(ProgramState& state);
// The same web and setup from the first claim; the stream goes on from where it is, so the
// computer's replies are not the ones a player has already seen.
void RestartRecord(ProgramState& state);
// The record as it stands at the last moment a person was to move: claims made since (a claim
// whose reply is still to come) go to the front of redo. What a save keeps while a turn runs.
GameRecord RecordAtRest(const ProgramState& state);

// Whether record is a game these rules could have played on its own start with this setup: every
// claim (those kept and those held for redo) legal for its player in turn, none after the game
// was over, and the kept ones ending where a person is to move. Empty when it is, else what is
// wrong, in words.
std::string CheckRecord(const GameRecord& record, const GameSetup& setup,
                        const PlayerColors& colors);

} // namespace mesk
