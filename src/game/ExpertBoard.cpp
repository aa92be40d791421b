#include "game/ExpertBoard.h"

#include <algorithm>

#include "game/Claim.h"
#include "game/EndOfGame.h"
#include "game/HardRule.h"
#include "game/LinkIndex.h"
#include "model/Random.h"

namespace mesk {

ExpertBoard::ExpertBoard(const ProgramState& state) {
    board_.Board = state.Board;
    board_.Colors.Player1 = state.Colors.Player1;
    board_.Colors.Player2 = state.Colors.Player2;
    board_.Colors.Both = state.Colors.Both;
    RebuildLinkIndex(board_);
    gainBound_.assign(static_cast<size_t>(state.Board.NodeCount) + 1, 0);
    for (int n = 1; n <= state.Board.NodeCount; ++n) {
        int32_t bound = 1;
        for (int16_t o : LinkedNodes(CurrentLinkIndex(board_), n)) {
            bound += o != n ? 1 : 0;
        }
        gainBound_[static_cast<size_t>(n)] = bound;
        mostGain_ = std::max(mostGain_, bound);
    }
    counts_ = CountBoard(board_);
    keys_.resize((static_cast<size_t>(state.Board.NodeCount) + 1) * 2);
    for (size_t i = 0; i < keys_.size(); ++i) {
        keys_[i] = SplitMix(i * 0x632BE59BD9B4E019ULL + 1);
    }
}

int16_t ExpertBoard::Color(int16_t who) const {
    return who == 1 ? board_.Colors.Player1 : board_.Colors.Player2;
}

void ExpertBoard::Play(int16_t node, int16_t who) {
    marks_.emplace_back(undo_.size(), counts_, key_);
    const int16_t color = Color(who);
    WebNode& claimed = board_.Board.Nodes[static_cast<size_t>(node)];
    undo_.emplace_back(node, claimed);
    CountNode(board_, claimed, counts_, -1);
    claimed.OwnerColor = color;
    CountNode(board_, claimed, counts_, 1);
    SpreadClaimWith(board_, node, color, [this](int16_t o, const WebNode& before) {
        undo_.emplace_back(o, before);
        CountNode(board_, before, counts_, -1);
        CountNode(board_, board_.Board.Nodes[static_cast<size_t>(o)], counts_, 1);
    });
    key_ ^= keys_[static_cast<size_t>(node) * 2 + static_cast<size_t>(who - 1)];
}

void ExpertBoard::Unplay() {
    const auto [mark, counts, key] = marks_.back();
    marks_.pop_back();
    while (undo_.size() > mark) {
        board_.Board.Nodes[static_cast<size_t>(undo_.back().first)] = undo_.back().second;
        undo_.pop_back();
    }
    counts_ = counts;
    key_ = key;
}

int ExpertBoard::FreeNodes() const {
    int free = 0;
    for (int n = 1; n <= board_.Board.NodeCount; ++n) {
        free += board_.Board.Nodes[static_cast<size_t>(n)].OwnerColor == FreeColor ? 1 : 0;
    }
    return free;
}

bool ExpertBoard::Over() {
    return NoFurtherMovesMatter(board_, counts_);
}

bool ExpertBoard::IsLegal(int16_t node, int16_t who) const {
    return IsLegalClaim(board_, node, who);
}

int32_t ExpertBoard::HardScore(int16_t node, int16_t who) {
    return NodeScoreFor(board_, node, 3, who);
}

// A claim that changes nothing but moving the node from who's potential to who's captured: it
// already borders who, and so does every free node linked to it. Such claims stay available to
// who alone for the rest of the game and are all alike, so one stands for all.
bool ExpertBoard::IsPass(int16_t node, int16_t who) {
    return board_.Board.Nodes[static_cast<size_t>(node)].NeighborColor == Color(who) &&
           Gain(node, who) == 0;
}

void ExpertBoard::ScoredClaims(int16_t who, std::vector<ScoredClaim>& out) {
    out.clear();
    bool pass = false;
    for (int n = 1; n <= board_.Board.NodeCount; ++n) {
        const auto node = static_cast<int16_t>(n);
        if (!IsLegal(node, who)) {
            continue;
        }
        if (IsPass(node, who)) {
            if (pass) {
                continue;
            }
            pass = true;
        }
        out.push_back(ScoredClaim{node, HardScore(node, who)});
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const ScoredClaim& a, const ScoredClaim& b) { return a.Score > b.Score; });
}

std::vector<int16_t> ExpertBoard::Claims(int16_t who) {
    std::vector<ScoredClaim> scored;
    ScoredClaims(who, scored);
    std::vector<int16_t> nodes;
    for (const ScoredClaim& c : scored) {
        nodes.push_back(c.Node);
    }
    return nodes;
}

// A leaf of the search costs a scan of the web for this, so a node that could not take more than
// the best so far is passed over, and the scan ends once a claim takes all the most any node could.
int32_t ExpertBoard::BestGain(int16_t who) {
    int32_t best = 0;
    for (int n = 1; n <= board_.Board.NodeCount && best < mostGain_; ++n) {
        const auto node = static_cast<int16_t>(n);
        if (gainBound_[static_cast<size_t>(n)] > best && IsLegal(node, who)) {
            best = std::max(best, Gain(node, who));
        }
    }
    return best;
}

// A node bordering who alone stays so (the other may not claim it) unless the other claims a node
// linked to it, and only a free node bordering nobody or the other is open to the other; what
// borders who, or is taken or neutral, stays closed to the other for good.
int32_t ExpertBoard::SafeNodes(int16_t who) {
    const int16_t own = Color(who);
    const NodeLinks& index = CurrentLinkIndex(board_);
    int32_t safe = 0;
    for (int n = 1; n <= board_.Board.NodeCount; ++n) {
        const WebNode& node = board_.Board.Nodes[static_cast<size_t>(n)];
        if (node.OwnerColor != FreeColor || node.NeighborColor != own) {
            continue;
        }
        bool open = false;
        for (int16_t o : LinkedNodes(index, n)) {
            const WebNode& linked = board_.Board.Nodes[static_cast<size_t>(o)];
            open = open || (linked.OwnerColor == FreeColor && linked.NeighborColor != own);
        }
        safe += open ? 0 : 1;
    }
    return safe;
}

std::pair<int32_t, int32_t> ExpertBoard::MarginBounds(int16_t who) {
    const auto other = static_cast<int16_t>(3 - who);
    const int32_t ownCaptured = who == 1 ? counts_.P1Captured : counts_.P2Captured;
    const int32_t otherCaptured = who == 1 ? counts_.P2Captured : counts_.P1Captured;
    const int32_t ownMost = counts_.Total(who);
    const int32_t otherMost = counts_.Total(other);
    return {ownCaptured + SafeNodes(who) - otherMost, ownMost - otherCaptured - SafeNodes(other)};
}

// What who's claim of node takes at once, as BestGain counts it.
int32_t ExpertBoard::Gain(int16_t node, int16_t who) {
    const int16_t own = Color(who);
    int32_t gain = board_.Board.Nodes[static_cast<size_t>(node)].NeighborColor == FreeColor ? 1 : 0;
    for (int16_t o : LinkedNodes(CurrentLinkIndex(board_), node)) {
        const WebNode& linked = board_.Board.Nodes[static_cast<size_t>(o)];
        if (o != node && linked.OwnerColor == FreeColor && linked.NeighborColor != own) {
            ++gain;
        }
    }
    return gain;
}

} // namespace mesk
