#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

#include "services/qt/QtFileStore.h"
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

TEST_F(AtomicWrite, AMissingFolderFails) {
    EXPECT_FALSE(store_.WriteFileAtomically((folder_.Dir() / "no" / "X.WEB").string(), "text"));
}

} // namespace
} // namespace mesk
