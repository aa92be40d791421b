#pragma once
// Placing windows: centring on load, and the main window's fixed place and size.

#include <QWidget>

namespace mesk {

// Centres the window's frame on its screen; the size stays as it is.
void CenterWindow(QWidget& window);

// Puts the main window's frame at (-60, -60) twips with an outer size of 9720 x 7320 twips: on a
// 640 x 480 screen the frame lies just outside the screen edges.
void PlaceMainWindow(QWidget& window);

} // namespace mesk
