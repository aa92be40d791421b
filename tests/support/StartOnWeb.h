#pragma once
// Starts a game in a test the one way the program starts one: the web the test built in the
// state's tables is written to a web file, and StartGame reads it back from there. A test thus
// never plays a web the game would refuse, and its web is named as the game names it.

#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "game/GameStart.h"
#include "model/ProgramState.h"
#include "web/WebFormat.h"

namespace mesk::testing {

// The file at path is written over; a refused start fails the test.
inline void StartGameOnTables(ProgramState& s, const std::string& path, const GameSetup& setup) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << FormatWeb(s.Board);
    const GameStartResult started = StartGame(s, path, setup);
    ASSERT_TRUE(started.Ok) << started.Message;
}

} // namespace mesk::testing
