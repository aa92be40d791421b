#pragma once
// The board of a web of at most 64 nodes as the exact search sees it: only the free nodes matter
// to the rest of a game, each with whom it borders, so a position is three sets of free nodes and
// what has been captured. Claims there are a handful of bit operations.
//
// The free nodes fall into parts that no claim in one can reach in another: a link between two
// nodes that border the same player alone can never matter again (only that player may claim
// either, and doing so changes nothing on the other), and taken or neutral nodes never change.
// The rest of a game depends only on which parts there are, not on which nodes make them up, so a
// position's key sums keys of its parts, and parts of one to three nodes are keyed by their shape
// alone: two positions whose small parts are alike but lie elsewhere on the web share one entry,
// and of several alike parts only the first needs to be tried.

#include <cstdint>
#include <vector>

#include "model/ProgramState.h"

namespace mesk {

struct SplitPosition {
    uint64_t None = 0; // free nodes bordering nobody
    uint64_t Red = 0;  // free nodes bordering red (player 1) alone
    uint64_t Blue = 0; // free nodes bordering blue (player 2) alone
    int Captured = 0;  // red's captured nodes minus blue's
};

// One part of a position: connected nodes, and whether its shape keys it (one to three nodes).
struct SplitPart {
    uint64_t Nodes = 0;
    uint64_t Key = 0;
    bool ByShape = false;
    // Whether the part's worth alone is known (PartValues), and that worth to red's lead with
    // red and with blue first; gathering a part leaves it unknown.
    bool Valued = false;
    int8_t RedFirst = 0;
    int8_t BlueFirst = 0;
};

class SplitBoard {
  public:
    static constexpr int MostNodes = 64;

    // Nodes in a set, without the library call a build for any x86-64 makes of it.
    static int Count(uint64_t set) {
        set = set - ((set >> 1) & 0x5555555555555555ULL);
        set = (set & 0x3333333333333333ULL) + ((set >> 2) & 0x3333333333333333ULL);
        set = (set + (set >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
        return static_cast<int>((set * 0x0101010101010101ULL) >> 56);
    }

    // The position in state, at most MostNodes nodes; the state is not touched again.
    explicit SplitBoard(const ProgramState& state);

    const SplitPosition& Position() const { return pos_; }
    int NodeCount() const { return nodeCount_; }

    // Nodes who (1 or 2) may claim, one bit per node (bit n - 1 for node n).
    uint64_t Legal(int who) const { return pos_.None | (who == 1 ? pos_.Red : pos_.Blue); }
    void Play(int bit, int who);
    void Unplay();
    bool Over() const;
    // Red's total minus blue's as the board stands, potentials included.
    int Margin() const;

    // The parts of the position, in the order of their lowest node.
    void Parts(std::vector<SplitPart>& out) const;
    // The same parts, found from before: the parts of the position before the claim of bit that
    // was played last. A claim never joins parts, and leaves every part but its own as it was, so
    // only that one is gathered again.
    void PartsAfter(const std::vector<SplitPart>& before, int bit,
                    std::vector<SplitPart>& out) const;
    // A key equal for positions whose parts are alike up to the nodes that make up small parts,
    // and who is to move.
    static uint64_t KeyOf(const std::vector<SplitPart>& parts, int who);

    // What a claim takes out of the other's reach at once: its own node when it borders nobody,
    // and every free node linked to it that the other could still claim.
    int Gain(int bit, int who) const;
    // Free nodes bordering who alone that the other can never turn neutral, of those within.
    int Safe(int who, uint64_t within = ~uint64_t{0}) const;

    // The same rules on any position of this web, such as a part taken alone: the position once
    // who has claimed node bit, whether it is over, and what a claim there takes (Play, Over and
    // Gain apply them to the board's own position).
    SplitPosition After(const SplitPosition& p, int bit, int who) const;
    bool IsOver(const SplitPosition& p) const;
    int GainIn(const SplitPosition& p, int bit, int who) const;

  private:
    // Node bit's links that can still matter, as the position stands.
    uint64_t LiveLinks(int bit) const;
    uint64_t ShapeKey(uint64_t nodes) const;
    // Appends the parts that make up nodes, a union of whole parts, in the order of their lowest
    // node.
    void Gather(uint64_t nodes, std::vector<SplitPart>& out) const;

    int nodeCount_ = 0;
    uint64_t links_[MostNodes] = {};
    uint64_t zobrist_[MostNodes][3] = {};
    uint64_t lone_[3] = {};
    uint64_t pair_[9] = {};
    SplitPosition pos_;
    std::vector<SplitPosition> undo_;
};

} // namespace mesk
