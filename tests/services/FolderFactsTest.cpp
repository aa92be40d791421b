/*
 * Checks GatherFolderFacts against real folders under a temporary root: an installed layout with
 * data in share/mesk beside bin, and portable layouts with any one data file beside the binary.
 * ScratchHome points XDG_DATA_HOME and XDG_CONFIG_HOME into the root for one scope, so the
 * player's folders and files can be made and then seen.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "services/qt/FolderFacts.h"

namespace mesk {
namespace {

// Points the player's folders into a scratch home for one test.
class ScratchHome {
  public:
    // The old values are saved before the variables change, so the destructor can put them back.
    explicit ScratchHome(const QString& home)
        : data_(qgetenv("XDG_DATA_HOME")), config_(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("XDG_DATA_HOME", (home + "/data").toUtf8());
        qputenv("XDG_CONFIG_HOME", (home + "/config").toUtf8());
    }
    ~ScratchHome() {
        Restore("XDG_DATA_HOME", data_);
        Restore("XDG_CONFIG_HOME", config_);
    }

  private:
    static void Restore(const char* name, const QByteArray& value) {
        // An empty saved value is restored by unsetting, so a variable that was unset ends unset
        // again; one that was set to empty also ends unset.
        if (value.isEmpty()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }
    QByteArray data_;
    QByteArray config_;
};

void Touch(const QString& path) {
    // Parent folders come first, since opening for writing does not make them; the file is left
    // empty.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(FolderFacts, InstalledTreeAndThePlayersFilesAreSeen) {
    QTemporaryDir root;
    const QString r = root.path();
    ScratchHome home(r + "/home");
    QDir().mkpath(r + "/usr/bin");
    Touch(r + "/usr/share/mesk/TITLE.BMP");
    Touch(r + "/usr/share/mesk/MESK.HOF");

    // BinaryFolder comes back without the trailing slash it was given.
    FolderFacts facts = GatherFolderFacts(r + "/usr/bin/");
    EXPECT_EQ(facts.BinaryFolder, (r + "/usr/bin").toStdString());
    EXPECT_FALSE(facts.DataBeside);
    EXPECT_TRUE(facts.DataInShare);
    EXPECT_TRUE(facts.ShippedScoresExist);
    // The player's folders must begin inside the scratch homes; the rest of each path is up to
    // GatherFolderFacts.
    EXPECT_EQ(QString::fromStdString(facts.UserDataFolder).indexOf(r + "/home/data/"), 0);
    EXPECT_EQ(QString::fromStdString(facts.UserConfigFolder).indexOf(r + "/home/config/"), 0);
    EXPECT_FALSE(facts.UserSettingsExist);
    EXPECT_FALSE(facts.UserScoresExist);

    // Files made in the folders just reported are found by a second gather, this time given the
    // binary folder without a slash.
    Touch(QString::fromStdString(facts.UserConfigFolder) + "/MESK.INI");
    Touch(QString::fromStdString(facts.UserDataFolder) + "/MESK.HOF");
    facts = GatherFolderFacts(r + "/usr/bin");
    EXPECT_TRUE(facts.UserSettingsExist);
    EXPECT_TRUE(facts.UserScoresExist);
}

TEST(FolderFacts, AnyDataFileBesideTheBinaryMakesAPortableCopy) {
    for (const char* marker : {"TITLE.BMP", "MESK.INI", "mesk.hlp", "webs/"}) {
        SCOPED_TRACE(marker);
        QTemporaryDir root;
        const QString r = root.path();
        ScratchHome home(r + "/home");
        // For webs/ a file is made inside it, which brings the folder into being.
        Touch(r + "/mesk/" + marker + (QString(marker).endsWith('/') ? "TRIAD.WEB" : ""));
        const FolderFacts facts = GatherFolderFacts(r + "/mesk");
        EXPECT_TRUE(facts.DataBeside);
        EXPECT_FALSE(facts.DataInShare);
        // The temporary folder is writable, so BesideWritable holds.
        EXPECT_TRUE(facts.BesideWritable);
    }
}

} // namespace
} // namespace mesk
