// Which drawing of a picture a screen of each pixel ratio gets: the one made for it when there is
// one, otherwise the nearest larger one reduced, otherwise the largest enlarged; always with the
// screen's pixel ratio and the window size of the 1x picture.
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <iterator>

#include "ui/HighDensityPicture.h"

namespace mesk {
namespace {

// A picture of 40 x 30 window pixels drawn at `ratio` in a colour that tells the variants apart.
void WritePicture(const QString& path, int ratio, QColor colour) {
    QImage image(40 * ratio, 30 * ratio, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path, "BMP")) << path.toStdString();
}

TEST(HighDensityPicture, EachRatioGetsTheVariantDrawnForItOrTheNearestLargerOne) {
    const QColor one(255, 0, 0), two(0, 255, 0), four(0, 0, 255);
    struct Case {
        const char* files; // which of 1, 2 and 4 lie in the folder
        qreal ratio;
        QColor from; // the variant the picture was made from
    };
    const Case cases[] = {
        {"124", 1.0, one},  {"124", 2.0, two},  {"124", 1.5, two}, {"124", 3.0, four},
        {"124", 4.0, four}, {"124", 6.0, four}, {"1", 2.0, one},   {"1", 1.25, one},
        {"2", 1.0, two},    {"14", 2.0, four},  {"12", 0.5, one},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "files " << c.files << ", ratio " << c.ratio);
        QTemporaryDir dir;
        const QString files(c.files);
        if (files.contains('1')) {
            WritePicture(dir.filePath("TITLE.BMP"), 1, one);
        }
        if (files.contains('2')) {
            WritePicture(dir.filePath("TITLE@2x.BMP"), 2, two);
        }
        if (files.contains('4')) {
            WritePicture(dir.filePath("TITLE@4x.BMP"), 4, four);
        }
        const QPixmap picture = LoadPictureForRatio(dir.filePath("TITLE.BMP"), c.ratio);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.devicePixelRatio(), c.ratio);
        EXPECT_EQ(picture.size(), QSize(qRound(40 * c.ratio), qRound(30 * c.ratio)));
        EXPECT_EQ(picture.toImage().pixelColor(picture.width() / 2, picture.height() / 2), c.from);
    }
}

TEST(HighDensityPicture, UnreadableVariantsAreSkippedAndNoneAtAllGivesNoPicture) {
    QTemporaryDir dir;
    EXPECT_TRUE(LoadPictureForRatio(dir.filePath("TITLE.BMP"), 2.0).isNull());
    QFile broken(dir.filePath("TITLE@2x.BMP"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("BM not a bitmap");
    broken.close();
    EXPECT_TRUE(LoadPictureForRatio(dir.filePath("TITLE.BMP"), 2.0).isNull());
    WritePicture(dir.filePath("TITLE.BMP"), 1, Qt::red);
    const QPixmap picture = LoadPictureForRatio(dir.filePath("TITLE.BMP"), 2.0);
    EXPECT_EQ(picture.size(), QSize(80, 60)) << "the readable 1x picture, enlarged";
    EXPECT_EQ(picture.devicePixelRatio(), 2.0);
}

} // namespace
} // namespace mesk
