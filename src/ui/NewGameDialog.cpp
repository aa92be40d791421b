#include "ui/NewGameDialog.h"

#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "game/GameStart.h"
#include "game/net/NetProtocol.h"
#include "model/NetworkDifficulty.h"
#include "ui/CompletionListPassThrough.h"
#include "ui/ElidedPath.h"
#include "ui/Layout.h"
#include "ui/NetworkPlay.h"
#include "ui/OptionGroupKeys.h"
#include "ui/WindowPlacement.h"

namespace mesk {
namespace {

const QColor Face(192, 192, 192);
// Disabled captions on the grey face: the toolkit's own disabled grey is nearly the face itself.
// This one keeps a contrast above 3:1 against the face and still reads as switched off.
const QColor DisabledText(96, 96, 96);

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

QFont RegularFont() {
    return LayoutFont("MS Sans Serif", 8.25, false);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* caption, QRect geometry,
                  Qt::Alignment align, const QColor& background) {
    auto* label = new QLabel(NewGameDialog::tr(caption), parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(RegularFont());
    label->setAlignment(align | Qt::AlignTop);
    FillBackground(label, background);
    return label;
}

QRadioButton* MakeOption(QWidget* parent, const char* name, const char* caption, QRect geometry) {
    auto* option = new QRadioButton(NewGameDialog::tr(caption), parent);
    option->setObjectName(name);
    option->setGeometry(geometry);
    option->setFont(RegularFont());
    WidenToCaption(option);
    return option;
}

QComboBox* MakeNameBox(QWidget* parent, const char* name, QRect geometry) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    // Typed names join the list only when a game is accepted.
    box->setInsertPolicy(QComboBox::NoInsert);
    // Names are told apart by case, and a name typed in full must stay as typed: Qt would
    // otherwise complete it inline and, on Enter, swap it for a listed name differing in case.
    box->completer()->setCaseSensitivity(Qt::CaseSensitive);
    box->completer()->setCompletionMode(QCompleter::PopupCompletion);
    CompletionListPassThrough::Attach(box);
    box->setGeometry(geometry);
    box->setFont(RegularFont());
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, Face);
    pal.setColor(QPalette::Button, Face);
    box->setPalette(pal);
    return box;
}

constexpr int NetworkRowTwips = 540;

} // namespace

NewGameDialog::NewGameDialog(ProgramState& state, Frontend& fe, QWidget* parent)
    : NewGameDialog(state, fe, programStore_, parent) {}

NewGameDialog::NewGameDialog(ProgramState& state, Frontend& fe, FileStore& store, QWidget* parent)
    // A title bar and nothing else: the two buttons are the ways out.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), state_(state),
      fe_(fe), store_(store) {
    setObjectName("frmNewGame");
    setWindowTitle(tr("New Game"));
    setModal(true);
    setFont(LayoutFont("MS Sans Serif", 8.25, true));
    FillBackground(this, Face);
    QPalette pal = palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        pal.setColor(QPalette::Disabled, role, DisabledText);
    }
    setPalette(pal);
    // Its controls sit at fixed places: one size only, so no manager offers to maximise it.
    // The network row sits below the buttons, in a strip of its own.
    setFixedSize(Twips(4755), Twips(4710 + NetworkRowTwips));
    setProperty(HelpTopicProperty, 230);
    session_.PlayerFile = PlayerFilePath(state.Paths.WriteFolder);
    BuildControls();
}

void NewGameDialog::BuildControls() {
    MakeLabel(this, "Label1", QT_TR_NOOP("Map selected:"), TwipsRect(120, 180, 1215, 195),
              Qt::AlignRight, Face);
    lblMap_ =
        MakeLabel(this, "LblMap", "Label2", TwipsRect(1440, 180, 3195, 255), Qt::AlignLeft, Face);
    lblMap_->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblMap_->setLineWidth(1);

    auto* players = new QGroupBox(this);
    players->setObjectName("Frame3D1");
    players->setGeometry(TwipsRect(120, 600, 4515, 1815));
    players->setFont(RegularFont());
    optPlayers_[0] = MakeOption(players, "optPlayers", QT_TR_NOOP("Single player vs. the Computer"),
                                TwipsRect(180, 240, 2535, 255));
    optPlayers_[1] = MakeOption(players, "optPlayers", QT_TR_NOOP("Player vs. Player"),
                                TwipsRect(180, 660, 1575, 255));
    for (int i = 0; i < 2; ++i) {
        optPlayers_[i]->setProperty(ControlIndexProperty, i);
    }
    QLabel* heading1 =
        MakeLabel(players, "Label4", QT_TR_NOOP("Player 1"), TwipsRect(420, 1140, 1635, 195),
                  Qt::AlignHCenter, QColor(0, 192, 192));
    QLabel* heading2 =
        MakeLabel(players, "Label4", QT_TR_NOOP("Player 2"), TwipsRect(2520, 1140, 1635, 195),
                  Qt::AlignHCenter, QColor(0, 255, 255));
    heading1->setProperty(ControlIndexProperty, 0);
    heading2->setProperty(ControlIndexProperty, 1);
    cmbPlayer1_ = MakeNameBox(players, "cmbPlayer1", TwipsRect(420, 1380, 1635, 315));
    cmbPlayer2_ = MakeNameBox(players, "cmbPlayer2", TwipsRect(2520, 1380, 1635, 315));
    // The headings stand above the boxes, not beside them: a screen reader is told which is which.
    players->setAccessibleName(tr("Players"));
    cmbPlayer1_->setAccessibleName(tr("Player 1 name"));
    cmbPlayer2_->setAccessibleName(tr("Player 2 name"));

    fraDifficulty_ = new QGroupBox(tr("Difficulty Level"), this);
    fraDifficulty_->setObjectName("fraDifficulty");
    fraDifficulty_->setGeometry(TwipsRect(120, 2520, 4515, 1155));
    fraDifficulty_->setFont(RegularFont());
    optDifficulty_[0] =
        MakeOption(fraDifficulty_, "OptEasy", QT_TR_NOOP("Easy"), TwipsRect(360, 360, 675, 255));
    optDifficulty_[1] = MakeOption(fraDifficulty_, "OptMedium", QT_TR_NOOP("Medium"),
                                   TwipsRect(1740, 360, 915, 255));
    optDifficulty_[2] =
        MakeOption(fraDifficulty_, "OptHard", QT_TR_NOOP("Hard"), TwipsRect(3360, 360, 675, 255));
    optDifficulty_[3] = MakeOption(fraDifficulty_, "OptExpert", QT_TR_NOOP("Expert"),
                                   TwipsRect(3360, 720, 855, 255));

    cmdOk_ = new QPushButton(tr("Ok"), this);
    cmdOk_->setObjectName("cmdOk");
    cmdOk_->setGeometry(TwipsRect(1020, 4020, 1095, 435));
    cmdCancel_ = new QPushButton(tr("Cancel"), this);
    cmdCancel_->setObjectName("cmdCancel");
    cmdCancel_->setGeometry(TwipsRect(2640, 4020, 1095, 435));
    // Enter anywhere means Ok, Escape means Cancel. A focused auto-default button would take the
    // default over, and Enter typed after a name would then cancel the dialog.
    cmdOk_->setAutoDefault(false);
    cmdCancel_->setAutoDefault(false);
    cmdOk_->setDefault(true);

    auto* network = MakeLabel(this, "lblNetwork", QT_TR_NOOP("Player vs. Player over the network:"),
                              TwipsRect(120, 4680, 2640, 255), Qt::AlignLeft, Face);
    network->setFont(RegularFont());
    cmdHost_ = new QPushButton(tr("Host..."), this);
    cmdHost_->setObjectName("cmdHost");
    cmdHost_->setGeometry(TwipsRect(2820, 4620, 855, 375));
    cmdJoin_ = new QPushButton(tr("Join..."), this);
    cmdJoin_->setObjectName("cmdJoin");
    cmdJoin_->setGeometry(TwipsRect(3735, 4620, 855, 375));
    for (QPushButton* b : {cmdHost_, cmdJoin_}) {
        b->setAutoDefault(false);
        b->setEnabled(false);
    }
    connect(cmdHost_, &QPushButton::clicked, this, [this] { HostNetworkGame(); });
    connect(cmdJoin_, &QPushButton::clicked, this, [this] { JoinNetworkGame(); });

    OptionGroupKeys::Attach(players);
    OptionGroupKeys::Attach(fraDifficulty_);

    // Before any setting is shown: one person against the computer, Easy, both boxes empty.
    optPlayers_[0]->setChecked(true);
    optDifficulty_[0]->setChecked(true);

    QWidget* order[] = {cmdOk_,
                        optPlayers_[0],
                        optPlayers_[1],
                        cmbPlayer1_,
                        cmbPlayer2_,
                        optDifficulty_[0],
                        optDifficulty_[1],
                        optDifficulty_[2],
                        optDifficulty_[3],
                        cmdCancel_,
                        cmdHost_,
                        cmdJoin_};
    for (size_t i = 0; i + 1 < std::size(order); ++i) {
        setTabOrder(order[i], order[i + 1]);
    }
    cmdOk_->setFocus();

    for (int i = 0; i < 2; ++i) {
        connect(optPlayers_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) {
                ChoosePlayers(i);
            }
        });
    }
    for (int i = 0; i < int(std::size(optDifficulty_)); ++i) {
        connect(optDifficulty_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) {
                session_.DialogSetup.Difficulty = static_cast<int16_t>(i + 1);
            }
        });
    }
    connect(cmdOk_, &QPushButton::clicked, this, [this] { Accept(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { reject(); });
}

bool NewGameDialog::Load() {
    CenterWindow(*this);
    const SessionStart start = StartSession(session_, state_, fe_);
    if (start == SessionStart::NoWeb) {
        return false;
    }
    ShowMapPath();
    FillPlayerCombo(cmbPlayer1_);
    FillPlayerCombo(cmbPlayer2_);
    if (start == SessionStart::ShowSetup) {
        ShowSetup();
    } else {
        // The first-time setup plays against the computer: its box names it from the start, so
        // player 1 cannot take its name at this opening either.
        cmbPlayer2_->setEditText(Q(session_.DialogSetup.Player2Name));
    }
    return true;
}

void NewGameDialog::ShowMapPath() {
    const QString path = Q(state_.WebPath);
    // A label with a frame indents its text by half an "x" on the aligned side.
    const QFontMetrics metrics = lblMap_->fontMetrics();
    const int indent = lblMap_->indent() >= 0      ? lblMap_->indent()
                       : lblMap_->frameWidth() > 0 ? metrics.horizontalAdvance(QChar('x')) / 2
                                                   : 0;
    const int room = lblMap_->contentsRect().width() - 2 * lblMap_->margin() - indent;
    lblMap_->setText(ElidedPath(path, metrics, room));
    lblMap_->setToolTip(QDir::toNativeSeparators(path));
}

void NewGameDialog::ShowSetup() {
    const GameSetup& setup = session_.DialogSetup;
    const int16_t count = setup.PlayerCount;
    if (count == 1 || count == 2) {
        QRadioButton* option = optPlayers_[count - 1];
        // Choosing it must act even when it is already the selected one.
        if (option->isChecked()) {
            ChoosePlayers(count - 1);
        } else {
            option->setChecked(true);
        }
    }
    if (setup.Difficulty >= EasyDifficulty && setup.Difficulty <= ExpertDifficulty) {
        optDifficulty_[setup.Difficulty - 1]->setChecked(true);
    }
    cmbPlayer1_->setEditText(Q(setup.Player1Name));
    cmbPlayer2_->setEditText(Q(setup.Player2Name));
}

void NewGameDialog::ChoosePlayers(int index) {
    const std::string text = mesk::ChoosePlayers(session_.DialogSetup, index);
    if (index == 1) {
        cmbPlayer2_->setCurrentIndex(-1);
    }
    cmbPlayer2_->setEditText(Q(text));
    SetDifficultyEnabled(index == 0);
}

void NewGameDialog::SetDifficultyEnabled(bool enabled) {
    fraDifficulty_->setEnabled(enabled);
    for (QRadioButton* option : optDifficulty_) {
        option->setEnabled(enabled);
    }
}

void NewGameDialog::FillPlayerCombo(QComboBox* box) {
    const QString text = box->currentText();
    const PlayerNameList& list = session_.Players;
    for (int16_t i = 1; i <= list.Count; ++i) {
        box->addItem(Q(list.Names[i]));
    }
    // Adding to an empty list selects the first entry; the text must stay as it was.
    box->setCurrentIndex(-1);
    box->setEditText(text);
}

void NewGameDialog::Accept() {
    if (AcceptSetup(session_, state_, fe_, store_, cmbPlayer1_->currentText().toStdString(),
                    cmbPlayer2_->currentText().toStdString())) {
        done(QDialog::Accepted);
    }
}

void NewGameDialog::SetNetwork(NetworkPlay* network) {
    network_ = network;
    cmdHost_->setEnabled(network_ != nullptr);
    cmdJoin_->setEnabled(network_ != nullptr);
}

void NewGameDialog::HostNetworkGame() {
    const std::string name = cmbPlayer1_->currentText().toStdString();
    if (name.empty()) {
        fe_.Message("You must select or enter the Player 1.", ProgramName);
        return;
    }
    if (!net::IsPlainText(name)) {
        fe_.Message("This name cannot be sent to the other player: it is too long or holds "
                    "characters that cannot be shown.",
                    ProgramName);
        return;
    }
    // The host plays on the chosen web; its colour is chosen while it waits, and the names take
    // their places once the guest has come.
    const GameStartResult started =
        StartGame(state_, state_.WebPath, GameSetup{name, "", NetworkDifficulty, 2});
    if (!started.Ok) {
        fe_.Message(started.Message, started.Title, started.Icon);
        done(QDialog::Accepted); // as Ok on a web the game refuses: no game
        return;
    }
    state_.Game.InProgress = false; // it begins once the guest has come
    if (network_->HostGame(this)) {
        done(QDialog::Accepted);
    }
}

void NewGameDialog::JoinNetworkGame() {
    if (network_->JoinGame(this, cmbPlayer1_->currentText().toStdString())) {
        done(QDialog::Accepted);
    }
}

void NewGameDialog::reject() {
    CancelSetup(session_, state_);
    QDialog::reject();
}

} // namespace mesk
