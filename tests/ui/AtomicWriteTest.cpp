#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

#include "services/qt/QtFileStore.h"
#include "support/KilledWrite.h"
#include "support/ScratchFolder.h"

namespace mesk {
namespace {

class AtomicWrite : public ::testing::Test {
  protected:
    void SetUp() override { std::ofstream(old_, std::ios::binary) << " 0  0  0  0\r\n"; }
    testing::ScratchFolder folder_{"mesk-atomic"};
    const std::filesystem::path old_ = folder_.Dir() / "OLD.WEB";
    QtFileStore store_;
};

TEST_F(AtomicWrite, ReplacesTheWholeFile) {
    EXPECT_TRUE(store_.WriteFileAtomically(old_.string(), "new text"));
    EXPECT_EQ(testing::ReadFile(old_), "new text");
}

// A write cut short by the file-size limit must not leave a half-written web in place of the old
// one. The limit works for every user, root included.
TEST_F(AtomicWrite, AWriteThatFailsHalfwayLeavesTheOldFileIntact) {
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool ok = store_.WriteFileAtomically(old_.string(), std::string(100000, '7'));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(ok);
    EXPECT_EQ(testing::ReadFile(old_), " 0  0  0  0\r\n");
    // No temporary file is left behind either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Dir()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(AtomicWrite, AFolderThatCannotBeWrittenFailsAndKeepsTheOldFile) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only folders";
    }
    std::filesystem::permissions(folder_.Dir(), std::filesystem::perms::owner_read |
                                                    std::filesystem::perms::owner_exec);
    EXPECT_FALSE(store_.WriteFileAtomically(old_.string(), "new text"));
    EXPECT_EQ(testing::ReadFile(old_), " 0  0  0  0\r\n");
}

std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A save killed halfway leaves its temporary copy; the next save of that file removes it, and
// nothing else: the player's own copies of the file stay, whatever their names. The file saved
// through a link stays a link, and keeps who may read it.
TEST_F(AtomicWrite, TheNextSaveRemovesWhatAKilledSaveLeftAndOnlyThat) {
    namespace fs = std::filesystem;
    fs::permissions(old_, fs::perms::owner_read | fs::perms::owner_write);
    for (const char* name : {"OLD.WEB.backup", "OLD.WEB.Ab12cd", "OLD.WEB.2024v1", "OTHER.WEB"}) {
        std::ofstream(folder_.Dir() / name, std::ios::binary) << " 0  0  0  0\r\n";
    }
    const std::vector<std::string> before = NamesIn(folder_.Dir());
    ASSERT_TRUE(testing::KillWriteHalfway(old_.string()));
    EXPECT_EQ(testing::ReadFile(old_), " 0  0  0  0\r\n");
    ASSERT_EQ(NamesIn(folder_.Dir()).size(), before.size() + 1) << "the killed write left nothing";

    const fs::path link = folder_.Dir() / "LINK.WEB";
    fs::create_symlink("OLD.WEB", link);
    EXPECT_TRUE(store_.WriteFileAtomically(link.string(), "new text"));
    EXPECT_TRUE(fs::is_symlink(link));
    std::vector<std::string> after = before;
    after.push_back("LINK.WEB");
    std::sort(after.begin(), after.end());
    EXPECT_EQ(NamesIn(folder_.Dir()), after);
    EXPECT_EQ(testing::ReadFile(old_), "new text");
    EXPECT_EQ(fs::status(old_).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(AtomicWrite, AMissingFolderFails) {
    EXPECT_FALSE(store_.WriteFileAtomically((folder_.Dir() / "no" / "X.WEB").string(), "text"));
}

} // namespace
} // namespace mesk
