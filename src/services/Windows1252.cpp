/*
 * Maps single bytes to code points and back. The 32 bytes 0x80 to 0x9F go through HighControls,
 * and every other byte is the code point of equal value.
 */
#include "services/Windows1252.h"

#include <cstdint>

#include "services/Utf8.h"

namespace mesk {

namespace {

// Bytes 0x80 to 0x9F.
constexpr uint16_t HighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

} // namespace

std::string Windows1252ToUtf8(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        // Every byte yields exactly one code point, so any byte string converts and nothing is
        // refused.
        AppendUtf8(out, b >= 0x80 && b <= 0x9F ? HighControls[b - 0x80] : b);
    }
    return out;
}

std::optional<std::string> Utf8ToWindows1252(const std::vector<uint32_t>& codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (const uint32_t cp : codePoints) {
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out.push_back(static_cast<char>(cp));
            continue;
        }
        int found = -1;
        // A linear search of the 32 entries. The index found gives byte 0x80 + index, which
        // Windows1252ToUtf8 turns back into the same code point.
        for (int i = 0; i < 32 && found < 0; ++i) {
            if (HighControls[i] == cp) {
                found = i;
            }
        }
        if (found < 0) {
            return std::nullopt;
        }
        out.push_back(static_cast<char>(0x80 + found));
    }
    return out;
}

} // namespace mesk
