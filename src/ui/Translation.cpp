/*
 * Picks the program's language from the environment and installs the matching translators.
 * WantedLanguages turns LANGUAGE and the first set locale variable into plain names.
 * TranslationFileFor finds the first of those with a file in the translations folder, and the
 * Translation constructor loads that file and installs it along with Qt's own texts for the
 * language. The installed language is also kept in a process-wide value that LocalizedName reads
 * to pick language-specific data files. That value is set only once our translator is installed,
 * and it goes back to English when that Translation is destroyed.
 */
#include "ui/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>

namespace mesk {
namespace {

QString PlainLocaleName(QString name) {
    name = name.trimmed();
    // The cut comes before the C and POSIX test, so "C.UTF-8" reads as "C" and so as English; a
    // blank value stays empty, and callers skip it.
    const qsizetype cut = name.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    if (cut >= 0) {
        name.truncate(cut);
    }
    if (name == QLatin1String("C") || name == QLatin1String("POSIX")) {
        return QStringLiteral("en");
    }
    return name;
}

bool IsEnglish(const QString& name) {
    return name == QLatin1String("en") || name.startsWith(QLatin1String("en_"));
}

// The language of the translation installed last; English while there is none.
QString& LanguageInUse() {
    static QString language = QStringLiteral("en");
    return language;
}

} // namespace

QString LocalizedName(const QString& folder, const QString& file) {
    const QString language = LanguageInUse();
    if (language == QLatin1String("en")) {
        return file;
    }
    const QFileInfo info(file);
    // completeBaseName keeps every dot but the last, so "web.data.txt" in "fr" becomes
    // "web.data_fr.txt"; a name without a suffix gets no dot.
    const QString localized = info.completeBaseName() + '_' + language +
                              (info.suffix().isEmpty() ? QString() : '.' + info.suffix());
    // Only the bare name is returned; the folder is used just to check that the file exists.
    return QFileInfo(QDir(folder).filePath(localized)).isFile() ? localized : file;
}

QStringList WantedLanguages(const std::function<QString(const char*)>& environment) {
    QStringList wanted;
    for (const QString& entry : environment("LANGUAGE").split(':', Qt::SkipEmptyParts)) {
        const QString name = PlainLocaleName(entry);
        if (!name.isEmpty()) {
            wanted << name;
        }
    }
    // Only the first of these that yields a name counts, and it comes after every LANGUAGE entry;
    // duplicates are kept.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString name = PlainLocaleName(environment(variable));
        if (!name.isEmpty()) {
            wanted << name;
            break;
        }
    }
    return wanted;
}

QString TranslationFileFor(const QStringList& wanted, const QString& folder) {
    const QDir dir(folder);
    for (const QString& name : wanted) {
        // A pseudo-translation such as en_XA has a file of its own; plain English needs none.
        QStringList tries{name};
        const QString language = name.section('_', 0, 0);
        if (language != name) {
            tries << language;
        }
        for (const QString& one : tries) {
            const QString file = QStringLiteral("mesk_%1.qm").arg(one);
            if (QFileInfo(dir.filePath(file)).isFile()) {
                return file;
            }
        }
        // An English wish without a file of its own ends the search, so "en_GB:de" gives English
        // rather than German.
        if (IsEnglish(name)) {
            return {};
        }
    }
    return {};
}

Translation::Translation() {
    const QStringList wanted =
        WantedLanguages([](const char* name) { return qEnvironmentVariable(name); });
    const QString folder = QString::fromLatin1(TranslationsFolder);
    const QString file = TranslationFileFor(wanted, folder);
    if (file.isEmpty()) {
        return;
    }
    auto own = std::make_unique<QTranslator>();
    if (!own->load(QDir(folder).filePath(file))) {
        return;
    }
    // "mesk_" is five characters and ".qm" three: "mesk_de.qm", ten long, gives mid(5, 2), which
    // is "de".
    language_ = file.mid(5, file.size() - 8); // mesk_XX.qm
    QCoreApplication::installTranslator(own.get());
    own_ = std::move(own);
    LanguageInUse() = language_;
    // Qt's own texts: the Yes and No of a question, the file dialog's labels.
    auto qt = std::make_unique<QTranslator>();
    // If Qt has no file for the language, only Qt's standard texts stay English; ours stays
    // installed.
    if (qt->load(QLocale(language_), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        qt_ = std::move(qt);
    }
}

Translation::~Translation() {
    if (own_) {
        LanguageInUse() = QStringLiteral("en");
    }
    if (qt_) {
        // Removed in the reverse order of installing, and before the members that own the
        // translators are destroyed after this body.
        QCoreApplication::removeTranslator(qt_.get());
    }
    if (own_) {
        QCoreApplication::removeTranslator(own_.get());
    }
}

} // namespace mesk
