// A value of a web file reads the same in every position, the file's last one included: the fast
// path for whole numbers takes a number only where the full rule would take the same one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Random.h"
#include "reference/PlainWebReader.h"
#include "web/WebFormat.h"

namespace mesk {
namespace {

// Everything a reading gives, in one comparable text.
std::string Outcome(const WebParseResult& r) {
    if (!r.Ok) {
        return "refused: " + r.Error;
    }
    const Web& w = r.Web;
    std::string out = std::to_string(w.NodeCount) + " " + std::to_string(w.LinkCount) + " " +
                      std::to_string(w.OffsetY) + " " + std::to_string(w.OffsetX) + " |";
    // Appended piece by piece: GCC 12 warns wrongly about " (" + std::to_string(...).
    for (int i = 1; i <= w.NodeCount; ++i) {
        out.append(" (").append(std::to_string(w.Nodes[i].X)).append(",");
        out.append(std::to_string(w.Nodes[i].Y)).append(")");
    }
    out += " |";
    for (int i = 1; i <= w.LinkCount; ++i) {
        out.append(" ").append(std::to_string(w.Links[i].Node1)).append("-");
        out.append(std::to_string(w.Links[i].Node2));
    }
    return out;
}

TEST(WebReaderLastValue, TheCasesOnceReadDifferentlyAtTheEnd) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"1 0 0 0\r\n7 13.5", "1 0 0 0 | (7,14) |"},
        {"1 0 0 0\r\n13.5 7", "1 0 0 0 | (14,7) |"},
        {"2 1 0 0\r\n1 1\r\n2 2\r\n1 1.6", "2 1 0 0 | (1,1) (2,2) | 1-2"},
        {"1 0 0 0\r\n7 32767.5",
         "refused: Line 2: the Y position of node 1 is 32767.5, outside -32768 to 32767."},
        {"1 0 0 0\r\n7 1e3",
         "refused: Line 2: the Y position of node 1 is \"1e3\", which is not a number."},
        {"1 0 0 0\r\n7 +1e3",
         "refused: Line 2: the Y position of node 1 is \"+1e3\", which is not a number."},
        {"0 0 0 +5e", "refused: Line 1: the horizontal offset is \"+5e\", which is not a number."},
        {"0 0 0 5e", "refused: Line 1: the horizontal offset is \"5e\", which is not a number."},
        {"1 0 0 0\r\n5.7 +5.7", "1 0 0 0 | (6,6) |"},
        {"1 0 0 0\r\n5.7 5.7", "1 0 0 0 | (6,6) |"},
        {"1 0 0 0\r\n7 abc",
         "refused: Line 2: the Y position of node 1 is \"abc\", which is not a number."},
        // What may follow the last value is still ignored.
        {"1 0 0 0\r\n7 8\x1A", "1 0 0 0 | (7,8) |"},
        {"1 0 0 0\r\n7 8.5\x1A", "1 0 0 0 | (7,8) |"},
        {"1 0 0 0\r\n7 8 junk", "1 0 0 0 | (7,8) |"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Outcome(ParseWeb(c.text)), c.expected) << c.text;
        EXPECT_EQ(Outcome(reference::ParseWeb(c.text)), c.expected) << c.text;
    }
}

// A token made of the pieces numbers are made of, and of the separators between them.
std::string RandomToken(SplitMix64& dice) {
    auto pick = [&dice](const std::vector<std::string>& from) {
        return from[static_cast<size_t>(dice.Next() * static_cast<double>(from.size()))];
    };
    static const std::vector<std::string> signs = {"", "", "", "+", "-", "--", "+-"};
    static const std::vector<std::string> wholes = {
        "",      "0",     "1",     "2",     "7",      "13",     "00012", "32767",
        "32768", "32766", "65535", "65536", "100000", "999999", "4",     "3"};
    static const std::vector<std::string> fractions = {"",    "",         "",    ".",  ".5",
                                                       ".49", ".5000001", ".51", ".7", ".0"};
    static const std::vector<std::string> exponents = {"",  "",   "",    "",   "e",
                                                       "E", "e3", "e+2", "E-1"};
    static const std::vector<std::string> tails = {"",  "",     "",   "",   "",  ",",  ", ",
                                                   " ", "\r\n", "\t", ",,", "x", ",5", " .5"};
    return pick(signs) + pick(wholes) + pick(fractions) + pick(exponents) + pick(tails);
}

// Every generated token in every position of a small web: the fast path and the full rule give
// the same web or the same message.
TEST(WebReaderLastValue, AGeneratedTokenInAnyPositionReadsAsTheFullRuleReadsIt) {
    const std::vector<std::string> web = {"2", "1", "0", "0", "1", "1", "2", "2", "1", "2"};
    const std::vector<std::string> ends = {"", "\r\n", " ", "\x1A", ",", "\r\n\x1A"};
    SplitMix64 dice;
    int compared = 0;
    for (int round = 0; round < 3000; ++round) {
        const std::string token = RandomToken(dice);
        for (size_t position = 0; position < web.size(); ++position) {
            std::string text;
            for (size_t i = 0; i < web.size(); ++i) {
                text += i == 0 ? "" : (i % 2 == 0 ? "\r\n" : " ");
                text += i == position ? token : web[i];
            }
            text += ends[static_cast<size_t>(round) % ends.size()];
            ASSERT_EQ(Outcome(ParseWeb(text)), Outcome(reference::ParseWeb(text)))
                << "token \"" << token << "\" at position " << position << " in:\n"
                << text;
            ++compared;
        }
    }
    EXPECT_EQ(compared, 30000);
}

// The value a token gives does not depend on where it stands: as a node's X in the middle of the
// file and as the last value, it is the same number or refused with the same reason.
TEST(WebReaderLastValue, ATokenGivesTheSameNumberInTheMiddleAndAtTheEnd) {
    SplitMix64 dice;
    for (int round = 0; round < 5000; ++round) {
        std::string token = RandomToken(dice);
        // Only number characters: a separator would make it two values, and anything else may
        // follow the last value unread (an old editor's Ctrl-Z).
        if (token.empty() || token.find_first_not_of("0123456789+-.eE") != std::string::npos) {
            continue;
        }
        const WebParseResult middle = ParseWeb("2 0 0 0\r\n" + token + " 5\r\n6 7\r\n");
        const WebParseResult last = ParseWeb("2 0 0 0\r\n6 5\r\n7 " + token);
        ASSERT_EQ(middle.Ok, last.Ok) << token << "\n" << middle.Error << "\n" << last.Error;
        if (middle.Ok) {
            ASSERT_EQ(middle.Web.Nodes[1].X, last.Web.Nodes[2].Y) << token;
        } else {
            const auto reason = [](const std::string& error) {
                return error.substr(error.find(" is ") + 4);
            };
            ASSERT_EQ(reason(middle.Error), reason(last.Error)) << token;
        }
    }
}

} // namespace
} // namespace mesk
