#include "web/WebFormat.h"

#include <limits>
#include <optional>
#include <sstream>

namespace mesk {
namespace {

constexpr long MinValue = std::numeric_limits<int16_t>::min();
constexpr long MaxValue = std::numeric_limits<int16_t>::max();

// Longer values are not read into memory whole; no number we accept comes near this.
constexpr size_t MaxValueLength = 4096;

bool IsBlank(int c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool IsDigit(int c) {
    return c >= '0' && c <= '9';
}

// A value as quoted in a message: short, and with anything unprintable (a binary file) as "?".
std::string Shown(const std::string& text) {
    constexpr size_t Longest = 24;
    std::string out;
    for (size_t i = 0; i < text.size() && i < Longest; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        out += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';
    }
    if (text.size() > Longest) {
        out += "...";
    }
    return out;
}

// Pulls values one at a time from the stream, keeping the line number for messages.
class ValueReader {
  public:
    explicit ValueReader(std::istream& in) : in_(in) {}

    // Reads the next value, described by `what` in messages. On failure Error() says why.
    std::optional<long> Next(const std::string& what) {
        if (!SkipSeparator(what)) {
            return std::nullopt;
        }
        const int valueLine = line_;
        std::string text;
        bool tooLong = false;
        while (in_.peek() != std::char_traits<char>::eof() && !IsBlank(in_.peek()) &&
               in_.peek() != ',') {
            const char c = static_cast<char>(in_.get());
            if (text.size() < MaxValueLength) {
                text += c;
            } else {
                tooLong = true;
            }
        }
        if (tooLong) {
            error_ = LineText(valueLine) + what + " is \"" + Shown(text) +
                     "\", too long to be a number.";
            return std::nullopt;
        }
        long value = 0;
        switch (Convert(text, value)) {
        case Conversion::Ok:
            return value;
        case Conversion::NotANumber:
            error_ =
                LineText(valueLine) + what + " is \"" + Shown(text) + "\", which is not a number.";
            return std::nullopt;
        case Conversion::OutOfRange:
            error_ =
                LineText(valueLine) + what + " is " + Shown(text) + ", outside -32768 to 32767.";
            return std::nullopt;
        }
        return std::nullopt;
    }

    int Line() const { return line_; }
    const std::string& Error() const { return error_; }

  private:
    enum class Conversion { Ok, NotANumber, OutOfRange };

    static std::string LineText(int line) { return "Line " + std::to_string(line) + ": "; }

    int Get() {
        const int c = in_.get();
        if (c == '\n') {
            ++line_;
        }
        return c;
    }

    // Blanks, tabs and line breaks, with at most one comma among them; the first value may be
    // preceded by blanks only.
    bool SkipSeparator(const std::string& what) {
        bool comma = false;
        for (;;) {
            const int c = in_.peek();
            if (c == std::char_traits<char>::eof()) {
                error_ = "The file ends before " + what + ".";
                return false;
            }
            if (IsBlank(c)) {
                Get();
            } else if (c == ',') {
                if (comma || first_) {
                    error_ = LineText(line_) + "a comma stands where " + what + " should be.";
                    return false;
                }
                comma = true;
                Get();
            } else {
                first_ = false;
                return true;
            }
        }
    }

    // An optional sign, digits, and an optional fraction that is rounded half to even. The
    // digits are judged exactly, however many there are.
    static Conversion Convert(const std::string& text, long& value) {
        size_t i = 0;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negative = text[i] == '-';
            ++i;
        }
        bool anyDigit = false;
        bool tooLarge = false;
        long whole = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            anyDigit = true;
            if (!tooLarge) {
                whole = whole * 10 + (text[i] - '0');
                tooLarge = whole > MaxValue + 1;
            }
        }
        int firstFraction = 0;
        bool restNonZero = false;
        if (i < text.size() && text[i] == '.') {
            ++i;
            for (size_t k = 0; i < text.size() && IsDigit(text[i]); ++i, ++k) {
                anyDigit = true;
                if (k == 0) {
                    firstFraction = text[i] - '0';
                } else if (text[i] != '0') {
                    restNonZero = true;
                }
            }
        }
        if (!anyDigit || i != text.size()) {
            return Conversion::NotANumber;
        }
        if (tooLarge) {
            return Conversion::OutOfRange;
        }
        const bool roundUp = firstFraction > 5 || (firstFraction == 5 && restNonZero) ||
                             (firstFraction == 5 && whole % 2 == 1);
        if (roundUp) {
            ++whole;
        }
        value = negative ? -whole : whole;
        if (value < MinValue || value > MaxValue) {
            return Conversion::OutOfRange;
        }
        return Conversion::Ok;
    }

    std::istream& in_;
    int line_ = 1;
    bool first_ = true;
    std::string error_;
};

WebParseResult Fail(const std::string& error) {
    WebParseResult result;
    result.Error = error;
    return result;
}

} // namespace

WebParseResult ParseWeb(std::istream& in) {
    ValueReader reader(in);
    long header[4] = {};
    const char* headerNames[4] = {"the node count", "the link count", "the vertical offset",
                                  "the horizontal offset"};
    for (int i = 0; i < 4; ++i) {
        const auto v = reader.Next(headerNames[i]);
        if (!v) {
            return Fail(reader.Error());
        }
        header[i] = *v;
        if (i < 2 && *v < 0) {
            return Fail("Line " + std::to_string(reader.Line()) + ": " + headerNames[i] + " is " +
                        std::to_string(*v) + ", which is negative.");
        }
    }

    WebParseResult result;
    WebData& web = result.Web;
    web.NodeCount = static_cast<int16_t>(header[0]);
    web.LinkCount = static_cast<int16_t>(header[1]);
    web.OffsetY = static_cast<int16_t>(header[2]);
    web.OffsetX = static_cast<int16_t>(header[3]);
    web.Nodes.assign(static_cast<size_t>(web.NodeCount) + 1, WebNode{});
    web.Links.assign(static_cast<size_t>(web.LinkCount) + 1, WebLink{});

    for (int i = 1; i <= web.NodeCount; ++i) {
        const std::string node = " of node " + std::to_string(i);
        const auto x = reader.Next("the X position" + node);
        if (!x) {
            return Fail(reader.Error());
        }
        const auto y = reader.Next("the Y position" + node);
        if (!y) {
            return Fail(reader.Error());
        }
        const long shiftedX = *x + web.OffsetX;
        const long shiftedY = *y + web.OffsetY;
        if (shiftedX < MinValue || shiftedX > MaxValue || shiftedY < MinValue ||
            shiftedY > MaxValue) {
            return Fail("Line " + std::to_string(reader.Line()) + ": node " + std::to_string(i) +
                        " lies outside -32768 to 32767 once the offsets are added.");
        }
        WebNode& n = web.Nodes[static_cast<size_t>(i)];
        n.X = static_cast<int16_t>(shiftedX);
        n.Y = static_cast<int16_t>(shiftedY);
        n.OwnerColor = FreeColor;
        n.NeighborColor = FreeColor;
    }

    for (int i = 1; i <= web.LinkCount; ++i) {
        WebLink& link = web.Links[static_cast<size_t>(i)];
        for (int end = 1; end <= 2; ++end) {
            const std::string what = "end " + std::to_string(end) + " of link " + std::to_string(i);
            const auto v = reader.Next(what);
            if (!v) {
                return Fail(reader.Error());
            }
            if (*v < 1 || *v > web.NodeCount) {
                return Fail("Line " + std::to_string(reader.Line()) + ": " + what + " names node " +
                            std::to_string(*v) + ", but the nodes are numbered " +
                            (web.NodeCount == 0 ? std::string("nowhere (there are none).")
                                                : "1 to " + std::to_string(web.NodeCount) + "."));
            }
            (end == 1 ? link.Node1 : link.Node2) = static_cast<int16_t>(*v);
        }
    }
    result.Ok = true;
    return result;
}

WebParseResult ParseWeb(std::string_view text) {
    std::istringstream in{std::string(text)};
    return ParseWeb(in);
}

std::string SignedNumberText(long value) {
    std::string text(1, value < 0 ? '-' : ' ');
    text += std::to_string(value < 0 ? -value : value);
    return text;
}

std::string FormatWeb(const std::vector<WebNode>& nodes, int16_t nodeCount,
                      const std::vector<WebLink>& links, int16_t linkCount) {
    std::string text;
    auto line = [&text](std::initializer_list<long> values) {
        bool first = true;
        for (long v : values) {
            if (!first) {
                text += ' ';
            }
            first = false;
            text += SignedNumberText(v);
        }
        text += "\r\n";
    };
    line({nodeCount, linkCount, 0, 0});
    for (int i = 1; i <= nodeCount; ++i) {
        line({nodes[static_cast<size_t>(i)].X, nodes[static_cast<size_t>(i)].Y});
    }
    for (int i = 1; i <= linkCount; ++i) {
        line({links[static_cast<size_t>(i)].Node1, links[static_cast<size_t>(i)].Node2});
    }
    return text;
}

} // namespace mesk
