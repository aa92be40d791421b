#include "web/WebFile.h"

namespace mesk {

// The reader arrives with the Spinner.
bool LoadWeb(ProgramState&, Frontend&, const std::string&) {
    return false;
}
std::string ForceWebExtension(const std::string& name) {
    return name;
}

} // namespace mesk
