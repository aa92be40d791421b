/*
 * Collects, through Qt, the file-system facts that FolderFacts holds: the cleaned binary folder,
 * whether data lies beside it or in the shared folder, and which of the player's own settings and
 * score files already exist. It only looks, and creates or writes nothing.
 */
#include "services/qt/FolderFacts.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "services/HallOfFame.h"

namespace mesk {
namespace {

// True as soon as one marker file exists in folder; with no markers it is false.
bool HoldsData(const QString& folder) {
    for (const std::string& marker : DataMarkers()) {
        if (QFileInfo::exists(folder + "/" + QString::fromStdString(marker))) {
            return true;
        }
    }
    return false;
}

} // namespace

FolderFacts GatherFolderFacts(const QString& binaryFolder) {
    FolderFacts facts;
    facts.BinaryFolder = QDir::cleanPath(QDir(binaryFolder).absolutePath()).toStdString();
    const QString beside = QString::fromStdString(facts.BinaryFolder);
    const QString shared = QString::fromStdString(SharedDataFolder(facts.BinaryFolder));
    facts.DataBeside = HoldsData(beside);
    facts.DataInShare = HoldsData(shared);
    facts.BesideWritable = QFileInfo(beside).isWritable();
    facts.UserDataFolder =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
    facts.UserConfigFolder =
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString();
    const QString userConfig = QString::fromStdString(facts.UserConfigFolder);
    const QString userData = QString::fromStdString(facts.UserDataFolder);
    // Settings count only when they are a regular file, while any entry under the score file name
    // counts as existing scores.
    facts.UserSettingsExist = QFileInfo(userConfig + "/MESK.INI").isFile();
    facts.UserScoresExist = QFileInfo::exists(userData + "/" + ScoreFileName);
    const QString data = facts.DataBeside ? beside : shared;
    facts.ShippedScoresExist = QFileInfo(data + "/" + ScoreFileName).isFile();
    return facts;
}

} // namespace mesk
