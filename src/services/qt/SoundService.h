#pragma once
// The program's sound: the one command-string interpreter of the process, with window events
// flowing while a sound plays.

#include <string>

#include "model/Frontend.h"
#include "model/ProgramState.h"
#include "services/Sound.h"

namespace mesk {

SoundCommands& ProgramSoundCommands();

std::string SendMciCommand(const std::string& command);
std::string PlaySoundFile(ProgramState& state, Frontend& fe, const std::string& file);

} // namespace mesk
