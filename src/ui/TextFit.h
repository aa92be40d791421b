#pragma once
// The windows are laid out in fixed places for the English texts. A translated text may run longer:
// measured here as a player would see it (cut or not), and, in a translation only, given room.
// English windows stay exactly as laid out.

#include <QObject>
#include <QStringList>

class QWidget;

namespace mesk {

// The texts of a window's visible labels, buttons and frames that their widgets cut, or that a
// neighbour drawn above them hides in part, each as "window/widget: text".
QStringList CutTexts(QWidget& window);

// Gives each cut text of the window room: the widget grows into free space beside it (away from
// the side its text is aligned to, never over a neighbour or past its parent), and, where there is
// not enough, its font shrinks, to no less than three quarters of its size. What still does not fit
// is left as it is and CutTexts names it.
void FitTranslatedTexts(QWidget& window);

// Installed on the application while a translation is in use: fits every window as it is first
// shown.
class TranslatedTextFilter : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace mesk
