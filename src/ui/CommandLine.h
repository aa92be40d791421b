#pragma once
// The program's command line, read before any window exists: --help and --version answer on the
// console and end the program, so they work without a display. One web file may be named: the
// program then starts in the Spinner with that web (how the desktop opens a web file with Mesk).

#include <QString>
#include <QStringList>

namespace mesk {

struct CommandLineResult {
    enum class Action { Run, Help, Version, Error };
    Action What = Action::Run;
    QString Text;    // what to print: the help, the version, or the one-line error
    QString WebFile; // Run: the web file to open in the Spinner, as given; empty for none
};

// arguments: the whole command line, the program's name first. Qt's own window-system options
// (-platform, -style, -display, ...) are let through for QApplication to take.
CommandLineResult ReadCommandLine(const QStringList& arguments);

// The line printed on the console for an error: the error and where to find the help. The texts
// here are in the language of the translation installed when they are made.
QString CommandLineErrorLine(const QString& text);

// The process exit status for an action that ends the program before it starts.
int CommandLineExitCode(CommandLineResult::Action action);

} // namespace mesk
