#pragma once
// What two copies of Mesk say to each other over a connection, and the reader of it. Plain C++:
// the bytes come from whatever carries them (a socket, a test, the fuzzer) in pieces of any size.
//
// Every message is one line of text ending in LF, a word and its arguments:
//
//   MESK-NET version program-version   each side, first: the network version it speaks
//   JOIN code name                      the guest: the four-digit game code and its player's name
//   HOST colour name                    the host: the colour it plays (red or blue) and its
//                                       player's name, once the code is right
//   TITLE name                          the web's name (the Hall of Fame's key)
//   WEB length                          the web file's text follows: exactly length bytes
//   CLAIM node                          the sender's player has claimed node
//   BYE reason                          the sender leaves; the reason is shown to the other side
//
// Every line is bounded, and so is the web, so a peer can make neither side hold more than a
// little over the largest web in memory.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace mesk::net {

// Raised whenever a message changes its meaning; copies speaking different versions refuse to
// play together and say which versions met.
constexpr int ProtocolVersion = 2;
// The port the host listens on unless told otherwise.
constexpr uint16_t DefaultPort = 29317;
// A line, the word and its arguments, may not be longer than this (LF included).
constexpr std::size_t MaxLineBytes = 512;
// A name or a reason: at most this many bytes of UTF-8, no control characters.
constexpr std::size_t MaxTextBytes = 200;
// The same bound as a web file's.
constexpr std::size_t MaxWebBytes = 4 * 1024 * 1024;

enum class MessageKind { Hello, Join, Host, Title, Web, Claim, Bye };

struct Message {
    MessageKind Kind = MessageKind::Bye;
    // Hello: the network version; Join: the game code; Host: the host's player (1 red, 2 blue);
    // Claim: the node.
    int Number = 0;
    // Hello: the program's version; Join, Host: the name; Title: the web's name; Web: the web
    // file's text; Bye: the reason.
    std::string Text;

    bool operator==(const Message&) const = default;
};

// The bytes of one message. The text must be what the reader accepts (see IsPlainText and the
// bounds above); the caller checks names before it sends them.
std::string Encode(const Message& message);

// Shorthands for the messages each side sends.
Message Hello();
Message Join(int code, std::string name);
// player: the host's, 1 (red) or 2 (blue).
Message HostName(int player, std::string name);
Message Title(std::string name);
Message WebText(std::string text);
Message Claim(int node);
Message Bye(std::string reason);

// Text a name, a web's name or a reason may be: UTF-8, no control character, not empty, at most
// MaxTextBytes bytes.
bool IsPlainText(std::string_view text);

// A game code: four digits, 0000 to 9999, written with leading zeros.
std::string CodeText(int code);
// Reads "0042" or "42" as 42; -1 for anything else.
int ParseCode(std::string_view text);

// The address a guest types: HOST or HOST:PORT, an IPv6 address bare or in brackets ([::1]:PORT).
// The port is DefaultPort when none is given. False when the text is no such address.
bool ParseAddress(std::string_view text, std::string& host, int& port);

enum class ReadStatus {
    NeedMore, // no whole message yet: feed more bytes
    Read,     // Next filled in a message
    Fault,    // the bytes are not this protocol: FaultText says why; nothing more is read
};

// Reads messages from the bytes as they come. A fault is final: once the peer has said something
// that is not a message, nothing it says afterwards can be trusted.
class Reader {
  public:
    void Feed(std::string_view bytes);
    // The next message in what was fed so far.
    ReadStatus Next(Message& message);
    const std::string& FaultText() const { return fault_; }
    // Bytes fed but not read yet.
    std::size_t Pending() const { return buffer_.size() - start_; }

  private:
    ReadStatus Fail(std::string text);
    ReadStatus ReadLine(std::string_view line, Message& message);

    std::string buffer_;
    std::size_t start_ = 0;
    std::size_t webLength_ = 0; // a WEB line was read: its text comes next
    bool inWeb_ = false;
    std::string fault_;
};

} // namespace mesk::net
