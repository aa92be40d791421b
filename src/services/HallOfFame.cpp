#include "services/HallOfFame.h"

#include <algorithm>
#include <array>

#include "model/BoundedFile.h"
#include "services/ErrorReport.h"
#include "services/Folders.h"
#include "services/ScoreText.h"

namespace mesk {

namespace {

constexpr size_t MaxTextBytes = 0xFFFF;

void PutU16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void PutText(std::string& out, const std::string& text) {
    std::string bytes = EncodeScoreText(text);
    if (bytes.size() > MaxTextBytes) {
        bytes.resize(MaxTextBytes); // the length field has 16 bits
    }
    PutU16(out, static_cast<uint16_t>(bytes.size()));
    out += bytes;
}

// Reads records from a byte buffer one at a time; an incomplete record ends the reading.
class RecordReader {
  public:
    explicit RecordReader(const std::string& bytes) : bytes_(bytes) {}

    bool Next(ScoreEntry& entry) {
        size_t at = pos_;
        uint16_t k = 0;
        uint16_t m = 0;
        uint16_t difficulty = 0;
        uint32_t score = 0;
        std::string web;
        std::string player;
        if (!U16(at, k) || !Text(at, k, web) || !U16(at, difficulty) || !U16(at, m) ||
            !Text(at, m, player) || !U32(at, score)) {
            return false;
        }
        entry.WebName = DecodeScoreText(web);
        entry.Difficulty = static_cast<int16_t>(difficulty);
        entry.PlayerName = DecodeScoreText(player);
        entry.Score = static_cast<int32_t>(score);
        pos_ = at;
        return true;
    }

  private:
    bool U16(size_t& at, uint16_t& v) const {
        if (bytes_.size() - at < 2) {
            return false;
        }
        v = static_cast<uint16_t>(Byte(at) | (Byte(at + 1) << 8));
        at += 2;
        return true;
    }
    bool U32(size_t& at, uint32_t& v) const {
        if (bytes_.size() - at < 4) {
            return false;
        }
        v = Byte(at) | (Byte(at + 1) << 8) | (Byte(at + 2) << 16) | (Byte(at + 3) << 24);
        at += 4;
        return true;
    }
    bool Text(size_t& at, size_t length, std::string& out) const {
        if (bytes_.size() - at < length) {
            return false;
        }
        out = bytes_.substr(at, length);
        at += length;
        return true;
    }
    uint32_t Byte(size_t at) const { return static_cast<unsigned char>(bytes_[at]); }

    const std::string& bytes_;
    size_t pos_ = 0;
};

std::string SortKey(const ScoreEntry& e) {
    return e.WebName + std::to_string(e.Difficulty);
}

} // namespace

std::string EncodeScores(const ProgramState& state) {
    std::string out;
    for (int i = 1; i <= state.ScoreCount; ++i) {
        const ScoreEntry& e = state.Scores[i];
        PutText(out, e.WebName);
        PutU16(out, static_cast<uint16_t>(e.Difficulty));
        PutText(out, e.PlayerName);
        const auto score = static_cast<uint32_t>(e.Score);
        PutU16(out, static_cast<uint16_t>(score & 0xFFFF));
        PutU16(out, static_cast<uint16_t>(score >> 16));
    }
    return out;
}

int16_t DecodeScores(const std::string& bytes, std::array<ScoreEntry, ScoreCapacity + 1>& table) {
    RecordReader reader(bytes);
    int16_t count = 0;
    while (count < ScoreCapacity && reader.Next(table[count + 1])) {
        ++count;
    }
    return count;
}

void ReadScoresFile(ProgramState& state, Frontend& fe, const std::string& path) {
    const char* routine = "ReadScoresFile";
    // A hundred of the longest records is the most the table can take; a larger file was not
    // written by this program, and reading it (or a FIFO or device in its place) could hang.
    constexpr size_t LongestRecord = 2 + MaxTextBytes + 2 + 2 + MaxTextBytes + 4;
    const FileBytes file = ReadBoundedFile(path, ScoreCapacity * LongestRecord);
    if (file.Fault == FileFault::Missing) {
        MakeFolderFor(path);
        if (!fe.WriteFileAtomically(path, "")) {
            ShowRuntimeError(state, fe, FileErrorWriteFailed, routine);
        }
        state.ScoreCount = 0;
        state.ScoresFileUnreadable = false;
        return;
    }
    if (!file.Ok()) {
        const FileError error = file.Fault == FileFault::NoPermission ? FileErrorPermission
                                : file.Fault == FileFault::ReadFailed ? FileErrorReadFailed
                                                                      : FileErrorAccess;
        ShowRuntimeError(state, fe, error, routine);
        state.ScoresFileUnreadable = true;
        return;
    }
    std::array<ScoreEntry, ScoreCapacity + 1> table{};
    const int16_t count = DecodeScores(file.Bytes, table);
    state.Scores = std::move(table);
    state.ScoreCount = count;
    state.ScoresFileUnreadable = false;
}

void SortScores(ProgramState& state) {
    auto& s = state.Scores;
    const int n = state.ScoreCount;
    for (int gap = n / 2; gap > 0; gap /= 2) {
        int limit = n - gap;
        int last = 0;
        do {
            last = 0;
            for (int i = 1; i <= limit; ++i) {
                if (SortKey(s[i]) > SortKey(s[i + gap])) {
                    std::swap(s[i], s[i + gap]);
                    last = i;
                }
            }
            limit = last - gap;
        } while (last != 0);
    }
}

void ReadStartingScores(ProgramState& state, Frontend& fe, const std::string& path) {
    ReadScoresFile(state, fe, path);
    if (path != ScoresFilePath(state)) {
        state.ScoresFileUnreadable = false;
    }
}

std::string ScoresFilePath(const ProgramState& state) {
    return state.WriteFolder.empty() ? ScoreFileName : state.WriteFolder + "/" + ScoreFileName;
}

void InitializeScoreFile(ProgramState& state, Frontend& fe, const std::string& path) {
    MakeFolderFor(path);
    if (!fe.WriteFileAtomically(path, "")) {
        ShowRuntimeError(state, fe, FileErrorWriteFailed, "InitializeScoreFile");
    }
}

void SaveScoresFile(ProgramState& state, Frontend& fe, const std::string& path) {
    MakeFolderFor(path);
    if (!fe.WriteFileAtomically(path, EncodeScores(state))) {
        ShowRuntimeError(state, fe, FileErrorWriteFailed, "SaveScoresFile");
    }
}

void WriteScoresOnClose(ProgramState& state, Frontend& fe) {
    if (state.ScoresFileUnreadable) {
        // The records in that file never reached the table; writing the table would lose them.
        if (!state.ScoresNotSavedShown) {
            state.ScoresNotSavedShown = true;
            fe.Message(std::string("The Hall of Fame was not saved: ") + ScoreFileName +
                           " could not be read when " + ProgramName +
                           " started, so it was left as it was.",
                       "Mesk Error", MsgIcon::Exclamation);
        }
        return;
    }
    // Emptying the file first and then writing it would leave an empty or partial file behind
    // when the second step fails; one atomic replacement does both steps or neither.
    SaveScoresFile(state, fe, ScoresFilePath(state));
}

int16_t FindScore(const ProgramState& state, const std::string& webName, int16_t difficulty) {
    for (int16_t i = 1; i <= state.ScoreCount; ++i) {
        if (state.Scores[i].WebName == webName && state.Scores[i].Difficulty == difficulty) {
            return i;
        }
    }
    return 0;
}

void RecordWinner(ProgramState& state, const std::string& name) {
    const int16_t difficulty = state.CurrentSetup.Difficulty;
    const int32_t score = state.WinningScore;
    const int16_t i = FindScore(state, state.WebTitle, difficulty);
    if (i != 0) {
        if (score > state.Scores[i].Score) {
            state.Scores[i].PlayerName = name;
            state.Scores[i].Score = score;
        }
        return;
    }
    int16_t slot = 0;
    if (state.ScoreCount < ScoreCapacity) {
        slot = ++state.ScoreCount;
    } else {
        // Full: the new pair takes the place of the lowest score, if it beats it.
        slot = 1;
        for (int16_t j = 2; j <= state.ScoreCount; ++j) {
            if (state.Scores[j].Score < state.Scores[slot].Score) {
                slot = j;
            }
        }
        if (score <= state.Scores[slot].Score) {
            return;
        }
    }
    state.Scores[slot] = ScoreEntry{state.WebTitle, difficulty, name, score};
}

} // namespace mesk
