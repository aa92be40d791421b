#include <QApplication>
#include <QFileInfo>
#include <cstdio>

#include "model/ProgramState.h"
#include "ui/Application.h"
#include "ui/CommandLine.h"
#include "ui/Translation.h"

int main(int argc, char** argv) {
    // Read before QApplication exists: that one needs a display, --help and --version must not.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const mesk::CommandLineResult command = mesk::ReadCommandLine(arguments);
    if (command.What != mesk::CommandLineResult::Action::Run) {
        // A core application needs no display: enough to say it in the player's language.
        QCoreApplication core(argc, argv);
        const mesk::Translation translation;
        const mesk::CommandLineResult said = mesk::ReadCommandLine(arguments);
        if (said.What == mesk::CommandLineResult::Action::Error) {
            std::fprintf(stderr, "%s\n", qPrintable(mesk::CommandLineErrorLine(said.Text)));
        } else {
            std::fputs(qPrintable(said.Text), stdout);
        }
        return mesk::CommandLineExitCode(said.What);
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
