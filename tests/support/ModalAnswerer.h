#pragma once
// Answers whatever modal window is on top, in turn, while the code under test waits in exec() or
// inside one of its pauses: the way a player answers a box that a move or a command put up.

#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace mesk::testing {

class ModalAnswerer {
  public:
    explicit ModalAnswerer(std::function<void(QWidget*)> answer) : answer_(std::move(answer)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal != last_.data()) {
                last_ = modal;
                seen.push_back(modal->objectName().isEmpty() ? modal->metaObject()->className()
                                                             : modal->objectName());
                answer_(modal);
            }
        });
        timer_.start(10);
    }
    QStringList seen;

  private:
    std::function<void(QWidget*)> answer_;
    QTimer timer_;
    QPointer<QWidget> last_;
};

} // namespace mesk::testing
