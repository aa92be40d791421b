#pragma once
// Every binary data file we ship is drawn or synthesised by code in this folder. Each generator
// registers itself with a static Registration; mesk-datagen runs them all into the program's
// folder.

#include <functional>
#include <string>
#include <vector>

namespace mesk::datagen {

using GeneratorFn = std::function<bool(const std::string& outDir)>;

struct Generator {
    std::string Name;
    GeneratorFn Run;
};

std::vector<Generator>& Registry();

struct Registration {
    Registration(const std::string& name, GeneratorFn fn) { Registry().push_back({name, fn}); }
};

} // namespace mesk::datagen
