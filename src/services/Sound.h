#pragma once
// Sound effects: which file belongs to which moment, and the rule for playing one. Sounds are
// driven through a small command-string interface ("open NAME", "play NAME wait", "close NAME")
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
};

// Reads the five sound file names from section "SOUND" of MESK.INI in the program folder.
void LoadSoundSettings(ProgramState& state);
// The same from a settings file named in full.
void LoadSoundSettings(ProgramState& state, const std::string& iniFile);

// Sends one command; empty on success, else the error's text or "Unknown error".
std::string SendMciCommand(SoundCommands& commands, const std::string& command);

// Plays a file to its end when sounds are on. Empty when all went well or sounds are off, else
// the text of the first failing command. A file that will not open is reported to the player
// once per run.
std::string PlaySoundFile(ProgramState& state, Frontend& fe, SoundCommands& commands,
                          const std::string& file);

} // namespace mesk
