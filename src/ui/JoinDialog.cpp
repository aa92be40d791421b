/*
 * Asks the guest for the host's address, the game code and a name. Choosing a game in the list of
 * games found on the local network fills the address box. ShowLocalGames may be called again and
 * again to renew that list, and HideLocalGames removes it. Join checks the fields and, if they
 * pass, emits JoinAsked and locks every input. The inputs stay locked until ShowFailed unlocks
 * them.
 */
#include "ui/JoinDialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

#include "game/net/NetProtocol.h"
#include "ui/Layout.h"

namespace mesk {

namespace {

// This is the same topic number HostWaitDialog.cpp uses for network play, so both network windows
// open one help page.
constexpr int NetworkHelpTopic = 290;

// Makes an empty line edit named for its role, for the three text boxes below.
QLineEdit* Box(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}

} // namespace

JoinDialog::JoinDialog(const QString& name, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("frmJoin");
    setWindowTitle(tr("Join a Network Game"));
    setModal(true);
    setProperty(HelpTopicProperty, NetworkHelpTopic);
    auto* form = new QFormLayout;
    games_ = new QListWidget(this);
    games_->setObjectName("lstGames");
    // A few games at once is what a home or a club has; more scroll.
    games_->setMinimumHeight(games_->fontMetrics().height() * 4);
    gamesLabel_ = new QLabel(tr("&Games on the local network:"), this);
    gamesLabel_->setObjectName("lblGames");
    gamesLabel_->setBuddy(games_);
    address_ = Box(this, "txtAddress");
    // The placeholder shows the default port, the one used when the address has no ":port".
    address_->setPlaceholderText(tr("host or host:%1").arg(net::DefaultPort));
    code_ = Box(this, "txtCode");
    // The validator lets 0 to 4 digits through while the user types, so a partial code is accepted
    // here; Join asks for exactly four.
    code_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), code_));
    code_->setPlaceholderText(tr("four digits"));
    name_ = Box(this, "txtName");
    name_->setText(name);
    // A UTF-8 character takes at most 4 bytes, so a name of this many characters cannot exceed
    // net::MaxTextBytes once encoded.
    name_->setMaxLength(static_cast<int>(net::MaxTextBytes) / 4);
    form->addRow(tr("Host's &address:"), address_);
    form->addRow(tr("Game &code:"), code_);
    form->addRow(tr("Your &name:"), name_);
    status_ = new QLabel(this);
    status_->setObjectName("lblStatus");
    join_ = new QPushButton(tr("Join"), this);
    join_->setObjectName("cmdJoin");
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName("cmdCancel");
    join_->setAutoDefault(false);
    cancel->setAutoDefault(false);
    // Join is the default button, so Enter joins. With auto-default off, Cancel never takes over
    // Enter when it gets the focus.
    join_->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(join_);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gamesLabel_);
    layout->addWidget(games_);
    layout->addLayout(form);
    layout->addWidget(status_);
    layout->addLayout(buttons);
    connect(join_, &QPushButton::clicked, this, &JoinDialog::Join);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(games_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        // While an attempt is under way the address box is disabled, and a pick in the list must
        // not rewrite the address being tried.
        if (item != nullptr && address_->isEnabled()) {
            address_->setText(item->data(Qt::UserRole).toString());
        }
    });
    address_->setFocus();
}

void JoinDialog::ShowLocalGames(const std::vector<LocalGame>& games) {
    // The choice is kept as an address string, because clear() deletes the current item.
    const QListWidgetItem* current = games_->currentItem();
    const QString chosen = current ? current->data(Qt::UserRole).toString() : QString();
    const QSignalBlocker quiet(games_); // a list renewed is no choice of the player's
    games_->clear();
    for (const LocalGame& g : games) {
        const QString address = QString::fromStdString(g.Address);
        auto* item =
            new QListWidgetItem(g.HostName.empty() ? QString::fromStdString(g.Player)
                                                   : tr("%1 (on %2)")
                                                         .arg(QString::fromStdString(g.Player),
                                                              QString::fromStdString(g.HostName)),
                                games_);
        item->setData(Qt::UserRole, address);
        item->setToolTip(address);
        // The game chosen before stays chosen if its address is still listed. Otherwise nothing is
        // current, and the address box keeps its text.
        if (address == chosen) {
            games_->setCurrentItem(item);
        }
    }
}

void JoinDialog::HideLocalGames() {
    games_->hide();
    gamesLabel_->hide();
    // The window shrinks to the fields that are left.
    adjustSize();
}

void JoinDialog::Join() {
    // SetBusy disables the button while an attempt runs, and this guard makes Join do nothing then
    // as well.
    if (!join_->isEnabled()) {
        return; // an attempt is under way
    }
    std::string host;
    int port = 0;
    const std::string address = address_->text().trimmed().toStdString();
    QString problem;
    QLineEdit* wrong = nullptr;
    // The checks run in form order and stop at the first failure: one message, and then the focus
    // goes to the box that needs fixing.
    if (!net::ParseAddress(address, host, port)) {
        problem = tr("Type the host's address as it shows it: a name or numbers, with :port after "
                     "it when the host uses another port than the usual one.");
        wrong = address_;
    } else if (code_->text().size() != 4) {
        problem = tr("The game code is the four digits the host's window shows.");
        wrong = code_;
    } else if (!net::IsPlainText(name_->text().trimmed().toStdString())) {
        problem = tr("Type your name, as the other player will see it.");
        wrong = name_;
    }
    if (!problem.isEmpty()) {
        QMessageBox::warning(this, tr("MESK"), problem);
        wrong->setFocus();
        return;
    }
    // The inputs stay locked until ShowFailed, so a second JoinAsked cannot start while the first
    // attempt runs.
    SetBusy(true);
    status_->setText(tr("Connecting to %1 ...").arg(QString::fromStdString(address)));
    emit JoinAsked(QString::fromStdString(host), port, net::ParseCode(code_->text().toStdString()),
                   name_->text().trimmed());
}

void JoinDialog::ShowFailed() {
    // Unlocks the inputs for another try and clears the "Connecting" line.
    SetBusy(false);
    status_->clear();
}

// SetBusy locks every input but Cancel, so the user can still abandon an attempt.
void JoinDialog::SetBusy(bool busy) {
    games_->setEnabled(!busy);
    address_->setEnabled(!busy);
    code_->setEnabled(!busy);
    name_->setEnabled(!busy);
    join_->setEnabled(!busy);
}

} // namespace mesk
