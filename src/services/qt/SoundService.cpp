#include "services/qt/SoundService.h"

#include <QCoreApplication>

#include "services/qt/SdlSound.h"

namespace mesk {

SoundCommands& ProgramSoundCommands() {
    // The audio device is a resource of the whole process, so its interpreter is one too.
    static SdlSoundCommands commands([] {
        if (QCoreApplication::instance()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
    });
    return commands;
}

std::string SendMciCommand(const std::string& command) {
    return SendMciCommand(ProgramSoundCommands(), command);
}

std::string PlaySoundFile(ProgramState& state, Frontend& fe, const std::string& file) {
    return PlaySoundFile(state, fe, ProgramSoundCommands(), file);
}

} // namespace mesk
