/*
 * Writes a game as lines of a key and its values, and reads such text back into a SavedGame.
 * FormatSavedGame writes the magic with the version, the names and setup, the random start, the
 * web's offset, nodes and links, then the claims, the redo claims and a closing end line.
 * ParseSavedGame expects exactly that order. Reading goes through Lines, which keeps the first
 * fault and refuses every call after it, so a chain of reads stops where the file first goes
 * wrong. SavedGameFaultText turns the outcome into the message shown for a path.
 */
#include "game/SavedGame.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <type_traits>
#include <vector>

#include "game/GameHistory.h"

namespace mesk {
namespace {

// The first line is this text followed straight by the version number, with no space in between.
constexpr std::string_view Magic = "MESK SAVED GAME ";
// A name or a path longer than this is no file the program wrote.
constexpr size_t MaxTextLength = 4096;

// A name is one line in the file: anything that would end the line or hide in it goes.
std::string OneLine(const std::string& text) {
    // Cuts the text to MaxTextLength and blanks control characters, because Lines::Text refuses
    // both long and controlled lines. Anything written this way therefore reads back as written.
    std::string line = text.substr(0, MaxTextLength);
    for (char& c : line) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            c = ' ';
        }
    }
    return line;
}

// Writes a count line under the key plus "s", then one line per claim with player, node and random
// value. ReadClaims expects that same shape.
void PutClaims(std::string& out, const char* key, const std::vector<RecordedClaim>& claims) {
    out += std::string(key) + "s " + std::to_string(claims.size()) + "\n";
    for (const RecordedClaim& c : claims) {
        out += std::string(key) + " " + std::to_string(c.Player) + " " + std::to_string(c.Node) +
               " " + std::to_string(c.RandomAfter) + "\n";
    }
}

// Reads the file line by line, each line a key and its values; the first fault stops it.
class Lines {
  public:
    explicit Lines(std::string_view bytes) : rest_(bytes) {}

    // Holds only the first fault, and Next refuses every later read once it is set.
    std::string fault;

    bool Next(std::string_view& line) {
        if (!fault.empty()) {
            return false;
        }
        // A line asked for when no bytes remain means the file was cut short. A final newline
        // after the last line is fully consumed, so it never counts as an extra line.
        if (rest_.empty()) {
            fault = "the file ends too early";
            return false;
        }
        const size_t end = rest_.find('\n');
        line = rest_.substr(0, end);
        // A last line without a newline takes everything that is left.
        rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        ++number_;
        return true;
    }

    // The line's text after "key ".
    bool Text(std::string_view key, std::string& value) {
        std::string_view line;
        if (!Next(line)) {
            return false;
        }
        // The line must be the key alone or the key followed by a space. So "webx ..." fails where
        // "web" is expected rather than being read as "web".
        if (line.substr(0, key.size()) != key ||
            (line.size() > key.size() && line[key.size()] != ' ')) {
            return Fail("line " + std::to_string(number_) + " should begin with \"" +
                        std::string(key) + "\"");
        }
        // The min covers a bare key such as "end", which leaves an empty value.
        line.remove_prefix(std::min(line.size(), key.size() + 1));
        if (line.size() > MaxTextLength) {
            return Fail("line " + std::to_string(number_) + " is too long");
        }
        for (char c : line) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                return Fail("line " + std::to_string(number_) + " holds a control character");
            }
        }
        value.assign(line);
        return true;
    }

    // The line "key N1 N2 ...", each number within its bounds.
    template <typename... T>
    bool Numbers(std::string_view key, std::pair<int64_t, int64_t> bounds, T&... values) {
        std::string text;
        if (!Text(key, text)) {
            return false;
        }
        std::string_view rest = text;
        // Reads each value in turn and stops at the first that fails, then demands nothing be left
        // over. For example, "node 3 4 5" read into two values fails with "goes on too long".
        return (Number(rest, bounds, values) && ...) && End(rest);
    }

    bool U64(std::string_view& rest, uint64_t& value) {
        const char* begin = rest.data();
        const char* end = begin + rest.size();
        const char* stop = std::find(begin, end, ' ');
        auto [ptr, ec] = std::from_chars(begin, stop, value);
        // An empty token, as between two spaces, fails here too, because begin equals stop.
        if (ec != std::errc() || ptr != stop || begin == stop) {
            return Fail("line " + std::to_string(number_) + " holds a number out of place");
        }
        rest.remove_prefix(static_cast<size_t>(stop - begin));
        if (!rest.empty()) {
            rest.remove_prefix(1);
        }
        return true;
    }

    bool End(std::string_view rest) {
        return rest.empty() || Fail("line " + std::to_string(number_) + " goes on too long");
    }

    bool AtEnd() const { return rest_.empty(); }
    int Number() const { return number_; }

    bool Fail(std::string why) {
        if (fault.empty()) {
            fault = std::move(why);
        }
        return false;
    }

  private:
    template <typename T>
    bool Number(std::string_view& rest, std::pair<int64_t, int64_t> bounds, T& value) {
        // A uint64_t value takes whatever from_chars reads, and its bounds are not checked.
        if constexpr (std::is_same_v<T, uint64_t>) {
            return U64(rest, value);
        } else {
            const char* begin = rest.data();
            const char* end = begin + rest.size();
            const char* stop = std::find(begin, end, ' ');
            int64_t v = 0;
            auto [ptr, ec] = std::from_chars(begin, stop, v);
            if (ec != std::errc() || ptr != stop || begin == stop || v < bounds.first ||
                v > bounds.second) {
                return Fail("line " + std::to_string(number_) + " holds a number out of place");
            }
            value = static_cast<T>(v);
            rest.remove_prefix(static_cast<size_t>(stop - begin));
            if (!rest.empty()) {
                rest.remove_prefix(1);
            }
            return true;
        }
    }

    std::string_view rest_;
    int number_ = 0;
};

// Counts and coordinates must fit in int16_t; offsets and positions take -32768 to 32767.
constexpr int64_t MaxCount = std::numeric_limits<int16_t>::max();

bool ReadClaims(Lines& in, const char* key, int16_t nodeCount, std::vector<RecordedClaim>& out) {
    int32_t count = 0;
    // The count may not exceed the node count, and every field of a claim line is bounded to
    // 1..nodeCount. So a web without nodes allows only a count of 0.
    if (!in.Numbers(std::string(key) + "s", {0, nodeCount}, count)) {
        return false;
    }
    out.resize(static_cast<size_t>(count));
    for (RecordedClaim& c : out) {
        if (!in.Numbers(key, {1, nodeCount}, c.Player, c.Node, c.RandomAfter)) {
            return false;
        }
        // The shared bounds are the node range, so the player gets its own check against 2.
        if (c.Player > 2) {
            return in.Fail("line " + std::to_string(in.Number()) + " names a third player");
        }
    }
    return true;
}

} // namespace

// Node and link tables are written from index 1, skipping the unused slot 0, and the web written
// is the record's starting web.
std::string FormatSavedGame(const SavedGame& game) {
    const Web& web = game.Record.Start;
    std::string out = std::string(Magic) + std::to_string(SavedGameVersion) + "\n";
    out += "web " + OneLine(game.WebTitle) + "\n";
    out += "path " + OneLine(game.WebPath) + "\n";
    out += "player1 " + OneLine(game.Setup.Player1Name) + "\n";
    out += "player2 " + OneLine(game.Setup.Player2Name) + "\n";
    out += "players " + std::to_string(game.Setup.PlayerCount) + "\n";
    out += "difficulty " + std::to_string(game.Setup.Difficulty) + "\n";
    out += "helped " + std::to_string(game.Record.Assisted ? 1 : 0) + "\n";
    out += "random " + std::to_string(game.Record.StartRandom) + "\n";
    out += "offset " + std::to_string(web.OffsetX) + " " + std::to_string(web.OffsetY) + "\n";
    out += "nodes " + std::to_string(web.NodeCount) + "\n";
    for (int n = 1; n <= web.NodeCount; ++n) {
        out +=
            "node " + std::to_string(web.Nodes[n].X) + " " + std::to_string(web.Nodes[n].Y) + "\n";
    }
    out += "links " + std::to_string(web.LinkCount) + "\n";
    for (int l = 1; l <= web.LinkCount; ++l) {
        out += "link " + std::to_string(web.Links[l].Node1) + " " +
               std::to_string(web.Links[l].Node2) + "\n";
    }
    PutClaims(out, "claim", game.Record.Claims);
    PutClaims(out, "redo", game.Record.Redo);
    out += "end\n";
    return out;
}

SavedGameRead ParseSavedGame(std::string_view bytes, const PlayerColors& colors) {
    SavedGameRead read;
    // The first line is checked apart from Lines, so a foreign file or a newer version gets its
    // own fault rather than Damaged.
    const size_t firstEnd = std::min(bytes.find('\n'), bytes.size());
    std::string_view first = bytes.substr(0, firstEnd);
    if (!first.empty() && first.back() == '\r') {
        first.remove_suffix(1);
    }
    if (first.substr(0, Magic.size()) != Magic) {
        read.Fault = SavedGameFault::NotASavedGame;
        return read;
    }
    int version = 0;
    const std::string_view number = first.substr(Magic.size());
    auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), version);
    // A version too large for an int, or above SavedGameVersion, is Newer. Any other version that
    // is not the current one, or a first line naming none, falls through and becomes Damaged
    // below.
    if (ec == std::errc::result_out_of_range ||
        (ec == std::errc() && ptr == number.data() + number.size() && version > SavedGameVersion)) {
        read.Fault = SavedGameFault::Newer;
        return read;
    }

    Lines in(bytes);
    std::string_view skip;
    in.Next(skip);
    SavedGame& g = read.Game;
    Web& web = g.Record.Start;
    int32_t helped = 0;
    int32_t nodes = 0;
    int32_t links = 0;
    // The && chain stops at the first read that fails, and Lines keeps that read's fault as the
    // detail.
    bool ok = version == SavedGameVersion && in.Text("web", g.WebTitle) &&
              in.Text("path", g.WebPath) && in.Text("player1", g.Setup.Player1Name) &&
              in.Text("player2", g.Setup.Player2Name) &&
              in.Numbers("players", {1, 2}, g.Setup.PlayerCount) &&
              in.Numbers("difficulty", {0, ExpertDifficulty}, g.Setup.Difficulty) &&
              in.Numbers("helped", {0, 1}, helped) &&
              in.Numbers("random", {0, 0}, g.Record.StartRandom) &&
              in.Numbers("offset", {-MaxCount - 1, MaxCount}, web.OffsetX, web.OffsetY) &&
              in.Numbers("nodes", {0, MaxCount}, nodes);
    // Here ok is already false without any read having run, so this message becomes the fault.
    if (version != SavedGameVersion) {
        in.Fail("its first line names no version");
    }
    // A one-player game must name at least Easy.
    if (ok && g.Setup.PlayerCount == 1 && g.Setup.Difficulty < EasyDifficulty) {
        ok = in.Fail("a game against the computer names no difficulty");
    }
    if (ok) {
        web.NodeCount = static_cast<int16_t>(nodes);
        // Slot 0 stays unused, and every node starts free because the saved web is the starting
        // one.
        web.Nodes.assign(static_cast<size_t>(nodes) + 1, WebNode{});
        for (int n = 1; ok && n <= nodes; ++n) {
            WebNode& node = web.Nodes[static_cast<size_t>(n)];
            ok = in.Numbers("node", {-MaxCount - 1, MaxCount}, node.X, node.Y);
            node.OwnerColor = FreeColor;
            node.NeighborColor = FreeColor;
        }
        ok = ok && in.Numbers("links", {0, MaxCount}, links);
    }
    if (ok) {
        web.LinkCount = static_cast<int16_t>(links);
        web.Links.assign(static_cast<size_t>(links) + 1, WebLink{});
        for (int l = 1; ok && l <= links; ++l) {
            WebLink& link = web.Links[static_cast<size_t>(l)];
            // The max keeps the bounds non-empty when there are no nodes, so the check below gives
            // its specific message.
            ok = in.Numbers("link", {1, std::max(nodes, 1)}, link.Node1, link.Node2);
            if (ok && nodes == 0) {
                ok = in.Fail("a link on a web without nodes");
            }
        }
        ok = ok && ReadClaims(in, "claim", web.NodeCount, g.Record.Claims) &&
             ReadClaims(in, "redo", web.NodeCount, g.Record.Redo);
    }
    std::string end;
    ok = ok && in.Text("end", end);
    // The end line must carry nothing after the key, and no bytes may follow its line.
    if (ok && (!end.empty() || !in.AtEnd())) {
        ok = in.Fail("something follows its end");
    }
    // A count bound that is checked before the record is handed to CheckRecord.
    if (ok && g.Record.Claims.size() + g.Record.Redo.size() > static_cast<size_t>(nodes)) {
        ok = in.Fail("it holds more claims than the web has nodes");
    }
    if (ok) {
        g.Record.Assisted = helped == 1;
        // Active is set before CheckRecord, and any text it returns becomes the fault.
        g.Record.Active = true;
        if (std::string fault = CheckRecord(g.Record, g.Setup, colors); !fault.empty()) {
            ok = in.Fail(fault);
        }
    }
    if (!ok) {
        read.Fault = SavedGameFault::Damaged;
        read.Detail = in.fault;
        // On any fault the game is reset to its defaults, so no partly read data reaches the
        // caller; Detail keeps the first fault.
        read.Game = SavedGame{};
    }
    return read;
}

std::string SavedGameFaultText(const SavedGameRead& read, const std::string& path) {
    switch (read.Fault) {
    case SavedGameFault::None:
        return {};
    case SavedGameFault::NotASavedGame:
        return "\"" + path + "\" is not a saved game of Mesk.";
    case SavedGameFault::Newer:
        return "\"" + path +
               "\" was saved by a newer version of Mesk and cannot be opened by this one.";
    case SavedGameFault::Damaged:
        break;
    }
    // Damaged breaks out of the switch to this message, which gives the detail in parentheses.
    return "The saved game \"" + path + "\" is damaged (" + read.Detail + ") and cannot be opened.";
}

} // namespace mesk
