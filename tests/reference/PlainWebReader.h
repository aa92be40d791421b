#pragma once
// The web reader written the plain way: every value taken by the full rule, one character at a
// time. It is the yardstick that ParseWeb, with its fast path for whole numbers, must match in
// result and message alike, in tests and in the fuzz target.

#include <string_view>

#include "web/WebFormat.h"

namespace mesk::reference {

WebParseResult ParseWeb(std::string_view text);

} // namespace mesk::reference
