#include "services/qt/SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <unistd.h>

namespace mesk {
namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Long enough for a slow disk under another copy's write, short enough that a player who started
// two copies is not kept waiting at a close.
constexpr int LockWaitMs = 5000;

bool TakeLock(QLockFile& lock) {
    // A copy that was killed holding the lock left its process number in it; QLockFile sees that
    // the process is gone and takes the lock over.
    return lock.tryLock(LockWaitMs);
}

} // namespace

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
    QSaveFile file(Q(path));
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // A small file sits in the file's buffer until the commit, and the commit renames the
    // temporary file even when writing that buffer out fails. So the buffer is flushed and the
    // bytes synced here, where a failure can still cancel the whole write.
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size || !file.flush() ||
        file.error() != QFileDevice::NoError || ::fsync(file.handle()) != 0) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

FileUpdate UpdateFileLocked(const std::string& path, std::size_t maxBytes,
                            const FileChange& change) {
    QLockFile lock(Q(path) + ".lock");
    if (!TakeLock(lock)) {
        return FileUpdate::Failed;
    }
    const std::optional<std::string> bytes = change(ReadFileHead(path, maxBytes));
    if (!bytes) {
        return FileUpdate::LeftAlone;
    }
    return WriteWholeFile(path, *bytes) ? FileUpdate::Written : FileUpdate::Failed;
}

int RemoveLeftoverCopies(const std::string& path, std::size_t maxBytes,
                         const std::function<bool(const std::string& bytes)>& isOurs) {
    const QFileInfo target(Q(path));
    const QDir folder = target.absoluteDir();
    if (!folder.exists()) {
        return 0;
    }
    QLockFile lock(Q(path) + ".lock");
    if (!TakeLock(lock)) {
        return 0;
    }
    const QRegularExpression copyName("^" + QRegularExpression::escape(target.fileName()) +
                                      "\\.[A-Za-z0-9]{6}$");
    int removed = 0;
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!copyName.match(name).hasMatch()) {
            continue;
        }
        const QString copy = folder.filePath(name);
        const QFileInfo info(copy);
        if (info.isSymLink() || !info.isFile() || info.ownerId() != ::geteuid()) {
            continue;
        }
        const FileBytes bytes = ReadBoundedFile(copy.toStdString(), maxBytes);
        if (bytes.Ok() && isOurs(bytes.Bytes) && QFile::remove(copy)) {
            ++removed;
        }
    }
    return removed;
}

} // namespace mesk
