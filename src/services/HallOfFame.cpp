#include "services/HallOfFame.h"

#include <algorithm>
#include <array>
#include <optional>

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

    // Every byte has gone into whole records.
    bool AtEnd() const { return pos_ == bytes_.size(); }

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

bool SameEntry(const ScoreEntry& a, const ScoreEntry& b) {
    return a.WebName == b.WebName && a.Difficulty == b.Difficulty && a.PlayerName == b.PlayerName &&
           a.Score == b.Score;
}

bool Holds(const ScoreList& list, const ScoreEntry& e) {
    return std::any_of(list.begin(), list.end(),
                       [&e](const ScoreEntry& x) { return SameEntry(x, e); });
}

ScoreList TableEntries(const ProgramState& state) {
    return ScoreList(state.Scores.Entries.begin() + 1,
                     state.Scores.Entries.begin() + 1 + state.Scores.Count);
}

// The records of a file that is a whole Hall of Fame; nothing when it is not one.
std::optional<ScoreList> DecodeWhole(const FileBytes& file) {
    if (!file.Ok() || file.Cut) {
        return std::nullopt; // longer than any table the program writes
    }
    std::array<ScoreEntry, ScoreCapacity + 1> table{};
    bool whole = false;
    const int16_t count = DecodeScores(file.Bytes, table, &whole);
    if (!whole) {
        return std::nullopt;
    }
    return ScoreList(table.begin() + 1, table.begin() + 1 + count);
}

// What a close says when the player's file was left alone because it could not be read.
void TellScoresNotSaved(ProgramState& state, Frontend& fe, const std::string& when) {
    if (state.Scores.NotSavedShown) {
        return;
    }
    state.Scores.NotSavedShown = true;
    fe.Message(std::string("The Hall of Fame was not saved: ") + ScoreFileName +
                   " could not be read " + when + ", so it was left as it was.",
               "Mesk Error", MsgIcon::Exclamation);
}

} // namespace

ScoreList MergeScores(const ScoreList& mine, const ScoreList& stored, const ScoreList& onDisk,
                      bool cleared) {
    ScoreList candidates;
    for (const ScoreEntry& e : onDisk) {
        // A clear in this run lets go of every record the run knew; records another copy added
        // since are not the ones the player cleared.
        if (!(cleared && Holds(stored, e))) {
            candidates.push_back(e);
        }
    }
    for (const ScoreEntry& e : mine) {
        // A record this run only carried along, gone from the file: another copy cleared it or
        // beat it.
        if (!(Holds(stored, e) && !Holds(onDisk, e))) {
            candidates.push_back(e);
        }
    }
    ScoreList merged;
    for (const ScoreEntry& e : candidates) {
        const auto same = std::find_if(merged.begin(), merged.end(), [&e](const ScoreEntry& x) {
            return x.WebName == e.WebName && x.Difficulty == e.Difficulty;
        });
        if (same == merged.end()) {
            merged.push_back(e);
        } else if (e.Score > same->Score) {
            *same = e;
        }
    }
    if (merged.size() > static_cast<size_t>(ScoreCapacity)) {
        // As with a win on a full table, the lowest scores give way.
        std::stable_sort(
            merged.begin(), merged.end(),
            [](const ScoreEntry& a, const ScoreEntry& b) { return a.Score > b.Score; });
        merged.resize(ScoreCapacity);
    }
    return merged;
}

void SetScores(ProgramState& state, const ScoreList& entries) {
    state.Scores.Count = 0;
    for (const ScoreEntry& e : entries) {
        if (state.Scores.Count == ScoreCapacity) {
            break;
        }
        state.Scores.Entries[++state.Scores.Count] = e;
    }
    SortScores(state);
}

std::string EncodeScores(const ProgramState& state) {
    return EncodeScores(TableEntries(state));
}

std::string EncodeScores(const ScoreList& entries) {
    std::string out;
    for (const ScoreEntry& e : entries) {
        PutText(out, e.WebName);
        PutU16(out, static_cast<uint16_t>(e.Difficulty));
        PutText(out, e.PlayerName);
        const auto score = static_cast<uint32_t>(e.Score);
        PutU16(out, static_cast<uint16_t>(score & 0xFFFF));
        PutU16(out, static_cast<uint16_t>(score >> 16));
    }
    return out;
}

int16_t DecodeScores(const std::string& bytes, std::array<ScoreEntry, ScoreCapacity + 1>& table,
                     bool* whole) {
    RecordReader reader(bytes);
    int16_t count = 0;
    while (count < ScoreCapacity && reader.Next(table[count + 1])) {
        ++count;
    }
    if (whole != nullptr) {
        // Bytes past the hundredth record are no table the program wrote: a disk image or a
        // zero-filled file reads as a hundred empty records, and rewriting it would destroy it.
        *whole = reader.AtEnd();
    }
    return count;
}

namespace {

// A missing file is an empty table: the file is made by the first close that has a record for it.
void ReadScores(ProgramState& state, Frontend& fe, const std::string& path) {
    const char* routine = "ReadScoresFile";
    // A hundred of the longest records is the largest table the program writes, so only that
    // much is read: a longer file is no table of ours whatever it holds, and a FIFO or device in
    // its place is refused before reading (it could hang).
    const FileBytes file = ReadFileHead(path, MaxScoresFileBytes);
    if (file.Fault == FileFault::Missing) {
        state.Scores.Count = 0;
        state.Scores.AsStored.clear();
        state.Scores.Cleared = false;
        state.Scores.FileUnreadable = false;
        return;
    }
    if (!file.Ok()) {
        const FileError error = file.Fault == FileFault::NoPermission ? FileErrorPermission
                                : file.Fault == FileFault::ReadFailed ? FileErrorReadFailed
                                                                      : FileErrorAccess;
        ShowRuntimeError(state, fe, error, routine);
        state.Scores.FileUnreadable = true;
        return;
    }
    // Bytes that are not whole records up to their end (a text file, a link to another file's
    // data, a file cut short or too long) are somebody's data, not a table: it is reported and
    // kept, never overwritten.
    const std::optional<ScoreList> entries = DecodeWhole(file);
    if (!entries) {
        ShowRuntimeError(state, fe, FileErrorNotScores, routine);
        state.Scores.FileUnreadable = true;
        return;
    }
    // In file order: sorting is the caller's step.
    state.Scores.Count = 0;
    for (const ScoreEntry& e : *entries) {
        state.Scores.Entries[++state.Scores.Count] = e;
    }
    state.Scores.AsStored = *entries;
    state.Scores.Cleared = false;
    state.Scores.FileUnreadable = false;
}

} // namespace

void ReadScoresFile(ProgramState& state, Frontend& fe, FileStore& /*store*/,
                    const std::string& path) {
    ReadScores(state, fe, path);
}

void SortScores(ProgramState& state) {
    auto& s = state.Scores.Entries;
    const int n = state.Scores.Count;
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

void ReadStartingScores(ProgramState& state, Frontend& fe, FileStore& /*store*/,
                        const std::string& path) {
    const bool own = path == ScoresFilePath(state);
    ReadScores(state, fe, path);
    if (!own) {
        state.Scores.FileUnreadable = false;
    }
}

std::string ScoresFilePath(const ProgramState& state) {
    return state.Paths.WriteFolder.empty() ? ScoreFileName
                                           : state.Paths.WriteFolder + "/" + ScoreFileName;
}

void InitializeScoreFile(ProgramState& state, Frontend& fe, FileStore& store,
                         const std::string& path) {
    MakeFolderFor(path);
    if (!store.WriteFileAtomically(path, "")) {
        ShowRuntimeError(state, fe, FileErrorWriteFailed, "InitializeScoreFile");
    }
}

void SaveScoresFile(ProgramState& state, Frontend& fe, FileStore& store, const std::string& path) {
    MakeFolderFor(path);
    if (!store.WriteFileAtomically(path, EncodeScores(state))) {
        ShowRuntimeError(state, fe, FileErrorWriteFailed, "SaveScoresFile");
    }
}

void WriteScoresOnClose(ProgramState& state, Frontend& fe, FileStore& store) {
    if (state.Scores.FileUnreadable) {
        // The records in that file never reached the table; writing the table would lose them.
        TellScoresNotSaved(state, fe, std::string("when ") + ProgramName + " started");
        return;
    }
    // Emptying the file first and then writing it would leave an empty or partial file behind
    // when the second step fails; one atomic replacement does both steps or neither. The file is
    // read again under the lock, so that the wins another copy of the program saved since this
    // one started are kept.
    const std::string path = ScoresFilePath(state);
    MakeFolderFor(path);
    bool unreadable = false;
    ScoreList merged;
    const FileUpdate result =
        store.UpdateFileAtomically(path, MaxScoresFileBytes, [&](const FileBytes& now) {
            const bool missing = now.Fault == FileFault::Missing;
            // Nobody else wrote one when it is missing.
            const std::optional<ScoreList> onDisk =
                missing ? std::optional<ScoreList>(state.Scores.AsStored) : DecodeWhole(now);
            if (!onDisk) {
                unreadable = true;
                return std::optional<std::string>();
            }
            merged = MergeScores(TableEntries(state), state.Scores.AsStored, *onDisk,
                                 state.Scores.Cleared);
            ProgramState sorted;
            SetScores(sorted, merged);
            merged = TableEntries(sorted);
            if (missing && merged.empty()) {
                return std::optional<std::string>(); // no record yet: no file yet
            }
            return std::optional<std::string>(EncodeScores(merged));
        });
    if (unreadable) {
        state.Scores.FileUnreadable = true;
        TellScoresNotSaved(state, fe, "when " + std::string(ProgramName) + " came to save it");
        return;
    }
    if (result == FileUpdate::Failed) {
        ShowRuntimeError(state, fe, FileErrorWriteFailed, "SaveScoresFile");
        return;
    }
    if (result == FileUpdate::Locked) {
        // The table keeps this run's records, so the next close tries again.
        fe.Message("The Hall of Fame was not saved: another copy of " + std::string(ProgramName) +
                       " kept its lock file \"" + LockFileOf(path) +
                       "\" all the while. If no other copy is running, delete that file.",
                   "Mesk Error", MsgIcon::Exclamation);
        return;
    }
    SetScores(state, merged);
    state.Scores.AsStored = merged;
    state.Scores.Cleared = false;
}

int16_t FindScore(const ProgramState& state, const std::string& webName, int16_t difficulty) {
    for (int16_t i = 1; i <= state.Scores.Count; ++i) {
        if (state.Scores.Entries[i].WebName == webName &&
            state.Scores.Entries[i].Difficulty == difficulty) {
            return i;
        }
    }
    return 0;
}

void RecordWinner(ProgramState& state, const std::string& name) {
    const int16_t difficulty = state.Game.Setup.Difficulty;
    const int32_t score = state.Game.WinningScore;
    const int16_t i = FindScore(state, state.WebTitle, difficulty);
    if (i != 0) {
        if (score > state.Scores.Entries[i].Score) {
            state.Scores.Entries[i].PlayerName = name;
            state.Scores.Entries[i].Score = score;
        }
        return;
    }
    int16_t slot = 0;
    if (state.Scores.Count < ScoreCapacity) {
        slot = ++state.Scores.Count;
    } else {
        // Full: the new pair takes the place of the lowest score, if it beats it.
        slot = 1;
        for (int16_t j = 2; j <= state.Scores.Count; ++j) {
            if (state.Scores.Entries[j].Score < state.Scores.Entries[slot].Score) {
                slot = j;
            }
        }
        if (score <= state.Scores.Entries[slot].Score) {
            return;
        }
    }
    state.Scores.Entries[slot] = ScoreEntry{state.WebTitle, difficulty, name, score};
}

} // namespace mesk
