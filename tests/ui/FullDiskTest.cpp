// Writes that fail must fail whole: on a full disk, under a file-size limit that only bites when
// the buffer is flushed, and for files small enough to sit in that buffer until the commit.
#include <gtest/gtest.h>

#include <QLockFile>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "app/ModeSwitch.h"
#include "app/NewGameSetup.h"
#include "services/HallOfFame.h"
#include "services/qt/QtFileStore.h"
#include "services/qt/SafeFile.h"
#include "support/RecordingFrontend.h"
#include "support/ScratchFolder.h"
#include "ui/MainWindow.h" // QtFrontend holds a QPointer to it
#include "ui/QtFrontend.h"

namespace mesk {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;

std::size_t FilesIn(const fs::path& folder) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// A file system of a few pages of its own, filled up to the last byte: every write that needs
// one more block fails with "no space". Mounting needs root; CI runs as root.
class TinyFullDisk {
  public:
    explicit TinyFullDisk(const fs::path& at) : at_(at) {
        fs::create_directories(at_);
        if (::geteuid() != 0) {
            why_ = "mounting a tmpfs needs root";
            return;
        }
        if (::mount("tmpfs", at_.c_str(), "tmpfs", 0, "size=64k") != 0) {
            why_ = std::string("mount failed: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    ~TinyFullDisk() {
        if (mounted_) {
            ::umount2(at_.c_str(), MNT_DETACH);
        }
    }
    TinyFullDisk(const TinyFullDisk&) = delete;
    TinyFullDisk& operator=(const TinyFullDisk&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& WhyNot() const { return why_; }

    // Takes every free byte left.
    void Fill() const {
        std::ofstream filler(at_ / "filler", std::ios::binary);
        const std::string block(512, 'f');
        while (filler.write(block.data(), block.size())) {
            filler.flush();
        }
    }

  private:
    fs::path at_;
    bool mounted_ = false;
    std::string why_;
};

std::string HallOfFameBytes(int records) {
    ProgramState s;
    for (int i = 1; i <= records; ++i) {
        std::string web = "WEB";
        web.append(std::to_string(i)).append(".WEB");
        s.Scores.Entries[++s.Scores.Count] = ScoreEntry{web, 1, "Ann", i};
    }
    return EncodeScores(s);
}

class FullDisk : public ::testing::Test {
  protected:
    testing::ScratchFolder folder_{"mesk-full"};
    const fs::path disk_ = folder_.Dir() / "disk";
};

TEST_F(FullDisk, AFailedWriteOfASmallOrLargeFileKeepsTheOldFileWholeAndSaysSo) {
    TinyFullDisk tiny(disk_);
    if (!tiny.Mounted()) {
        GTEST_SKIP() << tiny.WhyNot();
    }
    const std::string old = HallOfFameBytes(2);
    const fs::path file = disk_ / "MESK.HOF";
    std::ofstream(file, std::ios::binary) << old;
    tiny.Fill();

    // 100 bytes sit in the file's buffer until the commit; 100 000 go out while writing.
    for (const std::size_t size : {std::size_t{100}, std::size_t{100000}}) {
        EXPECT_FALSE(WriteWholeFile(file.string(), std::string(size, 'x'))) << size;
        EXPECT_EQ(ReadFile(file), old) << size;
        EXPECT_EQ(FilesIn(disk_), 2u) << "a temporary file was left behind, size " << size;
    }
}

// The same through the Hall of Fame's close: the table is not saved, the box says so, the old
// records stay on the disk.
TEST_F(FullDisk, TheHallOfFameOnAFullDiskKeepsItsRecordsAndReportsTheFailure) {
    TinyFullDisk tiny(disk_);
    if (!tiny.Mounted()) {
        GTEST_SKIP() << tiny.WhyNot();
    }
    ProgramState state;
    state.Paths.WriteFolder = disk_.string();
    state.NewLine = "\r\n";
    const std::string old = HallOfFameBytes(2);
    std::ofstream(disk_ / "MESK.HOF", std::ios::binary) << old;
    tiny.Fill();

    struct Recording : QtFrontend {
        using QtFrontend::QtFrontend;
        void Message(const std::string& text, const std::string& title, MsgIcon) override {
            Shown.push_back(title + ": " + text);
        }
        std::vector<std::string> Shown;
    } fe(state);
    QtFileStore store;
    ReadScoresFile(state, fe, store, ScoresFilePath(state));
    ASSERT_EQ(state.Scores.Count, 2);
    state.WebTitle = "NEW.WEB";
    state.Game.Setup.Difficulty = 1;
    state.Game.WinningScore = 9;
    RecordWinner(state, "Bob");
    WriteScoresOnClose(state, fe, store);
    ASSERT_EQ(fe.Shown.size(), 1u);
    EXPECT_NE(fe.Shown[0].find("Routine: SaveScoresFile"), std::string::npos) << fe.Shown[0];
    EXPECT_EQ(ReadFile(disk_ / "MESK.HOF"), old);
}

// A file-size limit fails the write only when the bytes reach the file: for a small file that is
// the flush at the commit. The limit works for every user, root included.
TEST_F(FullDisk, AWriteWhoseFlushFailsLeavesTheOldFileWhole) {
    fs::create_directories(disk_);
    const fs::path file = disk_ / "Player.dat";
    std::ofstream(file, std::ios::binary) << "Ann\r\nBob\r\n";
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 10;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool smallOk = WriteWholeFile(file.string(), "Cid\r\nAnn\r\nBob\r\n");
    const bool largeOk = WriteWholeFile(file.string(), std::string(100000, 'x'));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(smallOk);
    EXPECT_FALSE(largeOk);
    EXPECT_EQ(ReadFile(file), "Ann\r\nBob\r\n");
    EXPECT_EQ(FilesIn(disk_), 1u);
}

// A process number that no running process has: a child that has ended and been waited for.
pid_t EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

// Only the temporary copies the program itself names, of the file in question, whose writer has
// ended, are removed; a player's own copies of the file stay whatever their names and contents,
// and so does the copy a running write is still filling.
TEST(LeftoverCopies, OnlyTheProgramsOwnCopiesOfEndedWritesAreRemoved) {
    testing::ScratchFolder dir("mesk-leftover");
    const std::string hof = HallOfFameBytes(3);
    const std::string ended = std::to_string(EndedProcess());
    const std::string running = std::to_string(::getppid());
    dir.Write("MESK.HOF", hof);
    dir.Write(".MESK.HOF.mesk-" + ended + "-mHlaQC", hof);        // ours, its writer gone
    dir.Write(".MESK.HOF.mesk-" + ended + "-Ab12cd", "");         // killed before a byte
    dir.Write(".MESK.HOF.mesk-" + running + "-qXyZzy", "");       // a write under way
    dir.Write(".MESK.HOF.mesk-" + ended + "-toolong7", hof);      // not our name
    dir.Write(".Other.dat.mesk-" + ended + "-abcDEF", "Ann\r\n"); // another file's copy
    for (const char* mine : {"MESK.HOF.mHlaQC", "MESK.HOF.backup", "MESK.HOF.2024v1"}) {
        dir.Write(mine, hof); // the player's own copies
    }
    fs::create_symlink(dir.Dir() / "MESK.HOF", dir.Dir() / (".MESK.HOF.mesk-" + ended + "-LinkXY"));
    EXPECT_EQ(RemoveLeftoverCopies(dir.Path("MESK.HOF")), 2);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir.Dir())) {
        left.push_back(entry.path().filename().string());
    }
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected = {".MESK.HOF.mesk-" + running + "-qXyZzy",
                                         ".MESK.HOF.mesk-" + ended + "-toolong7",
                                         ".MESK.HOF.mesk-" + ended + "-LinkXY",
                                         ".Other.dat.mesk-" + ended + "-abcDEF",
                                         "MESK.HOF",
                                         "MESK.HOF.2024v1",
                                         "MESK.HOF.backup",
                                         "MESK.HOF.mHlaQC"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
    EXPECT_EQ(ReadFile(dir.Dir() / "MESK.HOF"), hof);
}

// A copy killed between making the lock file and writing its process number into it leaves an
// empty lock, and a garbled one is no better; no running process holds either, so the next save
// takes it over at once. A lock that a running copy holds, empty or not, is waited for, and the
// failed save names it.
TEST(SharedHallOfFame, AnOwnerlessLockIsTakenOverAndAHeldOneIsNamed) {
    for (const std::string& content : {std::string(), std::string("\0\0garbled", 9)}) {
        testing::ScratchFolder dir("mesk-lock");
        ProgramState state;
        state.Paths.WriteFolder = dir.Dir().string();
        testing::RecordingFrontend fe;
        QtFileStore store;
        const std::string path = ScoresFilePath(state);
        dir.Write("MESK.HOF.lock", content);
        state.WebTitle = "MINE.WEB";
        state.Game.Setup.Difficulty = 2;
        state.Game.WinningScore = 7;
        RecordWinner(state, "Ann");
        WriteScoresOnClose(state, fe, store);
        ProgramState back;
        ReadScoresFile(back, fe, store, path);
        EXPECT_TRUE(fe.Events.empty()) << content.size();
        ASSERT_EQ(back.Scores.Count, 1) << content.size();
        EXPECT_FALSE(fs::exists(path + ".lock"));
    }

    testing::ScratchFolder dir("mesk-lock");
    ProgramState state;
    state.Paths.WriteFolder = dir.Dir().string();
    testing::RecordingFrontend fe;
    QtFileStore store;
    const std::string path = ScoresFilePath(state);
    const std::string lock = dir.Write("MESK.HOF.lock", "");
    const int held = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0); // as a copy holds it while it makes the file
    state.WebTitle = "MINE.WEB";
    state.Game.WinningScore = 7;
    RecordWinner(state, "Ann");
    WriteScoresOnClose(state, fe, store);
    ::close(held);
    EXPECT_EQ(fe.EventsStartingWith("Message"),
              (std::vector<std::string>{"Message[Mesk Error|Exclamation] The Hall of Fame was not "
                                        "saved: another copy of MESK kept its lock file \"" +
                                        lock +
                                        "\" all the while. If no other copy is running, delete "
                                        "that file."}));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(state.Scores.Count, 1) << "the record waits for the next close";
}

// While another copy holds the lock, a close waits for it and then merges with what that copy
// wrote, instead of replacing it.
TEST(SharedHallOfFame, ACloseWaitsForAnotherCopysWriteAndKeepsItsRecords) {
    testing::ScratchFolder dir("mesk-lock");
    ProgramState state;
    state.Paths.WriteFolder = dir.Dir().string();
    QtFrontend fe(state);
    QtFileStore store;
    const std::string path = ScoresFilePath(state);
    ReadScoresFile(state, fe, store, path); // none yet: an empty table
    state.WebTitle = "MINE.WEB";
    state.Game.Setup.Difficulty = 2;
    state.Game.WinningScore = 7;
    RecordWinner(state, "Ann");

    QLockFile other(QString::fromStdString(path + ".lock"));
    ASSERT_TRUE(other.tryLock(0));
    std::thread otherCopy([&] {
        // The other copy's write takes a while: that time is what the close has to wait out.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ProgramState theirs;
        theirs.Scores.Entries[++theirs.Scores.Count] = ScoreEntry{"THEIRS.WEB", 1, "Bob", 5};
        WriteWholeFile(path, EncodeScores(theirs));
        other.unlock();
    });
    WriteScoresOnClose(state, fe, store);
    otherCopy.join();

    ProgramState back;
    ReadScoresFile(back, fe, store, path);
    ASSERT_EQ(back.Scores.Count, 2);
    EXPECT_EQ(back.Scores.Entries[1].WebName, "MINE.WEB");
    EXPECT_EQ(back.Scores.Entries[2].WebName, "THEIRS.WEB");
    EXPECT_EQ(state.Scores.Count, 2) << "the window shows the other copy's record too";
}

// The same for the names: a dialog accepted while another copy is saving its names waits, and the
// file then holds both.
TEST(SharedPlayerNames, AnAcceptWaitsForAnotherCopysSaveAndKeepsItsNames) {
    testing::ScratchFolder dir("mesk-lock");
    ProgramState state;
    QtFrontend fe(state);
    QtFileStore store;
    NewGameSession session;
    session.PlayerFile = dir.Path("Player.dat");
    state.Game.Setup = GameSetup{"Ann", ComputerPlayerName, 1, 1};

    QLockFile other(QString::fromStdString(session.PlayerFile + ".lock"));
    ASSERT_TRUE(other.tryLock(0));
    std::thread otherCopy([&] {
        // The other copy's save takes a while: that time is what the accept has to wait out.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        WriteWholeFile(session.PlayerFile, "Zed\r\n");
        other.unlock();
    });
    RememberPlayers(session, state, fe, store, "Ann", ComputerPlayerName);
    otherCopy.join();
    EXPECT_EQ(ReadFile(session.PlayerFile), "Zed\r\nAnn\r\n");
}

} // namespace
} // namespace mesk
