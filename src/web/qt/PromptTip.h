#pragma once
// The one-line prompt shown at the pointer while a link waits for its second node. Unlike a popup
// menu it grabs neither mouse nor keyboard: it closes at the next press anywhere in the program,
// and that press still reaches the map, so one click on the second node finishes the link.

#include <QLabel>

namespace mesk {

class PromptTip : public QLabel {
    Q_OBJECT
  public:
    explicit PromptTip(QWidget* parent);
    ~PromptTip() override;

    void ShowAt(const QPoint& globalPos, const QString& text);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace mesk
