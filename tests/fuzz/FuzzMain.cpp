// The libFuzzer entry of one target, chosen when the fuzz build compiles this file once per
// target with MESK_FUZZ_TARGET set to the target's function. The ordinary build compiles it to
// nothing: there the corpus replay calls the targets.

#ifdef MESK_FUZZ_TARGET
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return mesk::fuzz::MESK_FUZZ_TARGET(data, size);
}
#endif
