/*
 * Checks ReadCommandLine against a table of argument lists. Each row gives the action expected,
 * the exit code that CommandLineExitCode returns for that action, a piece of text the result must
 * contain, and the web file the result must pick out. The rows cover the help and version flags,
 * Qt's own options passed through, unknown options, one web file, a second web file as an error,
 * and a file name after "--".
 */
#include <gtest/gtest.h>

#include "ui/CommandLine.h"

namespace mesk {
namespace {

using Action = CommandLineResult::Action;

TEST(CommandLine, EachCommandLineGetsItsAction) {
    const struct {
        QStringList Arguments;
        Action Expected;
        int ExitCode;
        const char* TextHas;
        // Defaults to empty, so rows that open no web file leave it out and expect an empty
        // WebFile.
        const char* WebFile = "";
    } cases[] = {
        {{"mesk"}, Action::Run, 0, ""},
        {{"mesk", "--help"}, Action::Help, 0, "--version"},
        {{"mesk", "-h"}, Action::Help, 0, "Usage: mesk"},
        {{"mesk", "--version"}, Action::Version, 0, "mesk " MESK_VERSION "\n"},
        {{"mesk", "--version"}, Action::Version, 0, "GNU GPL version 3 or later"},
        {{"mesk", "-v"}, Action::Version, 0, MESK_VERSION},
        // Qt's own options are QApplication's to take, with their values.
        {{"mesk", "-platform", "offscreen", "-style", "Fusion", "-reverse"}, Action::Run, 0, ""},
        {{"mesk", "--bogus"}, Action::Error, 2, "bogus"},
        {{"mesk", "-x"}, Action::Error, 2, "x"},
        // One web file opens in the Spinner; Qt's options may come before or after it.
        {{"mesk", "game.web"}, Action::Run, 0, "", "game.web"},
        {{"mesk", "-platform", "xcb", "/tmp/My Webs/A.WEB"},
         Action::Run,
         0,
         "",
         "/tmp/My Webs/A.WEB"},
        {{"mesk", "--", "-odd.web"}, Action::Run, 0, "", "-odd.web"},
        {{"mesk", "one.web", "two.web"}, Action::Error, 2, "two.web"},
        {{"mesk", "--help"}, Action::Help, 0, "WEBFILE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        const CommandLineResult result = ReadCommandLine(c.Arguments);
        EXPECT_EQ(result.What, c.Expected);
        EXPECT_EQ(CommandLineExitCode(result.What), c.ExitCode);
        EXPECT_TRUE(result.Text.contains(QString::fromUtf8(c.TextHas)))
            << result.Text.toStdString();
        EXPECT_EQ(result.WebFile.toStdString(), c.WebFile);
        // Only error text is held to a single line: the version text itself ends in a newline.
        if (c.Expected == Action::Error) {
            EXPECT_FALSE(result.Text.contains('\n')) << "an error is one line";
        }
    }
}

} // namespace
} // namespace mesk
