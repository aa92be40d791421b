/*
 * Turns the browser's output lines into the list of local games. Read splits each line at ';',
 * ignores lines for other service types, and uses interface, protocol and instance as the key for
 * each entry: a "-" line drops that entry, and an "=" line is checked, built into a LocalGame and
 * then replaces the entry with its key or is added. After every change Rebuild derives the shown
 * list from the entries. Only Read changes entries_, and games_ is only ever rebuilt from it.
 */
#include "services/LocalGames.h"

#include <charconv>

#include "services/Utf8.h"

namespace mesk {

namespace {

// The fields of a line split at ';' (the browser escapes a ';' inside a field as \059).
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t semi = line.find(';', start);
        // With no ';' left, substr(start, npos) takes the rest of the line, so "a;;b" gives "a",
        // "", "b" and a trailing ';' gives a final empty field.
        out.push_back(line.substr(start, semi == std::string_view::npos ? semi : semi - start));
        if (semi == std::string_view::npos) {
            return out;
        }
        start = semi + 1;
    }
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A text from the network shown in a list: valid UTF-8 with no control characters, else empty.
std::string Shown(std::string text) {
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) {
            return {};
        }
    }
    return IsUtf8(text) ? text : std::string();
}

} // namespace

std::string UnescapeDnsSd(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash that ends the text is kept as a backslash.
        if (text[i] != '\\' || i + 1 >= text.size()) {
            out += text[i];
            continue;
        }
        // Three digits must follow; a value above 255 such as \300 falls through to the \C case,
        // which puts out '3', and the loop then copies "00" as plain text.
        if (i + 3 < text.size() && IsDigit(text[i + 1]) && IsDigit(text[i + 2]) &&
            IsDigit(text[i + 3])) {
            const int value =
                (text[i + 1] - '0') * 100 + (text[i + 2] - '0') * 10 + (text[i + 3] - '0');
            if (value <= 255) {
                out += static_cast<char>(value);
                i += 3;
                continue;
            }
        }
        out += text[i + 1];
        ++i;
    }
    return out;
}

std::vector<std::string> ReadTxtStrings(std::string_view text) {
    std::vector<std::string> out;
    std::size_t i = 0;
    // Spaces separate the quoted strings; any other character outside quotes makes the whole
    // result empty.
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        if (text[i] != '"') {
            return {};
        }
        std::string raw;
        bool closed = false;
        for (++i; i < text.size(); ++i) {
            // Escapes are copied raw so that \" does not close the string; UnescapeDnsSd undoes
            // them once the closing quote is found.
            if (text[i] == '\\' && i + 1 < text.size()) {
                raw += text[i];
                raw += text[++i];
            } else if (text[i] == '"') {
                closed = true;
                ++i;
                break;
            } else {
                raw += text[i];
            }
        }
        if (!closed) {
            return {};
        }
        out.push_back(UnescapeDnsSd(raw));
    }
    return out;
}

void LocalGameList::Read(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.remove_suffix(1);
    }
    const std::vector<std::string_view> f = Fields(line);
    if (f.size() < 6 || f[4] != LocalGameType) {
        return;
    }
    // The key uses the fields still escaped, exactly as a later "-" line for the same service will
    // carry them.
    const std::string key = std::string(f[1]) + ';' + std::string(f[2]) + ';' + std::string(f[3]);
    if (f[0] == "-") {
        std::erase_if(entries_, [&](const Entry& e) { return e.Key == key; });
        Rebuild();
        return;
    }
    if (f[0] != "=" || f.size() < 10) {
        return;
    }
    int port = 0;
    const std::string_view portText = f[8];
    const auto [ptr, ec] =
        std::from_chars(portText.data(), portText.data() + portText.size(), port);
    // The whole field must be digits: "80x" stops at 'x' and fails the end check, and 0 or 65536
    // fail the range check.
    if (ec != std::errc() || ptr != portText.data() + portText.size() || port < 1 || port > 65535) {
        return;
    }
    const std::string address = UnescapeDnsSd(f[7]);
    // A ':' marks IPv6, which gets brackets below so that the ':' before the port cannot be
    // misread.
    const bool v6 = address.find(':') != std::string::npos;
    // A link-local address needs the interface's scope, which nobody can type: such a game is
    // reached by its other addresses.
    if (address.empty() || address.find_first_of(" ;[]/%") != std::string::npos ||
        (v6 && (address.rfind("fe80:", 0) == 0 || address.rfind("FE80:", 0) == 0))) {
        return;
    }
    LocalGame game;
    game.Instance = Shown(UnescapeDnsSd(f[3]));
    game.HostName = Shown(UnescapeDnsSd(f[6]));
    game.Address = (v6 ? "[" + address + "]" : address) + ":" + std::to_string(port);
    // The rest of the line is the TXT record (it may hold ';' of its own).
    std::size_t at = 0;
    // The f.size() check above guarantees nine ';', so each find succeeds and at ends just after
    // the ninth.
    for (int i = 0; i < 9; ++i) {
        at = line.find(';', at) + 1;
    }
    const std::string_view txt = line.substr(at);
    for (const std::string& s : ReadTxtStrings(txt)) {
        const std::string prefix = std::string(LocalGameNameKey) + "=";
        // When "name=" appears more than once, the last one wins.
        if (s.rfind(prefix, 0) == 0) {
            game.Player = Shown(s.substr(prefix.size()));
        }
    }
    if (game.Player.empty()) {
        game.Player = game.Instance;
    }
    // A game whose instance name is also empty after Shown (for example, one holding control
    // characters) has nothing to show and is dropped.
    if (game.Player.empty()) {
        return;
    }
    bool replaced = false;
    // An update keeps the entry in its place, so the order of arrival is kept.
    for (Entry& e : entries_) {
        if (e.Key == key) {
            e.Game = game;
            replaced = true;
        }
    }
    if (!replaced) {
        entries_.push_back(Entry{key, game});
    }
    Rebuild();
}

// The same game seen through two interfaces at one address is shown once; the entry that arrived
// first wins.
void LocalGameList::Rebuild() {
    games_.clear();
    for (const Entry& e : entries_) {
        bool seen = false;
        for (const LocalGame& g : games_) {
            seen = seen || g.Address == e.Game.Address;
        }
        if (!seen) {
            games_.push_back(e.Game);
        }
    }
}

} // namespace mesk
