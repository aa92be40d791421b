#include "ui/Help.h"

#include <QDir>
#include <QFileInfo>

#include "ui/DesktopOpener.h"
#include "ui/HelpWindow.h"
#include "ui/Translation.h"

namespace mesk {
namespace {

bool DesktopEditor(const std::string& path, std::function<void()> failed) {
    return OpenWithDesktop(QString::fromStdString(path), std::move(failed));
}

TextEditorLauncher& Launcher() {
    static TextEditorLauncher launcher = DesktopEditor;
    return launcher;
}

enum class EditorResult { Started, FileMissing, NoEditor };

// Our own read-only window, for when the desktop cannot show the text.
void ShowInHelpWindow(const QString& path) {
    HelpWindow::Shared().ShowTextFile(path);
}

// The files are named without a folder: they are the ones in the current folder, which start-up
// makes the program's folder.
EditorResult OpenInEditor(const std::string& file) {
    const QFileInfo info(QDir::current(), QString::fromStdString(file));
    // A desktop opener given a missing file fails without a word to the user, so we check first.
    if (!info.isFile()) {
        return EditorResult::FileMissing;
    }
    const QString path = info.absoluteFilePath();
    return Launcher()(path.toStdString(), [path] { ShowInHelpWindow(path); })
               ? EditorResult::Started
               : EditorResult::NoEditor;
}

std::string MissingText(const ProgramState& state, const std::string& file) {
    return "The file " + file + " was not found in" + state.NewLine +
           QDir::currentPath().toStdString() + ".";
}

// The desktop's viewer for the text, else our own read-only window: the rules must always be
// reachable, also on a machine with no desktop opener at all or one that cannot open text.
void ShowTextFile(ProgramState& state, Frontend& fe, const std::string& file) {
    switch (OpenInEditor(file)) {
    case EditorResult::Started:
        break;
    case EditorResult::FileMissing:
        fe.Message(MissingText(state, file), ProgramName, MsgIcon::Exclamation);
        break;
    case EditorResult::NoEditor:
        ShowInHelpWindow(
            QFileInfo(QDir::current(), QString::fromStdString(file)).absoluteFilePath());
        break;
    }
}

} // namespace

void SetTextEditorLauncher(TextEditorLauncher launcher) {
    Launcher() = launcher ? std::move(launcher) : TextEditorLauncher(DesktopEditor);
}

void ShowHelpText(ProgramState& state, Frontend& fe) {
    ShowTextFile(state, fe, LocalizedName(QDir::currentPath(), "webhelp.txt").toStdString());
}

void ShowCatalog(ProgramState& state, Frontend& fe) {
    ShowTextFile(state, fe, LocalizedName(QDir::currentPath(), "TOLVANE.TXT").toStdString());
}

void ShowAbout(ProgramState& state, Frontend& fe) {
    const std::string name = ProgramName;
    fe.Message(name + state.NewLine + "Version " + ProgramVersion + state.NewLine +
                   "Claim the web, one node at a time.  Tolvane Software." + state.NewLine,
               "About " + name, MsgIcon::Information);
}

void ShowHelpTopic(ProgramState& state, int topic) {
    HelpWindow::Shared().ShowTopic(QString::fromStdString(state.Paths.HelpFile), topic);
}

} // namespace mesk
