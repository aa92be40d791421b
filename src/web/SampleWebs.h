#pragma once
// The sample webs shipped in webs/: small and large, sparse and dense, symmetric and not, each
// designed by hand in geometry and built with the web builder.

#include <string>
#include <vector>

#include "web/WebBuilder.h"

namespace mesk {

struct SampleWebDesign {
    const char* FileName;
    WebBuilder (*Make)();
};

// Every sample web, in the order they are written.
const std::vector<SampleWebDesign>& SampleWebDesigns();

// The map the sample webs are designed for: the Spinner's map inside its border.
constexpr int SampleMapWidth = 631;
constexpr int SampleMapHeight = 339;

} // namespace mesk
