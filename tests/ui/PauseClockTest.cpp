// The pauses of a move are timed by a clock that only goes forward: a wall clock set back by the
// system (or by hand) would have stalled the computer's reply with every click refused.
#include <QTimer>
#include <gtest/gtest.h>

#include "ui/MainWindow.h"
#include "ui/QtFrontend.h"

namespace mesk {
namespace {

TEST(PauseClock, APauseEndsByThePauseClockWithEventsFlowing) {
    ProgramState state;
    QtFrontend fe(state);
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start{};
    int reads = 0;
    // Each reading is a tenth of a second later than the last, whatever the wall clock says.
    fe.SetPauseClock([&] { return start + std::chrono::milliseconds(100 * reads++); });
    bool ticked = false;
    QTimer::singleShot(0, [&] { ticked = true; });

    fe.WaitSeconds(1);

    // One reading for the start, then until the clock is past one second.
    EXPECT_EQ(reads, 12);
    EXPECT_TRUE(ticked);
}

} // namespace
} // namespace mesk
