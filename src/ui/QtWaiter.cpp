#include "ui/QtWaiter.h"

#include <QApplication>
#include <QMetaObject>

namespace mesk {

namespace {
// How often a held step looks again whether the modal window has closed.
constexpr int HoldLookMs = 50;
} // namespace

QtWaiter::QtWaiter(ProgramState& state, Frontend& fe, QObject* parent)
    : QObject(parent), sound_(state, fe, this) {
    pause_.setSingleShot(true);
    // A coarse timer may fire a little early: a pause never ends before its length.
    pause_.setTimerType(Qt::PreciseTimer);
    connect(&pause_, &QTimer::timeout, this, [this] {
        pausing_ = false;
        Check();
    });
    hold_.setSingleShot(true);
    hold_.setInterval(HoldLookMs);
    connect(&hold_, &QTimer::timeout, this, [this] { Check(); });
}

QtWaiter::~QtWaiter() {
    Cancel();
}

bool QtWaiter::Begin(const TurnWait& wait, int16_t& thought, std::function<void(int16_t)> done) {
    ++wait_;
    thought = 0;
    thought_ = 0;
    switch (wait.Kind) {
    case WaitKind::Nothing:
        return false;
    case WaitKind::Sound: {
        const int mine = wait_;
        sounding_ = sound_.Play(wait.Sound, [this, mine] {
            if (mine == wait_) {
                sounding_ = false;
                Check();
            }
        });
        if (!sounding_) {
            return false; // sounds are off, or the file would not play
        }
        break;
    }
    case WaitKind::Pause:
        StartPause(wait.Seconds);
        break;
    case WaitKind::Think:
        StartPause(wait.Seconds);
        StartWork(wait);
        break;
    }
    done_ = std::move(done);
    return true;
}

void QtWaiter::Cancel() {
    ++wait_;
    pause_.stop();
    hold_.stop();
    sound_.Forget();
    pausing_ = sounding_ = working_ = false;
    done_ = nullptr;
    stop_ = true;
    EndWork();
}

void QtWaiter::StartPause(int seconds) {
    pausing_ = true;
    pause_.start(static_cast<int>(second_.count()) * seconds);
}

void QtWaiter::StartWork(const TurnWait& wait) {
    EndWork();
    stop_ = false;
    working_ = true;
    const int mine = wait_;
    worker_ = std::thread([this, mine, work = wait.Work] {
        const int16_t node = work(stop_);
        // Back on the main thread; a waiter gone meanwhile has taken this call with it.
        QMetaObject::invokeMethod(
            this,
            [this, mine, node] {
                if (mine != wait_) {
                    return;
                }
                EndWork();
                thought_ = node;
                working_ = false;
                Check();
            },
            Qt::QueuedConnection);
    });
}

void QtWaiter::EndWork() {
    // The work has answered or been told to stop; it looks at the flag often, so this is short.
    if (worker_.joinable()) {
        worker_.join();
    }
}

void QtWaiter::Check() {
    if (pausing_ || sounding_ || working_ || !done_) {
        return;
    }
    if (QApplication::activeModalWidget()) {
        hold_.start();
        return;
    }
    auto done = std::move(done_);
    done_ = nullptr;
    done(thought_);
}

} // namespace mesk
