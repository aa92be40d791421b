#pragma once
// The window's waiter: a turn's pauses are timers, its sounds end by the sound player's word, and
// the computer's thinking runs on a thread of its own beside the pause. Nothing here spins an
// event loop: each wait ends with a call from the main one.
//
// While a modal window is open (a question, the Hall of Fame, a dialog opened from the menus) the
// next step of a turn holds back and goes on once the window has closed, so a reply never lands
// under a box that the player is still reading.

#include <QObject>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "app/Waiter.h"
#include "model/Frontend.h"
#include "model/ProgramState.h"
#include "services/qt/SoundService.h"

namespace mesk {

class QtWaiter : public QObject, public Waiter {
  public:
    QtWaiter(ProgramState& state, Frontend& fe, QObject* parent = nullptr);
    ~QtWaiter() override;
    QtWaiter(const QtWaiter&) = delete;
    QtWaiter& operator=(const QtWaiter&) = delete;

    bool Begin(const TurnWait& wait, int16_t& thought, std::function<void(int16_t)> done) override;
    void Cancel() override;

    // How long one second of a pause lasts; tests that storm the windows make it short.
    void SetSecondLength(std::chrono::milliseconds length) { second_ = length; }

  private:
    void StartPause(int seconds);
    void StartWork(const TurnWait& wait);
    void EndWork();
    // The wait is over once its pause, its sound and its work are all done.
    void Check();

    SoundPlayer sound_;
    QTimer pause_;
    QTimer hold_;
    std::chrono::milliseconds second_{1000};
    std::thread worker_;
    std::atomic<bool> stop_{false};
    // Counts the waits begun, so that the word of a work that was cancelled is not taken for
    // the word of the next one.
    int wait_ = 0;
    bool pausing_ = false;
    bool sounding_ = false;
    bool working_ = false;
    int16_t thought_ = 0;
    std::function<void(int16_t)> done_;
};

} // namespace mesk
