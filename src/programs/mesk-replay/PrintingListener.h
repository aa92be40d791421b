/*
 * Implements the TurnListener callbacks for claims, counts, refusals, the end and the result by
 * writing one space-separated line each to a stream held by reference, which must outlive the
 * listener. Events it does not override are not printed by this class.
 */
#pragma once
// Tells a game as one line per event on an output stream.

#include <ostream>

#include "game/TurnListener.h"

namespace mesk::replay {

class PrintingListener : public TurnListener {
  public:
    explicit PrintingListener(std::ostream& out) : out_(out) {}

    void Claimed(int16_t player, int16_t node) override {
        out_ << "claim " << player << ' ' << node << '\n';
    }
    // Fixed order: player 1 captured and potential, player 2 captured and potential, then free and
    // neutral.
    void Counted(const BoardCounts& c) override {
        out_ << "counts " << c.P1Captured << ' ' << c.P1Potential << ' ' << c.P2Captured << ' '
             << c.P2Potential << ' ' << c.Free << ' ' << c.Neutral << '\n';
    }
    void Refused(int16_t node, const std::string& text) override {
        out_ << "refused " << node << ' ' << text << '\n';
    }
    void Over() override { out_ << "over\n"; }
    // A winner of 0 is a draw, printed without a score.
    void Result(int16_t winner, int16_t score) override {
        if (winner == 0) {
            out_ << "draw\n";
        } else {
            out_ << "winner " << winner << ' ' << score << '\n';
        }
    }

  private:
    std::ostream& out_;
};

} // namespace mesk::replay
