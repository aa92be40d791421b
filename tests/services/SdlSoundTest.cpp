#include <gtest/gtest.h>

#include <thread>

#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "model/ProgramState.h"
#include "services/Sound.h"
#include "services/qt/SdlSound.h"

namespace mesk {
namespace {

const std::string ProgramDir = MESK_PROGRAM_DIR;

// Seconds of sound in one of our canonical 44-byte-header PCM files.
double WavSeconds(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> header(44);
    in.read(reinterpret_cast<char*>(header.data()), 44);
    const auto le32 = [&](int at) {
        return header[at] | header[at + 1] << 8 | header[at + 2] << 16 | header[at + 3] << 24;
    };
    if (!in || le32(28) == 0) {
        return -1;
    }
    return static_cast<double>(le32(40)) / le32(28);
}

class SdlSound : public ::testing::Test {
  protected:
    // Machines running the tests have no sound card to rely on; the silent driver plays in real
    // time, which is what the waiting is about.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(SdlSound, FilesThatCannotOpenGiveReadableErrors) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    std::ofstream(folder + "/notes.txt") << "This is not a sound.\n";
    std::ofstream(folder + "/my sound.wav") << "whatever";
    struct Case {
        std::string Command;
        int Code;
        std::string TextStart;
    };
    const Case cases[] = {
        {"open " + folder + "/missing.wav", SoundFileNotOpened,
         "The sound file could not be opened. Couldn't open"},
        {"Open ", SoundNoName, "The command names no sound."},
        {"open " + folder + "/notes.txt", SoundUnknownFormat,
         "The file is not a sound that can be played."},
        // The name is the second word; the rest of a name with a blank is a stray word.
        {"open " + folder + "/my sound.wav", SoundUnknownWord,
         "The command has a word that is not understood. (sound.wav)"},
        {"fetch x.wav", SoundUnknownCommand, "The command is not open, play or close."},
        {"", SoundEmptyCommand, "The command is empty."},
        {"play never-opened.wav wait", SoundNotOpen, "No sound of that name is open."},
        {"close never-opened.wav", SoundNotOpen, "No sound of that name is open."},
    };
    for (const Case& c : cases) {
        SdlSoundCommands commands;
        EXPECT_EQ(commands.Send(c.Command), c.Code) << c.Command;
        const std::string text = SendMciCommand(commands, c.Command);
        EXPECT_EQ(text.rfind(c.TextStart, 0), 0u) << c.Command << " gave: " << text;
    }
}

TEST_F(SdlSound, CodeWithoutTextHasNoText) {
    SdlSoundCommands commands;
    std::string text = "unchanged";
    EXPECT_FALSE(commands.ErrorText(9999, text));
    EXPECT_FALSE(commands.ErrorText(SoundOk, text));
}

TEST_F(SdlSound, PlayLastsTheSoundsLengthAndTheLastCloseFreesTheName) {
    const std::string file = ProgramDir + "/OPENING.WAV";
    const double seconds = WavSeconds(file);
    ASSERT_GT(seconds, 0.3);
    SdlSoundCommands commands;
    ASSERT_EQ(SendMciCommand(commands, "open " + file), "");
    EXPECT_FALSE(SdlSoundCommands::AudioDriver().empty());

    // A play that ended at once would leave every move without its sound: it plays at least as
    // long as the sound is, by the steady clock, however busy the machine.
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(SendMciCommand(commands, "PLAY " + file), "");
    EXPECT_TRUE(commands.Playing(file));
    while (commands.Playing(file)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
    EXPECT_GT(waited.count(), seconds / 2);
    // With wait, the command itself returns at the end.
    start = std::chrono::steady_clock::now();
    EXPECT_EQ(SendMciCommand(commands, "play " + file + " wait"), "");
    waited = std::chrono::steady_clock::now() - start;
    EXPECT_GT(waited.count(), seconds / 2);
    EXPECT_FALSE(commands.Playing(file));

    // A second user of the same sound (windows stay live during a play) shares it: the sound
    // stays playable until the last of them closes it.
    EXPECT_EQ(SendMciCommand(commands, "open " + file), "");
    EXPECT_EQ(SendMciCommand(commands, "close " + file), "");
    EXPECT_EQ(SendMciCommand(commands, "play " + file), "");
    EXPECT_EQ(SendMciCommand(commands, "close " + file), "");
    EXPECT_EQ(commands.Send("close " + file), SoundNotOpen);
    EXPECT_EQ(commands.Send("play " + file + " wait"), SoundNotOpen);
    EXPECT_EQ(SendMciCommand(commands, "open " + file), "");
}

TEST_F(SdlSound, ShippedSettingsNameShortSoundsThatOpen) {
    ProgramState state;
    state.Paths.ProgramFolder = ProgramDir;
    LoadSoundSettings(state);
    const std::string names[] = {state.Sound.Opening, state.Sound.Exit, state.Sound.Winning,
                                 state.Sound.Player1Move, state.Sound.Player2Move};
    SdlSoundCommands commands;
    for (const std::string& name : names) {
        ASSERT_FALSE(name.empty());
        const std::string path = ProgramDir + "/" + name;
        EXPECT_EQ(SendMciCommand(commands, "open " + path), "") << name;
        EXPECT_EQ(SendMciCommand(commands, "close " + path), "") << name;
        EXPECT_LE(WavSeconds(path), 1.5) << name;
    }
    // Every move waits for its sound.
    EXPECT_LT(WavSeconds(ProgramDir + "/" + state.Sound.Player1Move), 1.0 / 3);
    EXPECT_LT(WavSeconds(ProgramDir + "/" + state.Sound.Player2Move), 1.0 / 3);
}

} // namespace
} // namespace mesk
