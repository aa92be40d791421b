/*
 * Builds the bit-set position from the program state, then plays claims on it with a stack of
 * saved positions, so each Play must be undone by an Unplay in reverse order. After holds the
 * claim rules and IsOver the end test; both work on any position of the web. Gather floods the
 * free nodes into parts along the links that can still matter. It keys small parts by shape and
 * larger ones by which node holds which kind, and KeyOf sums those part keys into one position
 * key.
 */
#include "game/SplitBoard.h"

#include <algorithm>
#include <bit>

#include "model/Random.h"

namespace mesk {

namespace {

uint64_t Bit(int bit) {
    return uint64_t{1} << bit;
}

// Salts that keep keys of shapes, of larger parts and of the mover apart.
constexpr uint64_t ShapeSalt = 0x5A17C0DE00000000ULL;
constexpr uint64_t MoverSalt = 0x3C6EF372FE94F82BULL;

} // namespace

SplitBoard::SplitBoard(const ProgramState& state) {
    // Nodes past MostNodes get no bit, and the test below drops every link that touches one.
    nodeCount_ = std::min<int>(state.Board.NodeCount, MostNodes);
    for (int l = 1; l <= state.Board.LinkCount; ++l) {
        const WebLink& link = state.Board.Links[static_cast<size_t>(l)];
        const int a = link.Node1 - 1;
        const int b = link.Node2 - 1;
        // A link from a node to itself spreads nothing: the node is taken by then.
        if (a < 0 || b < 0 || a >= nodeCount_ || b >= nodeCount_ || a == b) {
            continue;
        }
        links_[a] |= Bit(b);
        links_[b] |= Bit(a);
    }
    // Shape keys are indexed by border kind (0 nobody, 1 red, 2 blue); pair_ holds an unordered
    // pair at smaller * 3 + larger.
    for (int s = 0; s < 3; ++s) {
        lone_[s] = SplitMix(ShapeSalt + 100 + static_cast<uint64_t>(s));
    }
    for (int s = 0; s < 9; ++s) {
        pair_[s] = SplitMix(ShapeSalt + 200 + static_cast<uint64_t>(s));
    }
    for (int n = 0; n < nodeCount_; ++n) {
        for (int s = 0; s < 3; ++s) {
            // One key per node and kind, used only for parts too large to key by shape.
            zobrist_[n][s] = SplitMix(static_cast<uint64_t>(n * 3 + s) * 0x632BE59BD9B4E019ULL + 7);
        }
        const WebNode& node = state.Board.Nodes[static_cast<size_t>(n + 1)];
        if (node.OwnerColor == state.Colors.Player1) {
            ++pos_.Captured;
        } else if (node.OwnerColor == state.Colors.Player2) {
            --pos_.Captured;
        } else if (node.OwnerColor == FreeColor) {
            if (node.NeighborColor == state.Colors.Player1) {
                pos_.Red |= Bit(n);
            } else if (node.NeighborColor == state.Colors.Player2) {
                pos_.Blue |= Bit(n);
            } else if (node.NeighborColor == FreeColor) {
                pos_.None |= Bit(n);
            }
        }
    }
}

void SplitBoard::Play(int bit, int who) {
    // The whole position is saved, so Unplay restores it exactly without having to undo the
    // spread.
    undo_.push_back(pos_);
    pos_ = After(pos_, bit, who);
}

SplitPosition SplitBoard::After(const SplitPosition& p, int bit, int who) const {
    SplitPosition next = p;
    const uint64_t node = Bit(bit);
    next.None &= ~node;
    next.Red &= ~node;
    next.Blue &= ~node;
    const uint64_t near = links_[bit];
    // Linked nodes that border nobody now border the mover alone, and linked nodes that border
    // only the other now border both and leave the free sets. Example: red claims bit 3, linked to
    // bit 4 in None and bit 5 in Blue; bit 4 joins Red, bit 5 drops out and Captured rises by 1.
    if (who == 1) {
        ++next.Captured;
        next.Red |= next.None & near;
        next.Blue &= ~near;
    } else {
        --next.Captured;
        next.Blue |= next.None & near;
        next.Red &= ~near;
    }
    next.None &= ~near;
    return next;
}

void SplitBoard::Unplay() {
    pos_ = undo_.back();
    undo_.pop_back();
}

bool SplitBoard::Over() const {
    return IsOver(pos_);
}

// The game is over once no node borders nobody and no red node links to a blue one. Any claim left
// then takes a node bordering the claimer alone and spreads to nothing, so the margin can no
// longer change.
bool SplitBoard::IsOver(const SplitPosition& p) const {
    if (p.None != 0) {
        return false;
    }
    // Walks the smaller set, since a link between the two is found from either end.
    const bool redFewer = Count(p.Red) <= Count(p.Blue);
    uint64_t from = redFewer ? p.Red : p.Blue;
    const uint64_t to = redFewer ? p.Blue : p.Red;
    for (; from != 0; from &= from - 1) {
        if ((links_[std::countr_zero(from)] & to) != 0) {
            return false;
        }
    }
    return true;
}

int SplitBoard::Margin() const {
    return pos_.Captured + Count(pos_.Red) - Count(pos_.Blue);
}

uint64_t SplitBoard::LiveLinks(int bit) const {
    const uint64_t node = Bit(bit);
    // A red node's link to another red node can no longer matter; its links to nodes bordering
    // nobody or blue still can.
    const uint64_t open = (node & pos_.Red)    ? pos_.None | pos_.Blue
                          : (node & pos_.Blue) ? pos_.None | pos_.Red
                                               : pos_.None | pos_.Red | pos_.Blue;
    return links_[bit] & open;
}

// Parts of up to three nodes keyed by what they are, not where: a lone node by whom it borders,
// two linked nodes by the pair, three by the middle node of a path and its two ends, or by the
// three of a triangle.
uint64_t SplitBoard::ShapeKey(uint64_t nodes) const {
    int state[3] = {};
    int bits[3] = {};
    int size = 0;
    for (uint64_t rest = nodes; rest != 0; rest &= rest - 1) {
        const int bit = std::countr_zero(rest);
        const uint64_t node = Bit(bit);
        bits[size] = bit;
        state[size] = (node & pos_.Red) ? 1 : (node & pos_.Blue) ? 2 : 0;
        ++size;
    }
    if (size == 1) {
        return lone_[state[0]];
    }
    if (size == 2) {
        return pair_[std::min(state[0], state[1]) * 3 + std::max(state[0], state[1])];
    }
    // Degrees along live links inside the connected part tell a path, whose single middle has two,
    // from a triangle, where all three have two.
    int degree[3] = {};
    for (int i = 0; i < size; ++i) {
        degree[i] = Count(LiveLinks(bits[i]) & nodes);
    }
    uint64_t code = 0;
    if (degree[0] == 2 && degree[1] == 2 && degree[2] == 2) {
        std::sort(state, state + 3);
        code = 400 + static_cast<uint64_t>(state[0] * 9 + state[1] * 3 + state[2]);
    } else {
        const int middle = degree[0] == 2 ? 0 : degree[1] == 2 ? 1 : 2;
        const int a = state[(middle + 1) % 3];
        const int b = state[(middle + 2) % 3];
        // Example: red in the middle with ends bordering nobody and blue gives 300 + 9 + 0 + 2 =
        // 311.
        code = 300 + static_cast<uint64_t>(state[middle] * 9 + std::min(a, b) * 3 + std::max(a, b));
    }
    return SplitMix(ShapeSalt + code);
}

void SplitBoard::Parts(std::vector<SplitPart>& out) const {
    out.clear();
    Gather(pos_.None | pos_.Red | pos_.Blue, out);
}

void SplitBoard::PartsAfter(const std::vector<SplitPart>& before, int bit,
                            std::vector<SplitPart>& out) const {
    out.clear();
    const uint64_t node = Bit(bit);
    size_t changed = 0;
    // The parts are disjoint, so the claimed node lay in at most one part; if it lay in none,
    // every part is gathered afresh.
    while (changed < before.size() && (before[changed].Nodes & node) == 0) {
        ++changed;
    }
    if (changed == before.size()) {
        Parts(out);
        return;
    }
    for (size_t i = 0; i < before.size(); ++i) {
        if (i != changed) {
            out.push_back(before[i]);
        }
    }
    // The parts the claim left behind, each moved back to its place among the untouched ones.
    const size_t fresh = out.size();
    Gather(before[changed].Nodes & (pos_.None | pos_.Red | pos_.Blue), out);
    // Example: parts lowest at bits 0, 4 and 10, where the part at 4 splits into parts lowest at 5
    // and 12, end up ordered 0, 5, 10, 12.
    for (size_t i = fresh; i < out.size(); ++i) {
        const SplitPart p = out[i];
        const int lowest = std::countr_zero(p.Nodes);
        size_t j = i;
        for (; j > 0 && std::countr_zero(out[j - 1].Nodes) > lowest; --j) {
            out[j] = out[j - 1];
        }
        out[j] = p;
    }
}

void SplitBoard::Gather(uint64_t rest, std::vector<SplitPart>& out) const {
    // What a node of each kind still reaches: a link between two nodes bordering the same player
    // alone no longer matters. Gathered per kind, so the loops below need no test per node.
    const uint64_t fromNone = rest;
    const uint64_t fromRed = (pos_.None | pos_.Blue) & rest;
    const uint64_t fromBlue = (pos_.None | pos_.Red) & rest;
    while (rest != 0) {
        // Each part starts from the lowest node left and floods outward, so parts come out in the
        // order of their lowest node.
        uint64_t part = rest & (~rest + 1);
        uint64_t frontier = part;
        while (frontier != 0) {
            uint64_t none = 0;
            uint64_t red = 0;
            uint64_t blue = 0;
            for (uint64_t f = frontier & pos_.None; f != 0; f &= f - 1) {
                none |= links_[std::countr_zero(f)];
            }
            for (uint64_t f = frontier & pos_.Red; f != 0; f &= f - 1) {
                red |= links_[std::countr_zero(f)];
            }
            for (uint64_t f = frontier & pos_.Blue; f != 0; f &= f - 1) {
                blue |= links_[std::countr_zero(f)];
            }
            const uint64_t grown = (none & fromNone) | (red & fromRed) | (blue & fromBlue);
            frontier = grown & ~part;
            part |= frontier;
        }
        rest &= ~part;
        SplitPart p;
        p.Nodes = part;
        // Clearing the three lowest set bits leaves nothing only for one to three nodes: bits {2,
        // 5, 9} clear to 0, while four bits leave one.
        uint64_t beyondThree = part & (part - 1);
        beyondThree &= beyondThree - 1;
        beyondThree &= beyondThree - 1;
        p.ByShape = beyondThree == 0;
        if (p.ByShape) {
            p.Key = ShapeKey(part);
        } else {
            uint64_t key = 0;
            const uint64_t kinds[3] = {part & pos_.None, part & pos_.Red, part & pos_.Blue};
            for (int kind = 0; kind < 3; ++kind) {
                for (uint64_t n = kinds[kind]; n != 0; n &= n - 1) {
                    key ^= zobrist_[std::countr_zero(n)][kind];
                }
            }
            p.Key = SplitMix(key);
        }
        out.push_back(p);
    }
}

uint64_t SplitBoard::KeyOf(const std::vector<SplitPart>& parts, int who) {
    // A sum, not an exclusive or, so that two alike parts do not cancel out.
    uint64_t key = who == 1 ? 0 : MoverSalt;
    for (const SplitPart& p : parts) {
        key += p.Key;
    }
    return key;
}

int SplitBoard::Gain(int bit, int who) const {
    return GainIn(pos_, bit, who);
}

int SplitBoard::GainIn(const SplitPosition& p, int bit, int who) const {
    const uint64_t other = who == 1 ? p.Blue : p.Red;
    const uint64_t near = links_[bit];
    // Example: a node bordering nobody, linked to two such nodes and one of the other's, gains 1 +
    // 3 = 4. An own node counts only its links.
    return static_cast<int>((p.None >> bit) & 1) + Count(near & (p.None | other));
}

int SplitBoard::Safe(int who, uint64_t within) const {
    uint64_t own = (who == 1 ? pos_.Red : pos_.Blue) & within;
    const uint64_t open = pos_.None | (who == 1 ? pos_.Blue : pos_.Red);
    int safe = 0;
    for (; own != 0; own &= own - 1) {
        // An own node with no link to a node bordering nobody or the other can never turn neutral,
        // since only the other's claim of a linked node spreads to it.
        safe += (links_[std::countr_zero(own)] & open) == 0 ? 1 : 0;
    }
    return safe;
}

} // namespace mesk
