#pragma once
// Carries out what a turn waits for: plays its sound, lets its pause pass, runs the computer's
// thinking beside the pause. The window's waiter does this on the event loop with timers and
// signals; tools and tests take the one that is done at once.

#include <cstdint>
#include <functional>

#include "game/Turn.h"

namespace mesk {

class Waiter {
  public:
    virtual ~Waiter() = default;
    // Starts wait. False when it is over already (a Think's answer then in thought); otherwise
    // done(thought) runs later, from the event loop, unless Cancel comes first.
    virtual bool Begin(const TurnWait& wait, int16_t& thought,
                       std::function<void(int16_t thought)> done) = 0;
    // Drops the wait under way, if any: its done never runs.
    virtual void Cancel() = 0;
};

// Over at once: no pause takes time, no sound is played, the thinking runs on this thread.
class ImmediateWaiter : public Waiter {
  public:
    bool Begin(const TurnWait& wait, int16_t& thought, std::function<void(int16_t)>) override {
        if (wait.Kind == WaitKind::Think) {
            const std::atomic<bool> stop{false};
            thought = wait.Work(stop);
        }
        return false;
    }
    void Cancel() override {}
};

} // namespace mesk
