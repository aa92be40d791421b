/*
 * Tests reading `MESK.INI`: `ReadIniValue` looks up a key in a named section, and
 * `LoadSoundSettings` fills the five `Sound` fields from the file in `Paths.ProgramFolder`.
 * Section and key names match in any case, and spaces around values are trimmed. Values are cut to
 * fifty characters, and an empty or missing value reads as an empty string. Unreadable files also
 * give empty values, without blocking.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <string>
#include <vector>

#include "model/ProgramState.h"
#include "services/Ini.h"
#include "services/Sound.h"
#include "support/HostileFiles.h"

namespace mesk {
namespace {

using Names = std::vector<std::string>;

// Opening, Exit, Winning, Player1Move, Player2Move.
Names SoundNames(const ProgramState& s) {
    return {s.Sound.Opening, s.Sound.Exit, s.Sound.Winning, s.Sound.Player1Move,
            s.Sound.Player2Move};
}

class IniFile : public ::testing::Test {
  protected:
    // Each call replaces `MESK.INI` in this test's own folder. It writes in binary so that CRLF
    // line ends reach the reader byte for byte. The stream is a temporary, so it is closed and
    // flushed before the path is returned.
    std::string Write(const std::string& text) {
        const std::string path = dir_.filePath("MESK.INI").toStdString();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::string Folder() const { return dir_.path().toStdString(); }

  private:
    // Each test gets a fresh folder, which is removed along with the fixture.
    QTemporaryDir dir_;
};

TEST_F(IniFile, MissingFileGivesEmptyValuesWithoutFailing) {
    ProgramState state;
    state.Paths.ProgramFolder = Folder();
    // A stale value shows that a missing file clears every field, rather than leaving old names in
    // place.
    state.Sound.Opening = "stale";
    LoadSoundSettings(state);
    EXPECT_EQ(SoundNames(state), (Names{"", "", "", "", ""}));
}

TEST_F(IniFile, SectionAndKeyNamesMatchInAnyCase) {
    // `Opening` under `[other]` must not be taken: a key counts only inside the section asked for.
    const std::string path = Write("[other]\r\nOpening=wrong.wav\r\n"
                                   "[sOuNd]\r\n  opening = open.wav  \r\nEXIT=bye.wav\r\n");
    EXPECT_EQ(ReadIniValue(path, "SOUND", "Opening"), "open.wav");
    EXPECT_EQ(ReadIniValue(path, "Sound", "exit"), "bye.wav");
    EXPECT_EQ(ReadIniValue(path, "SOUND", "Winning"), "");
    EXPECT_EQ(ReadIniValue(path, "NOSUCH", "Opening"), "");
}

TEST_F(IniFile, LongValueIsCutToFiftyCharacters) {
    const std::string sixty(60, 'x');
    const std::string path = Write("[SOUND]\nOpening=" + sixty + "\n");
    // Sixty 'x' characters go in and the first fifty come back.
    EXPECT_EQ(ReadIniValue(path, "SOUND", "Opening"), sixty.substr(0, 50));
}

TEST_F(IniFile, EmptyValueReadsLikeAnAbsentKey) {
    const std::string path = Write("[SOUND]\nOpening=\nExit=   \n");
    EXPECT_EQ(ReadIniValue(path, "SOUND", "Opening"), "");
    EXPECT_EQ(ReadIniValue(path, "SOUND", "Exit"), "");
}

TEST_F(IniFile, EachSoundKeyFillsItsOwnVariable) {
    // The keys are written in reverse order, so each field must be filled by key name and not by
    // position.
    Write("[SOUND]\nPlayer2Move=p2\nPlayer1Move=p1\nWinning=win\nExit=bye\nOpening=hello\n");
    ProgramState state;
    state.Paths.ProgramFolder = Folder();
    LoadSoundSettings(state);
    EXPECT_EQ(SoundNames(state), (Names{"hello", "bye", "win", "p1", "p2"}));
}

TEST(IniHostile, AFifoADeviceAFolderOrAHugeFileHasNoValuesAndIsNotWaitedFor) {
    testing::ScratchFolder dir("mesk-ini");
    // One mebibyte is the size given for the huge file.
    for (const testing::HostileFile& f : testing::MakeHostileFiles(dir, "MESK.INI", 1 << 20)) {
        EXPECT_EQ(ReadIniValue(f.Path, "SOUND", "Opening"), "") << f.Kind;
    }
}

} // namespace
} // namespace mesk
