#pragma once
// An editable box's completion list is a popup: while it is open it takes every key and click for
// itself. Enter with no entry chosen in the list closed only the list, and a click beside the list
// closed it and was lost, so a player who typed a remembered name had to press Enter or click Ok
// twice. With this filter such an Enter or click closes the list and then does what it does
// without one; Enter on an entry chosen in the list still takes that entry.

#include <QObject>

class QComboBox;

namespace mesk {

class CompletionListPassThrough : public QObject {
    Q_OBJECT
  public:
    // For the box's present completer; the filter lives as long as the box.
    static void Attach(QComboBox* box);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit CompletionListPassThrough(QComboBox* box);

    QComboBox* box_;
};

} // namespace mesk
