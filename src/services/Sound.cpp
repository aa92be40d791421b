#include "services/Sound.h"

#include <filesystem>
#include <system_error>

#include "services/Ini.h"

namespace mesk {
namespace {

std::string CurrentFolder() {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::current_path(ec);
    return ec ? std::string() : folder.string();
}

} // namespace

void LoadSoundSettings(ProgramState& state) {
    LoadSoundSettings(state, state.Paths.ProgramFolder + "/MESK.INI");
}

void LoadSoundSettings(ProgramState& state, const std::string& ini) {
    state.Sound.Opening = ReadIniValue(ini, "SOUND", "Opening");
    state.Sound.Exit = ReadIniValue(ini, "SOUND", "Exit");
    state.Sound.Winning = ReadIniValue(ini, "SOUND", "Winning");
    state.Sound.Player1Move = ReadIniValue(ini, "SOUND", "Player1Move");
    state.Sound.Player2Move = ReadIniValue(ini, "SOUND", "Player2Move");
}

std::string SendMciCommand(SoundCommands& commands, const std::string& command) {
    const int code = commands.Send(command);
    if (code == 0) {
        return {};
    }
    std::string text;
    if (commands.ErrorText(code, text)) {
        return text;
    }
    return "Unknown error";
}

bool StartSoundFile(ProgramState& state, Frontend& fe, SoundCommands& commands,
                    const std::string& file, std::string* error) {
    if (!state.Sound.Enabled) {
        return false;
    }
    // The name goes into the commands as it stands: it is also the name the later commands use
    // to refer to the opened sound.
    const std::string opened = SendMciCommand(commands, "Open " + file);
    if (!opened.empty()) {
        // One report per run is enough; a missing sound must not nag at every move.
        if (!state.Sound.ProblemShown) {
            state.Sound.ProblemShown = true;
            fe.Message("Error(s) while trying to play sound effects." + state.NewLine +
                           "  Sound file: " + file + state.NewLine +
                           "  Missing from: " + CurrentFolder(),
                       "Sound Problem", MsgIcon::Information);
        }
        if (error) {
            *error = opened;
        }
        return false;
    }
    const std::string played = SendMciCommand(commands, "Play " + file);
    if (played.empty()) {
        return true;
    }
    // Closed even after a failed play, so the name is free for the next time.
    const std::string closed = EndSoundFile(commands, file);
    if (error) {
        *error = played + closed;
    }
    return false;
}

std::string EndSoundFile(SoundCommands& commands, const std::string& file) {
    return SendMciCommand(commands, "Close " + file);
}

} // namespace mesk
