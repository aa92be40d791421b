// On a screen of pixel ratio 2 the map is drawn at the screen's resolution: its picture has twice
// the pixels each way, a node's outline is one device pixel wide (as sharp as the text, not a
// blown-up 1x picture), and presses, nodes and the grid stay in map pixels.
//
// The title picture there is the one drawn at 2x.
//
// The ratio is fixed when the application starts, so each test runs the test program once more
// with QT_SCALE_FACTOR=2 and checks the case there.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include "support/AppFixture.h"
#include "support/SpinnerWindow.h"
#include "ui/TitleWindow.h"

namespace mesk {
namespace {

// In a process at ratio 1: runs the named test once more in a child at ratio 2 and checks that it
// passed there; true when it did so (the caller then stops), false in the child itself.
bool RanAtRatio2(const char* test) {
    if (qApp->devicePixelRatio() >= 2) {
        return false;
    }
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) << "the scale factor took no effect";
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_SCALE_FACTOR", "2");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QString("--gtest_filter=") + test});
    EXPECT_TRUE(child.waitForFinished(60000));
    const QByteArray output = child.readAllStandardOutput() + child.readAllStandardError();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    return true;
}

TEST(HighDpi, MapIsDrawnInDevicePixelsAndPressedInMapPixels) {
    if (RanAtRatio2("HighDpi.MapIsDrawnInDevicePixelsAndPressedInMapPixels")) {
        return;
    }

    testing::SpinnerWindow t;
    const QImage& image = t.map->Image();
    EXPECT_EQ(image.devicePixelRatio(), 2.0);
    EXPECT_EQ(image.size(), t.map->contentsRect().size() * 2);

    t.Click(100, 80); // a press in map pixels adds a node there
    ASSERT_EQ(t.s.Board.NodeCount, 1);
    EXPECT_EQ(t.s.Board.Nodes[1].X, 100);
    EXPECT_EQ(t.s.Board.Nodes[1].Y, 80);

    // Along the node's middle row, from outside in: background, the outline, the white fill.
    const int y = 2 * 80;
    int x = 2 * 100 - 2 * 6 - 4;
    while (image.pixelColor(x, y) == QColor(Qt::white)) {
        ++x;
    }
    int outline = 0;
    while (image.pixelColor(x + outline, y) != QColor(Qt::white)) {
        ++outline;
    }
    EXPECT_EQ(outline, 1) << "outline starts at device x " << x;
    EXPECT_NEAR(x, 2 * (100 - 6), 1);
    EXPECT_EQ(image.pixelColor(2 * 100, 2 * 80), QColor(Qt::white));
}

class HighDpiTitle : public testing::AppFixture {};

// The title picture on a screen of ratio 2 is the one our generator drew at 2x, shown at the
// window size of the 1x picture: as sharp as the map, not the 1x picture enlarged.
TEST_F(HighDpiTitle, PictureIsTheOneDrawnAt2x) {
    if (RanAtRatio2("HighDpiTitle.PictureIsTheOneDrawnAt2x")) {
        return;
    }
    CopyProgramFiles({"TITLE.BMP", "TITLE@2x.BMP", "MESK_ICON.BMP", "SPINNER_ICON.BMP"});
    TitleWindow& t = *App().Title();
    t.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
    EXPECT_EQ(t.devicePixelRatioF(), 2.0);
    auto* label = t.findChild<QLabel*>("imgSpider");
    const QPixmap picture = label->pixmap();
    EXPECT_EQ(picture.devicePixelRatio(), 2.0);
    EXPECT_EQ(picture.size(), QSize(1278, 960));
    EXPECT_EQ(label->size(), QSize(639, 480));
    const QImage drawn = QImage(QString(MESK_PROGRAM_DIR) + "/TITLE@2x.BMP");
    ASSERT_EQ(drawn.size(), QSize(1278, 960));
    EXPECT_EQ(picture.toImage().convertToFormat(QImage::Format_RGB32),
              drawn.convertToFormat(QImage::Format_RGB32));

    // What reaches the screen: the label paints the picture's own device pixels.
    const QImage shown = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.devicePixelRatio(), 2.0);
    const QRect corner(600, 300, 200, 200); // the big web's threads, in device pixels
    EXPECT_EQ(shown.copy(corner), drawn.convertToFormat(QImage::Format_RGB32).copy(corner));
}

} // namespace
} // namespace mesk
