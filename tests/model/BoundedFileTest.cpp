/*
 * Checks that ReadBoundedFile returns a file's bytes whole when its size is at most the limit, and
 * otherwise a fault with no bytes, for missing, oversized and non-regular files alike.
 */
#include <gtest/gtest.h>

#include "model/BoundedFile.h"
#include "support/HostileFiles.h"
#include "support/ScratchFolder.h"

namespace mesk::testing {
namespace {

TEST(BoundedFile, ReadsARegularFileUpToTheLimitWholeAndRefusesAllElseWithoutWaiting) {
    ScratchFolder dir("mesk-bounded");
    // The length 7 keeps the NUL and the bytes after it, so the read must not stop at a NUL, a
    // 0x1A or a high byte.
    const std::string bytes("12\0\x1A\xFF"
                            "ab",
                            7);
    const std::string path = dir.Write("A.WEB", bytes);
    const FileBytes exact = ReadBoundedFile(path, bytes.size());
    ASSERT_TRUE(exact.Ok());
    EXPECT_EQ(exact.Bytes, bytes);
    // The limit is inclusive: the 7-byte file passes at 7 and is refused at 6.
    EXPECT_EQ(ReadBoundedFile(path, bytes.size() - 1).Fault, FileFault::TooLarge);
    // An empty file under a zero limit is no fault.
    EXPECT_EQ(ReadBoundedFile(dir.Write("EMPTY.WEB", ""), 0).Fault, FileFault::None);
    EXPECT_EQ(ReadBoundedFile(dir.Path("NONE.WEB"), 100).Fault, FileFault::Missing);
    // An empty path counts as missing.
    EXPECT_EQ(ReadBoundedFile("", 100).Fault, FileFault::Missing);

    for (const HostileFile& f : MakeHostileFiles(dir, "X.WEB", 1000)) {
        const FileBytes read = ReadBoundedFile(f.Path, 1000);
        // Of the hostile kinds, only "large" is refused for its size; every other kind is refused
        // as not a regular file.
        EXPECT_EQ(read.Fault, f.Kind == "large" ? FileFault::TooLarge : FileFault::NotRegular)
            << f.Kind;
        EXPECT_TRUE(read.Bytes.empty()) << f.Kind;
    }
}

} // namespace
} // namespace mesk::testing
