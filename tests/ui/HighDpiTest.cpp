// On a screen of pixel ratio 2 the map is drawn at the screen's resolution: its picture has twice
// the pixels each way, a node's outline is one device pixel wide (as sharp as the text, not a
// blown-up 1x picture), and presses, nodes and the grid stay in map pixels.
//
// The ratio is fixed when the application starts, so the test runs the test program once more
// with QT_SCALE_FACTOR=2 and checks the case there.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <gtest/gtest.h>

#include "support/SpinnerWindow.h"

namespace mesk {
namespace {

TEST(HighDpi, MapIsDrawnInDevicePixelsAndPressedInMapPixels) {
    if (qApp->devicePixelRatio() < 2) {
        ASSERT_FALSE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            << "the scale factor took no effect";
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_SCALE_FACTOR", "2");
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=HighDpi.MapIsDrawnInDevicePixelsAndPressedInMapPixels"});
        ASSERT_TRUE(child.waitForFinished(60000));
        const QByteArray output = child.readAllStandardOutput() + child.readAllStandardError();
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
        return;
    }

    testing::SpinnerWindow t;
    const QImage& image = t.map->Image();
    EXPECT_EQ(image.devicePixelRatio(), 2.0);
    EXPECT_EQ(image.size(), t.map->contentsRect().size() * 2);

    t.Click(100, 80); // a press in map pixels adds a node there
    ASSERT_EQ(t.s.NodeCount, 1);
    EXPECT_EQ(t.s.Nodes[1].X, 100);
    EXPECT_EQ(t.s.Nodes[1].Y, 80);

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

} // namespace
} // namespace mesk
