#include <string_view>
#include <vector>

#include "FuzzTargets.h"
#include "app/GameSession.h"
#include "game/Scoring.h"
#include "game/Turn.h"
#include "model/NullFrontend.h"
#include "model/ProgramState.h"
#include "web/WebFormat.h"

namespace mesk::fuzz {
namespace {

// Webs beyond this are no harder for the rules, only slower for the computer at Hard.
constexpr int MaxNodes = 48;
constexpr int MaxLinks = 160;
constexpr size_t MaxMoves = 200;

// The silent front end whose new-game dialog starts the game on the fuzzed web.
class GameFrontend : public NullFrontend {
  public:
    GameFrontend(ProgramState& state, const Web& web, GameSetup setup)
        : state_(state), web_(web), setup_(std::move(setup)) {}

    void RunNewGameDialog() override {
        state_.Game.Setup = setup_;
        state_.Board = web_;
        state_.WebPath = "FUZZ.web";
        state_.WebTitle = "FUZZ.web";
    }

  private:
    ProgramState& state_;
    const Web& web_;
    GameSetup setup_;
};

// Remembers who owned every node when the board was last seen, so that a claim of a node that
// was not free is caught at the claim itself.
class ClaimWatch : public TurnListener {
  public:
    explicit ClaimWatch(const ProgramState& state) : state_(state) { Look(); }

    void Look() {
        owners_.assign(state_.Board.Nodes.size(), FreeColor);
        for (size_t i = 0; i < state_.Board.Nodes.size(); ++i) {
            owners_[i] = state_.Board.Nodes[i].OwnerColor;
        }
    }
    void Claimed(int16_t player, int16_t node) override {
        FuzzCheck(player == 1 || player == 2, "a claim is by player 1 or 2");
        FuzzCheck(node >= 1 && node <= state_.Board.NodeCount, "a claim names a node");
        if (node >= 1 && static_cast<size_t>(node) < owners_.size()) {
            FuzzCheck(owners_[node] == FreeColor, "no claim of a node that is not free");
        }
        Look();
    }
    void Counted(const BoardCounts&) override { Look(); }
    void Result(int16_t winner, int16_t) override {
        FuzzCheck(winner >= 0 && winner <= 2, "the winner is 0, 1 or 2");
    }

  private:
    const ProgramState& state_;
    std::vector<int16_t> owners_;
};

bool KnownColor(const ProgramState& s, int16_t c) {
    return c == FreeColor || c == s.Colors.Player1 || c == s.Colors.Player2 || c == s.Colors.Both;
}

void CheckModel(const ProgramState& s) {
    FuzzCheck(s.Board.NodeCount >= 0 &&
                  s.Board.Nodes.size() >= static_cast<size_t>(s.Board.NodeCount) + 1,
              "the node table holds every node");
    FuzzCheck(s.Board.LinkCount >= 0 &&
                  s.Board.Links.size() >= static_cast<size_t>(s.Board.LinkCount) + 1,
              "the link table holds every link");
    for (int i = 1; i <= s.Board.LinkCount; ++i) {
        const WebLink& l = s.Board.Links[i];
        FuzzCheck(l.Node1 >= 1 && l.Node1 <= s.Board.NodeCount && l.Node2 >= 1 &&
                      l.Node2 <= s.Board.NodeCount,
                  "every link end is in 1..NodeCount");
    }
    int free = 0;
    for (int i = 1; i <= s.Board.NodeCount; ++i) {
        FuzzCheck(KnownColor(s, s.Board.Nodes[i].OwnerColor) &&
                      KnownColor(s, s.Board.Nodes[i].NeighborColor),
                  "every node has a known owner and neighbour colour");
        free += s.Board.Nodes[i].OwnerColor == FreeColor;
        FuzzCheck(s.Board.Nodes[i].OwnerColor != FreeColor ||
                      s.Board.Nodes[i].NeighborColor != s.Colors.Both,
                  "a free node bordering both players is neutral");
    }
    const BoardCounts c = CountBoard(s);
    FuzzCheck(c.P1Captured + c.P2Captured + c.Neutral + free == s.Board.NodeCount,
              "captured, neutral and free nodes add up to the number of nodes");
    FuzzCheck(c.P1Potential + c.P2Potential - c.Free == free,
              "every free node is counted once among the potentials");
}

} // namespace

// The first byte chooses one or two players and the difficulty, the bytes up to the first NUL are
// the web file, every byte after it is a press on that node (a number that names no node is a
// press beside every node). The moves go through the real turn flow, the computer answering.
int FuzzGame(const uint8_t* data, size_t size) {
    if (size < 1) {
        return 0;
    }
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const size_t nul = rest.find('\0');
    const WebParseResult parsed = ParseWeb(rest.substr(0, nul));
    if (!parsed.Ok || parsed.Web.NodeCount > MaxNodes || parsed.Web.LinkCount > MaxLinks) {
        return 0;
    }
    const std::string_view moves =
        nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1);

    GameSetup setup;
    setup.PlayerCount = static_cast<int16_t>(1 + (data[0] & 1));
    setup.Difficulty = static_cast<int16_t>(1 + (data[0] >> 1) % 3);
    setup.Player1Name = "Player 1";
    setup.Player2Name = setup.PlayerCount == 1 ? "The Computer" : "Player 2";

    ProgramState state;
    GameFrontend fe(state, parsed.Web, setup);
    ImmediateWaiter waiter;
    GameSession(state, fe, waiter).NewGame();
    FuzzCheck(state.Game.InProgress, "a game starts on any accepted web");
    ClaimWatch watch(state);
    Turn turn(state, watch);
    CheckModel(state);
    for (size_t i = 0; i < moves.size() && i < MaxMoves && state.Game.InProgress; ++i) {
        const int n = static_cast<unsigned char>(moves[i]);
        const bool isNode = n >= 1 && n <= state.Board.NodeCount;
        PressAtOnce(state, turn, static_cast<int16_t>(isNode ? n : 0));
        CheckModel(state);
        watch.Look();
    }
    return 0;
}

} // namespace mesk::fuzz
