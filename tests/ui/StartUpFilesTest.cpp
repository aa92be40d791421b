// What a start does to the files beside the program: it removes what its own killed writes left,
// touches nothing of the player's, and writes nothing before there is something to keep.
#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "services/HallOfFame.h"
#include "support/AppFixture.h"
#include "support/KilledWrite.h"
#include "support/ScratchFolder.h"

namespace mesk {
namespace {

namespace fs = std::filesystem;
using testing::AppFixture;

class StartUpFiles : public AppFixture {
  protected:
    fs::path Folder() const { return fs::path(folder_.path().toStdString()); }
    void Put(const std::string& name, const std::string& bytes) const {
        std::ofstream(Folder() / name, std::ios::binary) << bytes;
    }
    // The files of the Hall of Fame and the player names, and anything named after them.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Folder())) {
            const std::string name = entry.path().filename().string();
            if (name.find("MESK.HOF") != std::string::npos ||
                name.find("Player.dat") != std::string::npos) {
                names.push_back(name);
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(StartUpFiles, AStartRemovesItsKilledWritesLeftoversAndNoneOfThePlayersCopies) {
    ProgramState one;
    one.Scores.Entries[++one.Scores.Count] = ScoreEntry{"A.WEB", 1, "Ann", 5};
    const std::string table = EncodeScores(one);
    Put("MESK.HOF", table);
    Put("Player.dat", "Ann\r\n");
    // The player's own copies: names a person gives, whole contents.
    Put("MESK.HOF.backup", table);
    Put("MESK.HOF.mHlaQC", table);
    Put("Player.dat.backup", "Ann\r\n");
    Put("Player.dat.2024v1", "Ann\r\nBob\r\n");
    const std::vector<std::string> before = Names();
    ASSERT_TRUE(testing::KillWriteHalfway((Folder() / "MESK.HOF").string()));
    ASSERT_TRUE(testing::KillWriteHalfway((Folder() / "Player.dat").string()));
    ASSERT_EQ(Names().size(), before.size() + 2) << "the killed writes left nothing";

    App();
    EXPECT_EQ(Names(), before);
    EXPECT_EQ(testing::ReadFile(Folder() / "MESK.HOF"), table);
    EXPECT_EQ(testing::ReadFile(Folder() / "Player.dat.2024v1"), "Ann\r\nBob\r\n");
}

TEST_F(StartUpFiles, AFirstStartWritesNoHallOfFame) {
    App();
    EXPECT_FALSE(fs::exists(Folder() / "MESK.HOF"));
}

} // namespace
} // namespace mesk
