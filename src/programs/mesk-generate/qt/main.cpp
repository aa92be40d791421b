// mesk-generate --shape SHAPE --nodes N [--density D] [--seed S] [--fair-only] OUT.web
// mesk-generate --help | --version
//
// Makes a web as the Spinner's Generate Web... makes it, for the map of the program's window, and
// writes it as the Spinner's Save writes it: the same choices give the same bytes either way.
// --fair-only looks for the seed as the dialog's Fair only does and prints the one it used.

#include <cctype>
#include <charconv>
#include <iostream>
#include <string>

#include "game/FairWeb.h"
#include "model/ProgramState.h"
#include "services/qt/QtFileStore.h"
#include "web/WebFormat.h"
#include "web/WebGenerator.h"
#include "web/WebGeometry.h"

namespace {

// Shared by Usage and Help, so an error and the help text show the same syntax line.
constexpr const char* UsageLine =
    "usage: mesk-generate --shape SHAPE --nodes N [--density D] [--seed S] [--fair-only] "
    "OUT.web\n";

// Writes the problem and then the usage line to standard error, and returns 1, which main returns
// as it is. Status 1 marks a bad command line; 2 marks a generation, search or write that failed.
int Usage(const std::string& problem) {
    std::cerr << "mesk-generate: " << problem << "\n" << UsageLine;
    return 1;
}

// Takes the text by value and lowercases it byte by byte. The cast to unsigned char keeps
// std::tolower defined for bytes above 127, which plain char may hold as negative. Shape names
// compare through it, so "ABC", "Abc" and "abc" all match.
std::string Lower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// Joins the lowercased name of each entry of WebShapes() with ", ". While names is still empty no
// separator is added, so shapes A, B and C give "a, b, c". Help and both shape errors use it, so
// the names listed are the ones --shape accepts.
std::string ShapeNames() {
    std::string names;
    for (const mesk::WebShapeInfo& info : mesk::WebShapes()) {
        names += (names.empty() ? "" : ", ") + Lower(info.Name);
    }
    return names;
}

// The defaults shown in parentheses come from a default-built WebChoice, the same one main starts
// from, so they are what a run without --density or --seed uses.
int Help(const mesk::ProgramState& state) {
    std::cout << UsageLine
              << "Makes a web as the Spinner's Generate Web... does and writes it to OUT.web.\n"
                 "The same choices make the same file, byte for byte, here and in the Spinner.\n"
                 "Webs are made for the map of the main window, "
              << state.MapWidth << " x " << state.MapHeight
              << " pixels.\n\n"
                 "  --shape SHAPE  "
              << ShapeNames()
              << "\n"
                 "  --nodes N      how many nodes; each shape takes a range of its own on the map\n"
                 "  --density D    how many links, 0 to "
              << mesk::MaxDensity << " (" << mesk::WebChoice().Density
              << ")\n"
                 "  --seed S       which web of the kind, 0 to "
              << mesk::MaxWebSeed << " (" << mesk::WebChoice().Seed
              << ")\n"
                 "  --fair-only    only a fair web: from the seed on, the first whose value under\n"
                 "                 best play is a draw or a one-point edge, solved exactly (up to\n"
                 "                 about "
              << mesk::FairMostNodes << " nodes; at most " << mesk::FairTries
              << " seeds are tried).\n"
                 "                 Prints `seed S` and `value V` (or `bounds LO HI`).\n"
                 "  -h, --help     show this help and exit\n"
                 "  --version      show the version and exit\n";
    return 0;
}

// Accepts only when from_chars reads the whole text as an int within [low, high]. Empty text,
// "12x", a leading "+" or space, overflow, or a value out of range gives false and leaves value as
// it was. For example, "007" gives 7, and "-3" parses but fails a low bound of 0.
bool ParseNumber(const std::string& text, int low, int high, int& value) {
    int parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || parsed < low || parsed > high) {
        return false;
    }
    value = parsed;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const mesk::ProgramState state; // the map's size as the main window has it
    // Holds WebChoice's defaults until an option overwrites a field.
    mesk::WebChoice choice;
    bool hasShape = false;
    bool hasNodes = false;
    bool fairOnly = false;
    std::string out;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but comes last does not match its branch. Since it starts
        // with "-", it is then reported as an unexpected argument.
        const bool hasValue = i + 1 < argc;
        // Help and version answer at once, whatever came before, and the arguments after them are
        // not checked.
        if (arg == "--help" || arg == "-h") {
            return Help(state);
        }
        if (arg == "--version") {
            std::cout << "mesk-generate " << mesk::ProgramVersion << "\n";
            return 0;
        }
        if (arg == "--shape" && hasValue) {
            const std::string name = Lower(argv[++i]);
            // Reset before the lookup, so a repeated --shape with a bad name fails even after a
            // good one. The loop does not stop at a match, so if two names lowercase alike, the
            // later shape wins.
            hasShape = false;
            for (const mesk::WebShapeInfo& info : mesk::WebShapes()) {
                if (name == Lower(info.Name)) {
                    choice.Shape = info.Shape;
                    hasShape = true;
                }
            }
            if (!hasShape) {
                return Usage("--shape takes " + ShapeNames());
            }
        } else if (arg == "--nodes" && hasValue) {
            // Only 0 to MaxTableCount is checked here. Whether the count suits the shape is left
            // to GenerateWeb, whose error ends the run with status 2.
            if (!ParseNumber(argv[++i], 0, mesk::MaxTableCount, choice.Nodes)) {
                return Usage("--nodes takes a whole number of nodes");
            }
            hasNodes = true;
        } else if (arg == "--density" && hasValue) {
            if (!ParseNumber(argv[++i], 0, mesk::MaxDensity, choice.Density)) {
                return Usage("--density takes a whole number from 0 to " +
                             std::to_string(mesk::MaxDensity));
            }
        } else if (arg == "--seed" && hasValue) {
            // Parsed into an int because ParseNumber takes one. The range 0 to MaxWebSeed is
            // checked before the conversion to uint32_t.
            int seed = 0;
            if (!ParseNumber(argv[++i], 0, mesk::MaxWebSeed, seed)) {
                return Usage("--seed takes a whole number from 0 to " +
                             std::to_string(mesk::MaxWebSeed));
            }
            choice.Seed = static_cast<uint32_t>(seed);
        } else if (arg == "--fair-only") {
            fairOnly = true;
        } else if ((arg.rfind("-", 0) == 0 && arg != "-") || !out.empty()) {
            return Usage("unexpected argument " + arg);
        } else {
            out = arg;
        }
    }
    // Checked after the loop, so options may come in any order.
    if (!hasShape) {
        return Usage("no shape: --shape takes " + ShapeNames());
    }
    if (!hasNodes) {
        return Usage("no node count (--nodes)");
    }
    if (out.empty()) {
        return Usage("no file to write");
    }

    // Searches seeds from choice.Seed on. Error is a failure of the search itself; Found false
    // means no tried seed qualified. Both end with status 2 and write no file.
    if (fairOnly) {
        const mesk::FairWeb fair = mesk::GenerateFairWeb(choice, state.MapWidth, state.MapHeight);
        if (!fair.Error.empty()) {
            std::cerr << "mesk-generate: " << fair.Error << "\n";
            return 2;
        }
        if (!fair.Found) {
            std::cerr << "mesk-generate: no fair web among the " << fair.Tries << " seeds from "
                      << choice.Seed << " on: ";
            // Unsettled counts seeds whose solve ran out of budget. Zero means every tried seed
            // was solved and each missed by more than a point.
            if (fair.Unsettled == 0) {
                std::cerr << "each favours one side by more than a point\n";
            } else {
                std::cerr << fair.Unsettled
                          << " of them could not be solved within the budget, as webs of more "
                             "than about "
                          << mesk::FairMostNodes << " nodes seldom can\n";
            }
            return 2;
        }
        // The found seed replaces the chosen one, so GenerateWeb below builds the web the search
        // judged. The printed seed lets a later run give the same file with --seed and without
        // --fair-only.
        choice.Seed = fair.Seed;
        std::cout << "seed " << fair.Seed << "\n";
        // Equal bounds mean the value was proved exactly; otherwise only the range is known.
        if (fair.Low == fair.High) {
            std::cout << "value " << fair.Low << "\n";
        } else {
            std::cout << "bounds " << fair.Low << " " << fair.High << "\n";
        }
    }
    // The file is always built here from choice, with or without --fair-only, so the same shape,
    // nodes, density and seed always give the same bytes.
    const mesk::GeneratedWeb made = mesk::GenerateWeb(choice, state.MapWidth, state.MapHeight);
    if (!made.Ok) {
        std::cerr << "mesk-generate: " << made.Error << "\n";
        return 2;
    }
    // Written whole or not at all, so a failed write never spoils an older file of that name.
    mesk::QtFileStore store;
    // A failed write is status 2. The message lists the usual causes, since WriteFileAtomically
    // reports only success or failure.
    if (!store.WriteFileAtomically(out, mesk::FormatWeb(made.Board))) {
        std::cerr << "mesk-generate: could not write " << out
                  << ": a missing or read-only folder, or a full disk\n";
        return 2;
    }
    return 0;
}
