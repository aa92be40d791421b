#include "services/Folders.h"

#include <filesystem>
#include <system_error>

#include "services/HallOfFame.h"
#include "services/PlayerNames.h"

namespace mesk {
namespace {

constexpr const char* SettingsFileName = "MESK.INI";

std::string Join(const std::string& folder, const std::string& name) {
    return folder + "/" + name;
}

// The parent of a folder path, as text: "/usr/bin" gives "/usr", "/bin" gives "".
std::string Parent(const std::string& folder) {
    const size_t slash = folder.find_last_of('/');
    return slash == std::string::npos ? std::string() : folder.substr(0, slash);
}

} // namespace

std::string SharedDataFolder(const std::string& binaryFolder) {
    // Spelt out without "..": the path is shown to the player when nothing is found.
    return Parent(binaryFolder) + "/share/mesk";
}

const std::vector<std::string>& DataMarkers() {
    // Any one will do: a player may well delete MESK.INI to silence the game.
    static const std::vector<std::string> markers = {"TITLE.BMP", "MESK.INI", "mesk.hlp", "webs"};
    return markers;
}

FolderChoice ChooseFolders(const FolderFacts& facts) {
    FolderChoice choice;
    const std::string shared = SharedDataFolder(facts.BinaryFolder);
    choice.Searched = {facts.BinaryFolder, shared};

    bool portable = false;
    if (facts.DataBeside) {
        choice.DataFolder = facts.BinaryFolder;
        portable = true;
    } else if (facts.DataInShare) {
        choice.DataFolder = shared;
    } else {
        return choice;
    }
    choice.Found = true;

    const bool writesBeside = portable && facts.BesideWritable;
    choice.WriteFolder = writesBeside ? facts.BinaryFolder : facts.UserDataFolder;
    // A portable copy carries its own settings; an installed one lets the player override them.
    choice.SettingsFile = !portable && facts.UserSettingsExist
                              ? Join(facts.UserConfigFolder, SettingsFileName)
                              : Join(choice.DataFolder, SettingsFileName);
    // Until the player has a table of their own, a shipped one is where it starts.
    const bool startFromShipped =
        !writesBeside && !facts.UserScoresExist && facts.ShippedScoresExist;
    choice.ScoresToRead =
        Join(startFromShipped ? choice.DataFolder : choice.WriteFolder, ScoreFileName);
    if (!writesBeside) {
        choice.StartingPlayerFile = Join(choice.DataFolder, PlayerFileName);
    }
    return choice;
}

void MakeFolderFor(const std::string& filePath) {
    const std::filesystem::path folder = std::filesystem::path(filePath).parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
    }
}

std::string MissingDataMessage(const FolderChoice& choice, const std::string& newLine) {
    std::string text = "MESK cannot find its data files (the title picture, the help, the sample "
                       "webs and MESK.INI)." +
                       newLine + "Searched:";
    for (const std::string& folder : choice.Searched) {
        text += newLine + "  " + folder;
    }
    return text + newLine + "Reinstall MESK, or keep its data files beside the program.";
}

} // namespace mesk
