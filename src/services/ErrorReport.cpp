#include "services/ErrorReport.h"

namespace mesk {

std::string ErrorDescription(int16_t number) {
    switch (number) {
    case FileErrorReadFailed:
        return "The file could not be read";
    case FileErrorWriteFailed:
        return "The file could not be written (a read-only folder or a full disk); the previous "
               "file was kept";
    case FileErrorPermission:
        return "Permission denied";
    case FileErrorAccess:
        return "Path/File access error (the name is not a readable file)";
    default:
        return "Unknown error";
    }
}

void ShowRuntimeError(const ProgramState& state, Frontend& fe, int16_t number,
                      const std::string& routine) {
    const std::string& nl = state.NewLine;
    fe.Message("Routine: " + routine + nl + "Error #: " + std::to_string(number) + nl +
                   "Message: " + ErrorDescription(number) + nl,
               "Runtime Error Occurred");
}

} // namespace mesk
