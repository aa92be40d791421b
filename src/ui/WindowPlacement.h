#pragma once
// Placing windows: centring on load, and the main window's fixed place and size.

#include <QWidget>

namespace mesk {

// Centres the window's frame on its screen; the size stays as it is.
void CenterWindow(QWidget& window);

// Keeps the window's frame within its screen's available area (the screen less panels and docks):
// a window larger than that is shrunk to fit, then one lying partly off it is moved onto it.
void FitOnScreen(QWidget& window);

// The room the window manager's frame takes around a window's client area, across and down: the
// window's own once it is shown, else that of a shown window of ours (the same manager frames
// them all alike).
QSize FrameExtra(const QWidget& window);

// Puts the main window's frame at (-60, -60) twips with an outer size of 9720 x 7320 twips: on a
// 640 x 480 screen the frame lies just outside the screen edges.
void PlaceMainWindow(QWidget& window);

} // namespace mesk
