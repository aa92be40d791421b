#include "services/Ini.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "model/BoundedFile.h"

namespace mesk {
namespace {

// Five sound names need a few hundred bytes; a larger file is not settings, and a FIFO or device
// in its place would never end.
constexpr std::size_t MaxIniFileBytes = 1024 * 1024;

std::string Trim(const std::string& s) {
    const auto notBlank = [](unsigned char c) { return !std::isspace(c); };
    const auto first = std::find_if(s.begin(), s.end(), notBlank);
    const auto last = std::find_if(s.rbegin(), s.rend(), notBlank).base();
    return first < last ? std::string(first, last) : std::string();
}

bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// Cuts after `limit` characters. Counting UTF-8 lead bytes keeps a multi-byte character whole;
// for single-byte text this is simply the first `limit` bytes.
std::string FirstCharacters(const std::string& s, std::size_t limit) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80;
        if (!continuation && count++ == limit) {
            return s.substr(0, i);
        }
    }
    return s;
}

// A value written in matching quotes stands for the text between them.
std::string Unquote(const std::string& s) {
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) {
        return s.substr(1, s.size() - 2);
    }
    return s;
}

} // namespace

std::string ReadIniValue(const std::string& iniPath, const std::string& section,
                         const std::string& key) {
    const FileBytes file = ReadBoundedFile(iniPath, MaxIniFileBytes);
    return file.Ok() ? FindIniValue(file.Bytes, section, key) : std::string();
}

std::string FindIniValue(const std::string& iniText, const std::string& section,
                         const std::string& key) {
    std::istringstream in(iniText);
    const std::string wantedSection = Trim(section);
    const std::string wantedKey = Trim(key);
    bool inSection = false;
    bool firstLine = true;
    std::string line;
    while (std::getline(in, line)) {
        if (firstLine && line.rfind("\xEF\xBB\xBF", 0) == 0) {
            line.erase(0, 3); // a byte-order mark written by some editors
        }
        firstLine = false;
        const std::string text = Trim(line);
        if (text.empty() || text[0] == ';') {
            continue;
        }
        if (text[0] == '[') {
            const std::size_t close = text.find(']');
            inSection = close != std::string::npos &&
                        SameName(Trim(text.substr(1, close - 1)), wantedSection);
            continue;
        }
        if (!inSection) {
            continue;
        }
        const std::size_t equals = text.find('=');
        if (equals != std::string::npos && SameName(Trim(text.substr(0, equals)), wantedKey)) {
            return FirstCharacters(Unquote(Trim(text.substr(equals + 1))), IniValueLimit);
        }
    }
    return {};
}

} // namespace mesk
