/*
 * Checks the title window that the fixture's App() builds. The tests cover its captions, size,
 * picture and help topic after load, its tab order and stacking, and a start with no picture. They
 * also check that Spinner and Play open the main window in modes 0 and 1, and that the title shows
 * again when that window closes. The farewell test builds a TitleWindow directly with a
 * RecordingFrontend and a shortened second, so Exit's wait takes milliseconds.
 */
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "support/AppFixture.h"
#include "support/RecordingFrontend.h"
#include "ui/Layout.h"

namespace mesk {
namespace {

using testing::AppFixture;

class TitleWindowTest : public AppFixture {};

TEST_F(TitleWindowTest, LoadSetsCaptionsOverTheirDesignValues) {
    // Picture files are copied only here. The test without them expects an empty pixmap but the
    // same version label.
    CopyProgramFiles({"TITLE.BMP", "TITLE@2x.BMP", "MESK_ICON.BMP", "SPINNER_ICON.BMP"});
    TitleWindow& t = *App().Title();
    EXPECT_FALSE(t.isHidden());
    EXPECT_TRUE(t.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(t.size(), QSize(591, 410));
    EXPECT_EQ(t.findChild<QLabel*>("lblVersion")->text(), QString("v " MESK_VERSION));
    EXPECT_EQ(t.findChild<QToolButton*>("cmdBuilder")->text(), "Spinner");
    EXPECT_EQ(t.findChild<QToolButton*>("cmdMain")->text(), "Play");
    EXPECT_EQ(t.findChild<QLabel*>("Label1")->text(), "Tolvane Software");
    EXPECT_EQ(t.findChild<QLabel*>("Label3")->text(), "M e s k");
    EXPECT_TRUE(t.findChild<QLabel*>("lblThankYou")->isHidden());
    EXPECT_EQ(t.findChild<QLabel*>("lblThankYou")->text(), "Thank you for playing Mesk !");
    const QPixmap picture = t.findChild<QLabel*>("imgSpider")->pixmap();
    // Both pictures are present. On a screen whose device pixel ratio is 1, the plain one is
    // chosen at its own 639x480.
    EXPECT_EQ(picture.size(), QSize(639, 480)) << "the 1x picture on a screen of ratio 1";
    EXPECT_EQ(picture.devicePixelRatio(), 1.0);
    EXPECT_FALSE(t.findChild<QToolButton*>("cmdMain")->icon().isNull());
    EXPECT_EQ(t.findChild<QToolButton*>("cmdExit")->geometry(), TwipsRect(5460, 4500, 1275, 1035));
    EXPECT_EQ(t.property(HelpTopicProperty).toInt(), 300);
}

TEST_F(TitleWindowTest, ButtonsComeFirstInTabOrderAndLieAboveThePicture) {
    TitleWindow& t = *App().Title();
    auto* play = t.findChild<QToolButton*>("cmdMain");
    EXPECT_EQ(play->nextInFocusChain(), t.findChild<QToolButton*>("cmdBuilder"));
    EXPECT_EQ(t.findChild<QToolButton*>("cmdBuilder")->nextInFocusChain(),
              t.findChild<QToolButton*>("cmdExit"));
    // childAt finds the topmost child at a point, so Play's centre giving Play shows the button
    // lies above the imgSpider label.
    EXPECT_EQ(t.childAt(play->geometry().center()), play);
}

TEST_F(TitleWindowTest, MissingPictureLeavesTheWindowWithoutOne) {
    TitleWindow& t = *App().Title();
    EXPECT_TRUE(t.findChild<QLabel*>("imgSpider")->pixmap().isNull());
    EXPECT_EQ(t.findChild<QLabel*>("lblVersion")->text(), QString("v " MESK_VERSION));
}

TEST_F(TitleWindowTest, PlayAndSpinnerOpenTheMainWindowInTheirModes) {
    TitleWindow& t = *App().Title();
    t.findChild<QToolButton*>("cmdBuilder")->click();
    ASSERT_NE(App().Main(), nullptr);
    EXPECT_EQ(App().State().Game.Mode, 0);
    EXPECT_TRUE(t.isHidden());
    App().Main()->close();
    // The title is shown again only once pending events are handled, so they are processed before
    // it is checked.
    QApplication::processEvents();
    EXPECT_FALSE(t.isHidden());
    t.findChild<QToolButton*>("cmdMain")->click();
    EXPECT_EQ(App().State().Game.Mode, 1);
    EXPECT_FALSE(App().Main()->findChild<QWidget*>("pnlInfo")->isHidden());
}

// Exit pressed again while the first farewell still waits (the buttons are live then): the
// program ends once, after the one farewell.
TEST(TitleWindowFarewell, ExitPressedTwiceEndsOnce) {
    ProgramState state;
    state.Sound.Enabled = false;
    testing::RecordingFrontend fe;
    TitleWindow t(state, fe);
    // A second of 20 ms, so the farewell wait, and the 100 ms wait below, span several of these
    // seconds.
    t.SetSecondLength(std::chrono::milliseconds(20));
    auto* exit = t.findChild<QToolButton*>("cmdExit");
    int ends = 0;
    QObject::connect(&t, &TitleWindow::ExitFinished, [&ends] { ++ends; });

    QTest::mouseClick(exit, Qt::LeftButton);
    EXPECT_FALSE(t.findChild<QLabel*>("lblThankYou")->isHidden());
    // The second press comes while the thank-you is still shown, and ExitFinished must still be
    // emitted only once.
    QTest::mouseClick(exit, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&ends] { return ends > 0; }));
    QTest::qWait(100); // a second farewell would have ended within this
    EXPECT_EQ(ends, 1);
}

} // namespace
} // namespace mesk
