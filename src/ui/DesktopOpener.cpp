#include "ui/DesktopOpener.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

namespace mesk {
namespace {

// At the program's end an opener still running is the shell waiting on the player's editor: it
// is ended here, quietly, and the editor, a process of its own, stays open.
void EndWithTheProgram(QProcess* process) {
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, process, [process] {
        process->disconnect();
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(1000);
        }
    });
}

} // namespace

bool OpenWithDesktop(const QString& path, std::function<void()> failed) {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty() || !qApp) {
        return false;
    }
    auto* process = new QProcess(qApp);
    process->setProgram(opener);
    process->setArguments({path});
    // The opener talks to nobody: an editor it starts must not wait on a pipe of ours.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process,
                     [process, failed](int status, QProcess::ExitStatus how) {
                         if (how != QProcess::NormalExit || status != 0) {
                             failed();
                         }
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, failed](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart) {
                             failed();
                             process->deleteLater();
                         }
                     });
    EndWithTheProgram(process);
    process->start();
    return true;
}

} // namespace mesk
