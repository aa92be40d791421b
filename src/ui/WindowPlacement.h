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

// Gives the main window an outer size of 9720 x 7320 twips, fixed, and puts its frame at
// (-60, -60) twips as far as the screen allows: the frame stays on the screen, whatever its
// thickness and the pixel ratio; a screen too small for the size gets a smaller window.
void PlaceMainWindow(QWidget& window);

} // namespace mesk
