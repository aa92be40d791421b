#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/net/NetProtocol.h"

namespace mesk::net {
namespace {

struct Outcome {
    std::vector<Message> Messages;
    std::string Fault;
};

// Reads bytes handed in pieces of piece bytes (0: all at once), as a socket may deliver them.
Outcome ReadAll(const std::string& bytes, std::size_t piece = 0) {
    Reader reader;
    Outcome out;
    std::size_t at = 0;
    do {
        const std::size_t n = piece == 0 ? bytes.size() : std::min(piece, bytes.size() - at);
        reader.Feed(std::string_view(bytes).substr(at, n));
        at += n;
        Message m;
        ReadStatus status;
        while ((status = reader.Next(m)) == ReadStatus::Read) {
            out.Messages.push_back(m);
        }
        if (status == ReadStatus::Fault) {
            out.Fault = reader.FaultText();
            return out;
        }
    } while (at < bytes.size());
    return out;
}

// Whatever a side sends reads back as the same messages, however the bytes are cut on the way:
// at the line ends, inside a word, inside the web.
TEST(NetProtocol, EveryMessageReadsBackWhateverPiecesTheBytesComeIn) {
    const std::string web = "3 2 0 0\r\n100 50\r\n140 50\r\n180 50\r\n1 2\r\n2 3\r\n";
    const std::vector<Message> sent = {
        Hello(),
        Join(42, "Ann Ö"),
        HostName(1, "Bob"),
        HostName(2, "Bob Ö"),
        Title("SPIDER.web"),
        WebText(web),
        Claim(1),
        Claim(32767),
        WebText(""),
        Bye("Ann left."),
    };
    std::string bytes;
    for (const Message& m : sent) {
        bytes += Encode(m);
    }
    for (std::size_t piece : {0, 1, 2, 7, 64}) {
        SCOPED_TRACE(piece);
        const Outcome got = ReadAll(bytes, piece);
        EXPECT_EQ(got.Fault, "");
        EXPECT_EQ(got.Messages, sent);
    }
    EXPECT_EQ(Encode(Join(42, "Ann")), "JOIN 0042 Ann\n");
    EXPECT_EQ(Encode(HostName(2, "Bob")), "HOST blue Bob\n");
}

// Bytes that are not the protocol end the reading with a fault that says what was wrong, and
// nothing after them is read, not even a good message.
TEST(NetProtocol, MalformedOrOversizedInputIsAFaultThatStaysAFault) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* fault; // a part of the fault's text
    };
    const std::string longLine(600, 'A');
    const Case cases[] = {
        {"an unknown word", "HELLO 1 x\n", "\"HELLO\", which is no message"},
        {"a word with bytes that cannot be shown", "\x01\xff\n", "\"??\", which is no message"},
        {"a line without end past the bound", longLine, "longer than 512 bytes"},
        {"a long line with its end", longLine + "\n", "longer than 512 bytes"},
        {"a greeting without a version", "MESK-NET x 1.0\n", "greeting"},
        {"a greeting without the program", "MESK-NET 1\n", "greeting"},
        {"a code of three digits", "JOIN 123 Ann\n", "four digits"},
        {"a code with a sign", "JOIN +123 Ann\n", "four digits"},
        {"a join without a name", "JOIN 1234\n", "player's name"},
        {"a name with a control character", "JOIN 1234 A\tnn\n", "player's name"},
        {"a name that is not UTF-8", "HOST red \xc3\x28\n", "player's name"},
        {"a name past 200 bytes", "HOST blue " + std::string(201, 'n') + "\n", "player's name"},
        {"a host without a colour", "HOST Ann\n", "red or blue"},
        {"a host of another colour", "HOST green Ann\n", "red or blue"},
        {"a host's colour without a name", "HOST red\n", "player's name"},
        {"an empty title", "TITLE \n", "web's name"},
        {"a farewell with a carriage return", "BYE gone\r\n", "cannot be shown"},
        {"a web without a length", "WEB\n", "without a length"},
        {"a web with a negative length", "WEB -5\n", "without a length"},
        {"a web past 4 MB", "WEB 4194305\n", "larger than 4 MB"},
        {"a web with a length too long to be one", "WEB 123456789\n", "without a length"},
        {"a claim of node 0", "CLAIM 0\n", "not a node"},
        {"a claim past the largest web", "CLAIM 32768\n", "not a node"},
        {"a claim of a word", "CLAIM one\n", "not a node"},
        {"a claim with trailing blanks", "CLAIM 1 \n", "not a node"},
        {"a good message after a bad one", "CLAIM x\nCLAIM 1\n", "not a node"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::size_t piece : {0, 1}) {
            const Outcome got = ReadAll(c.bytes, piece);
            EXPECT_NE(got.Fault.find(c.fault), std::string::npos) << got.Fault;
            EXPECT_TRUE(got.Messages.empty());
        }
    }
}

// A peer that pours bytes faster than the game reads them is cut off once it has sent more than
// the largest web and some lines: memory stays bounded whatever it sends.
TEST(NetProtocol, AFloodIsCutOffAtTheBound) {
    Reader reader;
    const std::string chunk(64 * 1024, 'x');
    std::size_t fed = 0;
    Message m;
    while (reader.FaultText().empty() && fed < 2 * MaxWebBytes) {
        reader.Feed(chunk);
        fed += chunk.size();
    }
    EXPECT_LE(fed, MaxWebBytes + 2 * chunk.size());
    EXPECT_NE(reader.FaultText().find("more than any game needs"), std::string::npos);
    EXPECT_EQ(reader.Pending(), 0u);
    EXPECT_EQ(reader.Next(m), ReadStatus::Fault);
}

TEST(NetProtocol, GameCodesAreFourDigits) {
    EXPECT_EQ(CodeText(7), "0007");
    EXPECT_EQ(CodeText(9999), "9999");
    EXPECT_EQ(ParseCode("0007"), 7);
    EXPECT_EQ(ParseCode("42"), 42);
    for (const char* bad : {"", "12345", "-1", "12a", " 12"}) {
        EXPECT_EQ(ParseCode(bad), -1) << bad;
    }
}

// What a guest may type as the host's address.
TEST(NetProtocol, AddressesAreHostAndAnOptionalPort) {
    struct Case {
        const char* text;
        bool ok;
        const char* host;
        int port;
    };
    const Case cases[] = {
        {"192.168.1.20", true, "192.168.1.20", DefaultPort},
        {"example.org:4000", true, "example.org", 4000},
        {"[::1]:4000", true, "::1", 4000},
        {"fe80::1", true, "fe80::1", DefaultPort},
        {"[::1]", true, "::1", DefaultPort},
        {"host:0", false, "", 0},
        {"host:65536", false, "", 0},
        {"host:", false, "", 0},
        {":4000", false, "", 0},
        {"", false, "", 0},
        {"two words", false, "", 0},
        {"[::1", false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string host;
        int port = 0;
        EXPECT_EQ(ParseAddress(c.text, host, port), c.ok);
        if (c.ok) {
            EXPECT_EQ(host, c.host);
            EXPECT_EQ(port, c.port);
        }
    }
}

} // namespace
} // namespace mesk::net
