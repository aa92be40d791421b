#pragma once
// The text of a web file, with no file system and no front end, so that the program, the tests
// and the sample-web generator share one reader and one writer.
//
// A web file is a sequence of whole numbers: the node count, the link count, the vertical offset,
// the horizontal offset, then X Y of every node, then the two node numbers of every link.

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "model/Web.h"

namespace mesk {

struct WebParseResult {
    bool Ok = false;
    // What is wrong, naming the line and the value, when Ok is false.
    std::string Error;
    // The web read: offsets already added to the positions, every node free.
    mesk::Web Web;
};

// Reads values in order regardless of line structure, in one pass over the bytes. Values are
// separated by blanks, tabs, line breaks, or one comma with optional blanks around it; a
// fractional value is rounded, halves to even. Everything after the last expected value is
// ignored. Rejected: text that ends early, a value that is not a number or lies outside the signed
// 16-bit range (also once the offsets are added), a negative count, a link end outside the nodes.
WebParseResult ParseWeb(std::string_view text);
// Reads the stream whole into memory, then parses it as above; a read error leaves the stream bad.
WebParseResult ParseWeb(std::istream& in);

// The canonical text: one record a line, CR LF line ends, both offsets written as 0.
std::string FormatWeb(const std::vector<WebNode>& nodes, int16_t nodeCount,
                      const std::vector<WebLink>& links, int16_t linkCount);
std::string FormatWeb(const Web& web);

// A number in the standard signed form: a blank in place of the sign for 0 and above.
std::string SignedNumberText(long value);

} // namespace mesk
