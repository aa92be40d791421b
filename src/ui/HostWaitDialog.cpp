/*
 * Builds the host's waiting window from the values it is given: the addresses, port and game code
 * as labels the user can select and copy, a pair of colour buttons, and Cancel. The dialog keeps
 * no state of its own beyond its widgets. A change of colour goes out through ColourChosen, and
 * Cancel, Escape or closing the window reject the dialog.
 */
#include "ui/HostWaitDialog.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/Layout.h"

namespace mesk {

// The help topic of network play.
constexpr int NetworkHelpTopic = 290;

HostWaitDialog::HostWaitDialog(const QStringList& addresses, quint16 port, const QString& code,
                               int hostPlayer, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("frmHostWait");
    setWindowTitle(tr("Waiting for a Player"));
    setModal(true);
    // HelpTopicFor walks up from the active window to this property, so F1 pressed here opens the
    // network play topic.
    setProperty(HelpTopicProperty, NetworkHelpTopic);
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("Waiting for your friend to join.\nTell them one of the addresses, "
                                "the port and the code:"),
                             this);
    intro->setObjectName("lblWaiting");
    layout->addWidget(intro);
    auto* where = new QLabel(this);
    where->setObjectName("lblAddresses");
    where->setText(
        tr("Address: %1")
            .arg(addresses.isEmpty() ? tr("(none found)") : addresses.join(QStringLiteral(", "))));
    where->setTextInteractionFlags(Qt::TextSelectableByMouse);
    where->setWordWrap(true);
    layout->addWidget(where);
    auto* portLabel = new QLabel(tr("Port: %1").arg(port), this);
    portLabel->setObjectName("lblPort");
    portLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(portLabel);
    auto* codeLabel = new QLabel(tr("Game code: %1").arg(code), this);
    codeLabel->setObjectName("lblCode");
    QFont big = codeLabel->font();
    big.setBold(true);
    // The code is what the friend must type, so it stands out at one and a half times the label's
    // point size.
    big.setPointSizeF(big.pointSizeF() * 1.5);
    codeLabel->setFont(big);
    codeLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(codeLabel);
    // Red moves first; the guest plays the other colour.
    auto* colours = new QHBoxLayout;
    auto* colourLabel = new QLabel(tr("You play:"), this);
    colourLabel->setObjectName("lblColour");
    colours->addWidget(colourLabel);
    auto* red = new QRadioButton(tr("&Red, moving first"), this);
    red->setObjectName("optRed");
    auto* blue = new QRadioButton(tr("&Blue"), this);
    blue->setObjectName("optBlue");
    colours->addWidget(red);
    colours->addWidget(blue);
    colours->addStretch();
    layout->addLayout(colours);
    auto* group = new QButtonGroup(this);
    // The button ids are the player numbers themselves, 1 red and 2 blue, so the id goes out
    // through ColourChosen unchanged.
    group->addButton(red, 1);
    group->addButton(blue, 2);
    (hostPlayer == 2 ? blue : red)->setChecked(true);
    // idToggled fires for the button turned off as well as the one turned on; acting only on `on`
    // emits once per change, with the new colour.
    connect(group, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on) {
            emit ColourChosen(id);
        }
    });
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName("cmdCancel");
    // Enter must not end the hosting by chance: only Cancel, Escape or closing the window do.
    cancel->setAutoDefault(false);
    cancel->setDefault(false);
    layout->addWidget(cancel, 0, Qt::AlignHCenter);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace mesk
