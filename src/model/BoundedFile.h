#pragma once
// Reading a whole file only when it is a regular file of a bounded size. A name the player gives
// may stand for a FIFO (whose opening waits for a writer), a device that never ends (a link to
// /dev/zero), a folder, or a file far larger than any the program writes; reading any of those
// would hang or run without end, so they are refused before a byte is read.

#include <cstddef>
#include <string>

namespace mesk {

enum class FileFault {
    None,
    Missing,      // nothing of that name
    NotRegular,   // a folder, FIFO, device or socket
    TooLarge,     // more bytes than the caller allows
    NoPermission, // the file exists but may not be read
    ReadFailed,   // any other failure of the system
};

struct FileBytes {
    FileFault Fault = FileFault::None;
    std::string Bytes; // the whole file when Fault is None, else empty
    bool Cut = false;  // ReadFileHead only: the file goes on past Bytes

    bool Ok() const { return Fault == FileFault::None; }
};

// The whole file at path when it is a regular file (links followed) of at most maxBytes bytes.
// Never blocks: the type is checked before opening, the opening does not wait, and the type and
// size are checked again on what was opened, so a file swapped meanwhile is refused too.
FileBytes ReadBoundedFile(const std::string& path, std::size_t maxBytes);

// The same, except that a longer file is no fault: its first maxBytes bytes come back, with Cut
// set. For formats whose reader stops after a fixed number of records whatever follows them.
FileBytes ReadFileHead(const std::string& path, std::size_t maxBytes);

} // namespace mesk
