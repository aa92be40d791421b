#include "web/WebFile.h"

#include <cctype>
#include <filesystem>
#include <fstream>

#include "web/WebFormat.h"

namespace mesk {

bool LoadWeb(ProgramState& state, Frontend& fe, const std::string& path) {
    WebParseResult result;
    std::error_code ec;
    std::ifstream in;
    if (!std::filesystem::is_directory(path, ec)) {
        in.open(path, std::ios::binary);
    }
    if (!in.is_open()) {
        result.Error = "The file cannot be opened.";
    } else {
        result = ParseWeb(in);
        if (!result.Ok && in.bad()) {
            result.Error = "The file cannot be read.";
        }
    }
    if (!result.Ok) {
        fe.Message("The web file \"" + path + "\" was not loaded." + state.NewLine + result.Error,
                   "Mesk Error", MsgIcon::Exclamation);
        return false;
    }

    WebData& web = result.Web;
    state.NodeCount = web.NodeCount;
    state.LinkCount = web.LinkCount;
    state.WebOffsetX = web.OffsetX;
    state.WebOffsetY = web.OffsetY;
    state.Nodes = std::move(web.Nodes);
    state.Links = std::move(web.Links);
    state.MovePending = false;
    state.LinkPending = false;
    state.EditNode = 0;
    return true;
}

std::string ForceWebExtension(const std::string& name) {
    if (name.empty()) {
        return name;
    }
    const size_t slash = name.rfind('/');
    const size_t fileStart = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = name.find('.', fileStart);
    if (dot != std::string::npos) {
        return name.substr(0, dot + 1) + "web";
    }
    return name + ".web";
}

std::string WebFilePath(const std::string& chosen) {
    const std::string suffix = ".web";
    if (chosen.size() > suffix.size()) {
        std::string tail = chosen.substr(chosen.size() - suffix.size());
        for (char& c : tail) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        const char before = chosen[chosen.size() - suffix.size() - 1];
        if (tail == suffix && before != '/') {
            return chosen;
        }
    }
    return ForceWebExtension(chosen);
}

} // namespace mesk
