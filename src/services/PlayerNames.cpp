#include "services/PlayerNames.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "model/BoundedFile.h"
#include "services/Folders.h"
#include "services/Utf8.h"
#include "services/Windows1252.h"

namespace mesk {

bool SortsBefore(const std::string& a, const std::string& b) {
    // Compare as unsigned bytes whatever the signedness of char: names with bytes above 127
    // (accented letters) must sort above plain ASCII, consistently on every platform.
    return std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

int16_t FindPlayerName(const PlayerNameList& list, const std::string& name) {
    for (int16_t i = 1; i <= list.Count; ++i) {
        if (list.Names[i] == name) {
            return i;
        }
    }
    return 0;
}

void AddPlayerName(PlayerNameList& list, const std::string& name) {
    if (FindPlayerName(list, name) != 0) {
        return;
    }
    if (list.Count >= PlayerNameCapacity) {
        // The list is sorted, so the last entry is the lowest-sorting name.
        list.Count = PlayerNameCapacity;
    } else {
        ++list.Count;
    }
    list.Names[list.Count] = name;
    SortPlayerNames(list);
}

void SortPlayerNames(PlayerNameList& list) {
    // Equal keys are equal names, so any correct sort gives the same list.
    std::sort(list.Names.begin() + 1, list.Names.begin() + 1 + list.Count, SortsBefore);
}

PlayerFileRead LoadPlayerNames(PlayerNameList& list, const std::string& path) {
    list.Count = 0;
    const FileBytes file = ReadBoundedFile(path, MaxPlayerFileBytes);
    if (file.Fault == FileFault::Missing) {
        return PlayerFileRead::Missing;
    }
    if (!file.Ok()) {
        return PlayerFileRead::Failed;
    }
    return ParsePlayerNames(list, file.Bytes);
}

namespace {

// A line a person could have typed as a name: no control bytes (a picture, a program or a
// document's formatting has them) and no longer than a name that is remembered.
bool IsNameLine(const std::string& line) {
    return !line.empty() && line.size() <= MaxRememberedNameBytes &&
           std::none_of(line.begin(), line.end(), [](char c) {
               const auto byte = static_cast<unsigned char>(c);
               return byte < 0x20 || byte == 0x7F;
           });
}

} // namespace

PlayerFileRead ParsePlayerNames(PlayerNameList& list, const std::string& bytes) {
    list.Count = 0;
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // Names written by older programs are in the single-byte Western code page; read as
        // UTF-8 they would show garbled and never match the same name chosen again.
        lines.push_back(IsUtf8(line) ? line : Windows1252ToUtf8(line));
    }
    // Blank lines at the end are an editor's, not names.
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    if (!std::all_of(lines.begin(), lines.end(), IsNameLine)) {
        return PlayerFileRead::NotNames;
    }
    PlayerFileRead result = PlayerFileRead::Read;
    int16_t count = 0;
    for (const std::string& name : lines) {
        if (count == PlayerNameCapacity) {
            // A longer file (edited by hand, or from elsewhere) still offers the names that fit.
            result = PlayerFileRead::Truncated;
            break;
        }
        list.Names[++count] = name;
    }
    list.Count = count;
    // A file written elsewhere may be out of order; the list must be sorted for a full list to
    // give up its lowest name.
    SortPlayerNames(list);
    return result;
}

std::string PlayerFileText(const PlayerNameList& list) {
    std::string text;
    for (int16_t i = 1; i <= list.Count; ++i) {
        text += list.Names[i];
        text += "\r\n";
    }
    return text;
}

bool SavePlayerNames(const PlayerNameList& list, FileStore& store, const std::string& path) {
    MakeFolderFor(path);
    return store.WriteFileAtomically(path, PlayerFileText(list));
}

std::string PlayerFilePath(const std::string& writeFolder) {
    return writeFolder.empty() ? PlayerFileName : writeFolder + "/" + PlayerFileName;
}

} // namespace mesk
