#include "web/qt/MapRenderer.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>

#include "web/qt/Palette.h"

namespace mesk {
namespace {

void DrawCircle(QPainter& p, int x, int y, int radius, const QColor& fill, const QColor& outline) {
    p.setPen(QPen(outline, 1, Qt::SolidLine));
    p.setBrush(QBrush(fill, Qt::SolidPattern));
    p.drawEllipse(QPoint(x, y), radius, radius);
}

} // namespace

void ClearMap(QImage& image, const MapColors& colors) {
    image.fill(colors.Background);
}

void RedrawWeb(QImage& image, const ProgramState& state, const MapColors& colors) {
    ClearMap(image, colors);
    {
        QPainter p(&image);
        p.setPen(QPen(colors.Foreground, 1, Qt::SolidLine));
        const auto& nodes = state.Nodes;
        const int nodeCount = state.NodeCount;
        auto valid = [&](int n) { return n >= 1 && n <= nodeCount; };
        for (int i = 1; i <= state.LinkCount; ++i) {
            const WebLink& link = state.Links[i];
            if (!valid(link.Node1) || !valid(link.Node2)) {
                continue;
            }
            const WebNode& a = nodes[link.Node1];
            const WebNode& b = nodes[link.Node2];
            p.drawLine(a.X, a.Y, b.X, b.Y);
        }
        const QColor white = PaletteColor(FreeColor);
        for (int i = 1; i <= nodeCount; ++i) {
            DrawCircle(p, nodes[i].X, nodes[i].Y, NodeRadius, white, colors.Foreground);
        }
    }
    DrawGridDots(image, state, colors);
}

void DrawNode(QImage& image, const ProgramState& state, int16_t n, const MapColors& colors) {
    if (n < 1 || n > state.NodeCount) {
        return;
    }
    const WebNode& node = state.Nodes[n];
    int16_t code = node.OwnerColor;
    int radius = NodeRadius;
    if (node.OwnerColor == FreeColor && node.NeighborColor != FreeColor) {
        code = node.NeighborColor;
        radius = NeighborDotRadius;
    }
    QPainter p(&image);
    DrawCircle(p, node.X, node.Y, radius, PaletteColor(code), colors.Foreground);
}

void DrawGridDots(QImage& image, const ProgramState& state, const MapColors& colors) {
    if (!state.GridVisible || state.GridSpacing <= 0) {
        return;
    }
    const bool haveGui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    if (haveGui) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    const QRgb dot = colors.Foreground.rgb();
    const int w = image.width();
    const int h = image.height();
    // The extent is inclusive: a dot on the right or bottom edge falls on the pixel just outside
    // the last column or row, which the image does not hold.
    for (int x = 0; x <= w; x += state.GridSpacing) {
        for (int y = 0; y <= h; y += state.GridSpacing) {
            if (x < w && y < h) {
                image.setPixel(x, y, dot);
            }
        }
    }
    if (haveGui) {
        QGuiApplication::restoreOverrideCursor();
    }
}

} // namespace mesk
