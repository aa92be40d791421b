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
    LoadSoundSettings(state, state.ProgramFolder + "/MESK.INI");
}

void LoadSoundSettings(ProgramState& state, const std::string& ini) {
    state.OpeningSound = ReadIniValue(ini, "SOUND", "Opening");
    state.ExitSound = ReadIniValue(ini, "SOUND", "Exit");
    state.WinningSound = ReadIniValue(ini, "SOUND", "Winning");
    state.Player1MoveSound = ReadIniValue(ini, "SOUND", "Player1Move");
    state.Player2MoveSound = ReadIniValue(ini, "SOUND", "Player2Move");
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
    if (!state.SoundEnabled) {
        return false;
    }
    // The name goes into the commands as it stands: it is also the name the later commands use
    // to refer to the opened sound.
    const std::string opened = SendMciCommand(commands, "Open " + file);
    if (!opened.empty()) {
        // One report per run is enough; a missing sound must not nag at every move.
        if (!state.SoundProblemShown) {
            state.SoundProblemShown = true;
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
