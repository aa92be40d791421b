#pragma once
// The box that reports a failed file operation, and the numbers of those failures.

#include <cstdint>
#include <string>

#include "model/Frontend.h"
#include "model/ProgramState.h"

namespace mesk {

// Stable numbers for the failures of the program's own file routines.
enum FileError : int16_t {
    FileErrorReadFailed = 57,
    FileErrorWriteFailed = 61,
    FileErrorPermission = 70,
    FileErrorAccess = 75,
    FileErrorNotScores = 321,
};

// A readable description of a FileError number.
std::string ErrorDescription(int16_t number);

// "Routine: ", "Error #: " and "Message: " lines, each ended by NewLine, titled
// "Runtime Error Occurred".
void ShowRuntimeError(const ProgramState& state, Frontend& fe, int16_t number,
                      const std::string& routine);

} // namespace mesk
