#pragma once
// Points HOME and the XDG folders at a fresh folder for the whole test run, so that nothing a
// test does (Qt's file-dialog history, the player's data folder, caches) lands in the real home.
// Set before the QApplication exists: Qt reads them once.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace mesk::testing {

class ScratchHome {
  public:
    ScratchHome() {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "mesk-home.XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            return;
        }
        dir_ = pattern;
        const char* const folders[][2] = {{"HOME", ""},
                                          {"XDG_CONFIG_HOME", ".config"},
                                          {"XDG_DATA_HOME", ".local/share"},
                                          {"XDG_CACHE_HOME", ".cache"}};
        for (const auto& [name, sub] : folders) {
            const fs::path path = dir_ / sub;
            fs::create_directories(path);
            ::setenv(name, path.c_str(), 1);
        }
    }
    ~ScratchHome() {
        std::error_code ignored;
        if (!dir_.empty()) {
            std::filesystem::remove_all(dir_, ignored);
        }
    }
    ScratchHome(const ScratchHome&) = delete;
    ScratchHome& operator=(const ScratchHome&) = delete;

  private:
    std::filesystem::path dir_;
};

} // namespace mesk::testing
