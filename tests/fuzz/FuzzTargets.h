#pragma once
// The fuzz targets: each takes any bytes, runs one reader (or a game) on them and checks what must
// hold whatever the bytes. libFuzzer runs them under sanitizers (`make fuzz`); the ordinary test
// suite replays every file of their corpora through the same functions, so a crash once found
// stays fixed. Plain C++: no test framework and no Qt, so that the fuzz build needs only the core.

#include <cstddef>
#include <cstdint>

namespace mesk::fuzz {

// Reports a broken property and does not return in a fuzz run (the fuzzer then keeps the input);
// the corpus replay records it as a failure and goes on.
void FuzzCheck(bool holds, const char* what);

// Replaces what FuzzCheck does with a broken property; nullptr restores the abort.
using FuzzFailureHandler = void (*)(const char* what);
void SetFuzzFailureHandler(FuzzFailureHandler handler);

int FuzzWebReader(const uint8_t* data, size_t size);
int FuzzWebRoundTrip(const uint8_t* data, size_t size);
int FuzzWebFastPath(const uint8_t* data, size_t size);
int FuzzHallOfFame(const uint8_t* data, size_t size);
int FuzzPlayerNames(const uint8_t* data, size_t size);
int FuzzSettings(const uint8_t* data, size_t size);
int FuzzGame(const uint8_t* data, size_t size);
int FuzzNetPeer(const uint8_t* data, size_t size);
int FuzzSavedGame(const uint8_t* data, size_t size);

struct FuzzTarget {
    const char* Name; // also the corpus folder tests/fuzz/corpus/NAME and the dictionary's name
    int (*Run)(const uint8_t* data, size_t size);
};

inline constexpr FuzzTarget FuzzTargets[] = {
    {"web_reader", FuzzWebReader},      {"web_roundtrip", FuzzWebRoundTrip},
    {"hall_of_fame", FuzzHallOfFame},   {"player_names", FuzzPlayerNames},
    {"settings", FuzzSettings},         {"game", FuzzGame},
    {"web_fast_path", FuzzWebFastPath}, {"net_peer", FuzzNetPeer},
    {"saved_game", FuzzSavedGame},
};

} // namespace mesk::fuzz
