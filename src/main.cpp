#include <QApplication>
#include <QFileInfo>
#include <cstdio>

#include "model/ProgramState.h"
#include "ui/Application.h"
#include "ui/CommandLine.h"

int main(int argc, char** argv) {
    // Read before QApplication exists: that one needs a display, --help and --version must not.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const mesk::CommandLineResult command = mesk::ReadCommandLine(arguments);
    if (command.What == mesk::CommandLineResult::Action::Error) {
        std::fprintf(stderr, "mesk: %s (try mesk --help)\n", qPrintable(command.Text));
        return mesk::CommandLineExitCode(command.What);
    }
    if (command.What != mesk::CommandLineResult::Action::Run) {
        std::fputs(qPrintable(command.Text), stdout);
        return mesk::CommandLineExitCode(command.What);
    }

    // The player's own folders are named after the program: ~/.local/share/mesk, ~/.config/mesk.
    QApplication::setApplicationName("mesk");
    QApplication::setApplicationVersion(mesk::ProgramVersion);
    QApplication::setDesktopFileName("mesk");
    QApplication app(argc, argv);
    mesk::Application mesk;
    // Named from where the program was started: start-up moves into the data folder.
    const QString webFile =
        command.WebFile.isEmpty() ? QString() : QFileInfo(command.WebFile).absoluteFilePath();
    if (!mesk.StartUp()) {
        return 1;
    }
    if (!webFile.isEmpty()) {
        mesk.OpenWebInSpinner(webFile);
    }
    return app.exec();
}
