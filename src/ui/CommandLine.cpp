/*
 * Reads the command line into a CommandLineResult without needing any window. It builds one
 * QCommandLineParser that knows help, version and Qt's own window-system options, then chooses a
 * single action in a fixed order: a parse error, then help, then version, then too many positional
 * arguments, then the web file. Because help is checked before the positional count, "mesk -h a b"
 * prints the help rather than an error. CommandLineErrorLine and CommandLineExitCode turn a result
 * into the console line and the exit status.
 */
#include "ui/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include "model/ProgramState.h"

namespace mesk {
namespace {

// The options QGuiApplication and QApplication read themselves, with or without a value.
const char* const QtValueOptions[] = {"platform",      "platformpluginpath",
                                      "platformtheme", "plugin",
                                      "qmljsdebugger", "qwindowgeometry",
                                      "qwindowicon",   "qwindowtitle",
                                      "session",       "display",
                                      "geometry",      "style",
                                      "stylesheet",    "name",
                                      "title"};
// Both lists are registered with the parser, hidden from the help, so that parse() does not reject
// them as unknown options. The value options also take the next argument as their value, so in
// "mesk -style Fusion web.mesk" only web.mesk is left as a positional argument.
const char* const QtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

} // namespace

CommandLineResult ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "mesk::CommandLine",
        "A strategy game on a web of nodes, for two players or one against the computer, "
        "with a web editor (the Spinner)."));
    // Qt's options are spelt with one dash and a whole word.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(
        {"h", "help"},
        QCoreApplication::translate("mesk::CommandLine", "Show this help and exit."));
    const QCommandLineOption version(
        {"v", "version"},
        QCoreApplication::translate("mesk::CommandLine", "Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    // The third argument names a value, so the parser consumes the word after the option instead
    // of leaving it as a file name.
    for (const char* name : QtValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), "value");
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : QtFlagOptions) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    CommandLineResult result;
    // parse() fails on an unknown option or on a value option with nothing after it; errorText()
    // gives the reason, which CommandLineErrorLine wraps.
    if (!parser.parse(arguments)) {
        result.What = CommandLineResult::Action::Error;
        result.Text = parser.errorText();
    } else if (parser.isSet(help)) {
        result.What = CommandLineResult::Action::Help;
        // The generated text names the program by its application name, which is not set yet.
        result.Text =
            QCoreApplication::translate("mesk::CommandLine",
                                        "Usage: mesk [options] [WEBFILE | GAMEFILE]") +
            "\n" + parser.applicationDescription() + "\n\n" +
            QCoreApplication::translate(
                "mesk::CommandLine",
                "A web file named on the command line opens in the Spinner; a saved game "
                "(*.meskgame) opens where it was saved.") +
            "\n\n" + QCoreApplication::translate("mesk::CommandLine", "Options:") +
            "\n  -h, --help     " + help.description() + "\n  -v, --version  " +
            version.description() + "\n\n" +
            QCoreApplication::translate(
                "mesk::CommandLine",
                "Qt's own options such as -platform NAME and -style NAME are accepted too.") +
            "\n";
    } else if (parser.isSet(version)) {
        // The program's version and licence notice are joined on two lines, with the program's
        // name in front.
        result.What = CommandLineResult::Action::Version;
        result.Text = QString("mesk %1\n%2").arg(ProgramVersion, LicenceNotice);
    } else if (parser.positionalArguments().size() > 1) {
        result.What = CommandLineResult::Action::Error;
        result.Text = QCoreApplication::translate("mesk::CommandLine", "Unexpected argument: %1")
                          .arg(parser.positionalArguments().at(1));
    } else if (!parser.positionalArguments().isEmpty()) {
        // Kept as typed, without making it absolute; What stays at its default, Run.
        result.WebFile = parser.positionalArguments().first();
    }
    return result;
}

QString CommandLineErrorLine(const QString& text) {
    // For example, an unknown option "-x" becomes "mesk: Unknown option 'x'. (try mesk --help)",
    // with the words in the installed translation.
    return QCoreApplication::translate("mesk::CommandLine", "mesk: %1 (try mesk --help)").arg(text);
}

// Only Error ends with status 2; Help and Version have done what was asked, so they end with 0,
// and Run falls through to 0 as well.
int CommandLineExitCode(CommandLineResult::Action action) {
    switch (action) {
    case CommandLineResult::Action::Error:
        return 2;
    case CommandLineResult::Action::Help:
    case CommandLineResult::Action::Version:
    case CommandLineResult::Action::Run:
        break;
    }
    return 0;
}

} // namespace mesk
