#pragma once
// One side of a network game played from a list of claims, without a window: the host (red unless
// told blue) on its web file, or the guest (the other colour) on the web the host sends. Plain
// header, so that the command line's parsing needs no Qt; the game itself is played in
// qt/NetReplay.cpp.

#include <string>
#include <vector>

namespace mesk::replay {

struct NetReplayOptions {
    bool Host = false;
    std::string WebPath;     // the host's web file
    std::string Address;     // the guest: the host's name or address
    int Port = 0;            // the host: 0 for any free port, told on standard error
    int Code = 0;            // the game code both give
    int TimeoutSeconds = 60; // the longest silence of the other side while it is awaited
    int HostPlayer = 1;      // the host's colour: 1 red, 2 blue
    std::string Name;        // this side's player's name; empty for the usual one
    std::vector<int> Moves;  // this side's clicks, in turn
};

// Exit status: 0 the game was played to its end; 2 the web was refused; 3 this side's list ran
// out on its turn; 4 the connection or the other side failed (the reason on standard error).
int RunNetReplay(int argc, char** argv, const NetReplayOptions& options);

} // namespace mesk::replay
