/*
 * Runs every registered data generator once and exits with 1 if any failed, else 0. Generators
 * marked Desktop write into ICONDIR and the others into OUTDIR; both directories are made first.
 * The registry is a function-local static, so it exists on first use, whichever static initializer
 * reaches it first.
 */
#include <cstdio>
#include <filesystem>

#include <QGuiApplication>

#include "Generator.h"

namespace mesk::datagen {
std::vector<Generator>& Registry() {
    static std::vector<Generator> generators;
    return generators;
}
} // namespace mesk::datagen

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mesk-datagen OUTDIR ICONDIR\n");
        return 2;
    }
    // The offscreen platform lets QGuiApplication start with no display attached.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // text drawing needs the font database
    std::filesystem::create_directories(argv[1]);
    std::filesystem::create_directories(argv[2]);
    int failures = 0;
    for (const auto& g : mesk::datagen::Registry()) {
        if (!g.Run(g.Desktop ? argv[2] : argv[1])) {
            std::fprintf(stderr, "mesk-datagen: %s failed\n", g.Name.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
