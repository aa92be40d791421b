#pragma once
// Sound effects: which file belongs to which moment, and the rule for playing one. Sounds are
// driven through a small command-string interface ("open NAME", "play NAME", "close NAME")
// so that the rule can be tested with a fake and the audio back end stays behind one class.

#include <string>

#include "model/Frontend.h"
#include "model/ProgramState.h"

namespace mesk {

// The command-string interface: Send returns 0 on success or an error number; ErrorText fills
// the text of an error number and says whether it knows one.
class SoundCommands {
  public:
    virtual ~SoundCommands() = default;
    virtual int Send(const std::string& command) = 0;
    virtual bool ErrorText(int code, std::string& text) = 0;
    // Whether the sound opened under name is still playing; a sound that cannot tell has ended.
    virtual bool Playing(const std::string& /*name*/) { return false; }
};

// Reads the five sound file names from section "SOUND" of MESK.INI in the program folder.
void LoadSoundSettings(ProgramState& state);
// The same from a settings file named in full.
void LoadSoundSettings(ProgramState& state, const std::string& iniFile);

// Sends one command; empty on success, else the error's text or "Unknown error".
std::string SendMciCommand(SoundCommands& commands, const std::string& command);

// Starts a file playing when sounds are on; true when it plays, and EndSoundFile must follow
// once commands.Playing(file) has turned false. A file that will not open is reported to the
// player once per run; one that opens but will not play is closed again. error, when given,
// gets the text of the first failing command.
bool StartSoundFile(ProgramState& state, Frontend& fe, SoundCommands& commands,
                    const std::string& file, std::string* error = nullptr);
// Closes a sound that StartSoundFile started; empty, or the text of the failure.
std::string EndSoundFile(SoundCommands& commands, const std::string& file);

} // namespace mesk
