#pragma once
// F1 anywhere in the program opens the help at the topic of what the user is looking at: the
// highlighted menu entry, else the open menu, else the active window. Where the pointer rests does
// not count: F1 is a key, and it follows the keyboard. Windows and menus carry
// their topic numbers in the HelpTopicProperty.

#include <QObject>

#include "model/ProgramState.h"

class QWidget;

namespace mesk {

// The topic for F1, given the active window and the open popup (either may be null); 0 when
// nothing carries a topic.
int HelpTopicFor(QWidget* activeWindow, QWidget* activePopup);

// Installed on the application: catches F1 before any widget sees it.
class HelpKeyFilter : public QObject {
    Q_OBJECT
  public:
    HelpKeyFilter(ProgramState& state, QObject* parent = nullptr)
        : QObject(parent), state_(state) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    ProgramState& state_;
};

} // namespace mesk
