#include "ui/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "app/GameFiles.h"
#include "app/MapInput.h"
#include "app/ModeSwitch.h"
#include "app/NodeReading.h"
#include "game/GameHistory.h"
#include "services/Commands.h"
#include "ui/AnalyzeWeb.h"
#include "ui/CoreTexts.h"
#include "ui/CountNames.h"
#include "ui/GenerateWebDialog.h"
#include "ui/Help.h"
#include "ui/Layout.h"
#include "ui/NetworkPlay.h"
#include "ui/SearchWindow.h"
#include "ui/WindowPlacement.h"
#include "web/EditHistory.h"
#include "web/Grid.h"
#include "web/MainWindowModes.h"
#include "web/WebCommands.h"
#include "web/qt/PromptTip.h"

namespace mesk {
namespace {

const QColor PanelFace(192, 192, 192);
const QColor DarkGray(64, 64, 64);

struct LabelRow {
    const char* name;
    const char* caption;
    int left, top, width, height;
    QColor text;
    Qt::Alignment align;
};

QLabel* MakeLabel(QWidget* parent, const LabelRow& row, const QColor& background) {
    auto* label = new QLabel(QCoreApplication::translate("mesk::MainWindow", row.caption), parent);
    label->setObjectName(row.name);
    label->setGeometry(TwipsRect(row.left, row.top, row.width, row.height));
    label->setFont(LayoutFont("MS Sans Serif", 9.75, true));
    // Text sits at the top of its label, so a count and the name beside it share a baseline.
    label->setAlignment(row.align | Qt::AlignTop);
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, row.text);
    pal.setColor(QPalette::Window, background);
    label->setPalette(pal);
    return label;
}

} // namespace

MainWindow::MainWindow(ProgramState& state, Frontend& fe, FileStore& store, QWidget* parent)
    : QMainWindow(parent), state_(state), fe_(fe), store_(store) {
    setObjectName("frmMeskMain");
    setAttribute(Qt::WA_DeleteOnClose);
    // Of minimise, maximise and the control menu exactly one goes: every activation resets the
    // place and size anyway, so maximising would only flicker.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(ProgramName);
    setWindowIcon(QIcon(QString::fromStdString(state.Paths.ProgramFolder) + "/MESK_ICON.BMP"));
    setFont(LayoutFont("MS Sans Serif", 8.25, true));
    setProperty(HelpTopicProperty, 10);

    auto* client = new QWidget(this);
    client->setObjectName("client");
    client->setMinimumSize(Twips(9555), Twips(6585));
    // The window background is the system's window colour, the one the map is painted on, not
    // the toolkit's face colour.
    client->setAutoFillBackground(true);
    QPalette clientPal = client->palette();
    clientPal.setColor(QPalette::Window, clientPal.color(QPalette::Base));
    client->setPalette(clientPal);
    setCentralWidget(client);

    waiter_ = new QtWaiter(state_, fe_, this);
    game_ = std::make_unique<GameSession>(state_, fe_, *waiter_);
    network_ = new NetworkPlay(state_, fe_, *game_, this);

    BuildMap();
    BuildPanel();
    BuildMenus();
    game_->SetOnChange([this] { UpdateEditEntries(); });
    resize(Twips(9555), Twips(6585) + menuBar()->sizeHint().height());
}

void MainWindow::BuildMap() {
    map_ = new MapView(centralWidget());
    map_->setObjectName("picMap");
    map_->setGeometry(TwipsRect(60, 60, 9495, 5115));
    // The rules keep nodes where a press can reach them: on the picture inside the border.
    state_.MapWidth = map_->contentsRect().width();
    state_.MapHeight = map_->contentsRect().height();
    connect(map_, &MapView::MousePressed, this, [this](int b, int s, float x, float y) {
        if (!state_.Game.Busy) {
            CursorFollowsPress(state_, cursor_, x, y);
        }
        Run([&] { MapMouseDown(state_, fe_, b, s, x, y, game_.get()); });
    });
    connect(map_, &MapView::MouseReleased, this, [this](int b, int s, float x, float y) {
        Run([&] { MapMouseUp(state_, fe_, b, s, x, y); });
    });
    connect(map_, &MapView::MouseMoved, this, [this](int b, int s, float x, float y) {
        Run([&] { MapMouseMove(state_, fe_, b, s, x, y); });
    });
    connect(map_, &MapView::KeyPressed, this,
            [this](int key, int shift) { Run([&] { MapKeyDown(state_, fe_, key, shift); }); });
    connect(map_, &MapView::CursorKeyPressed, this, &MainWindow::OnCursorKey);
    map_->SetReading(MapReading{[this] { return static_cast<int>(state_.Board.NodeCount); },
                                [this](int n) {
                                    QString reading =
                                        CoreText(NodeReading(state_, static_cast<int16_t>(n)));
                                    if (std::count(bestNodes_.begin(), bestNodes_.end(), n) > 0) {
                                        reading += tr(", one of red's best first claims");
                                    }
                                    return reading;
                                },
                                [this](int n) {
                                    const WebNode& node =
                                        state_.Board.Nodes[static_cast<size_t>(n)];
                                    return QPoint(node.X, node.Y);
                                },
                                [this] {
                                    MapCursor cursor = cursor_;
                                    KeepCursorOnWeb(state_, cursor);
                                    return static_cast<int>(CursorNode(state_, cursor));
                                }});
    map_->SetCursorSource([this]() -> std::optional<CursorMark> {
        MapCursor cursor = cursor_;
        KeepCursorOnWeb(state_, cursor);
        if (state_.Game.Mode == PlayingMode && CursorNode(state_, cursor) == 0) {
            return std::nullopt;
        }
        int x = 0;
        int y = 0;
        CursorCentre(state_, cursor, x, y);
        return CursorMark{QPoint(x, y), CursorOnNode(state_, cursor)};
    });
}

void MainWindow::OnCursorKey(int qtKey, int shift) {
    const bool ctrl = shift & 2;
    std::optional<mesk::CursorKey> key;
    switch (qtKey) {
    case Qt::Key_Left:
        key = CursorKey::Left;
        break;
    case Qt::Key_Right:
        key = CursorKey::Right;
        break;
    case Qt::Key_Up:
        key = CursorKey::Up;
        break;
    case Qt::Key_Down:
        key = CursorKey::Down;
        break;
    case Qt::Key_Home:
        key = CursorKey::Home;
        break;
    case Qt::Key_End:
        key = CursorKey::End;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        key = CursorKey::Activate;
        break;
    case Qt::Key_Insert:
        key = CursorKey::Insert;
        break;
    case Qt::Key_Delete:
        key = CursorKey::Delete;
        break;
    case Qt::Key_C:
        key = CursorKey::Connect;
        break;
    case Qt::Key_M:
        key = CursorKey::Move;
        break;
    case Qt::Key_Escape:
        key = CursorKey::Escape;
        break;
    default:
        break;
    }
    // Control goes only with the arrows; Ctrl+C and the like stay the desktop's.
    const bool arrow = qtKey == Qt::Key_Left || qtKey == Qt::Key_Right || qtKey == Qt::Key_Up ||
                       qtKey == Qt::Key_Down;
    if (!key || (ctrl && !arrow)) {
        return;
    }
    Run([&] { MapCursorKey(state_, fe_, cursor_, *key, ctrl, game_.get()); });
}

void MainWindow::BuildPanel() {
    auto* panel = new QFrame(centralWidget());
    panel->setObjectName("pnlInfo");
    panel->setGeometry(TwipsRect(60, 5220, 9495, 1335));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    FillBackground(panel, PanelFace);

    const QColor red(255, 0, 0), blue(0, 0, 255), black(0, 0, 0);
    const QColor windowText = palette().color(QPalette::WindowText);
    const Qt::Alignment L = Qt::AlignLeft, R = Qt::AlignRight, C = Qt::AlignHCenter;
    const LabelRow rows[] = {
        {"Label1", QT_TR_NOOP("Captured"), 1560, 240, 975, 255, DarkGray, L},
        {"Label4", QT_TR_NOOP("Potential"), 2880, 240, 975, 255, DarkGray, L},
        {"Label8", QT_TR_NOOP("Total"), 4080, 240, 615, 255, DarkGray, L},
        {"lblPlayer1", QT_TR_NOOP("Player 1"), 240, 540, 1395, 255, red, L},
        {"LblP1Captured", "0", 1980, 540, 555, 195, red, R},
        {"LblP1Potential", "0", 3300, 540, 495, 195, red, R},
        {"LblP1Total", "0", 4140, 540, 495, 195, red, R},
        {"lblPlayer2", QT_TR_NOOP("Player 2"), 240, 840, 1515, 255, blue, L},
        {"LblP2Captured", "0", 2100, 840, 435, 195, blue, R},
        {"LblP2Potential", "0", 3360, 840, 435, 195, blue, R},
        {"LblP2Total", "0", 4140, 840, 495, 195, blue, R},
        {"Label5", QT_TR_NOOP("Free"), 5340, 180, 615, 255, black, L},
        {"LblFree", "0", 6480, 180, 555, 195, black, R},
        {"Label6", QT_TR_NOOP("Neutral"), 5340, 540, 915, 255, black, L},
        {"LblNeutral", "0", 6480, 540, 555, 195, black, R},
        {"Label7", QT_TR_NOOP("Grand Total"), 5340, 900, 1335, 195, windowText, L},
        {"LblGrandTotal", "0", 6600, 900, 435, 195, DarkGray, R},
        {"Label9", QT_TR_NOOP("Difficulty:"), 7740, 300, 1335, 255, DarkGray, C},
    };
    for (const auto& row : rows) {
        MakeLabel(panel, row, PanelFace);
    }
    // Before the first count the zeros already read with what they count.
    NameCounts(*panel, {}, {}, BoardCounts{}, 0);
    QLabel* difficulty =
        MakeLabel(panel, {"LblDifficulty", QT_TR_NOOP("Easy"), 7920, 660, 915, 255, DarkGray, C},
                  QColor(255, 255, 255));
    difficulty->setFrameStyle(QFrame::Box | QFrame::Plain);
    difficulty->setLineWidth(1);
    // Alone on its row, the boxed name sits in the middle of its box so that no descender is cut.
    difficulty->setAlignment(Qt::AlignCenter);

    // Shown only in a game that undo or a hint helped.
    QLabel* helped =
        MakeLabel(panel, {"lblHelped", "", 7440, 1020, 1935, 255, DarkGray, C}, PanelFace);
    helped->hide();

    auto* line = new QFrame(panel);
    line->setObjectName("Line1");
    line->setGeometry(Twips(4980), Twips(180), 1, Twips(1140) - Twips(180));
    FillBackground(line, windowText);

    timPlayer_ = new QTimer(panel);
    timPlayer_->setObjectName("timPlayer");
    timPlayer_->setInterval(1000);
    connect(timPlayer_, &QTimer::timeout, this, [this] { Run([this] { game_->Tick(); }); });
    timPlayer_->start();
}

void MainWindow::BuildMenus() {
    auto item = [this](QMenu* menu, const char* name, const char* caption, auto handler) {
        QAction* action = menu->addAction(tr(caption));
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, handler] { Run(handler); });
        return action;
    };
    auto separator = [](QMenu* menu, const char* name) {
        menu->addSeparator()->setObjectName(name);
    };
    auto topMenu = [this](const char* name, const char* caption, int topic, bool onBar) {
        auto* menu = new QMenu(tr(caption), this);
        menu->setObjectName(name);
        menu->menuAction()->setObjectName(name);
        menu->setProperty(HelpTopicProperty, topic);
        menu->menuAction()->setProperty(HelpTopicProperty, topic);
        if (onBar) {
            menuBar()->addMenu(menu);
        }
        return menu;
    };

    // Menus speak the system's menu font, not the window's bold one: the bar matches the menus
    // that drop from it.
    menuBar()->setFont(QApplication::font("QMenuBar"));

    QMenu* game = topMenu("mnuGame", QT_TR_NOOP("&Game"), 210, true);
    // A reply that came from the event loop changes what undo would take back.
    connect(game, &QMenu::aboutToShow, this, [this] { UpdateEditEntries(); });
    item(game, "mnuNew", QT_TR_NOOP("New"), [this] {
        if (state_.Game.Mode == PlayingMode) {
            game_->NewGame();
        } else {
            DropBestClaims();
            NewWeb(state_, fe_, store_);
        }
    });
    separator(game, "mnuDash3");
    item(game, "mnuHighScores", QT_TR_NOOP("Hall of Fame"),
         [this] { ShowHallOfFameCommand(state_, fe_); });
    item(game, "mnuClearHigh", QT_TR_NOOP("Clear Hall of Fame"),
         [this] { ClearHallOfFame(state_, fe_); });
    // The entries a game adds follow the Hall of Fame's, so that every entry before them keeps
    // its place in the menu for a player who walks it by keys.
    separator(game, "mnuDashClaim");
    // The guest's way in: the web comes from the host, so no web file is asked for first.
    item(game, "mnuJoinNetwork", QT_TR_NOOP("Join Network Game..."), [this] {
        game_->NewGame([this] {
            const std::string& last = network_->LocalName();
            if (!network_->JoinGame(this, last.empty() ? state_.Game.Setup.Player1Name : last)) {
                state_.WebPath.clear(); // no game, as when New is cancelled
            }
        });
    });
    mnuRestart_ = item(game, "mnuRestart", QT_TR_NOOP("Restart"), [this] { game_->Restart(); });
    item(game, "mnuOpenGame", QT_TR_NOOP("Open Game..."),
         [this] { OpenGameCommand(state_, fe_, *game_); });
    mnuSaveGame_ = item(game, "mnuSaveGame", QT_TR_NOOP("Save Game..."), [this] {
        if (!game_->Shared()) {
            SaveGameCommand(state_, fe_, store_);
        }
    });
    separator(game, "mnuDashUndoClaim");
    // The game's own undo: its keys are the Spinner's, and only the entries of the mode shown
    // are visible, so each key reaches the one undo on screen.
    mnuUndoClaim_ =
        item(game, "mnuUndoClaim", QT_TR_NOOP("Undo Claim"), [this] { game_->UndoClaim(); });
    mnuUndoClaim_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnuRedoClaim_ =
        item(game, "mnuRedoClaim", QT_TR_NOOP("Redo Claim"), [this] { game_->RedoClaim(); });
    mnuRedoClaim_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    mnuHint_ = item(game, "mnuHint", QT_TR_NOOP("Hint"), [this] { game_->Hint(); });
    mnuHint_->setShortcut(QKeySequence(Qt::Key_H));
    item(game, "mnuLoad", QT_TR_NOOP("Load"), [this] {
        DropBestClaims();
        LoadCommand(state_, fe_, store_);
    });
    item(game, "mnuSave", QT_TR_NOOP("Save"), [this] { SaveWeb(state_, fe_, store_); });
    item(game, "mnuGenerate", QT_TR_NOOP("Generate Web..."), [this] {
        DropBestClaims();
        GenerateWebDialog::Run(state_, fe_, store_, this);
    });
    mnuAnalyze_ = item(game, "mnuAnalyze", QT_TR_NOOP("Analyze Web..."), [this] { AnalyzeWeb(); });
    mnuAnalyze_->setShortcut(QKeySequence(Qt::Key_A));
    separator(game, "mnuDashEdit");
    // Visible entries, so that their keys work in the Spinner and nowhere else.
    mnuUndo_ = item(game, "mnuUndo", QT_TR_NOOP("Undo"), [this] { UndoEdit(state_, fe_); });
    mnuUndo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnuRedo_ = item(game, "mnuRedo", QT_TR_NOOP("Redo"), [this] { RedoEdit(state_, fe_); });
    mnuRedo_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    separator(game, "mnuDash5");
    item(game, "mnuExit", QT_TR_NOOP("Exit"), [this] { close(); });

    QMenu* options = topMenu("mnuOptions", QT_TR_NOOP("&Options"), 220, true);
    QAction* sound = item(options, "mnuSound", QT_TR_NOOP("Sound Effects"),
                          [this] { ToggleSound(state_, fe_); });
    sound->setCheckable(true);
    // Sound is on at every start, but a window opened again in the same run must not show a
    // check mark for sound that was switched off in the previous one.
    sound->setChecked(state_.Sound.Enabled);
    QAction* mark = item(options, "mnuMarkLast", QT_TR_NOOP("Mark Last Claims"),
                         [this] { game_->ToggleMarkLastClaims(); });
    mark->setCheckable(true);
    mark->setChecked(state_.Game.MarkLastClaims);
    QAction* grid =
        item(options, "mnuShowGrid", QT_TR_NOOP("Show Grid"), [this] { ToggleGrid(state_, fe_); });
    grid->setCheckable(true);
    grid->setChecked(false);
    item(options, "mnuGridSnap", QT_TR_NOOP("Snap to Grid"),
         [this] { SnapAllToGrid(state_, fe_); });
    item(options, "mnuGridSpacing", QT_TR_NOOP("Grid Spacing"),
         [this] { AskGridSpacing(state_, fe_); });

    // A top-level command without a submenu.
    QAction* catalog = menuBar()->addAction(tr("&Catalog"));
    catalog->setObjectName("mnuCatalog");
    catalog->setProperty(HelpTopicProperty, 240);
    connect(catalog, &QAction::triggered, this,
            [this] { Run([this] { ShowCatalog(state_, fe_); }); });

    QMenu* help = topMenu("mnuHelp", QT_TR_NOOP("&Help"), 250, true);
    item(help, "mnuContents", QT_TR_NOOP("Contents"), [this] { ShowHelpText(state_, fe_); });
    item(help, "mnuAbout", QT_TR_NOOP("About ..."), [this] { ShowAbout(state_, fe_); });

    // Popped up over the map only, never on the bar.
    mnuPopup_ = topMenu("mnuPopup", "&Popup", 260, false);
    item(mnuPopup_, "mnuConnect", QT_TR_NOOP("Co&nnect"),
         [this] { state_.Editor.PopupChoice = PopupConnect; });
    item(mnuPopup_, "mnuDelete", QT_TR_NOOP("&Delete"),
         [this] { state_.Editor.PopupChoice = PopupDelete; });
    item(mnuPopup_, "mnuCancel", QT_TR_NOOP("&Cancel"),
         [this] { state_.Editor.PopupChoice = PopupCancel; });
    mnuPopupMisc_ = topMenu("mnuPopupMisc", "&PopupMisc", 270, false);
    item(mnuPopupMisc_, "mnuPopupMessage", "Any message", [] {});
}

void MainWindow::LoadForMode() {
    CenterWindow(*this);
    // A window opened again starts with fresh members, whatever the last visit left in them.
    state_.Game.Busy = false;
    state_.Editor.PointerX = 0;
    state_.Editor.PointerY = 0;
    state_.Editor.PopupChoice = PopupNone;
    state_.Editor.EditNode = 0;
    cursor_ = MapCursor{};
    ForgetEdits(state_);
    DropBestClaims();
    ResetMainWindow(state_, fe_);
    ResetGrid(state_, fe_);
    UpdateEditEntries();
    map_->setFocus();
}

void MainWindow::Run(const std::function<void()>& handler) {
    ++handlerDepth_;
    handler();
    --handlerDepth_;
    AfterHandler();
}

void MainWindow::AfterHandler() {
    // Any edit, Undo and Redo included, and any change of mode makes the analysis out of date.
    if (bestShown_ && (state_.Board != bestBoard_ || state_.Game.Mode != bestMode_)) {
        DropBestClaims();
    }
    // However a pending link ended (a click, the Delete key, a menu command), its prompt goes.
    if (!state_.Editor.LinkPending) {
        HidePrompt();
    }
    UpdateEditEntries();
    // The cursor may have moved, or the web changed under it.
    KeepCursorOnWeb(state_, cursor_);
    map_->update();
    map_->AnnounceCursor(CursorNode(state_, cursor_));
    if (handlerDepth_ == 0 && deleteWhenIdle_) {
        deleteWhenIdle_ = false;
        deleteLater();
    }
}

void MainWindow::UpdateEditEntries() {
    mnuUndo_->setText(CoreText(UndoCaption(state_)));
    mnuUndo_->setEnabled(CanUndo(state_));
    mnuRedo_->setText(CoreText(RedoCaption(state_)));
    mnuRedo_->setEnabled(CanRedo(state_));
    mnuUndoClaim_->setText(CoreText(UndoClaimCaption(state_)));
    const bool own = !game_->Shared();
    mnuUndoClaim_->setEnabled(own && CanUndoClaim(state_));
    mnuRedoClaim_->setText(CoreText(RedoClaimCaption(state_)));
    mnuRedoClaim_->setEnabled(own && CanRedoClaim(state_));
    mnuRestart_->setEnabled(own && state_.Game.Record.Active);
    mnuSaveGame_->setEnabled(own && state_.Game.InProgress && state_.Game.Record.Active);
    mnuHint_->setEnabled(own && state_.Game.InProgress);
    mnuAnalyze_->setEnabled(state_.Board.NodeCount > 0);
}

void MainWindow::AnalyzeWeb() {
    if (state_.Board.NodeCount == 0) {
        return; // the key works while the entry is greyed
    }
    DropBestClaims();
    WebAnalysis::Run(state_, fe_, this,
                     [this](const std::vector<int16_t>& best) { ShowBestClaims(best); });
}

void MainWindow::ShowBestClaims(const std::vector<int16_t>& best) {
    QList<QPoint> at;
    bestNodes_.clear();
    for (const int16_t n : best) {
        if (n >= 1 && n <= state_.Board.NodeCount) {
            const WebNode& node = state_.Board.Nodes[static_cast<size_t>(n)];
            at << QPoint(node.X, node.Y);
            bestNodes_.push_back(n);
        }
    }
    bestShown_ = !at.isEmpty();
    bestBoard_ = state_.Board;
    bestMode_ = state_.Game.Mode;
    map_->ShowBestClaims(at);
    for (const int16_t n : bestNodes_) {
        map_->AnnounceNode(n);
    }
}

void MainWindow::DropBestClaims() {
    if (bestShown_) {
        bestShown_ = false;
        bestBoard_ = Web{};
        map_->ShowBestClaims({});
        // Named as they were only while the web they were found on is the one shown.
        const std::vector<int16_t> were = std::exchange(bestNodes_, {});
        for (const int16_t n : were) {
            if (n <= state_.Board.NodeCount) {
                map_->AnnounceNode(n);
            }
        }
    }
}

void MainWindow::HidePrompt() {
    if (auto* tip = findChild<PromptTip*>("promptTip")) {
        tip->hide();
    }
}

bool MainWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowActivate:
        PlaceMainWindow(*this);
        break;
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
        // The prompt is a tool tip of its own: it would float over whatever the player switched to.
        HidePrompt();
        break;
    default:
        break;
    }
    return QMainWindow::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    ++handlerDepth_;
    const bool stay = !closingSilently_ && !CloseMainWindow(state_, fe_, store_);
    --handlerDepth_;
    if (stay) {
        event->ignore();
        return;
    }
    // The game ends with the window: a reply or a result still to come is dropped, and so is a
    // search still under way in a window of its own.
    for (SearchWindow* search : findChildren<SearchWindow*>()) {
        search->reject();
    }
    game_->Leave();
    timPlayer_->stop();
    HidePrompt();
    event->accept();
    if (handlerDepth_ > 0 && testAttribute(Qt::WA_DeleteOnClose)) {
        // Closed while one of its own handlers still runs (a box it opened is up): that handler
        // is still on the stack and must find its window there when the box returns.
        setAttribute(Qt::WA_DeleteOnClose, false);
        deleteWhenIdle_ = true;
    }
    emit Closed();
}

void MainWindow::CloseSilently() {
    closingSilently_ = true;
    close();
}

} // namespace mesk
