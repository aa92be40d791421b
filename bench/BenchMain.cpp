// The one main of mesk-bench; every bench/*.cpp registers its own benchmarks.

#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
