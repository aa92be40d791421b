/*
 * Reads web files through a size-bounded reader and the parser, replacing the board only when both
 * succeed. Also applies the .web naming rule for dialogs and web names. LoadWeb wraps ReadWeb with
 * an error box, and ForceWebExtension underlies both WebName and WebFilePath.
 */
#include "web/WebFile.h"

#include <cctype>

#include "model/BoundedFile.h"
#include "web/WebFormat.h"

namespace mesk {

namespace {

// The largest web, every value written with room to spare, is far below this; anything larger is
// not a web and would only take memory and time.
constexpr std::size_t MaxWebFileBytes = 4 * 1024 * 1024;

std::string ReadFault(FileFault fault) {
    switch (fault) {
    case FileFault::NotRegular:
        return "The file cannot be opened: it is not a regular file.";
    case FileFault::TooLarge:
        return "The file cannot be opened: it is larger than 4 MB, more than any web can be.";
    case FileFault::ReadFailed:
        return "The file cannot be read.";
    default:
        return "The file cannot be opened.";
    }
}

} // namespace

bool LoadWeb(ProgramState& state, Frontend& fe, const std::string& path) {
    const std::string fault = ReadWeb(state, path);
    if (!fault.empty()) {
        fe.Message(fault, "Mesk Error", MsgIcon::Exclamation);
        return false;
    }
    return true;
}

std::string ReadWeb(ProgramState& state, const std::string& path) {
    WebParseResult result;
    // A read fault and a parse fault both end in the same message, prefixed with the path.
    const FileBytes file = ReadBoundedFile(path, MaxWebFileBytes);
    if (!file.Ok()) {
        result.Error = ReadFault(file.Fault);
    } else {
        result = ParseWeb(std::string_view(file.Bytes));
    }
    if (!result.Ok) {
        return "The web file \"" + path + "\" was not loaded." + state.NewLine + result.Error;
    }

    // The board and the pending move or link change only after a clean parse, so a failed read
    // leaves the old web untouched.
    state.Board = std::move(result.Web);
    state.Editor.EndPending();
    return "";
}

std::string ForceWebExtension(const std::string& name) {
    if (name.empty()) {
        return name;
    }
    // Only '/' separates folders here.
    const size_t slash = name.rfind('/');
    const size_t fileStart = slash == std::string::npos ? 0 : slash + 1;
    // The search starts at the file-name part: "a.b/c" becomes "a.b/c.web", and "my.board" becomes
    // "my.web".
    const size_t dot = name.find('.', fileStart);
    if (dot != std::string::npos) {
        return name.substr(0, dot + 1) + "web";
    }
    return name + ".web";
}

std::string WebName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return ForceWebExtension(slash == std::string::npos ? path : path.substr(slash + 1));
}

std::string WebFilePath(const std::string& chosen) {
    const std::string suffix = ".web";
    // The name must be longer than ".web" and the character before the suffix must not be '/', so
    // a bare ".web" file name still goes through the rule.
    if (chosen.size() > suffix.size()) {
        std::string tail = chosen.substr(chosen.size() - suffix.size());
        // Only the suffix is compared case-blind, so "MAP.WEB" is returned with its case
        // unchanged.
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
