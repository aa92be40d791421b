#include <string>
#include <string_view>

#include "FuzzTargets.h"
#include "game/Claim.h"
#include "game/GameStart.h"
#include "game/Turn.h"
#include "game/net/NetMatch.h"
#include "game/net/NetProtocol.h"

namespace mesk::fuzz {
namespace {

// Tells the fuzz run whether a claim the turn makes was one the rules allow at that moment.
class ClaimCheck : public TurnListener {
  public:
    ClaimCheck(const ProgramState& state, net::Match& match) : state_(state), match_(match) {}
    void Claimed(int16_t player, int16_t node) override {
        FuzzCheck(node >= 1 && node <= state_.Board.NodeCount, "a claim names a node");
        FuzzCheck(player == state_.Game.CurrentPlayer, "a claim is by the player to move");
        match_.Claimed(player, node);
    }
    void Counted(const BoardCounts& counts) override { match_.Counted(counts); }

  private:
    const ProgramState& state_;
    net::Match& match_;
};

// Whatever the match sends must be messages its own reader takes.
void CheckSent(net::Reader& echo, const std::string& bytes) {
    echo.Feed(bytes);
    net::Message m;
    net::ReadStatus status;
    while ((status = echo.Next(m)) == net::ReadStatus::Read) {
    }
    FuzzCheck(status == net::ReadStatus::NeedMore, "what a side sends reads back without fault");
}

} // namespace

// The bytes are what the other side sends: first to the reader alone (every message read must
// write and read back as itself), then to a guest and to a host that play their own turns on
// the first free node they may claim whenever it is theirs. Neither may crash, apply a claim
// the rules refuse, change its board after a fault, or send what its own reader refuses.
int FuzzNetPeer(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    {
        net::Reader reader;
        reader.Feed(bytes);
        net::Message m;
        while (reader.Next(m) == net::ReadStatus::Read) {
            net::Reader again;
            again.Feed(net::Encode(m));
            net::Message back;
            FuzzCheck(again.Next(back) == net::ReadStatus::Read && back == m,
                      "a message read writes and reads back as itself");
        }
    }
    for (const net::Role role : {net::Role::Guest, net::Role::Host}) {
        ProgramState state;
        net::Match match(role, state, 1234, "Fuzz");
        ClaimCheck check(state, match);
        Turn turn(state, check);
        if (role == net::Role::Host) {
            const GameStartResult start =
                StartGameOnText(state, "4 3 0 0\n20 20\n40 20\n60 20\n80 20\n1 2\n2 3\n3 4\n",
                                "line.web", GameSetup{"Fuzz", "", NetworkDifficulty, 2});
            FuzzCheck(start.Ok, "the host's web starts");
            // The host's colour is the first byte's top bit, which the piece size leaves alone.
            match.SetHostPlayer(size > 0 && (data[0] & 0x80) != 0 ? 2 : 1);
        }
        net::Reader echo;
        match.Connected();
        // The bytes come in pieces of a size the first byte chooses, as a socket may cut them.
        const size_t piece = size == 0 ? 1 : 1 + data[0] % 64;
        for (size_t at = 0; at < size && !match.Failed(); at += piece) {
            match.Receive(bytes.substr(at, piece));
            for (;;) {
                if (match.Failed()) {
                    break;
                }
                if (const int16_t node = match.TakeRemoteClaim()) {
                    FuzzCheck(IsLegalClaim(state, node, state.Game.CurrentPlayer),
                              "a claim from the other side is legal when pressed");
                    PressAtOnce(state, turn, node);
                    continue;
                }
                if (match.GetPhase() != net::Phase::Playing || !match.RefusePress().empty() ||
                    !state.Game.InProgress) {
                    break;
                }
                int16_t mine = 0;
                for (int16_t n = 1; n <= state.Board.NodeCount && mine == 0; ++n) {
                    mine = IsLegalClaim(state, n, match.LocalPlayer()) ? n : 0;
                }
                if (mine == 0) {
                    break;
                }
                PressAtOnce(state, turn, mine);
            }
            CheckSent(echo, match.TakeOutgoing());
        }
        if (match.Failed()) {
            const Web board = state.Board;
            FuzzCheck(!match.FaultText().empty(), "a fault says what went wrong");
            match.Receive("CLAIM 1\n");
            FuzzCheck(match.TakeRemoteClaim() == 0, "nothing is played after a fault");
            FuzzCheck(state.Board == board, "the board stays as the fault left it");
        }
    }
    return 0;
}

} // namespace mesk::fuzz
