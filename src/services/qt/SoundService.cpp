#include "services/qt/SoundService.h"

#include "services/qt/SdlSound.h"

namespace mesk {

SoundCommands& ProgramSoundCommands() {
    // The audio device is a resource of the whole process, so its interpreter is one too.
    static SdlSoundCommands commands;
    return commands;
}

SoundPlayer::SoundPlayer(ProgramState& state, Frontend& fe, QObject* parent)
    : QObject(parent), state_(state), fe_(fe) {
    // Often enough that a sound's end is heard as the end of the wait.
    poll_.setInterval(5);
    connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
}

SoundPlayer::~SoundPlayer() {
    // A sound still playing is cut short with its owner; its name is freed for the next one.
    for (const Playing& p : playing_) {
        EndSoundFile(ProgramSoundCommands(), p.File);
    }
}

bool SoundPlayer::Play(const std::string& file, std::function<void()> done) {
    if (!StartSoundFile(state_, fe_, ProgramSoundCommands(), file)) {
        return false;
    }
    playing_.push_back({file, std::move(done)});
    poll_.start();
    return true;
}

void SoundPlayer::Forget() {
    for (Playing& p : playing_) {
        p.Done = nullptr;
    }
}

void SoundPlayer::Poll() {
    SoundCommands& commands = ProgramSoundCommands();
    std::vector<std::function<void()>> ended;
    for (auto it = playing_.begin(); it != playing_.end();) {
        if (commands.Playing(it->File)) {
            ++it;
            continue;
        }
        EndSoundFile(commands, it->File);
        if (it->Done) {
            ended.push_back(std::move(it->Done));
        }
        it = playing_.erase(it);
    }
    if (playing_.empty()) {
        poll_.stop();
    }
    // Told last: what follows a sound may start the next one.
    for (auto& done : ended) {
        done();
    }
}

} // namespace mesk
