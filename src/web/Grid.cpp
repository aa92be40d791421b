#include "web/Grid.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "web/EditHistory.h"
#include "web/MapBounds.h"
#include "web/WebFormat.h"

namespace mesk {
namespace {

constexpr int MinSpacing = 4;
constexpr int MaxSpacing = 40;

// The remainder rule: down when the remainder (signed like the coordinate) is at most half the
// spacing, otherwise up. A grid point off the map (0 to last) gives way to the nearest grid point
// on it, so that no node is snapped where no press reaches it.
int16_t SnapCoordinate(int16_t v, int s, int last) {
    const long q = static_cast<long>(std::floor(static_cast<double>(v) / s));
    const long r = v % s;
    const long snapped = r <= s * 0.5 ? q * s : (q + 1) * s;
    const long lastGridPoint = (last / s) * s;
    return static_cast<int16_t>(std::clamp(snapped, 0L, lastGridPoint));
}

} // namespace

void ToggleGrid(ProgramState& state, Frontend& fe) {
    state.Editor.GridVisible = !state.Editor.GridVisible;
    fe.SetMenuChecked("mnuShowGrid", state.Editor.GridVisible);
    fe.RedrawWeb();
}

void SnapAllToGrid(ProgramState& state, Frontend& fe) {
    const int s = state.Editor.GridSpacing;
    WebSnapshot before = TakeSnapshot(state);
    for (int i = 1; i <= state.Board.NodeCount; ++i) {
        WebNode& node = state.Board.Nodes[static_cast<size_t>(i)];
        node.X = SnapCoordinate(node.X, s, LastMapX(state));
        node.Y = SnapCoordinate(node.Y, s, LastMapY(state));
    }
    RecordWholeWeb(state, EditKind::SnapToGrid, std::move(before));
    state.Editor.WebChanged = true;
    fe.RedrawWeb();
}

double LeadingNumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    // Only the longest prefix of the form [sign] digits [. digits] [e [sign] digits] counts.
    size_t end = i;
    auto digits = [&](size_t at) {
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
            ++at;
        }
        return at;
    };
    if (end < text.size() && (text[end] == '+' || text[end] == '-')) {
        ++end;
    }
    const size_t intStart = end;
    end = digits(end);
    bool any = end > intStart;
    if (end < text.size() && text[end] == '.') {
        const size_t fracEnd = digits(end + 1);
        any = any || fracEnd > end + 1;
        end = fracEnd;
    }
    if (!any) {
        return 0;
    }
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        size_t expAt = end + 1;
        if (expAt < text.size() && (text[expAt] == '+' || text[expAt] == '-')) {
            ++expAt;
        }
        const size_t expEnd = digits(expAt);
        if (expEnd > expAt) {
            end = expEnd;
        }
    }
    return std::strtod(text.substr(i, end - i).c_str(), nullptr);
}

void AskGridSpacing(ProgramState& state, Frontend& fe) {
    const std::string prompt = "Enter grid spacing" + state.NewLine + "(" +
                               std::to_string(MinSpacing) + " to " + std::to_string(MaxSpacing) +
                               "):";
    const std::string answer =
        fe.InputBox(prompt, "Grid Dot Spacing", SignedNumberText(state.Editor.GridSpacing));
    if (answer.empty()) {
        return;
    }
    // Halves go to the even neighbour, the default rounding mode.
    const double v = std::nearbyint(LeadingNumber(answer));
    if (v < MinSpacing) {
        fe.Message("Spacing will be set to minimum of " + std::to_string(MinSpacing) + ".",
                   "Grid Dot Spacing", MsgIcon::None);
        state.Editor.GridSpacing = MinSpacing;
    } else if (v > MaxSpacing) {
        fe.Message("Spacing will be set to maximum of " + std::to_string(MaxSpacing) + ".",
                   "Grid Dot Spacing", MsgIcon::None);
        state.Editor.GridSpacing = MaxSpacing;
    } else {
        state.Editor.GridSpacing = static_cast<int16_t>(v);
    }
    fe.RedrawWeb();
}

} // namespace mesk
