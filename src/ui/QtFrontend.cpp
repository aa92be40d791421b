#include "ui/QtFrontend.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>

#include "ui/CoreTexts.h"
#include "ui/CountNames.h"
#include "ui/HighScoresWindow.h"
#include "ui/ListingIconProvider.h"
#include "ui/MainWindow.h"
#include "ui/NewGameDialog.h"
#include "ui/WindowFit.h"
#include "web/qt/Palette.h"
#include "web/qt/PromptTip.h"

namespace mesk {
namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Message texts break lines with CR LF; Qt wants plain line feeds. A run of text without a space
// longer than a line (a long player name) gets places where it may break, so the box wraps it
// within the screen; the text itself, and the name wherever it is stored, stay whole.
QString MessageText(const std::string& s) {
    constexpr int LongestRun = 60;
    const QString text = CoreText(s);
    QString out;
    out.reserve(text.size());
    int run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > LongestRun) {
            out += QChar(0x200B); // zero-width space: a break opportunity, nothing drawn
            run = 1;
        }
        out += c;
    }
    return out;
}

QMessageBox::Icon BoxIcon(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// "web (*.web)|*.web" becomes Qt's "web (*.web)"; the description already names the pattern.
QString QtFilter(const std::string& filter) {
    const QString f = Q(filter);
    const int bar = f.indexOf('|');
    if (bar < 0) {
        return f;
    }
    const QString description = f.left(bar);
    const QString pattern = f.mid(bar + 1);
    return description.contains('(') ? description : description + " (" + pattern + ")";
}

// A Yes/No question has no way out but its two buttons: Escape or the title bar's close button
// would otherwise answer No, and to "Do you wish to save this web?" No throws the work away.
class QuestionBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        if (!clickedButton()) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }
};

// A name typed into the save dialog may lie in a folder that does not exist; the dialog says so
// and stays open instead of closing on a name that can only fail to be written.
class FileDialog : public QFileDialog {
  public:
    using QFileDialog::QFileDialog;

    void accept() override {
        const QStringList files = selectedFiles();
        if (acceptMode() == AcceptSave && !files.isEmpty()) {
            const QFileInfo chosen(files.first());
            if (!chosen.isDir() && !chosen.dir().exists()) {
                QMessageBox::warning(
                    this, windowTitle(),
                    QDir::toNativeSeparators(chosen.absolutePath()) + "\n" +
                        QCoreApplication::translate(
                            "FileDialog", "The folder does not exist.\nPlease check the name."));
                return;
            }
        }
        QFileDialog::accept();
    }
};

// A web is named by the name rule (SPIDER.WEB is named SPIDER.web), so on a file system that tells
// case apart an open dialog preset with that name may name no file: the file that matches it in
// any case is the one meant.
QString ExistingNameFor(const QDir& dir, const QString& name) {
    if (name.contains('/') || dir.exists(name)) {
        return name;
    }
    for (const QString& entry : dir.entryList(QDir::Files)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) {
            return entry;
        }
    }
    return name;
}

// Once a box or dialog has closed, the window it was opened over takes the keys again at once.
// Left to itself the window system may activate nothing (or a window that has just gone), and the
// player's keys would then do nothing until a click.
class ReturnActivation {
  public:
    explicit ReturnActivation(QWidget* window) : window_(window) {}
    ~ReturnActivation() {
        if (window_ && window_->isVisible()) {
            window_->activateWindow();
        }
    }
    ReturnActivation(const ReturnActivation&) = delete;
    ReturnActivation& operator=(const ReturnActivation&) = delete;

  private:
    QPointer<QWidget> window_;
};

} // namespace

QWidget* QtFrontend::DialogParent() const {
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    return main_.data();
}

void QtFrontend::Message(const std::string& text, const std::string& title, MsgIcon icon) {
    ReturnActivation back(DialogParent());
    QMessageBox box(BoxIcon(icon), CoreText(title), MessageText(text), QMessageBox::Ok,
                    DialogParent());
    WidenToTitle(box);
    box.exec();
}

bool QtFrontend::Ask(const std::string& text, const std::string& title, MsgIcon icon,
                     bool defaultNo) {
    ReturnActivation back(DialogParent());
    QuestionBox box(BoxIcon(icon), CoreText(title), MessageText(text),
                    QMessageBox::Yes | QMessageBox::No, DialogParent());
    box.setDefaultButton(defaultNo ? QMessageBox::No : QMessageBox::Yes);
    WidenToTitle(box);
    return box.exec() == QMessageBox::Yes;
}

std::string QtFrontend::InputBox(const std::string& prompt, const std::string& title,
                                 const std::string& preset) {
    ReturnActivation back(DialogParent());
    bool ok = false;
    const QString answer = QInputDialog::getText(
        DialogParent(), CoreText(title), MessageText(prompt), QLineEdit::Normal, Q(preset), &ok);
    return ok ? answer.toStdString() : std::string();
}

void QtFrontend::Beep() {
    QApplication::beep();
}

void QtFrontend::ClearMap() {
    if (main_) {
        mesk::ClearMap(main_->Map()->Image(), main_->Map()->Colors());
        main_->Map()->ImageChanged();
    }
}

void QtFrontend::RedrawWeb() {
    if (main_) {
        mesk::RedrawWeb(main_->Map()->Image(), state_, main_->Map()->Colors());
        main_->Map()->ImageChanged();
    }
}

void QtFrontend::DrawNode(int16_t node) {
    if (main_) {
        mesk::DrawNode(main_->Map()->Image(), state_, node, main_->Map()->Colors());
        main_->Map()->ImageChanged();
        main_->Map()->AnnounceNode(node);
    }
}

void QtFrontend::ShowHint(int16_t node) {
    if (main_) {
        const bool real = node >= 1 && node <= state_.Board.NodeCount;
        main_->Map()->ShowHint(real ? node : int16_t{0},
                               real ? QPoint(state_.Board.Nodes[node].X, state_.Board.Nodes[node].Y)
                                    : QPoint());
    }
}

void QtFrontend::ShowLastClaims(int16_t player1Node, int16_t player2Node) {
    if (!main_) {
        return;
    }
    QList<QPoint> at;
    for (int16_t node : {player1Node, player2Node}) {
        if (node >= 1 && node <= state_.Board.NodeCount) {
            at << QPoint(state_.Board.Nodes[node].X, state_.Board.Nodes[node].Y);
        }
    }
    main_->Map()->ShowLastClaims(state_.Game.MarkLastClaims, at);
}

void QtFrontend::SetCaption(const std::string& text) {
    if (main_) {
        main_->setWindowTitle(Q(text));
    }
}

void QtFrontend::SetLabelText(const std::string& control, const std::string& text) {
    if (main_) {
        if (auto* label = main_->findChild<QLabel*>(Q(control))) {
            // The panel's labels have fixed places: a text too long for its label (a long player
            // name) ends in an ellipsis, and the whole text shows on hover.
            const QString full = Q(text);
            const QString shown = label->fontMetrics().elidedText(full, Qt::ElideRight,
                                                                  label->contentsRect().width());
            label->setText(shown);
            label->setToolTip(shown == full ? QString() : full);
        }
    }
}

void QtFrontend::ShowCounts(const BoardCounts& c, int16_t nodeCount) {
    auto show = [this](const char* label, int value) {
        SetLabelText(label, std::to_string(value));
    };
    show("LblP1Captured", c.P1Captured);
    show("LblP1Potential", c.P1Potential);
    show("LblP1Total", c.P1Captured + c.P1Potential);
    show("LblP2Captured", c.P2Captured);
    show("LblP2Potential", c.P2Potential);
    show("LblP2Total", c.P2Captured + c.P2Potential);
    show("LblFree", c.Free);
    show("LblNeutral", c.Neutral);
    show("LblGrandTotal", nodeCount);
    if (main_) {
        NameCounts(*main_, state_.Game.Setup.Player1Name, state_.Game.Setup.Player2Name, c,
                   nodeCount);
    }
}

void QtFrontend::ShowPlayers(const std::string& difficulty, const std::string& player1,
                             const std::string& player2) {
    SetLabelText("LblDifficulty", CoreText(difficulty).toStdString());
    SetLabelText("lblPlayer1", player1);
    SetLabelText("lblPlayer2", player2);
}

void QtFrontend::ShowPlayerName(int16_t player, bool lit) {
    if (!main_) {
        return;
    }
    if (auto* label = main_->findChild<QLabel*>(player == 1 ? "lblPlayer1" : "lblPlayer2")) {
        constexpr int16_t White = 15;
        constexpr int16_t LightRed = 12;
        constexpr int16_t LightBlue = 9;
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, PaletteColor(!lit          ? White
                                                        : player == 1 ? LightRed
                                                                      : LightBlue));
        label->setPalette(pal);
    }
}

void QtFrontend::SetControlVisible(const std::string& control, bool visible) {
    if (main_) {
        if (auto* widget = main_->findChild<QWidget*>(Q(control))) {
            widget->setVisible(visible);
        }
    }
}

void QtFrontend::SetMenuVisible(const std::string& menu, bool visible) {
    if (main_) {
        if (auto* action = main_->findChild<QAction*>(Q(menu))) {
            action->setVisible(visible);
        }
    }
}

void QtFrontend::SetMenuChecked(const std::string& menu, bool checked) {
    if (main_) {
        if (auto* action = main_->findChild<QAction*>(Q(menu))) {
            action->setChecked(checked);
        }
    }
}

void QtFrontend::SetMenuCaption(const std::string& menu, const std::string& caption) {
    if (main_) {
        if (auto* action = main_->findChild<QAction*>(Q(menu))) {
            action->setText(CoreText(caption));
        }
    }
}

int16_t QtFrontend::PopupNodeMenu() {
    state_.Editor.PopupChoice = PopupNone;
    if (main_) {
        main_->NodePopup()->exec(QCursor::pos());
    }
    return state_.Editor.PopupChoice;
}

void QtFrontend::PopupPrompt(const std::string& text) {
    if (!main_) {
        return;
    }
    QMenu* prompt = main_->PromptPopup();
    if (auto* action = prompt->findChild<QAction*>("mnuPopupMessage")) {
        action->setText(CoreText(text));
    }
    // A popup menu would grab the mouse and swallow the click that closes it, so the player would
    // have to click the second node twice; the tip grabs nothing.
    auto* tip = main_->findChild<PromptTip*>("promptTip");
    if (!tip) {
        tip = new PromptTip(main_);
    }
    // A player at the keys looks at the cursor, not at the mouse pointer.
    const std::optional<QPoint> cursor = main_->Map()->CursorOnScreen();
    tip->ShowAt(cursor ? *cursor : QCursor::pos(), CoreText(text));
}

std::string QtFrontend::RunFileDialog(const FileDialogSettings& s, bool save) {
    // Set before the first listing, and outliving the dialog: the default provider reads files to
    // guess their type.
    ListingIconProvider icons;
    ReturnActivation back(DialogParent());
    FileDialog dialog(DialogParent(), CoreText(s.Title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&icons);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (save) {
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setFileMode(s.FileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    }
    dialog.setNameFilter(QtFilter(s.Filter));
    dialog.setDefaultSuffix(Q(s.DefaultExtension));
    // Start where the webs are: beside the current web, else in the shipped webs folder.
    const QFileInfo current(Q(state_.WebPath));
    const QDir shipped(Q(state_.Paths.ProgramFolder) + "/webs");
    if (!state_.WebPath.empty() && current.dir().exists()) {
        dialog.setDirectory(current.dir());
    } else if (!state_.Paths.ProgramFolder.empty() && shipped.exists()) {
        dialog.setDirectory(shipped);
    }
    if (!s.PresetName.empty()) {
        const QString preset = Q(s.PresetName);
        dialog.selectFile(save ? preset : ExistingNameFor(dialog.directory(), preset));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().first().toStdString();
}

std::string QtFrontend::OpenFileDialog(const FileDialogSettings& s) {
    return RunFileDialog(s, false);
}

std::string QtFrontend::SaveFileDialog(const FileDialogSettings& s) {
    return RunFileDialog(s, true);
}

void QtFrontend::SetBusyCursor(bool busy) {
    if (busy) {
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else {
        QApplication::restoreOverrideCursor();
    }
}

void QtFrontend::RunNewGameDialog() {
    ReturnActivation back(DialogParent());
    NewGameDialog dialog(state_, *this, DialogParent());
    dialog.SetNetwork(main_ ? main_->Network() : nullptr);
    // Without a web file the dialog closes before anyone sees it.
    if (dialog.Load()) {
        dialog.exec();
    }
}

void QtFrontend::ShowHallOfFame() {
    ReturnActivation back(DialogParent());
    HighScoresWindow window(state_, DialogParent());
    window.exec();
}

void QtFrontend::EndProgram() {
    if (endProgram_) {
        endProgram_();
    } else {
        QApplication::exit(0);
    }
}

} // namespace mesk
