#include <array>
#include <string>

#include "FuzzTargets.h"
#include "model/ProgramState.h"
#include "services/HallOfFame.h"
#include "services/Ini.h"
#include "services/PlayerNames.h"
#include "services/Utf8.h"

namespace mesk::fuzz {
namespace {

std::string Bytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

bool SameEntry(const ScoreEntry& a, const ScoreEntry& b) {
    return a.WebName == b.WebName && a.Difficulty == b.Difficulty && a.PlayerName == b.PlayerName &&
           a.Score == b.Score;
}

// Characters as the settings reader counts them: every byte that does not continue a UTF-8
// sequence.
size_t Characters(const std::string& s) {
    size_t count = 0;
    for (unsigned char c : s) {
        count += (c & 0xC0) != 0x80;
    }
    return count;
}

} // namespace

// The reader and its round trip: the table read from any bytes, written by the writer and read
// again, is the same table, and the second writing gives the same bytes.
int FuzzHallOfFame(const uint8_t* data, size_t size) {
    ProgramState state;
    state.Scores.Count = DecodeScores(Bytes(data, size), state.Scores.Entries);
    FuzzCheck(state.Scores.Count >= 0 && state.Scores.Count <= ScoreCapacity,
              "at most 100 records");
    const std::string written = EncodeScores(state);
    std::array<ScoreEntry, ScoreCapacity + 1> again{};
    bool whole = false;
    const int16_t count = DecodeScores(written, again, &whole);
    FuzzCheck(whole, "what the writer writes is whole records, never taken for somebody's data");
    FuzzCheck(count == state.Scores.Count, "the written table has as many records");
    for (int i = 1; i <= count && i <= state.Scores.Count; ++i) {
        FuzzCheck(SameEntry(again[i], state.Scores.Entries[i]),
                  "every record reads back unchanged");
    }
    ProgramState back;
    back.Scores.Entries = again;
    back.Scores.Count = count;
    FuzzCheck(EncodeScores(back) == written, "the written bytes are a fixed point");
    return 0;
}

int FuzzPlayerNames(const uint8_t* data, size_t size) {
    PlayerNameList list;
    list.Count = 3; // a stale list must be replaced whatever the bytes
    ParsePlayerNames(list, Bytes(data, size));
    FuzzCheck(list.Count >= 0 && list.Count <= PlayerNameCapacity, "at most 25 names");
    for (int i = 1; i <= list.Count; ++i) {
        FuzzCheck(IsUtf8(list.Names[i]), "every name is UTF-8");
        FuzzCheck(list.Names[i].find('\n') == std::string::npos, "a name is one line");
        FuzzCheck(i == 1 || !SortsBefore(list.Names[i], list.Names[i - 1]), "the list is sorted");
    }
    PlayerNameList again;
    FuzzCheck(ParsePlayerNames(again, PlayerFileText(list)) == PlayerFileRead::Read,
              "a list the program writes is one it may write over again");
    FuzzCheck(again.Count == list.Count, "the written list has as many names");
    for (int i = 1; i <= again.Count && i <= list.Count; ++i) {
        FuzzCheck(again.Names[i] == list.Names[i], "every name reads back unchanged");
    }
    return 0;
}

// The first line of the input names the section and the key asked for ("SECTION=KEY"); the rest
// is the file.
int FuzzSettings(const uint8_t* data, size_t size) {
    const std::string input = Bytes(data, size);
    const size_t lineEnd = input.find('\n');
    const std::string question = input.substr(0, lineEnd);
    const std::string text = lineEnd == std::string::npos ? "" : input.substr(lineEnd + 1);
    const size_t equals = question.find('=');
    const std::string section = question.substr(0, equals);
    const std::string key = equals == std::string::npos ? "Opening" : question.substr(equals + 1);
    for (const std::string& k : {key, std::string("Opening"), std::string("Player2Move")}) {
        const std::string value = FindIniValue(text, section, k);
        FuzzCheck(Characters(value) <= IniValueLimit, "a value is cut to its limit");
        FuzzCheck(value.find('\n') == std::string::npos, "a value is one line");
    }
    return 0;
}

} // namespace mesk::fuzz
