#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "services/LocalGames.h"

namespace mesk {
namespace {

std::vector<std::string> FixtureLines() {
    std::ifstream in(MESK_SOURCE_DIR "/tests/services/fixtures/avahi-browse.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// What the browser told, read line by line as it comes: resolved games are listed once per
// address with the host's name from their TXT record, other services and lines that are not the
// browser's are passed over, a link-local address nobody can type and a port out of range are
// left out, and a game that went away leaves the list.
TEST(LocalGames, TheBrowsersLinesMakeTheListOfGamesThereNow) {
    const std::vector<std::string> lines = FixtureLines();
    ASSERT_EQ(lines.size(), 12u);
    LocalGameList list;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        list.Read(lines[i] + "\n");
    }
    const std::vector<LocalGame> before = {
        {"Ann on desk", "Ann", "desk.local", "192.168.1.20:29317"},
        {"J\xc3\xb6rg;s game", "J\xc3\xb6rg \"the \\ quick\"", "laptop.local", "[fd00::42]:4000"},
        {"Nameless", "Nameless", "old.local", "10.0.0.7:29317"},
    };
    EXPECT_EQ(list.Games(), before);
    list.Read(lines.back());
    EXPECT_EQ(list.Games(), std::vector<LocalGame>(before.begin() + 1, before.end()));
}

// The same game told again (its address changed) is one entry, at its new address.
TEST(LocalGames, AGameToldAgainIsUpdatedNotRepeated) {
    LocalGameList list;
    list.Read("=;eth0;IPv4;Ann;_mesk._tcp;local;a.local;10.0.0.1;29317;\"name=Ann\"");
    list.Read("=;eth0;IPv4;Ann;_mesk._tcp;local;a.local;10.0.0.2;29317;\"name=Ann\"");
    ASSERT_EQ(list.Games().size(), 1u);
    EXPECT_EQ(list.Games()[0].Address, "10.0.0.2:29317");
}

TEST(LocalGames, EscapesAndTxtStringsReadAsTheBrowserWritesThem) {
    struct Case {
        const char* escaped;
        std::string plain;
    };
    for (const Case& c :
         {Case{"a\\032b", "a b"}, Case{"a\\.b\\\\", "a.b\\"}, Case{"\\195\\164", "\xc3\xa4"},
          Case{"end\\", "end\\"}, Case{"\\999", "999"}}) {
        EXPECT_EQ(UnescapeDnsSd(c.escaped), c.plain) << c.escaped;
    }
    EXPECT_EQ(ReadTxtStrings("\"a=1\" \"b=\\\"x\\\"\""),
              (std::vector<std::string>{"a=1", "b=\"x\""}));
    EXPECT_EQ(ReadTxtStrings(""), std::vector<std::string>{});
    EXPECT_EQ(ReadTxtStrings("\"open"), std::vector<std::string>{});
    EXPECT_EQ(ReadTxtStrings("bare"), std::vector<std::string>{});
}

} // namespace
} // namespace mesk
