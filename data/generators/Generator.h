#pragma once
// Every binary data file we ship is drawn or synthesised by code in this folder. Each generator
// registers itself with a static Registration; mesk-datagen runs them all, the program's files
// into the program's folder and the desktop's (launcher icons) into a folder of their own.

#include <functional>
#include <string>
#include <vector>

namespace mesk::datagen {

using GeneratorFn = std::function<bool(const std::string& outDir)>;

struct Generator {
    std::string Name;
    GeneratorFn Run;
    bool Desktop = false; // for the desktop (installed beside the program, never read by it)
};

std::vector<Generator>& Registry();

struct Registration {
    Registration(const std::string& name, GeneratorFn fn, bool desktop = false) {
        Registry().push_back({name, fn, desktop});
    }
};

} // namespace mesk::datagen
