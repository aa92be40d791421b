#pragma once
// Icons and type names for the file dialogs, from a file's name and kind alone. Qt's own provider
// asks the MIME database, which opens a file with an unknown name to look at its first bytes: a
// FIFO, a device or a file like /proc/kmsg then blocks the dialog for good. Listing a folder must
// never read what is in its files.

#include <QAbstractFileIconProvider>

namespace mesk {

class ListingIconProvider : public QAbstractFileIconProvider {
  public:
    QIcon icon(IconType type) const override;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};

} // namespace mesk
