#pragma once
// The replay's front end: silent like NullFrontend (no pauses, no sound, every question answers
// No, no files written), but it keeps the last message so that a failed web load can be told on
// standard error, and its new-game dialog starts the game the command line describes.

#include <string>

#include "model/NullFrontend.h"
#include "model/ProgramState.h"

namespace mesk::replay {

class ConsoleFrontend : public NullFrontend {
  public:
    ConsoleFrontend(ProgramState& state, GameSetup setup, std::string webPath);

    std::string LastMessage;

    void Message(const std::string& text, const std::string&, MsgIcon) override {
        LastMessage = text;
    }
    void RunNewGameDialog() override;

  private:
    ProgramState& state_;
    GameSetup setup_;
    std::string webPath_;
};

} // namespace mesk::replay
