#include "web/WebFormat.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace mesk {
namespace {

constexpr long MinValue = std::numeric_limits<int16_t>::min();
constexpr long MaxValue = std::numeric_limits<int16_t>::max();

// A longer value is refused as too long without being judged; no number we accept comes near.
constexpr size_t MaxValueLength = 4096;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A value as quoted in a message: short, and with anything unprintable (a binary file) as "?".
std::string Shown(std::string_view text) {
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

std::string LineText(int line) {
    return "Line " + std::to_string(line) + ": ";
}

// Which value is being read. Its description is spelled out only when a message needs it, so
// reading a good file builds no strings.
struct ValueName {
    enum Kind { NodeCount, LinkCount, OffsetY, OffsetX, X, Y, LinkEnd };
    Kind What;
    int Index = 0; // the node or link
    int End = 0;   // 1 or 2, for a link end

    std::string Text() const {
        switch (What) {
        case NodeCount:
            return "the node count";
        case LinkCount:
            return "the link count";
        case OffsetY:
            return "the vertical offset";
        case OffsetX:
            return "the horizontal offset";
        case X:
            return "the X position of node " + std::to_string(Index);
        case Y:
            return "the Y position of node " + std::to_string(Index);
        case LinkEnd:
            return "end " + std::to_string(End) + " of link " + std::to_string(Index);
        }
        return {};
    }
};

enum class Conversion { Ok, NotANumber, OutOfRange };

// An optional sign, digits, and an optional fraction that is rounded half to even. The digits are
// judged exactly, however many there are.
Conversion ConvertInFull(std::string_view text, long& value) {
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

// Takes values one at a time from the bytes in a single pass, counting lines for messages.
class ValueReader {
  public:
    explicit ValueReader(std::string_view text)
        : next_(text.data()), end_(text.data() + text.size()) {
        // Editors that save "UTF-8 with BOM" put three bytes before the first value.
        if (text.substr(0, 3) == "\xEF\xBB\xBF") {
            next_ += 3;
        }
    }

    // Reads the next value. On failure Error() says why. The last value of the file may have
    // anything glued after it (an old editor's Ctrl-Z): only the number characters at its start
    // are read, and nothing after them.
    bool Next(const ValueName& what, long& value, bool last = false) {
        if (!SkipSeparator(what)) {
            return false;
        }
        const char* start = next_;
        // Plain whole numbers, which is all the writer produces, go straight through from_chars;
        // a sign "+", a fraction, an overflow or a fault are left to the full rule. The fast path
        // takes a number only where the full rule would read the same one: the digits must end
        // the value, so "13.5" or "1e3" go to the full rule in every position, the last included.
        if (IsDigit(*start) || (*start == '-' && start + 1 != end_ && IsDigit(start[1]))) {
            int v = 0;
            const auto [end, error] = std::from_chars(start, end_, v);
            if (error == std::errc() &&
                (end == end_ || IsSeparator(*end) || (last && !IsNumberChar(*end))) &&
                v >= MinValue && v <= MaxValue &&
                static_cast<size_t>(end - start) <= MaxValueLength) {
                next_ = end;
                value = v;
                return true;
            }
        }
        const char* tokenEnd = start;
        while (tokenEnd != end_ && !IsSeparator(*tokenEnd)) {
            ++tokenEnd;
        }
        const char* numberEnd = tokenEnd;
        if (last) {
            numberEnd = start;
            while (numberEnd != tokenEnd && IsNumberChar(*numberEnd)) {
                ++numberEnd;
            }
        }
        next_ = numberEnd;
        // A value that is refused is quoted whole, as in any other position.
        const std::string_view token(start, static_cast<size_t>(tokenEnd - start));
        const std::string_view text(start, static_cast<size_t>(numberEnd - start));
        if (text.size() > MaxValueLength) {
            error_ = LineText(line_) + what.Text() + " is \"" + Shown(token) +
                     "\", too long to be a number.";
            return false;
        }
        switch (ConvertInFull(text, value)) {
        case Conversion::Ok:
            return true;
        case Conversion::NotANumber:
            error_ = LineText(line_) + what.Text() + " is \"" + Shown(token) +
                     "\", which is not a number.";
            return false;
        case Conversion::OutOfRange:
            error_ = LineText(line_) + what.Text() + " is " + Shown(token) +
                     ", outside -32768 to 32767.";
            return false;
        }
        return false;
    }

    int Line() const { return line_; }
    const std::string& Error() const { return error_; }

  private:
    static bool IsNumberChar(char c) {
        return IsDigit(c) || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
    }
    static bool IsSeparator(char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',';
    }

    // Blanks, tabs and line breaks, with at most one comma among them; the first value may be
    // preceded by blanks only.
    bool SkipSeparator(const ValueName& what) {
        bool comma = false;
        for (;; ++next_) {
            if (next_ == end_) {
                error_ = "The file ends before " + what.Text() + ".";
                return false;
            }
            switch (*next_) {
            case '\n':
                ++line_;
                break;
            case ' ':
            case '\t':
            case '\r':
                break;
            case ',':
                if (comma || first_) {
                    error_ =
                        LineText(line_) + "a comma stands where " + what.Text() + " should be.";
                    return false;
                }
                comma = true;
                break;
            default:
                first_ = false;
                return true;
            }
        }
    }

    const char* next_;
    const char* end_;
    int line_ = 1;
    bool first_ = true;
    std::string error_;
};

WebParseResult Fail(const std::string& error) {
    WebParseResult result;
    result.Error = error;
    return result;
}

WebParseResult Parse(std::string_view text) {
    ValueReader reader(text);
    long header[4] = {};
    const ValueName::Kind headerNames[4] = {ValueName::NodeCount, ValueName::LinkCount,
                                            ValueName::OffsetY, ValueName::OffsetX};
    for (int i = 0; i < 4; ++i) {
        const ValueName what{headerNames[i]};
        const bool emptyWeb = i == 3 && header[0] == 0 && header[1] == 0;
        if (!reader.Next(what, header[i], emptyWeb)) {
            return Fail(reader.Error());
        }
        if (i < 2 && header[i] < 0) {
            return Fail(LineText(reader.Line()) + what.Text() + " is " + std::to_string(header[i]) +
                        ", which is negative.");
        }
    }

    WebParseResult result;
    Web& web = result.Web;
    web.NodeCount = static_cast<int16_t>(header[0]);
    web.LinkCount = static_cast<int16_t>(header[1]);
    web.OffsetY = static_cast<int16_t>(header[2]);
    web.OffsetX = static_cast<int16_t>(header[3]);
    web.Nodes.assign(static_cast<size_t>(web.NodeCount) + 1, WebNode{});
    web.Links.assign(static_cast<size_t>(web.LinkCount) + 1, WebLink{});

    for (int i = 1; i <= web.NodeCount; ++i) {
        long x = 0;
        long y = 0;
        const bool lastNode = i == web.NodeCount && web.LinkCount == 0;
        if (!reader.Next({ValueName::X, i}, x) || !reader.Next({ValueName::Y, i}, y, lastNode)) {
            return Fail(reader.Error());
        }
        const long shiftedX = x + web.OffsetX;
        const long shiftedY = y + web.OffsetY;
        if (shiftedX < MinValue || shiftedX > MaxValue || shiftedY < MinValue ||
            shiftedY > MaxValue) {
            return Fail(LineText(reader.Line()) + "node " + std::to_string(i) +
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
            const ValueName what{ValueName::LinkEnd, i, end};
            long v = 0;
            if (!reader.Next(what, v, i == web.LinkCount && end == 2)) {
                return Fail(reader.Error());
            }
            if (v < 1 || v > web.NodeCount) {
                return Fail(LineText(reader.Line()) + what.Text() + " names node " +
                            std::to_string(v) + ", but the nodes are numbered " +
                            (web.NodeCount == 0 ? std::string("nowhere (there are none).")
                                                : "1 to " + std::to_string(web.NodeCount) + "."));
            }
            (end == 1 ? link.Node1 : link.Node2) = static_cast<int16_t>(v);
        }
    }
    result.Ok = true;
    return result;
}

} // namespace

WebParseResult ParseWeb(std::string_view text) {
    return Parse(text);
}

WebParseResult ParseWeb(std::istream& in) {
    std::string bytes;
    size_t chunk = 64 * 1024;
    for (;;) {
        const size_t had = bytes.size();
        bytes.resize(had + chunk);
        in.read(bytes.data() + had, static_cast<std::streamsize>(chunk));
        bytes.resize(had + static_cast<size_t>(in.gcount()));
        if (!in) {
            break;
        }
        chunk *= 2;
    }
    return ParseWeb(std::string_view(bytes));
}

namespace {

// Writes value in the standard signed form at out (room for 21 characters) and returns the end.
char* PutSigned(char* out, long value) {
    *out++ = value < 0 ? '-' : ' ';
    const unsigned long magnitude =
        value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    return std::to_chars(out, out + 20, magnitude).ptr;
}

} // namespace

std::string SignedNumberText(long value) {
    char text[24];
    return std::string(text, PutSigned(text, value));
}

std::string FormatWeb(const Web& web) {
    return FormatWeb(web.Nodes, web.NodeCount, web.Links, web.LinkCount);
}

std::string FormatWeb(const std::vector<WebNode>& nodes, int16_t nodeCount,
                      const std::vector<WebLink>& links, int16_t linkCount) {
    // Every value of the tables fits in a sign and five digits: a line of two values takes at
    // most 15 characters, the header at most 30.
    constexpr size_t LongestPair = 2 * 6 + 1 + 2;
    std::string text(30 + (static_cast<size_t>(std::max<int16_t>(nodeCount, 0)) +
                           static_cast<size_t>(std::max<int16_t>(linkCount, 0))) *
                              LongestPair,
                     '\0');
    char* out = text.data();
    auto line = [&out](std::initializer_list<long> values) {
        bool first = true;
        for (long v : values) {
            if (!first) {
                *out++ = ' ';
            }
            first = false;
            out = PutSigned(out, v);
        }
        *out++ = '\r';
        *out++ = '\n';
    };
    line({nodeCount, linkCount, 0, 0});
    for (int i = 1; i <= nodeCount; ++i) {
        line({nodes[static_cast<size_t>(i)].X, nodes[static_cast<size_t>(i)].Y});
    }
    for (int i = 1; i <= linkCount; ++i) {
        line({links[static_cast<size_t>(i)].Node1, links[static_cast<size_t>(i)].Node2});
    }
    text.resize(static_cast<size_t>(out - text.data()));
    return text;
}

} // namespace mesk
