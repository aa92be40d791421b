#pragma once
// The desktop's opener (xdg-open) run on a file without waiting for it. The opener may start and
// still fail: on a plain window-manager session the text default is often an editor that needs a
// terminal, and xdg-open then only reports failure in its exit status. That status is watched, so
// the caller can show the file another way.

#include <QString>
#include <functional>

namespace mesk {

// Starts the opener on `path`; false when there is no opener to start. `failed` runs later, on
// the interface thread, when the opener cannot be started after all, ends with a failure status
// or is killed.
bool OpenWithDesktop(const QString& path, std::function<void()> failed);

} // namespace mesk
