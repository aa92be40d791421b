#pragma once
// frmHostWait: the host's window while it waits for its guest. It shows what the friend needs
// to join (this computer's addresses, the port and the game code) and a Cancel button; it closes
// itself when the guest has come or the waiting failed.

#include <QDialog>
#include <QStringList>

namespace mesk {

class HostWaitDialog : public QDialog {
    Q_OBJECT
  public:
    HostWaitDialog(const QStringList& addresses, quint16 port, const QString& code,
                   QWidget* parent = nullptr);
};

} // namespace mesk
