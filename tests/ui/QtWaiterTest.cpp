// The window's waiter carries out a turn's waits on the event loop: nothing blocks, events flow
// during every wait, a cancelled wait never reports, and a step holds back under a modal box.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <thread>

#include "support/RecordingFrontend.h"
#include "ui/QtWaiter.h"

namespace mesk {
namespace {

// Builds a wait of kind Pause for the given seconds. Every other field keeps the value a
// default-constructed TurnWait gives it.
TurnWait Pause(int seconds) {
    TurnWait w;
    w.Kind = WaitKind::Pause;
    w.Seconds = seconds;
    return w;
}

// Members are built in order, so state and fe exist before the waiter is given references to them.
struct WaiterFixture {
    ProgramState state;
    testing::RecordingFrontend fe;
    QtWaiter waiter{state, fe};
    // A "second" lasts 100 ms here, so Pause(2) takes about 200 ms of real time.
    WaiterFixture() { waiter.SetSecondLength(std::chrono::milliseconds(100)); }
};

TEST(QtWaiter, APauseLastsItsLengthWithEventsFlowingAndReportsOnce) {
    WaiterFixture f;
    QElapsedTimer clock;
    clock.start();
    int reported = 0;
    qint64 reportedAt = 0;
    int16_t thought = -1;
    ASSERT_TRUE(f.waiter.Begin(Pause(2), thought, [&](int16_t) {
        ++reported;
        reportedAt = clock.elapsed();
    }));
    EXPECT_EQ(reported, 0) << "a pause never ends inside Begin";
    bool ticked = false;
    // Queued before the wait starts: if the pause blocked the event loop, this would not run
    // before the report.
    QTimer::singleShot(0, [&] { ticked = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return reported > 0; }));
    EXPECT_TRUE(ticked) << "other events ran during the pause";
    // Two seconds of 100 ms each cannot end in under 200 ms.
    EXPECT_GE(reportedAt, 200);
    // Gives a second report time to arrive if the waiter fired twice.
    QTest::qWait(50);
    EXPECT_EQ(reported, 1);
}

TEST(QtWaiter, ACancelledWaitNeverReports) {
    WaiterFixture f;
    bool first = false, second = false;
    int16_t thought = 0;
    ASSERT_TRUE(f.waiter.Begin(Pause(1), thought, [&](int16_t) { first = true; }));
    f.waiter.Cancel();
    // The cancelled 100 ms pause would end before this 200 ms one, so a report still pending would
    // set first before second becomes true.
    ASSERT_TRUE(f.waiter.Begin(Pause(2), thought, [&](int16_t) { second = true; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return second; }));
    EXPECT_FALSE(first) << "the cancelled pause was shorter, and still said nothing";
}

TEST(QtWaiter, ThinkingRunsBesideThePauseAndItsAnswerComesWithTheEnd) {
    WaiterFixture f;
    TurnWait think = Pause(1);
    think.Kind = WaitKind::Think;
    std::thread::id workedOn;
    // The work is given a stop flag, and its return value is the answer passed to the callback.
    think.Work = [&](const std::atomic<bool>&) {
        workedOn = std::this_thread::get_id();
        return int16_t{7};
    };
    int16_t answer = 0;
    int16_t thought = 0;
    ASSERT_TRUE(f.waiter.Begin(think, thought, [&](int16_t t) { answer = t; }));
    // Zero serves as "no answer yet" because the work returns 7.
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer != 0; }));
    EXPECT_EQ(answer, 7);
    EXPECT_NE(workedOn, std::this_thread::get_id()) << "the window's thread stays free";

    // Cancelled while it thinks: the work is told to stop and its answer is dropped.
    std::atomic<bool> started{false};
    think.Work = [&](const std::atomic<bool>& stop) {
        started = true;
        // Spins until the stop flag is set, so this work can end only through Cancel.
        while (!stop) {
            std::this_thread::yield();
        }
        return int16_t{9};
    };
    answer = 0;
    ASSERT_TRUE(f.waiter.Begin(think, thought, [&](int16_t t) { answer = t; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.load(); }));
    f.waiter.Cancel(); // returns once the work has stopped
    // Longer than the 100 ms pause, so an answer that was not dropped would have arrived by now.
    QTest::qWait(150);
    EXPECT_EQ(answer, 0);
}

TEST(QtWaiter, TheNextStepHoldsBackWhileAModalWindowIsOpen) {
    WaiterFixture f;
    bool reported = false;
    int16_t thought = 0;
    QDialog box;
    box.setModal(true);
    box.show();
    // Begin is called only once the box is the active modal widget, so the wait starts under it.
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
    ASSERT_TRUE(f.waiter.Begin(Pause(1), thought, [&](int16_t) { reported = true; }));
    QTest::qWait(300); // three times the pause
    EXPECT_FALSE(reported) << "a reply must not land under a box the player still reads";
    box.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return reported; }));
}

TEST(QtWaiter, SoundsOffOrAMissingFileAreOverAtOnce) {
    WaiterFixture f;
    TurnWait sound;
    sound.Kind = WaitKind::Sound;
    sound.Sound = "no-such-sound.wav";
    int16_t thought = 0;
    // A missing file makes Begin return false, meaning the wait is already over, and records one
    // Sound Problem message.
    EXPECT_FALSE(f.waiter.Begin(sound, thought, [](int16_t) {}));
    EXPECT_EQ(f.fe.EventsStartingWith("Message[Sound Problem").size(), 1u);
    // With sound turned off, Begin returns false without a further message, so the count stays at
    // one.
    f.state.Sound.Enabled = false;
    EXPECT_FALSE(f.waiter.Begin(sound, thought, [](int16_t) {}));
    EXPECT_EQ(f.fe.EventsStartingWith("Message[Sound Problem").size(), 1u);
}

} // namespace
} // namespace mesk
