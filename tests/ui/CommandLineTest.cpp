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
    } cases[] = {
        {{"mesk"}, Action::Run, 0, ""},
        {{"mesk", "--help"}, Action::Help, 0, "--version"},
        {{"mesk", "-h"}, Action::Help, 0, "Usage: mesk"},
        {{"mesk", "--version"}, Action::Version, 0, "mesk 2.10"},
        {{"mesk", "-v"}, Action::Version, 0, "2.10"},
        // Qt's own options are QApplication's to take, with their values.
        {{"mesk", "-platform", "offscreen", "-style", "Fusion", "-reverse"}, Action::Run, 0, ""},
        {{"mesk", "--bogus"}, Action::Error, 2, "bogus"},
        {{"mesk", "-x"}, Action::Error, 2, "x"},
        {{"mesk", "game.web"}, Action::Error, 2, "game.web"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        const CommandLineResult result = ReadCommandLine(c.Arguments);
        EXPECT_EQ(result.What, c.Expected);
        EXPECT_EQ(CommandLineExitCode(result.What), c.ExitCode);
        EXPECT_TRUE(result.Text.contains(QString::fromUtf8(c.TextHas)))
            << result.Text.toStdString();
        if (c.Expected == Action::Error) {
            EXPECT_FALSE(result.Text.contains('\n')) << "an error is one line";
        }
    }
}

} // namespace
} // namespace mesk
