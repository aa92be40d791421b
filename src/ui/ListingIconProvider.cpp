#include "ui/ListingIconProvider.h"

#include <QApplication>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStyle>

namespace mesk {

QIcon ListingIconProvider::icon(IconType type) const {
    QStyle* style = QApplication::style();
    switch (type) {
    case Computer:
        return style->standardIcon(QStyle::SP_ComputerIcon);
    case Desktop:
        return style->standardIcon(QStyle::SP_DesktopIcon);
    case Trashcan:
        return style->standardIcon(QStyle::SP_TrashIcon);
    case Network:
        return style->standardIcon(QStyle::SP_DriveNetIcon);
    case Drive:
        return style->standardIcon(QStyle::SP_DriveHDIcon);
    case Folder:
        return style->standardIcon(QStyle::SP_DirIcon);
    case File:
        break;
    }
    return style->standardIcon(QStyle::SP_FileIcon);
}

QIcon ListingIconProvider::icon(const QFileInfo& info) const {
    if (info.isRoot()) {
        return icon(Drive);
    }
    // isDir and isSymLink come from the file's status, never from its contents.
    if (info.isDir()) {
        return icon(Folder);
    }
    if (info.isSymLink()) {
        return QApplication::style()->standardIcon(QStyle::SP_FileLinkIcon);
    }
    return icon(File);
}

QString ListingIconProvider::type(const QFileInfo& info) const {
    if (info.isRoot()) {
        return QApplication::translate("QAbstractFileIconProvider", "Drive");
    }
    if (info.isDir()) {
        return QApplication::translate("QAbstractFileIconProvider", "Folder");
    }
    if (!info.isFile()) {
        // A FIFO, a socket or a device: nothing to name it by but that.
        return QApplication::translate("ListingIconProvider", "Special file");
    }
    static const QMimeDatabase mimes;
    // By the name alone: the database would otherwise read the file to guess.
    const QMimeType mime = mimes.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    if (!mime.isDefault()) {
        return mime.comment();
    }
    // Qt's own word for a file, so that its translation names it as the rest of the dialog does.
    return info.suffix().isEmpty() ? QApplication::translate("QAbstractFileIconProvider", "File")
                                   : QApplication::translate("ListingIconProvider", "%1 File")
                                         .arg(info.suffix().toUpper());
}

} // namespace mesk
