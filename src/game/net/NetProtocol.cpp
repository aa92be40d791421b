/*
 * Turns protocol messages into lines and reads them back. Encode writes each Message as one
 * LF-ended line, and a WEB line is followed by the raw web text. Reader::Feed appends arriving
 * bytes to a buffer whose already-read prefix is marked by start_. Next cuts whole lines from the
 * buffer and hands each to ReadLine; after a WEB line, it instead takes exactly the announced
 * number of bytes. Every field from the peer is checked for digits, ranges and plain text, and any
 * failure goes through Reader::Fail, after which Feed and Next do nothing. The file also holds
 * helpers for the game code and for the address a guest types.
 */
#include "game/net/NetProtocol.h"

#include <charconv>
#include <utility>

#include "model/ProgramState.h"
#include "services/Utf8.h"

namespace mesk::net {

namespace {

constexpr std::string_view HelloWord = "MESK-NET";

// A peer that floods the connection faster than the game reads it is cut off here rather than
// left to fill memory: no honest exchange ever has more than one web and a few lines in flight.
constexpr std::size_t MaxPendingBytes = MaxWebBytes + 64 * 1024;

// A whole number of at most digits digits, nothing else.
bool ReadNumber(std::string_view text, int& value, std::size_t digits) {
    // Checking the digits first refuses signs, blanks and empty text, which from_chars alone would
    // not all refuse. The digit limit keeps the value within int: for example, "0042" with 4
    // digits reads as 42, while "12345" is refused.
    if (text.empty() || text.size() > digits) {
        return false;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// Splits "WORD rest" at its first blank; rest is empty when there is none.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view line) {
    // Only the first blank splits, so the rest keeps any later blanks: "JOIN 0042 Red Fox" gives
    // the code "0042" and the name "Red Fox".
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos) {
        return {line, {}};
    }
    return {line.substr(0, blank), line.substr(blank + 1)};
}

// Keeps at most the first 20 bytes of an unknown word and turns anything unprintable into '?', so
// the fault text stays short and showable.
std::string Shown(std::string_view word) {
    std::string out;
    for (char c : word.substr(0, 20)) {
        const auto u = static_cast<unsigned char>(c);
        out += (u >= 0x20 && u < 0x7F) ? c : '?';
    }
    return out;
}

Message Make(MessageKind kind, int number, std::string text) {
    Message m;
    m.Kind = kind;
    m.Number = number;
    m.Text = std::move(text);
    return m;
}

} // namespace

std::string Encode(const Message& m) {
    switch (m.Kind) {
    case MessageKind::Hello:
        return std::string(HelloWord) + ' ' + std::to_string(m.Number) + ' ' + m.Text + '\n';
    case MessageKind::Join:
        return "JOIN " + CodeText(m.Number) + ' ' + m.Text + '\n';
    case MessageKind::Host:
        // Any number other than 2 is written as red.
        return std::string("HOST ") + (m.Number == 2 ? "blue " : "red ") + m.Text + '\n';
    case MessageKind::Title:
        return "TITLE " + m.Text + '\n';
    case MessageKind::Web:
        // The length counts bytes, not characters. No LF follows the text: the reader takes
        // exactly that many bytes, and the next line begins right after them.
        return "WEB " + std::to_string(m.Text.size()) + '\n' + m.Text;
    case MessageKind::Claim:
        return "CLAIM " + std::to_string(m.Number) + '\n';
    case MessageKind::Bye:
        return "BYE " + m.Text + '\n';
    }
    return {};
}

Message Hello() {
    return Make(MessageKind::Hello, ProtocolVersion, ProgramVersion);
}
Message Join(int code, std::string name) {
    return Make(MessageKind::Join, code, std::move(name));
}
Message HostName(int player, std::string name) {
    return Make(MessageKind::Host, player, std::move(name));
}
Message Title(std::string name) {
    return Make(MessageKind::Title, 0, std::move(name));
}
Message WebText(std::string text) {
    return Make(MessageKind::Web, 0, std::move(text));
}
Message Claim(int node) {
    return Make(MessageKind::Claim, node, {});
}
Message Bye(std::string reason) {
    return Make(MessageKind::Bye, 0, std::move(reason));
}

bool IsPlainText(std::string_view text) {
    if (text.empty() || text.size() > MaxTextBytes) {
        return false;
    }
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) {
            return false;
        }
    }
    return IsUtf8(std::string(text));
}

std::string CodeText(int code) {
    std::string digits = std::to_string(code);
    // Pads to four digits, so 42 becomes "0042"; a number with more than four digits is written
    // whole, not cut.
    return std::string(digits.size() < 4 ? 4 - digits.size() : 0, '0') + digits;
}

int ParseCode(std::string_view text) {
    int code = 0;
    // Accepts one to four digits, so "42" and "0042" both read as 42; ReadLine additionally
    // demands exactly four characters.
    return ReadNumber(text, code, 4) ? code : -1;
}

bool ParseAddress(std::string_view text, std::string& host, int& port) {
    port = DefaultPort;
    std::string_view name = text;
    std::string_view rest;
    // The port is set to DefaultPort before any check, even when false is returned. In brackets,
    // for example, "[::1]:4000" gives the host "::1" and port 4000.
    if (!text.empty() && text[0] == '[') {
        const std::size_t close = text.find(']');
        if (close == std::string_view::npos) {
            return false;
        }
        name = text.substr(1, close - 1);
        rest = text.substr(close + 1);
    } else if (const std::size_t colon = text.find(':');
               colon != std::string_view::npos &&
               text.find(':', colon + 1) == std::string_view::npos) {
        name = text.substr(0, colon);
        rest = text.substr(colon);
    }
    if (!rest.empty()) {
        int number = 0;
        // After the name, only ":" and a port from 1 to 65535 may follow; "host:" and "[::1]x" are
        // both refused here.
        if (rest[0] != ':' || !ReadNumber(rest.substr(1), number, 5) || number < 1 ||
            number > 65535) {
            return false;
        }
        port = number;
    }
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        // Blanks, control characters, slashes and brackets may not appear in the host; an empty
        // host, such as from ":4000" or "[]", is refused by the final check.
        if (u <= 0x20 || u == 0x7F || c == '/' || c == '[' || c == ']') {
            return false;
        }
    }
    host = std::string(name);
    return !host.empty();
}

void Reader::Feed(std::string_view bytes) {
    if (!fault_.empty()) {
        return;
    }
    // Bytes already read are dropped before appending, so the bound applies to unread bytes only.
    // A chunk that would pass the bound is refused whole, not in part.
    buffer_.erase(0, start_);
    start_ = 0;
    if (Pending() + bytes.size() > MaxPendingBytes) {
        Fail("The other side sent more than any game needs at once.");
        return;
    }
    buffer_.append(bytes);
}

ReadStatus Reader::Next(Message& message) {
    if (!fault_.empty()) {
        return ReadStatus::Fault;
    }
    const std::string_view rest = std::string_view(buffer_).substr(start_);
    // Web text is exempt from the line bound; the reader waits until all of the announced bytes
    // are buffered.
    if (inWeb_) {
        if (rest.size() < webLength_) {
            return ReadStatus::NeedMore;
        }
        message = WebText(std::string(rest.substr(0, webLength_)));
        start_ += webLength_;
        inWeb_ = false;
        return ReadStatus::Read;
    }
    const std::size_t end = rest.find('\n');
    if (end == std::string_view::npos) {
        // Without an LF, a partial line of 512 bytes can only end in a line longer than the bound,
        // so the fault is raised now rather than after buffering more.
        if (rest.size() >= MaxLineBytes) {
            return Fail("The other side sent a message longer than " +
                        std::to_string(MaxLineBytes) + " bytes.");
        }
        return ReadStatus::NeedMore;
    }
    // The count includes the LF: 511 bytes plus the LF pass, while 512 bytes plus the LF fail.
    if (end + 1 > MaxLineBytes) {
        return Fail("The other side sent a message longer than " + std::to_string(MaxLineBytes) +
                    " bytes.");
    }
    // start_ moves past the line before it is read, so a WEB line's text begins right at start_
    // when ReadLine calls Next.
    start_ += end + 1;
    return ReadLine(rest.substr(0, end), message);
}

ReadStatus Reader::ReadLine(std::string_view line, Message& message) {
    const auto [word, rest] = SplitWord(line);
    if (word == HelloWord) {
        const auto [version, program] = SplitWord(rest);
        int number = 0;
        // A greeting without a program version leaves that text empty, which IsPlainText refuses.
        if (!ReadNumber(version, number, 6) || !IsPlainText(program)) {
            return Fail("The other side's greeting is not one Mesk sends.");
        }
        message = Make(MessageKind::Hello, number, std::string(program));
        return ReadStatus::Read;
    }
    if (word == "JOIN") {
        const auto [code, name] = SplitWord(rest);
        // The length is checked here because ParseCode alone would also accept "42".
        const int number = code.size() == 4 ? ParseCode(code) : -1;
        if (number < 0) {
            return Fail("The other side sent a game code that is not four digits.");
        }
        if (!IsPlainText(name)) {
            return Fail("The other side sent a player's name that cannot be shown.");
        }
        message = Join(number, std::string(name));
        return ReadStatus::Read;
    }
    if (word == "HOST") {
        const auto [colour, name] = SplitWord(rest);
        if (colour != "red" && colour != "blue") {
            return Fail("The other side did not say whether it plays red or blue.");
        }
        if (!IsPlainText(name)) {
            return Fail("The other side sent a player's name that cannot be shown.");
        }
        message = HostName(colour == "red" ? 1 : 2, std::string(name));
        return ReadStatus::Read;
    }
    // TITLE and BYE take the whole rest of the line as their text, blanks included.
    if (word == "TITLE" || word == "BYE") {
        if (!IsPlainText(rest)) {
            return Fail(word == "TITLE" ? "The other side sent a web's name that cannot be shown."
                                        : "The other side left with words that cannot be shown.");
        }
        const MessageKind kind = word == "TITLE" ? MessageKind::Title : MessageKind::Bye;
        message = Make(kind, 0, std::string(rest));
        return ReadStatus::Read;
    }
    if (word == "WEB") {
        int length = 0;
        // Up to eight digits are read first, then the value is compared with MaxWebBytes, which is
        // 4194304.
        if (!ReadNumber(rest, length, 8)) {
            return Fail("The other side announced a web without a length.");
        }
        if (static_cast<std::size_t>(length) > MaxWebBytes) {
            return Fail("The other side announced a web larger than 4 MB, more than any web can "
                        "be.");
        }
        webLength_ = static_cast<std::size_t>(length);
        inWeb_ = true;
        // If the web text has already arrived, this call returns the Web message at once;
        // otherwise it gives NeedMore, and the WEB line itself yields no message.
        return Next(message);
    }
    if (word == "CLAIM") {
        int node = 0;
        // Nodes from 1 to 32767 are accepted, which keeps every claim within int16_t for the
        // match.
        if (!ReadNumber(rest, node, 5) || node < 1 || node > 32767) {
            return Fail("The other side claimed something that is not a node.");
        }
        message = Claim(node);
        return ReadStatus::Read;
    }
    return Fail("The other side sent \"" + Shown(word) + "\", which is no message of Mesk's.");
}

// The buffer and the web state are dropped along with the fault, so nothing fed before or after it
// is ever read.
ReadStatus Reader::Fail(std::string text) {
    fault_ = std::move(text);
    buffer_.clear();
    start_ = 0;
    inWeb_ = false;
    return ReadStatus::Fault;
}

} // namespace mesk::net
