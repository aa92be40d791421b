// Draws the title window's picture (a spider web at night), at 1x and for high-density screens at
// 2x, and the two 32 x 32 button icons.
// Everything is drawn from geometry here, so the pictures are ours and rebuildable.

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QVector>
#include <cmath>

#include "Generator.h"

namespace mesk::datagen {
namespace {

constexpr double Pi = 3.14159265358979323846;

QVector<QRgb> SixteenColours() {
    return {qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
            qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
            qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255)};
}

// A web of `spokes` threads and `rings` spiral turns around (cx, cy).
void DrawWeb(QPainter& p, QPointF centre, double radius, int spokes, int rings, double wobble) {
    for (int s = 0; s < spokes; ++s) {
        const double a = 2 * Pi * s / spokes;
        p.drawLine(centre, centre + QPointF(std::cos(a), std::sin(a)) * radius);
    }
    for (int r = 1; r <= rings; ++r) {
        QPainterPath path;
        for (int s = 0; s <= spokes; ++s) {
            const double a = 2 * Pi * s / spokes;
            const double rr = radius * r / (rings + 1) * (1.0 + wobble * std::sin(3 * a + r));
            const QPointF pt = centre + QPointF(std::cos(a), std::sin(a)) * rr;
            if (s == 0) {
                path.moveTo(pt);
            } else {
                // Threads sag a little towards the centre between spokes.
                const double am = 2 * Pi * (s - 0.5) / spokes;
                const QPointF mid = centre + QPointF(std::cos(am), std::sin(am)) * rr * 0.93;
                path.quadTo(mid, pt);
            }
        }
        p.drawPath(path);
    }
}

void DrawSpider(QPainter& p, QPointF at, double size, const QColor& colour) {
    p.setPen(QPen(colour, std::max(1.0, size / 8)));
    for (int side : {-1, 1}) {
        for (int leg = 0; leg < 4; ++leg) {
            const double a = (-50 + leg * 33) * Pi / 180;
            const QPointF knee = at + QPointF(side * std::cos(a) * size, std::sin(a) * size * 0.8);
            const QPointF foot = knee + QPointF(side * size * 0.35, size * 0.5);
            p.drawLine(at, knee);
            p.drawLine(knee, foot);
        }
    }
    p.setBrush(colour);
    p.drawEllipse(at + QPointF(0, size * 0.25), size * 0.38, size * 0.5);
    p.drawEllipse(at - QPointF(0, size * 0.3), size * 0.25, size * 0.25);
}

// The title picture at `ratio` device pixels per window pixel: the same drawing in the same
// window coordinates, so the 2x one is the 1x picture with twice the detail, not an enlargement.
QImage TitleImage(int ratio) {
    QImage image(639 * ratio, 480 * ratio, QImage::Format_RGB32);
    QPainter p(&image);
    p.scale(ratio, ratio);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 480);
    sky.setColorAt(0, QColor(0, 0, 170));
    sky.setColorAt(1, QColor(0, 0, 255));
    p.fillRect(QRect(0, 0, 639, 480), sky);
    p.setPen(QPen(QColor(150, 170, 255), 1.2));
    DrawWeb(p, QPointF(330, 210), 420, 18, 11, 0.04);
    p.setPen(QPen(QColor(110, 130, 240), 1.0));
    DrawWeb(p, QPointF(60, 40), 140, 10, 5, 0.06);
    // The spider hangs from its thread at the right.
    p.setPen(QPen(QColor(200, 210, 255), 1.0));
    p.drawLine(QPointF(560, 0), QPointF(560, 250));
    DrawSpider(p, QPointF(560, 262), 20, QColor(20, 20, 40));
    p.end();
    return image;
}

// TITLE@2x.BMP beside TITLE.BMP is Qt's name for the picture of a screen of pixel ratio 2.
bool TitlePicture(const std::string& outDir) {
    return TitleImage(1).save(QString::fromStdString(outDir + "/TITLE.BMP"), "BMP") &&
           TitleImage(2).save(QString::fromStdString(outDir + "/TITLE@2x.BMP"), "BMP");
}

bool SaveIcon(const QImage& image, const std::string& path) {
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, SixteenColours(),
                                                 Qt::ThresholdDither | Qt::AvoidDither);
    return indexed.save(QString::fromStdString(path), "BMP");
}

bool Icons(const std::string& outDir) {
    // The program icon: a tiny web with a red and a blue node.
    QImage play(32, 32, QImage::Format_RGB32);
    play.fill(QColor(0, 0, 128));
    {
        QPainter p(&play);
        p.setPen(QPen(QColor(192, 192, 192), 1));
        DrawWeb(p, QPointF(16, 16), 15, 8, 3, 0.0);
        p.setPen(Qt::black);
        p.setBrush(QColor(255, 0, 0));
        p.drawEllipse(QPoint(9, 10), 4, 4);
        p.setBrush(QColor(0, 0, 255));
        p.drawEllipse(QPoint(23, 21), 4, 4);
        p.setBrush(QColor(0, 255, 255));
        p.drawEllipse(QPoint(23, 9), 3, 3);
    }
    // The Spinner: a spider on its web.
    QImage spin(32, 32, QImage::Format_RGB32);
    spin.fill(QColor(0, 128, 128));
    {
        QPainter p(&spin);
        p.setPen(QPen(QColor(255, 255, 255), 1));
        DrawWeb(p, QPointF(16, 16), 15, 8, 3, 0.0);
        DrawSpider(p, QPointF(16, 15), 8, QColor(0, 0, 0));
    }
    return SaveIcon(play, outDir + "/MESK_ICON.BMP") &&
           SaveIcon(spin, outDir + "/SPINNER_ICON.BMP");
}

Registration title("title picture", TitlePicture);
Registration icons("icons", Icons);

} // namespace
} // namespace mesk::datagen
