#pragma once
// The language of the windows: chosen once at start from the environment, the way other programs
// on the desktop choose theirs, and English when no translation of ours fits.

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <functional>
#include <memory>

namespace mesk {

// The languages the player asked for, most wanted first: each entry of LANGUAGE (a colon-separated
// list), then the first of LC_ALL, LC_MESSAGES and LANG that is set. Encodings and modifiers are
// cut off ("de_DE.UTF-8@euro" is "de_DE"); "C" and "POSIX" read as English.
QStringList WantedLanguages(const std::function<QString(const char*)>& environment);

// The translation file our build makes for a language, "mesk_de.qm"; empty for English.
// A territory without a file of its own falls back on the language ("de_AT" on "de").
QString TranslationFileFor(const QStringList& wanted, const QString& folder);

// The name of a data file in the language in use, when the folder has one ("mesk_de.hlp" for
// "mesk.hlp" in German); else the name itself.
QString LocalizedName(const QString& folder, const QString& file);

// Where the program keeps its own translations: built into it, so they are there before any data
// folder is found.
inline const char* const TranslationsFolder = ":/translations";

// Installs the chosen translation (ours, Qt's own for its standard buttons and dialogs) into the
// application, which must exist; removed again when destroyed.
class Translation {
  public:
    // Reads the environment of this process.
    Translation();
    ~Translation();
    Translation(const Translation&) = delete;
    Translation& operator=(const Translation&) = delete;

    // The language in use, "de", or "en" when none was installed.
    QString Language() const { return language_; }

  private:
    std::unique_ptr<QTranslator> own_;
    std::unique_ptr<QTranslator> qt_;
    QString language_ = QStringLiteral("en");
};

} // namespace mesk
