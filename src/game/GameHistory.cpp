/*
 * Keeps a game's record of claims and rebuilds any moment of it from that record. Claims are
 * pushed as they are played; an undo moves a whole step onto Redo, with the next claim to give
 * again at its back, and a redo moves it back. After either, RestoreFromRecord replays Claims on
 * the recorded start board and resets the random stream to the state stored with the last claim.
 * UndoCount and RedoCount decide how many claims make a step, and the menu captions use those
 * counts too. RecordAtRest and CheckRecord replay a record on a scratch state.
 */
#include "game/GameHistory.h"

#include <algorithm>

#include "game/Claim.h"
#include "game/EndOfGame.h"
#include "game/LinkIndex.h"
#include "game/Scoring.h"

namespace mesk {
namespace {

int16_t Other(int16_t player) {
    return player == 1 ? 2 : 1;
}

// The player who claims next once claims have been made: the two take turns, and the computer
// replies to every claim that leaves the game open.
int16_t NextPlayer(const std::vector<RecordedClaim>& claims) {
    // Used only between two people; against the computer, RestoreFromRecord always gives the turn
    // to player 1.
    return claims.empty() ? int16_t{1} : Other(claims.back().Player);
}

const std::string& NameOf(const ProgramState& state, int16_t player) {
    return player == 1 ? state.Game.Setup.Player1Name : state.Game.Setup.Player2Name;
}

// A menu shows a single & as the next letter's underline.
std::string MenuText(std::string text) {
    // Each & found is doubled, and the search resumes two past it so that the inserted copy is not
    // found again: "A&B" becomes "A&&B".
    for (size_t at = text.find('&'); at != std::string::npos; at = text.find('&', at + 2)) {
        text.insert(at, 1, '&');
    }
    return text;
}

std::string StepWords(const ProgramState& state, const RecordedClaim* claims, size_t count) {
    // claims[0] is the person's claim, any after it the computer's reply.
    std::string words =
        NameOf(state, claims[0].Player) + "'s Claim of Node " + std::to_string(claims[0].Node);
    if (count > 1) {
        words += " and the Reply";
    }
    return MenuText(words);
}

} // namespace

void BeginRecord(ProgramState& state) {
    GameRecord& r = state.Game.Record;
    // A fresh record drops any claims or redo left from an earlier game before the start board and
    // stream state are stored.
    r = GameRecord{};
    r.Start = state.Board;
    r.StartRandom = state.Random.State();
    r.Active = true;
}

void ForgetRecord(ProgramState& state) {
    state.Game.Record = GameRecord{};
}

void RecordClaim(ProgramState& state, int16_t player, int16_t node) {
    GameRecord& r = state.Game.Record;
    // With no active record (no game begun), claims are not kept at all.
    if (!r.Active) {
        return;
    }
    // The stream's state is taken when the claim is recorded, so a restore to just after this
    // claim resumes the computer's draws from here. A new claim also means the claims held for
    // redo no longer follow, so they are dropped.
    r.Claims.push_back({player, node, state.Random.State()});
    r.Redo.clear();
}

size_t UndoCount(const GameRecord& record, int16_t playerCount) {
    const auto& claims = record.Claims;
    if (!record.Active || claims.empty()) {
        return 0;
    }
    if (playerCount == 2) {
        return 1;
    }
    // Back to and including the person's last claim.
    size_t n = 0;
    // Counts back from the last claim up to and including player 1's last: with claims 1,2,1,2 the
    // step is 2. With no claim by player 1, every claim is counted.
    for (auto it = claims.rbegin(); it != claims.rend(); ++it) {
        ++n;
        if (it->Player == 1) {
            return n;
        }
    }
    return n;
}

size_t RedoCount(const GameRecord& record, int16_t playerCount) {
    const auto& redo = record.Redo;
    if (!record.Active || redo.empty()) {
        return 0;
    }
    if (playerCount == 2) {
        return 1;
    }
    // The person's claim and the replies that followed it, up to the person's next claim.
    size_t n = 1;
    // Counts from Redo's back, its next claim, and stops before an earlier entry made by player 1:
    // with Redo [1,2,1] (back last), the step is 2.
    while (n < redo.size() && redo[redo.size() - 1 - n].Player != 1) {
        ++n;
    }
    return n;
}

bool CanUndoClaim(const ProgramState& state) {
    return UndoCount(state.Game.Record, state.Game.Setup.PlayerCount) > 0;
}

bool CanRedoClaim(const ProgramState& state) {
    return RedoCount(state.Game.Record, state.Game.Setup.PlayerCount) > 0;
}

std::string UndoClaimCaption(const ProgramState& state) {
    const GameRecord& r = state.Game.Record;
    const size_t n = UndoCount(r, state.Game.Setup.PlayerCount);
    if (n == 0) {
        return "Undo Claim";
    }
    // The step's first claim sits n from the end, so the caption names the person's claim and adds
    // the reply when the step holds more than one.
    return "Undo " + StepWords(state, &r.Claims[r.Claims.size() - n], n);
}

std::string RedoClaimCaption(const ProgramState& state) {
    const GameRecord& r = state.Game.Record;
    const size_t n = RedoCount(r, state.Game.Setup.PlayerCount);
    if (n == 0) {
        return "Redo Claim";
    }
    // Redo keeps its next claim last: the step in the order it was played.
    std::vector<RecordedClaim> step(r.Redo.rbegin(), r.Redo.rbegin() + static_cast<long>(n));
    return "Redo " + StepWords(state, step.data(), n);
}

BoardCounts RestoreFromRecord(ProgramState& state, TurnListener* listener) {
    const GameRecord& r = state.Game.Record;
    state.Board = r.Start;
    RebuildLinkIndex(state);
    BoardCounts counts = CountBoard(state);
    // Each claim's owner is set before the spread, as in play; counts are recounted after each
    // claim only when a listener is there to hear them.
    for (const RecordedClaim& c : r.Claims) {
        const int16_t color = c.Player == 1 ? state.Colors.Player1 : state.Colors.Player2;
        state.Board.Nodes[c.Node].OwnerColor = color;
        if (listener != nullptr) {
            listener->Claimed(c.Player, c.Node);
        }
        SpreadClaimWith(state, c.Node, color, [listener](int16_t o, const WebNode&) {
            if (listener != nullptr) {
                listener->Marked(o);
            }
        });
        if (listener != nullptr) {
            counts = CountBoard(state);
            listener->Counted(counts);
        }
    }
    counts = CountBoard(state);
    state.Random.Reset(r.Claims.empty() ? r.StartRandom : r.Claims.back().RandomAfter);
    // Against the computer, a restored game always waits on the person.
    state.Game.CurrentPlayer = state.Game.Setup.PlayerCount == 2 ? NextPlayer(r.Claims) : 1;
    state.Game.InProgress = true;
    state.Game.Busy = false;
    state.Game.Winner = 0;
    state.Game.WinningScore = 0;
    return counts;
}

void UndoClaims(ProgramState& state) {
    GameRecord& r = state.Game.Record;
    for (size_t n = UndoCount(r, state.Game.Setup.PlayerCount); n > 0; --n) {
        // The latest claim is moved first, so the earliest claim of the step ends up at Redo's
        // back and is the first to be given again.
        r.Redo.push_back(r.Claims.back());
        r.Claims.pop_back();
    }
    r.Assisted = true;
    RestoreFromRecord(state);
}

void RedoClaims(ProgramState& state) {
    GameRecord& r = state.Game.Record;
    for (size_t n = RedoCount(r, state.Game.Setup.PlayerCount); n > 0; --n) {
        r.Claims.push_back(r.Redo.back());
        r.Redo.pop_back();
    }
    RestoreFromRecord(state);
}

void RestartRecord(ProgramState& state) {
    GameRecord& r = state.Game.Record;
    // The stream's state is read before the restore, and it becomes the new start, so the
    // restore's reset leaves the stream where it already stands.
    const uint64_t now = state.Random.State();
    r.Claims.clear();
    r.Redo.clear();
    r.Assisted = false;
    r.StartRandom = now;
    RestoreFromRecord(state);
}

GameRecord RecordAtRest(const ProgramState& state) {
    GameRecord r = state.Game.Record;
    // Between two people, with no claims, or after a computer reply, the record is already at
    // rest.
    if (state.Game.Setup.PlayerCount == 2 || r.Claims.empty() || r.Claims.back().Player != 1) {
        return r;
    }
    // The person's claim whose reply is still to come, unless it ended the game.
    ProgramState scratch;
    scratch.Colors = state.Colors;
    scratch.Game.Setup = state.Game.Setup;
    scratch.Game.Record = r;
    BoardCounts counts = RestoreFromRecord(scratch);
    // A person's claim that ended the game needs no reply, so it stays among the kept claims.
    if (!NoFurtherMovesMatter(scratch, counts)) {
        r.Redo.push_back(r.Claims.back());
        r.Claims.pop_back();
    }
    return r;
}

std::string CheckRecord(const GameRecord& record, const GameSetup& setup,
                        const PlayerColors& colors) {
    ProgramState scratch;
    scratch.Colors = colors;
    scratch.Game.Setup = setup;
    scratch.Board = record.Start;
    RebuildLinkIndex(scratch);
    std::vector<RecordedClaim> all = record.Claims;
    // Redo is appended reversed, so all holds every claim in the order played.
    all.insert(all.end(), record.Redo.rbegin(), record.Redo.rend());
    BoardCounts counts = CountBoard(scratch);
    bool over = NoFurtherMovesMatter(scratch, counts);
    for (size_t i = 0; i < all.size(); ++i) {
        const RecordedClaim& c = all[i];
        const std::string which = "claim " + std::to_string(i + 1);
        if (over) {
            return which + " comes after the game was over";
        }
        // Turns alternate from player 1: an even index must be player 1, an odd one player 2.
        if (c.Player != (i % 2 == 0 ? 1 : 2)) {
            return which + " is not made by the player whose turn it was";
        }
        if (c.Node < 1 || c.Node > scratch.Board.NodeCount ||
            !IsLegalClaim(scratch, c.Node, c.Player)) {
            return which + " is not a node its player could claim";
        }
        ClaimNode(scratch, c.Node, c.Player);
        counts = CountBoard(scratch);
        over = NoFurtherMovesMatter(scratch, counts);
        // Only the last kept claim is tested: in a game against the computer, a person's claim
        // that leaves the game open must be followed by a reply.
        if (i + 1 == record.Claims.size() && setup.PlayerCount == 1 && c.Player == 1 && !over) {
            return which + " still waits for the computer's reply";
        }
    }
    return {};
}

} // namespace mesk
