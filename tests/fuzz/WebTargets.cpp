/*
 * Fuzz targets for the web text reader: each takes arbitrary bytes as web text and checks a
 * property of ParseWeb. One target checks that any accepted web is well formed and that the text
 * and stream overloads agree, one holds the reader against the plain reference reader, and one
 * checks that writing an accepted web and reading it back is stable. CheckWeb and SameWeb are the
 * shared checks.
 */
#include <sstream>
#include <string>
#include <string_view>

#include "FuzzTargets.h"
#include "reference/PlainWebReader.h"
#include "web/WebFormat.h"

namespace mesk::fuzz {
namespace {

// Views the fuzz bytes as text without copying them, so the view is valid only while the caller's
// buffer lives.
std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// What every accepted web must be: tables sized to the counts, links that name existing nodes,
// every node free.
void CheckWeb(const Web& web) {
    FuzzCheck(web.NodeCount >= 0 && web.LinkCount >= 0, "counts are not negative");
    // Both tables hold one entry more than their count; entry 0 is unused, which is why every loop
    // here runs from 1 to the count.
    FuzzCheck(web.Nodes.size() == static_cast<size_t>(web.NodeCount) + 1, "node table size");
    FuzzCheck(web.Links.size() == static_cast<size_t>(web.LinkCount) + 1, "link table size");
    for (int i = 1; i <= web.LinkCount; ++i) {
        const WebLink& l = web.Links[i];
        FuzzCheck(l.Node1 >= 1 && l.Node1 <= web.NodeCount && l.Node2 >= 1 &&
                      l.Node2 <= web.NodeCount,
                  "every link end names a node");
    }
    for (int i = 1; i <= web.NodeCount; ++i) {
        FuzzCheck(web.Nodes[i].OwnerColor == FreeColor && web.Nodes[i].NeighborColor == FreeColor,
                  "every node of a read web is free");
    }
}

// Compares only the counts, node coordinates and link ends; offsets and colours are left out, so
// callers that care about offsets check them separately.
bool SameWeb(const Web& a, const Web& b) {
    if (a.NodeCount != b.NodeCount || a.LinkCount != b.LinkCount) {
        return false;
    }
    for (int i = 1; i <= a.NodeCount; ++i) {
        if (a.Nodes[i].X != b.Nodes[i].X || a.Nodes[i].Y != b.Nodes[i].Y) {
            return false;
        }
    }
    for (int i = 1; i <= a.LinkCount; ++i) {
        if (a.Links[i].Node1 != b.Links[i].Node1 || a.Links[i].Node2 != b.Links[i].Node2) {
            return false;
        }
    }
    return true;
}

} // namespace

int FuzzWebReader(const uint8_t* data, size_t size) {
    const WebParseResult fromText = ParseWeb(Text(data, size));
    // A result is accepted exactly when its error text is empty.
    FuzzCheck(fromText.Ok == fromText.Error.empty(), "a rejection names its fault, and only then");
    if (fromText.Ok) {
        CheckWeb(fromText.Web);
    }
    // The file reader and the stream reader are the same reader.
    std::istringstream in{std::string(Text(data, size))};
    const WebParseResult fromStream = ParseWeb(in);
    FuzzCheck(fromStream.Ok == fromText.Ok, "stream and text readers agree on acceptance");
    // The webs are compared only when the text reader accepted; a mismatch in acceptance is
    // already caught by the check above.
    FuzzCheck(!fromText.Ok || SameWeb(fromStream.Web, fromText.Web),
              "stream and text readers read the same web");
    return 0;
}

// The fast path for whole numbers against the plain reader that takes every value by the full
// rule: the same acceptance, the same message, the same web, whatever the bytes.
int FuzzWebFastPath(const uint8_t* data, size_t size) {
    const WebParseResult fast = ParseWeb(Text(data, size));
    const WebParseResult plain = reference::ParseWeb(Text(data, size));
    FuzzCheck(fast.Ok == plain.Ok, "the fast path and the full rule agree on acceptance");
    FuzzCheck(fast.Error == plain.Error, "the fast path and the full rule give the same message");
    // The webs are compared only when both readers accepted; whether they agree on acceptance is
    // checked two lines up.
    FuzzCheck(!fast.Ok || !plain.Ok ||
                  (SameWeb(fast.Web, plain.Web) && fast.Web.OffsetX == plain.Web.OffsetX &&
                   fast.Web.OffsetY == plain.Web.OffsetY),
              "the fast path and the full rule read the same web");
    return 0;
}

int FuzzWebRoundTrip(const uint8_t* data, size_t size) {
    const WebParseResult first = ParseWeb(Text(data, size));
    if (!first.Ok) {
        return 0;
    }
    const Web& web = first.Web;
    const std::string written = FormatWeb(web);
    const WebParseResult again = ParseWeb(std::string_view(written));
    FuzzCheck(again.Ok, "the writer's output is accepted");
    // Stops before examining a web the reader refused.
    if (!again.Ok) {
        return 0;
    }
    CheckWeb(again.Web);
    FuzzCheck(SameWeb(web, again.Web), "written and read again, the same nodes and links");
    FuzzCheck(again.Web.OffsetX == 0 && again.Web.OffsetY == 0, "the writer writes no offsets");
    // A second write must give the same bytes as the first, so the written form is canonical.
    FuzzCheck(FormatWeb(again.Web) == written, "the canonical text is a fixed point");
    return 0;
}

} // namespace mesk::fuzz
