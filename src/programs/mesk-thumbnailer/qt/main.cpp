// mesk-thumbnailer -s SIZE INPUT OUTPUT
// mesk-thumbnailer --help | --version
//
// Draws a web file as a PNG picture for file managers: the map's own drawing of the web (white
// nodes, black links) with the map's proportions, fitted into SIZE by SIZE pixels. A file that is
// not a web is refused and OUTPUT is not written.

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "WebPicture.h"
#include "model/ProgramState.h"
#include "web/MapBounds.h"
#include "web/WebFormat.h"

namespace {

constexpr const char* UsageLine = "usage: mesk-thumbnailer -s SIZE INPUT OUTPUT\n";
// Far above the largest web the format holds (under 1 MB): anything bigger is no web.
constexpr std::uintmax_t MaxWebFileBytes = 16 * 1024 * 1024;

int Usage(const std::string& problem) {
    std::cerr << "mesk-thumbnailer: " << problem << "\n" << UsageLine;
    return 2;
}

int Refuse(const std::string& input, const std::string& problem) {
    std::cerr << "mesk-thumbnailer: " << input << ": " << problem << "\n";
    return 1;
}

int Help() {
    std::cout << UsageLine
              << "Draws a Mesk web file as a PNG picture, as the map shows it: white nodes and\n"
                 "black links on the map's proportions, the longer side SIZE pixels. A file\n"
                 "that is not a web is refused (exit status 1) and OUTPUT is left alone.\n\n"
                 "  -s, --size SIZE    the longer side of the picture, 1 to "
              << mesk::MaxPictureSize
              << " pixels\n"
                 "  -h, --help         show this help and exit\n"
                 "  --version          show the version and exit\n";
    return 0;
}

bool ParseSize(const std::string& text, int& size) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, size);
    return ec == std::errc() && ptr == end && size >= 1 && size <= mesk::MaxPictureSize;
}

} // namespace

int main(int argc, char** argv) {
    int size = 0;
    std::string input;
    std::string output;
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            return Help();
        }
        if (arg == "--version") {
            std::cout << "mesk-thumbnailer " << mesk::ProgramVersion << "\n" << mesk::LicenceNotice;
            return 0;
        }
        if (arg == "-s" || arg == "--size") {
            if (i + 1 >= argc || !ParseSize(argv[++i], size)) {
                return Usage(arg + " takes a whole number of pixels, 1 to " +
                             std::to_string(mesk::MaxPictureSize));
            }
        } else if (arg.size() > 1 && arg[0] == '-') {
            return Usage("unknown option " + arg);
        } else if (positional == 0) {
            input = arg;
            ++positional;
        } else if (positional == 1) {
            output = arg;
            ++positional;
        } else {
            return Usage("unexpected argument " + arg);
        }
    }
    if (size == 0) {
        return Usage("the picture's size (-s SIZE) is missing");
    }
    if (positional < 2) {
        return Usage("an input web file and an output picture are needed");
    }

    std::error_code ec;
    if (!std::filesystem::is_regular_file(input, ec)) {
        return Refuse(input, "not a file");
    }
    const std::uintmax_t bytes = std::filesystem::file_size(input, ec);
    if (ec || bytes > MaxWebFileBytes) {
        return Refuse(input, "too large for a web file");
    }
    std::ifstream in(input, std::ios::binary);
    if (!in) {
        return Refuse(input, "cannot be read");
    }
    const mesk::WebParseResult parsed = mesk::ParseWeb(in);
    if (!parsed.Ok) {
        return Refuse(input, parsed.Error);
    }

    mesk::ProgramState state;
    state.Board = parsed.Web;
    // The Spinner brings a node placed off the map, or cut by its edge, whole onto it; the picture
    // shows it there too.
    mesk::BringNodesInsideMap(state);

    std::string error;
    if (!mesk::WriteWebPicture(state, size, output, error)) {
        std::cerr << "mesk-thumbnailer: " << output << ": " << error << "\n";
        return 1;
    }
    return 0;
}
