#pragma once
// A waiter for tests: each wait is written into a recording front end's events ("Sound FILE",
// "Wait SECONDS") and is over at once, unless the test asked to hold it; a held wait stays under
// way until the test ends it with Finish, as a menu command chosen meanwhile would find it.

#include <functional>
#include <string>

#include "app/Waiter.h"
#include "support/RecordingFrontend.h"

namespace mesk::testing {

class RecordingWaiter : public Waiter {
  public:
    explicit RecordingWaiter(RecordingFrontend& fe) : fe_(fe) {}

    // Holds the first wait for which this answers true.
    std::function<bool(const TurnWait&)> HoldIf;

    bool Begin(const TurnWait& wait, int16_t& thought, std::function<void(int16_t)> done) override {
        fe_.Events.push_back(wait.Kind == WaitKind::Sound ? "Sound " + wait.Sound
                                                          : "Wait " + std::to_string(wait.Seconds));
        const std::atomic<bool> stop{false};
        thought = wait.Kind == WaitKind::Think ? wait.Work(stop) : int16_t{0};
        if (HoldIf && HoldIf(wait)) {
            HoldIf = nullptr;
            held_ = std::move(done);
            heldThought_ = thought;
            return true;
        }
        return false;
    }
    void Cancel() override { held_ = nullptr; }

    bool Holding() const { return static_cast<bool>(held_); }
    // Ends the held wait, if it was not cancelled meanwhile.
    void Finish() {
        if (auto done = std::move(held_)) {
            held_ = nullptr;
            done(heldThought_);
        }
    }

    // Holds waits that start with this text of the events ("Wait 2", "Sound win.wav").
    static std::function<bool(const TurnWait&)> At(const std::string& event) {
        return [event](const TurnWait& w) {
            return (w.Kind == WaitKind::Sound ? "Sound " + w.Sound
                                              : "Wait " + std::to_string(w.Seconds)) == event;
        };
    }

  private:
    RecordingFrontend& fe_;
    std::function<void(int16_t)> held_;
    int16_t heldThought_ = 0;
};

} // namespace mesk::testing
