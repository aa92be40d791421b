#pragma once
// Draws the web into the map's off-screen image. The image is the map's only picture: the widget
// shows it on every repaint, so incremental DrawNode calls survive being covered and uncovered.
//
// The largest web has 32767 links and nodes, so a redraw steps the links straight into the
// image's bits, skipping the stretches the nodes will hide, and stamps every node from a sprite of
// its look (the circle as QPainter draws it, rendered once): the same pixels as one QPainter call
// per shape, tens of times faster. The pixel
// test that holds the two drawings equal also catches a Qt whose lines or circles change.
//
// Coordinates are map pixels. An image of a higher pixel ratio (a high-density screen) holds
// that many device pixels per map pixel and is drawn as QPainter draws it there: shapes scaled,
// every line and outline one device pixel wide. The fast drawing covers every whole-number ratio;
// an image of a fractional ratio is drawn the plain way.

#include <QColor>
#include <QImage>

#include "model/ProgramState.h"
#include "web/WebGeometry.h"

namespace mesk {

struct MapColors {
    QColor Background = Qt::white; // the desktop's window colour
    QColor Foreground = Qt::black; // the desktop's window-text colour
};

void ClearMap(QImage& image, const MapColors& colors);
// Links in table order, then every node as a white circle, then the grid dots.
void RedrawWeb(QImage& image, const ProgramState& state, const MapColors& colors);
// Node n in its current colours, painted over what is already there.
void DrawNode(QImage& image, const ProgramState& state, int16_t n, const MapColors& colors);
// Single pixels on every multiple of the spacing, edges included; nothing when the grid is hidden.
void DrawGridDots(QImage& image, const ProgramState& state, const MapColors& colors);

namespace reference {

// The plain way: one QPainter call per link and per node, pen and brush set for each circle. The
// fast drawing above must match it pixel for pixel; the benchmark measures against it.
void RedrawWeb(QImage& image, const ProgramState& state, const MapColors& colors);
void DrawNode(QImage& image, const ProgramState& state, int16_t n, const MapColors& colors);

} // namespace reference
} // namespace mesk
