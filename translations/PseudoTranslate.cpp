// mesk-pseudo-translate IN.ts OUT.ts LANGUAGE: writes a pseudo-translation of every source text of
// IN.ts, so that testers see at once which texts do not go through the translation (they stay
// plain English) and which do not fit once translated (every text grows by at least 40 %, as
// German or French often do). Letters take accents; %1-style places, mnemonics (&G), HTML tags,
// entities and line breaks are kept exactly, so the program behaves as in English.

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstdio>

namespace {

const QHash<QChar, QChar>& Accents() {
    static const QHash<QChar, QChar> table = [] {
        const QString plain = QStringLiteral("aceinouyACEINOUYsSzZgGhHjJkKlLrRtTwW");
        const QString accented = QString::fromUtf8("áçéîñôüýÅÇÉÎÑÖÜÝšŠžŽĝĜĥĤĵĴķĶļĻŕŔţŢŵŴ");
        QHash<QChar, QChar> t;
        for (qsizetype i = 0; i < plain.size(); ++i) {
            t.insert(plain[i], accented[i]);
        }
        return t;
    }();
    return table;
}

// The accented text and how many of its characters a reader sees (tags and places excluded).
QString Accented(const QString& text, int& visible) {
    QString out;
    visible = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == '%' && i + 1 < text.size() && (text[i + 1].isDigit() || text[i + 1] == 'n')) {
            // A place to fill counts as long as it is written: what fills it is not known here.
            out += c;
            out += text[++i];
            visible += 2;
            while (i + 1 < text.size() && text[i + 1].isDigit()) {
                out += text[++i];
                ++visible;
            }
            continue;
        }
        if (c == '&' && i + 1 < text.size()) {
            // "&&" is a literal ampersand; "&x" marks x as the mnemonic, which must stay the key
            // a player presses; "&amp;"-style entities stay whole.
            const qsizetype semicolon = text.indexOf(';', i);
            if (text[i + 1] != '&' && semicolon > i && semicolon - i <= 8 &&
                text.mid(i + 1, semicolon - i - 1).contains(QRegularExpression("^#?\\w+$"))) {
                out += text.mid(i, semicolon - i + 1);
                i = semicolon;
                ++visible;
                continue;
            }
            out += c;
            out += text[++i];
            ++visible;
            continue;
        }
        if (c == '<') {
            const qsizetype end = text.indexOf('>', i);
            if (end > i) {
                out += text.mid(i, end - i + 1);
                i = end;
                continue;
            }
        }
        out += Accents().value(c, c);
        if (!c.isSpace()) {
            ++visible;
        }
    }
    return out;
}

} // namespace

QString PseudoTranslation(const QString& source) {
    int visible = 0;
    const QString accented = Accented(source, visible);
    if (visible == 0) {
        return source;
    }
    // At least 40 % longer: the brackets count, the tildes make up the rest.
    const int longer = std::max(2, (visible * 4 + 9) / 10);
    const QString padding(std::max(0, longer - 2), QChar('~'));
    // A text of several lines grows on its longest line too: pad every line.
    QStringList lines = accented.split('\n');
    for (QString& line : lines) {
        if (!line.trimmed().isEmpty()) {
            line = QStringLiteral("[") + line + padding + QStringLiteral("]");
        }
    }
    return lines.join('\n');
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: mesk-pseudo-translate IN.ts OUT.ts LANGUAGE\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "mesk-pseudo-translate: cannot read %s\n", argv[1]);
        return 1;
    }
    QByteArray written;
    QXmlStreamReader reader(&in);
    QXmlStreamWriter writer(&written);
    writer.setAutoFormatting(true);
    QString source;
    bool inTranslation = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("TS")) {
            writer.writeStartElement("TS");
            for (const QXmlStreamAttribute& a : reader.attributes()) {
                writer.writeAttribute(a.name().toString(), a.name() == QLatin1String("language")
                                                               ? QString::fromLocal8Bit(argv[3])
                                                               : a.value().toString());
            }
            continue;
        }
        if (reader.isStartElement() && reader.name() == QLatin1String("source")) {
            source = reader.readElementText();
            writer.writeTextElement("source", source);
            continue;
        }
        if (reader.isStartElement() && reader.name() == QLatin1String("translation")) {
            inTranslation = true;
            writer.writeTextElement("translation", PseudoTranslation(source));
            reader.skipCurrentElement();
            inTranslation = false;
            continue;
        }
        if (reader.isStartDocument()) {
            writer.writeStartDocument();
            writer.writeDTD("<!DOCTYPE TS>");
        } else if (reader.isStartElement()) {
            writer.writeStartElement(reader.name().toString());
            writer.writeAttributes(reader.attributes());
        } else if (reader.isEndElement()) {
            writer.writeEndElement();
        } else if (reader.isCharacters() && !reader.isWhitespace() && !inTranslation) {
            writer.writeCharacters(reader.text().toString());
        } else if (reader.isEndDocument()) {
            writer.writeEndDocument();
        }
    }
    if (reader.hasError()) {
        std::fprintf(stderr, "mesk-pseudo-translate: %s: %s\n", argv[1],
                     qPrintable(reader.errorString()));
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(written) != written.size()) {
        std::fprintf(stderr, "mesk-pseudo-translate: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
