/*
 * Tests how the program picks and applies its language. WantedLanguages reads the environment
 * through a lookup function, and TranslationFileFor turns the wanted list into a translation file
 * name within a folder. The built program is then run to check its German command-line help and
 * faults. The GermanWindows fixture sets LANGUAGE to de; its tests check the title and main
 * windows, menus, message boxes, network dialogs, the help file and the texts CoreText builds from
 * the rules. Two tests without a fixture check the pseudo-translation's .ts file and that English
 * passes texts through with only line breaks changed.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>

#include "support/AppFixture.h"
#include "support/EnvironmentValue.h"
#include "support/ToolRun.h"
#include "ui/CoreTexts.h"
#include "ui/HostWaitDialog.h"
#include "ui/JoinDialog.h"
#include "ui/NewGameDialog.h"
#include "ui/Translation.h"

namespace mesk {
namespace {

using testing::AppFixture;

using testing::EnvironmentValue;

TEST(TranslationChoice, LanguagesComeFromTheEnvironmentInTheDesktopsOrder) {
    struct Case {
        std::map<std::string, QString> env;
        QStringList wanted;
    };
    // Each case is an environment and the list expected from it. LANGUAGE de:fr with LANG
    // en_GB.UTF-8 gives de, fr, en_GB, with the encoding cut off. LC_ALL C outranks LANG de_DE and
    // gives en. LC_MESSAGES de_AT@euro outranks LANG and loses its @euro. An empty LANGUAGE is
    // passed over and POSIX gives en. No variables give an empty list.
    const Case cases[] = {
        {{}, {}},
        {{{"LANG", "de_DE.UTF-8"}}, {"de_DE"}},
        {{{"LANGUAGE", "de:fr"}, {"LANG", "en_GB.UTF-8"}}, {"de", "fr", "en_GB"}},
        {{{"LC_ALL", "C"}, {"LANG", "de_DE"}}, {"en"}},
        {{{"LC_MESSAGES", "de_AT@euro"}, {"LANG", "fr_FR"}}, {"de_AT"}},
        {{{"LANGUAGE", ""}, {"LANG", "POSIX"}}, {"en"}},
    };
    for (const Case& c : cases) {
        // The environment is read only through this lookup, which gives an empty string for a name
        // the case does not set.
        const QStringList got = WantedLanguages([&c](const char* name) {
            const auto it = c.env.find(name);
            return it == c.env.end() ? QString() : it->second;
        });
        EXPECT_EQ(got, c.wanted) << got.join(',').toStdString();
    }
}

TEST(TranslationChoice, TheFirstLanguageWithAFileWinsAndEnglishNeedsNone) {
    QTemporaryDir dir;
    // Empty files: TranslationFileFor is tested by which names exist, and it returns the file's
    // name, not its path.
    for (const char* name : {"mesk_de.qm", "mesk_en_XA.qm"}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // de_AT falls back to mesk_de.qm. With fr,de_CH, fr has no file and is passed over, and de_CH
    // falls back to de. en_GB before de gives no file, since English needs none and comes first.
    // fr alone, or no language, gives none.
    const struct {
        QStringList wanted;
        QString file;
    } cases[] = {
        {{"de"}, "mesk_de.qm"},
        {{"de_AT"}, "mesk_de.qm"},
        {{"fr", "de_CH"}, "mesk_de.qm"},
        {{"en_GB", "de"}, ""},
        {{"en_XA"}, "mesk_en_XA.qm"},
        {{"fr"}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TranslationFileFor(c.wanted, dir.path()), c.file)
            << c.wanted.join(',').toStdString();
    }
}

// The translations are built into the program: they are there before any data folder is found,
// and the program says its command line's help and faults in the player's language.
TEST(TranslationChoice, TheProgramCarriesItsTranslationsAndSpeaksGermanOnItsCommandLine) {
    // TranslationsFolder is where the program carries its translations, so these files are found
    // without any data folder.
    EXPECT_EQ(TranslationFileFor({"de"}, TranslationsFolder), "mesk_de.qm");
    EXPECT_EQ(TranslationFileFor({"en_XA"}, TranslationsFolder), "mesk_en_XA.qm");
    EnvironmentValue language("LANGUAGE", "de");
    // With DISPLAY removed, the help and the faults must reach the output without a window.
    EnvironmentValue display("DISPLAY", nullptr);
    const testing::ScratchFolder folder;
    const testing::ToolRun help = testing::RunTool(folder, "mesk", "--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Aufruf: mesk [Optionen] [NETZDATEI | SPIELDATEI]"), std::string::npos)
        << help.out;
    EXPECT_NE(help.out.find("Diese Hilfe zeigen und beenden."), std::string::npos) << help.out;
    // One argument with two file names: the run ends with status 2, names the second file and
    // points to the help.
    const testing::ToolRun wrong = testing::RunTool(folder, "mesk", "eins.web zwei.web");
    EXPECT_EQ(wrong.status, 2);
    EXPECT_NE(wrong.err.find("Unerwartetes Argument: zwei.web"), std::string::npos) << wrong.err;
    EXPECT_NE(wrong.err.find("mesk --help"), std::string::npos) << wrong.err;
}

class GermanWindows : public AppFixture {
  protected:
    void SetUp() override { CopyProgramFiles({"MESK_ICON.BMP"}); }
    // A member, so LANGUAGE is de before SetUp runs and before the test body first calls App().
    EnvironmentValue language_{"LANGUAGE", "de"};
};

// The whole path a player takes: the language from the environment, the title window's buttons,
// the main window's menus, and a question the rules ask through the seam, with Qt's own buttons.
TEST_F(GermanWindows, WindowsMenusAndTheRulesQuestionsSpeakGerman) {
    TitleWindow& title = *App().Title();
    EXPECT_EQ(title.findChild<QToolButton*>("cmdMain")->text(), "Spielen");
    EXPECT_EQ(title.findChild<QToolButton*>("cmdExit")->text(), "Beenden");

    // Return on the title window must bring up the main window, which is waited for through the
    // event loop.
    QTest::keyClick(&title, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([this] { return App().Main() && App().Main()->isVisible(); }));
    MainWindow& main = *App().Main();
    QStringList bar;
    // Only visible entries count, so menus hidden in this mode are left out.
    for (QAction* a : main.menuBar()->actions()) {
        if (a->isVisible()) {
            bar << a->text();
        }
    }
    EXPECT_EQ(bar, QStringList({"&Spiel", "&Optionen", "&Katalog", "&Hilfe"}));
    EXPECT_EQ(main.findChild<QLabel*>("Label1")->text(), "Erobert");

    QString asked, yes, no;
    // Queued to run inside the modal loop that the trigger below starts. It waits for the message
    // box, records its text and both button captions, and answers No so the high scores are kept.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        asked = box->text();
        yes = box->button(QMessageBox::Yes)->text();
        no = box->button(QMessageBox::No)->text();
        QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
    });
    main.findChild<QAction*>("mnuClearHigh")->trigger();
    EXPECT_EQ(asked, "Wollen Sie die Bestenliste wirklich löschen?");
    // Button captions may carry a mnemonic mark, which is dropped before comparing.
    EXPECT_EQ(yes.remove('&'), "Ja");
    EXPECT_EQ(no.remove('&'), "Nein");
}

// Texts the rules build around names and numbers: the pattern is translated, the pieces kept, and
// only the pieces that are themselves texts of the rules translated in turn.
TEST_F(GermanWindows, BuiltTextsKeepTheirPiecesAndUnknownTextsStayAsTheyCame) {
    // App() is started first so the German translation is in place when CoreText runs.
    App();
    // Each pair shows a rule. \r\n becomes \n. Names and numbers such as Ann, 12 and %2 stay
    // inside the translated pattern, while Hard on its own is translated. Quotes become German
    // quotes. A system message such as Connection refused stays as it is. Unknown and empty texts
    // come back unchanged.
    const struct {
        const char* english;
        const char* german;
    } cases[] = {
        {"Hard is the Winner\r\nwith 12 points!", "Hard hat gewonnen\nmit 12 Punkten!"},
        {"%2 is the Winner\r\nwith 7 points!", "%2 hat gewonnen\nmit 7 Punkten!"},
        {"Routine: SaveScoresFile\r\nError #: 70\r\nMessage: Permission denied\r\n",
         "Routine: SaveScoresFile\nFehler Nr.: 70\nMeldung: Zugriff verweigert\n"},
        {"Undo Add Node", "Rückgängig: Knoten hinzufügen"},
        {"Undo Claim", "Zug zurücknehmen"},
        {"Undo Ann's Claim of Node 3 and the Reply",
         "Rückgängig: Zug von Ann auf Knoten 3 und die Antwort"},
        {"Redo Bob's Claim of Node 12", "Wiederholen: Zug von Bob auf Knoten 12"},
        {"Ann is the Winner\r\nwith 9 points!\r\n\r\nUndo or a hint was used in this game, so its "
         "win does not enter the Hall of Fame.",
         "Ann hat gewonnen\nmit 9 Punkten!\n\nIn diesem Spiel wurde ein Zug zurückgenommen oder "
         "ein "
         "Tipp benutzt, darum kommt der Sieg nicht in die Bestenliste."},
        {"The web could not be made: nodes 3 and 4 overlap.",
         "Das Netz konnte nicht erzeugt werden: Knoten 3 und 4 überlappen sich."},
        {"The web file \"/w/A.web\" was not loaded.\r\nLine 7: the X position of node 3 is "
         "\"x1\", which is not a number.",
         "Die Netzdatei „/w/A.web“ wurde nicht geladen.\nZeile 7: die X-Position von Knoten 3 "
         "ist „x1“, keine Zahl."},
        {"Node 4, free, borders red, blue may not claim it",
         "Knoten 4, frei, grenzt an rot, blau darf ihn nicht besetzen"},
        {"Node 4, free, borders red", "Knoten 4, frei, grenzt an rot"},
        {"Node 9, neutral", "Knoten 9, neutral"},
        {"Hard", "Schwer"},
        // Network play: the refusal of a press out of turn, and faults whose pieces are the
        // other side's words or names of messages.
        {"It is Ann's turn. Wait for their claim.",
         "Ann ist am Zug. Warten Sie auf den Zug des anderen."},
        {"The other side sent a web instead of the host's name.",
         "Die Gegenseite sandte ein Netz statt den Namen des Gastgebers."},
        {"The other side sent \"x instead of y\", which is no message of Mesk's.",
         "Die Gegenseite sandte „x instead of y“, was keine Nachricht von Mesk ist."},
        {"The other side left the game: The game code is wrong.",
         "Die Gegenseite hat das Spiel verlassen: Der Spielcode ist falsch."},
        {"The other side left the game: Ann's Claim of Node 3",
         "Die Gegenseite hat das Spiel verlassen: Zug von Ann auf Knoten 3"},
        {"The other side has not answered for 1 second.",
         "Die Gegenseite hat 1 Sekunde lang nicht geantwortet."},
        {"The other side claimed node 40, but the web has only 12 nodes.",
         "Die Gegenseite besetzte Knoten 40, aber das Netz hat nur 12 Knoten."},
        {"The other side runs Mesk 2.1, which plays network version 7; this Mesk 1.0 plays "
         "network version 1. Both players need versions that play the same.",
         "Auf der Gegenseite läuft Mesk 2.1, das die Netzwerkversion 7 spielt; dieses Mesk 1.0 "
         "spielt die Netzwerkversion 1. Beide Spieler brauchen Versionen, die gleich spielen."},
        {"Mesk could not connect to [::1]:29317: Connection refused",
         "Mesk konnte keine Verbindung zu [::1]:29317 aufbauen: Connection refused"},
        {"Network Game", "Netzwerkspiel"},
        {"A text nobody translated", "A text nobody translated"},
        {"", ""},
    };
    for (const auto& c : cases) {
        // CoreText takes the rules' std::string, and the German is decoded as UTF-8 for its
        // umlauts and quotes.
        EXPECT_EQ(CoreText(std::string(c.english)), QString::fromUtf8(c.german)) << c.english;
    }
}

// The network row of New Game, the host's window and the join window, down to the refusal of a
// join without an address that Enter brings up.
TEST_F(GermanWindows, TheNetworkWindowsSpeakGerman) {
    NewGameDialog newGame(App().State(), App().Front());
    EXPECT_EQ(newGame.findChild<QLabel*>("lblNetwork")->text(),
              "Spieler gegen Spieler im Netzwerk:");
    EXPECT_EQ(newGame.findChild<QPushButton*>("cmdHost")->text(), "Gastgeber...");
    EXPECT_EQ(newGame.findChild<QPushButton*>("cmdJoin")->text(), "Beitreten...");

    // An empty address list shows the none-found text in place of addresses.
    HostWaitDialog wait({}, 29317, "0472");
    EXPECT_EQ(wait.windowTitle(), "Warten auf einen Mitspieler");
    EXPECT_EQ(wait.findChild<QLabel*>("lblAddresses")->text(), "Adresse: (keine gefunden)");
    EXPECT_EQ(wait.findChild<QLabel*>("lblPort")->text(), "Port: 29317");
    EXPECT_EQ(wait.findChild<QLabel*>("lblCode")->text(), "Spielcode: 0472");
    EXPECT_EQ(wait.findChild<QPushButton*>("cmdCancel")->text(), "Abbrechen");

    JoinDialog join("Ann");
    EXPECT_EQ(join.windowTitle(), "Einem Netzwerkspiel beitreten");
    EXPECT_EQ(join.findChild<QPushButton*>("cmdJoin")->text(), "Beitreten");
    join.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&join));
    QString title, said;
    // Runs inside the message box's modal loop, which the Return below opens. It takes the box's
    // title and text, then Escape closes it.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(QTest::qWaitFor([] {
            return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr;
        }));
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        title = box->windowTitle();
        said = box->text();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    QTest::keyClick(join.findChild<QWidget*>("txtAddress"), Qt::Key_Return);
    EXPECT_EQ(title, "MESK");
    EXPECT_EQ(said, "Tippen Sie die Adresse des Gastgebers so ein, wie er sie anzeigt: einen Namen "
                    "oder Zahlen, dahinter :Port, wenn der Gastgeber einen anderen als den "
                    "üblichen Port nutzt.");
    // The refusal leaves the join window open.
    EXPECT_TRUE(join.isVisible());
}

// F1 opens the German help, and it has every topic the English one has, so that each window's
// key lands on its own part.
TEST_F(GermanWindows, TheHelpIsTheGermanFileWithEveryTopicOfTheEnglishOne) {
    CopyProgramFiles({"mesk.hlp", "mesk_de.hlp"});
    // Both help files are copied, and the German one is chosen for LANGUAGE de.
    EXPECT_TRUE(QString::fromStdString(App().State().Paths.HelpFile).endsWith("/mesk_de.hlp"));
    auto topics = [](const QString& name) {
        // Topics are read from the source tree's data files, not from the copies. They are
        // collected in file order from each name="topicN" anchor.
        QFile file(QString(MESK_SOURCE_DIR) + "/data/files/" + name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        QStringList found;
        static const QRegularExpression anchor("name=\"(topic\\d+)\"");
        for (auto it = anchor.globalMatch(text); it.hasNext();) {
            found << it.next().captured(1);
        }
        return found;
    };
    const QStringList english = topics("mesk.hlp");
    // At least ten, so an anchor pattern that matched nothing could not make the two lists equal.
    EXPECT_GE(english.size(), 10);
    // The same topics in the same order, so each topic anchor of the English file is in the German
    // one too.
    EXPECT_EQ(topics("mesk_de.hlp"), english);
}

// The pseudo-translation the build makes: every text longer by at least 40 %, with the same
// places to fill, the same mnemonic letters and the same tags, so that the program behaves as in
// English while every text that reaches the translation looks foreign.
TEST(PseudoTranslation, EveryTextIsLongerAndKeepsItsPlacesMnemonicsAndTags) {
    // The .ts file in the translations folder beside the program's folder.
    QFile file(QString(MESK_PROGRAM_DIR) + "/../translations/mesk_en_XA.ts");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    // Places are % and a digit; mnemonics are the letter after an & that is followed by neither
    // another & nor a space; tags are anything in angle brackets. Each list found is sorted, so
    // the order may differ but not the count.
    static const QRegularExpression place("%\\d"), mnemonic("&([^&\\s])"), tag("<[^>]*>");
    auto all = [](const QRegularExpression& re, const QString& text) {
        QStringList found;
        for (auto it = re.globalMatch(text); it.hasNext();) {
            found << it.next().captured(0);
        }
        found.sort();
        return found;
    };
    // What a reader sees: no tags, no spaces, no mnemonic marks.
    auto visible = [](QString text) {
        // For example, &Game has 4 visible characters, so its pseudo-translation needs visible *
        // 10 >= 56, that is, at least 6.
        return text.remove(tag).remove(QRegularExpression("\\s|&(?=[^&])")).size();
    };
    QXmlStreamReader xml(&file);
    QString source;
    int checked = 0;
    // Each translation is compared with the source read just before it, so a message's source must
    // come before its translation.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
            const QString pseudo = xml.readElementText();
            // The 40 % in integers: ten times the pseudo's visible length must reach fourteen
            // times the source's.
            EXPECT_GE(visible(pseudo) * 10, visible(source) * 14) << pseudo.toStdString();
            EXPECT_EQ(all(place, pseudo), all(place, source)) << pseudo.toStdString();
            EXPECT_EQ(all(mnemonic, pseudo), all(mnemonic, source)) << pseudo.toStdString();
            EXPECT_EQ(all(tag, pseudo), all(tag, source)) << pseudo.toStdString();
            EXPECT_NE(pseudo, source);
            ++checked;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // More than 150 translations must be checked, so a file with few or no messages fails.
    EXPECT_GT(checked, 150) << "the pseudo-translation holds every text of the German file";
}

TEST(EnglishWindows, WithoutATranslationTheRulesTextsAreShownAsTheyCame) {
    // With LANGUAGE en no translation is used, yet CoreText still turns \r\n into \n.
    EnvironmentValue language("LANGUAGE", "en");
    EXPECT_EQ(CoreText(std::string("Hard is the Winner\r\nwith 12 points!")),
              "Hard is the Winner\nwith 12 points!");
}

} // namespace
} // namespace mesk
