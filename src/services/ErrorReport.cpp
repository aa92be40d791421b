/*
 * Turns a file-failure number into readable text and shows it in one message box, together with
 * the failing routine's name and the number itself.
 */
#include "services/ErrorReport.h"

namespace mesk {

std::string ErrorDescription(int16_t number) {
    switch (number) {
    case FileErrorReadFailed:
        return "The file could not be read";
    case FileErrorWriteFailed:
        // Also the answer when the file could not be created at all, so it claims no old file.
        return "The file could not be written (a read-only folder or a full disk); any file of "
               "that name was left as it was";
    case FileErrorPermission:
        return "Permission denied";
    case FileErrorAccess:
        return "Path/File access error (the name is not a readable file)";
    case FileErrorNotScores:
        return "Invalid file format (not a Hall of Fame file); it was left as it was";
    // Any other number, negative ones included, still gets text, so the report always has a
    // message line.
    default:
        return "Unknown error";
    }
}

void ShowRuntimeError(const ProgramState& state, Frontend& fe, int16_t number,
                      const std::string& routine) {
    // Taken by reference; each of the three lines ends with it.
    const std::string& nl = state.NewLine;
    fe.Message("Routine: " + routine + nl + "Error #: " + std::to_string(number) + nl +
                   "Message: " + ErrorDescription(number) + nl,
               "Runtime Error Occurred");
}

} // namespace mesk
