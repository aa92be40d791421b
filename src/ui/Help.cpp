#include "ui/Help.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "ui/HelpWindow.h"

namespace mesk {
namespace {

bool DesktopEditor(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

TextEditorLauncher& Launcher() {
    static TextEditorLauncher launcher = DesktopEditor;
    return launcher;
}

enum class EditorResult { Started, FileMissing, NoEditor };

// The files are named without a folder: they are the ones in the current folder, which start-up
// makes the program's folder.
EditorResult OpenInEditor(const std::string& file) {
    const QFileInfo info(QDir::current(), QString::fromStdString(file));
    // A desktop opener given a missing file fails without a word to the user, so we check first.
    if (!info.isFile()) {
        return EditorResult::FileMissing;
    }
    return Launcher()(info.absoluteFilePath().toStdString()) ? EditorResult::Started
                                                             : EditorResult::NoEditor;
}

std::string MissingText(const ProgramState& state, const std::string& file) {
    return "The file " + file + " was not found in" + state.NewLine +
           QDir::currentPath().toStdString() + ".";
}

// The desktop's viewer for the text, else our own read-only window: the rules must always be
// reachable, also on a machine with no desktop opener at all.
void ShowTextFile(ProgramState& state, Frontend& fe, const std::string& file) {
    switch (OpenInEditor(file)) {
    case EditorResult::Started:
        break;
    case EditorResult::FileMissing:
        fe.Message(MissingText(state, file), ProgramName, MsgIcon::Exclamation);
        break;
    case EditorResult::NoEditor:
        HelpWindow::Shared().ShowTextFile(
            QFileInfo(QDir::current(), QString::fromStdString(file)).absoluteFilePath());
        break;
    }
}

} // namespace

void SetTextEditorLauncher(TextEditorLauncher launcher) {
    Launcher() = launcher ? std::move(launcher) : TextEditorLauncher(DesktopEditor);
}

void ShowHelpText(ProgramState& state, Frontend& fe) {
    ShowTextFile(state, fe, "webhelp.txt");
}

void ShowCatalog(ProgramState& state, Frontend& fe) {
    ShowTextFile(state, fe, "TOLVANE.TXT");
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
