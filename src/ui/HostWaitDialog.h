#pragma once
// frmHostWait: the host's window while it waits for its guest. It shows what the friend needs
// to join (this computer's addresses, the port and the game code), the colour the host plays
// (which may change until the guest has come) and a Cancel button; it closes itself when the
// guest has come or the waiting failed.

#include <QDialog>
#include <QStringList>

namespace mesk {

class HostWaitDialog : public QDialog {
    Q_OBJECT
  public:
    // hostPlayer: the colour chosen at first, 1 red or 2 blue.
    HostWaitDialog(const QStringList& addresses, quint16 port, const QString& code,
                   int hostPlayer = 1, QWidget* parent = nullptr);

  signals:
    // The host chose to play player (1 red, 2 blue).
    void ColourChosen(int player);
};

} // namespace mesk
