#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FuzzTargets.h"
#include "support/ScratchFolder.h"

namespace mesk::fuzz {
namespace {

namespace fs = std::filesystem;

std::string currentInput;

void RecordFailure(const char* what) {
    ADD_FAILURE() << currentInput << ": " << what;
}

class CorpusReplay : public ::testing::TestWithParam<FuzzTarget> {};

// Every file of a target's corpus, the inputs that once crashed included, goes once through the
// target in the ordinary build, so that what the fuzzer found stays fixed.
TEST_P(CorpusReplay, EveryCorpusFileRunsCleanThroughItsTarget) {
    const FuzzTarget target = GetParam();
    const fs::path folder = fs::path(MESK_SOURCE_DIR) / "tests/fuzz/corpus" / target.Name;
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        files.push_back(entry.path());
    }
    EXPECT_FALSE(files.empty()) << folder;
    SetFuzzFailureHandler(RecordFailure);
    for (const fs::path& file : files) {
        currentInput = file.string();
        const std::string bytes = testing::ReadFile(file);
        target.Run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    SetFuzzFailureHandler(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Fuzz, CorpusReplay, ::testing::ValuesIn(FuzzTargets),
                         [](const ::testing::TestParamInfo<FuzzTarget>& info) {
                             return std::string(info.param.Name);
                         });

} // namespace
} // namespace mesk::fuzz
