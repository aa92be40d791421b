#pragma once
// The program's sound: the one command-string interpreter of the process, and a player that
// plays sounds to their end on the event loop and says when each is over.

#include <QObject>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "model/Frontend.h"
#include "model/ProgramState.h"
#include "services/Sound.h"

namespace mesk {

SoundCommands& ProgramSoundCommands();

class SoundPlayer : public QObject {
  public:
    SoundPlayer(ProgramState& state, Frontend& fe, QObject* parent = nullptr);
    ~SoundPlayer() override;
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Starts file when sounds are on. False when nothing plays (sounds off, or a file that will
    // not play, reported as the sound rule says): done is then never called. Otherwise done runs
    // from the event loop once the sound has ended, unless Forget comes first.
    bool Play(const std::string& file, std::function<void()> done);
    // No sound under way tells anyone of its end any more; each still plays to its end.
    void Forget();

  private:
    void Poll();

    struct Playing {
        std::string File;
        std::function<void()> Done;
    };

    ProgramState& state_;
    Frontend& fe_;
    QTimer poll_;
    std::vector<Playing> playing_;
};

} // namespace mesk
