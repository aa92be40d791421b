#pragma once
// The keyboard of an option group, as on every desktop: Tab enters the group at its checked
// option and leaves it with the next Tab; the arrow keys move the choice itself (not only the
// focus ring) to the previous or next option, wrapping round; Space selects the focused option.
//
// The group is the option buttons that are direct children of one container (a frame), in the
// order they were made, however many there are: an option added to the frame later joins it.

#include <QObject>
#include <QPointer>

class QRadioButton;
class QWidget;

namespace mesk {

class OptionGroupKeys : public QObject {
    Q_OBJECT
  public:
    // Lives as long as the frame it serves.
    static OptionGroupKeys* Attach(QWidget* frame);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit OptionGroupKeys(QWidget* frame);
    void Adopt(QRadioButton* option);
    // Only the checked option takes the focus by Tab; the others by click alone.
    void UpdateTabStops();
    void Step(QRadioButton* from, int direction);

    QPointer<QWidget> frame_;
};

} // namespace mesk
