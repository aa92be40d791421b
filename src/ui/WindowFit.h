#pragma once
// Every window of ours opens whole: inside the screen's available area, and wide enough that the
// window manager need not cut its title. The main window keeps the fixed place it is given on every
// activation; every other window (dialogs, message and input boxes, file dialogs, the help) is
// fitted as it is shown.

#include <QObject>

class QDialog;
class QWidget;

namespace mesk {

// The width a window needs for its whole title in the title bar: the title in the title font plus
// room for the frame's icon and buttons.
int TitleBarWidth(const QString& title);

// Widens a dialog to TitleBarWidth of its title. A message box sizes itself as it is shown, so it
// gets the width as a floor in its own layout.
void WidenToTitle(QDialog& dialog);

// Installed on the application: fits each window as it is shown, and gives an input box one size.
class WindowFitFilter : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace mesk
