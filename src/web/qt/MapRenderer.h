#pragma once
// Draws the web into the map's off-screen image. The image is the map's only picture: the widget
// shows it on every repaint, so incremental DrawNode calls survive being covered and uncovered.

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

} // namespace mesk
