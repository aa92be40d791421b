/*
 * Keeps one process-wide failure handler: when one is set, FuzzCheck passes it each broken
 * property and returns; otherwise it prints the property and aborts.
 */
#include <cstdio>
#include <cstdlib>

#include "FuzzTargets.h"

namespace mesk::fuzz {
namespace {

FuzzFailureHandler handler = nullptr;

} // namespace

void SetFuzzFailureHandler(FuzzFailureHandler h) {
    handler = h;
}

void FuzzCheck(bool holds, const char* what) {
    if (holds) {
        return;
    }
    if (handler) {
        handler(what);
        // Returning lets the caller go on to its later checks and inputs after a recorded failure.
        return;
    }
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

} // namespace mesk::fuzz
