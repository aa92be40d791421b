// Writes the sample webs into webs/. Their designs live in the core (web/SampleWebs), where the
// Spinner's Generate Web builds its webs with the same builder; here each is checked against the
// map before it is kept.

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Generator.h"
#include "web/SampleWebs.h"

namespace mesk::datagen {
namespace {

bool WriteWebs(const std::string& outDir) {
    const std::filesystem::path dir = std::filesystem::path(outDir) / "webs";
    std::filesystem::create_directories(dir);
    bool ok = true;
    for (const SampleWebDesign& d : SampleWebDesigns()) {
        const WebBuilder web = d.Make();
        const std::string fault = web.Fault(SampleMapWidth, SampleMapHeight);
        if (!fault.empty()) {
            std::fprintf(stderr, "%s: %s\n", d.FileName, fault.c_str());
            ok = false;
            continue;
        }
        std::ofstream out(dir / d.FileName, std::ios::binary | std::ios::trunc);
        out << web.Text();
        ok = ok && static_cast<bool>(out);
    }
    return ok;
}

const Registration registration("sample webs", WriteWebs);

} // namespace
} // namespace mesk::datagen
