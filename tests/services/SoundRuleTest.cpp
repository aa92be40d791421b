/*
 * Checks the rules for playing one sound effect against a scripted command set. StartSoundFile
 * sends Open then Play and EndSoundFile sends Close. A failed open is reported in one message box
 * per run, a failed play is silent but still closed, and a switched-off sound sends nothing.
 * ScriptedCommands records each command and fails it, by its first word, with a chosen code whose
 * text comes from Texts; the recording front end catches any box.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "services/Commands.h"
#include "services/Sound.h"
#include "support/RecordingFrontend.h"

namespace mesk {
namespace {

// Answers each command by its first word with a scripted error number.
class ScriptedCommands : public SoundCommands {
  public:
    // Every command received, in order, for comparing the exact sequence sent.
    std::vector<std::string> Sent;
    // Maps a verb to the error code its commands return; a verb not listed succeeds with 0.
    std::map<std::string, int> FailWith; // "Open", "Play", "Close"
    // Codes with text; any other code makes ErrorText answer false, which the caller turns into
    // "Unknown error".
    std::map<int, std::string> Texts = {
        {7, "cannot open"}, {8, "cannot play"}, {9, "cannot close"}};

    int Send(const std::string& command) override {
        Sent.push_back(command);
        // The verb is everything before the first blank, so "Open " gives "Open"; with no blank at
        // all, find gives npos and the whole command is the verb.
        const std::string verb = command.substr(0, command.find(' '));
        return FailWith.count(verb) ? FailWith[verb] : 0;
    }
    // Leaves text untouched when the code has no entry.
    bool ErrorText(int code, std::string& text) override {
        if (!Texts.count(code)) {
            return false;
        }
        text = Texts[code];
        return true;
    }
};

// The box expected after a failed open, naming the file and the working folder at the time the
// test runs.
std::string ProblemMessage(const std::string& file) {
    return "Message[Sound Problem|Information] Error(s) while trying to play sound effects.\r\n"
           "  Sound file: " +
           file + "\r\n  Missing from: " + std::filesystem::current_path().string();
}

// Each test gets a fresh state, front end and command set, so ProblemShown and the scripts never
// carry over.
class SoundRule : public ::testing::Test {
  protected:
    ProgramState state;
    testing::RecordingFrontend fe;
    ScriptedCommands commands;
};

TEST_F(SoundRule, PlayedSoundIsOpenedStartedAndClosedAtItsEnd) {
    EXPECT_TRUE(StartSoundFile(state, fe, commands, "MOVE1.WAV"));
    EXPECT_EQ(EndSoundFile(commands, "MOVE1.WAV"), "");
    EXPECT_EQ(commands.Sent,
              (std::vector<std::string>{"Open MOVE1.WAV", "Play MOVE1.WAV", "Close MOVE1.WAV"}));
    EXPECT_TRUE(fe.Events.empty());
}

TEST_F(SoundRule, FailedOpenIsReportedOnlyOncePerRun) {
    commands.FailWith["Open"] = 7;
    std::string error;
    // An empty name still sends "Open " with its trailing blank, and that failure is the one
    // reported.
    EXPECT_FALSE(StartSoundFile(state, fe, commands, "", &error));
    EXPECT_EQ(error, "cannot open");
    EXPECT_FALSE(StartSoundFile(state, fe, commands, "other.wav", &error));
    // Nothing is played or closed for a sound that did not open.
    EXPECT_EQ(commands.Sent, (std::vector<std::string>{"Open ", "Open other.wav"}));
    EXPECT_EQ(fe.Events, (std::vector<std::string>{ProblemMessage("")}));
    EXPECT_TRUE(state.Sound.ProblemShown);
}

TEST_F(SoundRule, ErrorWithoutTextReadsUnknownError) {
    commands.FailWith["Open"] = 12345;
    std::string error;
    EXPECT_FALSE(StartSoundFile(state, fe, commands, "x.wav", &error));
    EXPECT_EQ(error, "Unknown error");
    EXPECT_EQ(SendMciCommand(commands, "Open x.wav"), "Unknown error");
}

TEST_F(SoundRule, FailedPlayIsSilentAndTheSoundIsStillClosed) {
    commands.FailWith["Play"] = 8;
    commands.FailWith["Close"] = 9;
    std::string error;
    EXPECT_FALSE(StartSoundFile(state, fe, commands, "a.wav", &error));
    // Play's and Close's texts are joined with nothing between them.
    EXPECT_EQ(error, "cannot playcannot close");
    EXPECT_EQ(commands.Sent.back(), "Close a.wav");
    EXPECT_TRUE(fe.Events.empty());
    EXPECT_FALSE(state.Sound.ProblemShown);
}

TEST_F(SoundRule, SoundsSwitchedOffSendNothingAndSaveTheMessageForLater) {
    commands.FailWith["Open"] = 7;

    ToggleSound(state, fe);
    EXPECT_FALSE(state.Sound.Enabled);
    EXPECT_FALSE(fe.MenuChecked["mnuSound"]);
    EXPECT_FALSE(StartSoundFile(state, fe, commands, "gone.wav"));
    EXPECT_TRUE(commands.Sent.empty());
    EXPECT_TRUE(fe.EventsStartingWith("Message").empty());

    ToggleSound(state, fe);
    EXPECT_TRUE(state.Sound.Enabled);
    EXPECT_TRUE(fe.MenuChecked["mnuSound"]);
    // Once sound is back on, the failure that was skipped while it was off produces the box.
    StartSoundFile(state, fe, commands, "gone.wav");
    EXPECT_EQ(fe.EventsStartingWith("Message"),
              (std::vector<std::string>{ProblemMessage("gone.wav")}));
}

} // namespace
} // namespace mesk
