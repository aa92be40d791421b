#include "ConsoleFrontend.h"

#include <filesystem>
#include <utility>

#include "web/WebFile.h"

namespace mesk::replay {

ConsoleFrontend::ConsoleFrontend(ProgramState& state, GameSetup setup, std::string webPath)
    : state_(state), setup_(std::move(setup)), webPath_(std::move(webPath)) {}

void ConsoleFrontend::RunNewGameDialog() {
    // Does what the real dialog does once the player has chosen: the setup, the web's names, and
    // the web loaded; a web that does not load leaves no game to start.
    state_.CurrentSetup = setup_;
    if (!LoadWeb(state_, *this, webPath_)) {
        state_.WebPath.clear();
        state_.WebTitle.clear();
        return;
    }
    state_.WebPath = webPath_;
    state_.WebTitle = std::filesystem::path(webPath_).filename().string();
}

} // namespace mesk::replay
