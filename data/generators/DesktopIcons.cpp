// Draws the launcher icon for the desktop at every size the icon theme asks for, and once more as
// SVG. One description of the shapes feeds both, so the PNGs and the SVG are the same picture.

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <filesystem>
#include <vector>

#include "Generator.h"

namespace mesk::datagen {
namespace {

constexpr double Pi = 3.14159265358979323846;
// SavePng scales by pixels / Units, so at 48 pixels one unit is 1.5 pixels; the SVG's viewBox is
// this same 32-unit square.
constexpr double Units = 32; // the drawing's own square; every size is a scale of it

// A default-constructed QColor is invalid, and both SavePng and SaveSvg then leave out that fill
// or outline.
struct Shape {
    QPainterPath Path;
    QColor Fill;      // invalid: not filled
    QColor Stroke;    // invalid: no outline
    double Width = 0; // of the outline, in units
};

// A spider web of spokes and sagging rings around the centre.
QPainterPath Web(QPointF centre, double radius, int spokes, int rings) {
    QPainterPath path;
    for (int s = 0; s < spokes; ++s) {
        const double a = 2 * Pi * s / spokes;
        path.moveTo(centre);
        path.lineTo(centre + QPointF(std::cos(a), std::sin(a)) * radius);
    }
    for (int r = 1; r <= rings; ++r) {
        // Rings stop short of the spoke ends: with radius 13.5 and 3 rings, the outermost is 13.5
        // * 3 / 3.6 = 11.25.
        const double rr = radius * r / (rings + 0.6);
        // s runs up to spokes inclusive, so the last curve ends back at angle 0 and the ring
        // closes.
        for (int s = 0; s <= spokes; ++s) {
            const double a = 2 * Pi * s / spokes;
            const QPointF pt = centre + QPointF(std::cos(a), std::sin(a)) * rr;
            if (s == 0) {
                path.moveTo(pt);
            } else {
                // The control point sits at the half-way angle and 0.9 of the ring's radius, so
                // each segment sags toward the centre.
                const double am = 2 * Pi * (s - 0.5) / spokes;
                path.quadTo(centre + QPointF(std::cos(am), std::sin(am)) * rr * 0.9, pt);
            }
        }
    }
    return path;
}

QPainterPath Disc(QPointF centre, double radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// Small sizes get fewer, thicker threads so that the web still reads as one.
std::vector<Shape> IconShapes(int pixels) {
    // pixels of 0 asks for the SVG's shapes, which are never small.
    const bool small = pixels > 0 && pixels < 32;
    // One device pixel, or pixels / 64 of them if more, expressed in units: at 48 pixels, 1 * 32 /
    // 48 ≈ 0.667 units; at 256, 4 * 32 / 256 = 0.5 units (four pixels).
    const double hairline = pixels > 0 ? std::max(1.0, pixels / 64.0) * Units / pixels : 0.6;
    std::vector<Shape> shapes;
    QPainterPath tile;
    tile.addRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    shapes.push_back({tile, QColor(0, 0, 128), QColor(), 0});
    shapes.push_back({Web(QPointF(16, 16), 13.5, 8, small ? 2 : 3), QColor(), QColor(192, 192, 192),
                      small ? 1.4 : hairline});
    // Node outlines never go below 0.7 units at the larger sizes, even where the hairline is
    // thinner.
    const double outline = small ? 1.0 : std::max(hairline, 0.7);
    shapes.push_back({Disc(QPointF(9.5, 10.5), 4), QColor(255, 0, 0), QColor(0, 0, 0), outline});
    shapes.push_back({Disc(QPointF(22.5, 21.5), 4), QColor(0, 0, 255), QColor(0, 0, 0), outline});
    shapes.push_back({Disc(QPointF(22.5, 9.5), 3), QColor(0, 255, 255), QColor(0, 0, 0), outline});
    return shapes;
}

bool SavePng(int pixels, const std::string& folder) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(pixels / Units, pixels / Units);
    for (const Shape& shape : IconShapes(pixels)) {
        p.setBrush(shape.Fill.isValid() ? QBrush(shape.Fill) : QBrush(Qt::NoBrush));
        p.setPen(shape.Stroke.isValid() ? QPen(shape.Stroke, shape.Width) : QPen(Qt::NoPen));
        p.drawPath(shape.Path);
    }
    p.end();
    // This overload of create_directories throws std::filesystem::error on failure rather than
    // returning false.
    std::filesystem::create_directories(folder);
    return image.save(QString::fromStdString(folder + "/mesk.png"), "PNG");
}

QString Number(double v) {
    return QString::number(v, 'f', 3);
}

QString SvgPath(const QPainterPath& path) {
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        // Only move, line and curve types are named here. The final else covers the data elements
        // that follow each CurveToElement, including those from addEllipse and quadTo.
        if (e.type == QPainterPath::MoveToElement) {
            d += "M" + Number(e.x) + "," + Number(e.y) + " ";
        } else if (e.type == QPainterPath::LineToElement) {
            d += "L" + Number(e.x) + "," + Number(e.y) + " ";
        } else if (e.type == QPainterPath::CurveToElement) {
            d += "C" + Number(e.x) + "," + Number(e.y);
        } else {
            d += " " + Number(e.x) + "," + Number(e.y);
            // The curve's last point ends its group of three.
            if (i + 1 == path.elementCount() ||
                path.elementAt(i + 1).type != QPainterPath::CurveToDataElement) {
                d += " ";
            }
        }
    }
    // trimmed drops the space left after the last command.
    return d.trimmed();
}

bool SaveSvg(const std::string& folder) {
    QString svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                  "viewBox=\"0 0 32 32\">\n";
    // IconShapes(0) gives the scale-free widths, for example a 0.6-unit web thread.
    for (const Shape& shape : IconShapes(0)) {
        svg += "  <path d=\"" + SvgPath(shape.Path) + "\" fill=\"" +
               (shape.Fill.isValid() ? shape.Fill.name() : QString("none")) + "\"";
        if (shape.Stroke.isValid()) {
            svg += " stroke=\"" + shape.Stroke.name() + "\" stroke-width=\"" + Number(shape.Width) +
                   "\"";
        }
        svg += "/>\n";
    }
    svg += "</svg>\n";
    std::filesystem::create_directories(folder);
    QFile file(QString::fromStdString(folder + "/mesk.svg"));
    const QByteArray bytes = svg.toUtf8();
    // Succeeds only if the file opens and every byte of the UTF-8 text is written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool DesktopIcons(const std::string& outDir) {
    for (int pixels : {16, 32, 48, 64, 128, 256}) {
        const std::string size = std::to_string(pixels);
        // The first size that fails stops the run, so no larger PNGs and no SVG are written.
        if (!SavePng(pixels, outDir + "/hicolor/" + size + "x" + size + "/apps")) {
            return false;
        }
    }
    return SaveSvg(outDir + "/hicolor/scalable/apps");
}

// The true flag marks this generator as a desktop one, so its output goes to the desktop's folder
// rather than the program's.
Registration desktopIcons("desktop icons", DesktopIcons, true);

} // namespace
} // namespace mesk::datagen
