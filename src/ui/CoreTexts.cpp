/*
 * Translates texts that the rules code builds in English, at the moment they are shown. The whole
 * text is first looked up as it is under the "CoreText" context. If the translation leaves it
 * unchanged, it is matched against the patterns in their listed order, and the first match wins.
 * The translated pattern is then filled with the pieces captured from the text, and the pieces
 * marked for it are translated in turn by the same function. The patterns are compiled once, on
 * first use, into anchored regular expressions built from their English text. The two lists exist
 * so that lupdate sees every string; lookups go by the English text itself.
 */
#include "ui/CoreTexts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <vector>

namespace mesk {
namespace {

// Must match the context used in every QT_TRANSLATE_NOOP below; a different context would make
// every lookup miss, and every text would stay English.
constexpr const char* Context = "CoreText";

// Texts the rules show whole: titles, questions, refusals, the names of difficulties and edits.
// Listed so that lupdate finds them; they are translated by their English text.
[[maybe_unused]] const char* const FixedTexts[] = {
    QT_TRANSLATE_NOOP("CoreText", "MESK"),
    QT_TRANSLATE_NOOP("CoreText", "Mesk Error"),
    QT_TRANSLATE_NOOP("CoreText", "Game Over"),
    QT_TRANSLATE_NOOP("CoreText", "End Current Game"),
    QT_TRANSLATE_NOOP("CoreText", "End Spinner"),
    QT_TRANSLATE_NOOP("CoreText", "Clear High Scores"),
    QT_TRANSLATE_NOOP("CoreText", "Link in Progress"),
    QT_TRANSLATE_NOOP("CoreText", "Attempt to Overlap Nodes"),
    QT_TRANSLATE_NOOP("CoreText", "Delete Node"),
    QT_TRANSLATE_NOOP("CoreText", "Grid Dot Spacing"),
    QT_TRANSLATE_NOOP("CoreText", "Current Web has Changed"),
    QT_TRANSLATE_NOOP("CoreText", "Generate Web"),
    QT_TRANSLATE_NOOP("CoreText", "Runtime Error Occurred"),
    QT_TRANSLATE_NOOP("CoreText", "Sound Problem"),
    QT_TRANSLATE_NOOP("CoreText", "Select Web File"),
    QT_TRANSLATE_NOOP("CoreText", "Save Web File"),
    QT_TRANSLATE_NOOP("CoreText", "&Game"),
    QT_TRANSLATE_NOOP("CoreText", "&Spinner"),
    QT_TRANSLATE_NOOP("CoreText", "Easy"),
    QT_TRANSLATE_NOOP("CoreText", "Medium"),
    QT_TRANSLATE_NOOP("CoreText", "Hard"),
    QT_TRANSLATE_NOOP("CoreText", "Expert"),
    QT_TRANSLATE_NOOP("CoreText", "Network"),
    QT_TRANSLATE_NOOP("CoreText", "Med."),
    QT_TRANSLATE_NOOP("CoreText", "Are you sure you wish to end the current game?"),
    QT_TRANSLATE_NOOP("CoreText", "Are you sure you wish to end the current game and exit?"),
    QT_TRANSLATE_NOOP("CoreText", "Do you wish to save this web?"),
    QT_TRANSLATE_NOOP("CoreText", "No further moves will matter"),
    QT_TRANSLATE_NOOP("CoreText", "The game was a draw!"),
    QT_TRANSLATE_NOOP("CoreText", "You can't add a node which overlaps another."),
    QT_TRANSLATE_NOOP("CoreText", "You can't move a node onto another."),
    QT_TRANSLATE_NOOP("CoreText", "You must select or enter the Player 1."),
    QT_TRANSLATE_NOOP("CoreText", "You must select or enter the Player 2."),
    QT_TRANSLATE_NOOP("CoreText", "Player 1 and Player 2 may not be the same person."),
    QT_TRANSLATE_NOOP("CoreText", "Blue neighbor"),
    QT_TRANSLATE_NOOP("CoreText", "Red neighbor"),
    QT_TRANSLATE_NOOP("CoreText", "Neighbor to both"),
    QT_TRANSLATE_NOOP("CoreText", "Already taken"),
    QT_TRANSLATE_NOOP("CoreText", "Are you sure you want to clear high scores?"),
    QT_TRANSLATE_NOOP("CoreText",
                      "Unexpected condition in GetDifficultyName.  Program Terminating."),
    QT_TRANSLATE_NOOP("CoreText", "The file could not be read"),
    QT_TRANSLATE_NOOP("CoreText", "The file could not be written (a read-only folder or a full "
                                  "disk); any file of that name was left as it was"),
    QT_TRANSLATE_NOOP("CoreText", "Permission denied"),
    QT_TRANSLATE_NOOP("CoreText", "Path/File access error (the name is not a readable file)"),
    QT_TRANSLATE_NOOP("CoreText",
                      "Invalid file format (not a Hall of Fame file); it was left as it was"),
    QT_TRANSLATE_NOOP("CoreText", "Unknown error"),
    QT_TRANSLATE_NOOP("CoreText", "Add Node"),
    QT_TRANSLATE_NOOP("CoreText", "Move Node"),
    QT_TRANSLATE_NOOP("CoreText", "Connect"),
    QT_TRANSLATE_NOOP("CoreText", "Snap to Grid"),
    QT_TRANSLATE_NOOP("CoreText", "New"),
    QT_TRANSLATE_NOOP("CoreText", "Load"),
    QT_TRANSLATE_NOOP("CoreText", "Undo"),
    QT_TRANSLATE_NOOP("CoreText", "Redo"),
    QT_TRANSLATE_NOOP("CoreText", "Undo Claim"),
    QT_TRANSLATE_NOOP("CoreText", "Redo Claim"),
    QT_TRANSLATE_NOOP("CoreText", "Helped: no record"),
    QT_TRANSLATE_NOOP("CoreText", "Cancel Link"),
    QT_TRANSLATE_NOOP("CoreText", "Cancel Move"),
    QT_TRANSLATE_NOOP("CoreText", "Move node cancelled."),
    QT_TRANSLATE_NOOP("CoreText", "Link cancelled."),
    QT_TRANSLATE_NOOP("CoreText",
                      "This will delete the node and all connecting links.  Are you sure?"),
    QT_TRANSLATE_NOOP("CoreText", "Click on node to connect with."),
    QT_TRANSLATE_NOOP("CoreText", "Error occurred while trying to save the web.  Web not saved."),
    QT_TRANSLATE_NOOP("CoreText", "Save current web?"),
    QT_TRANSLATE_NOOP("CoreText", "The file cannot be opened: it is not a regular file."),
    QT_TRANSLATE_NOOP(
        "CoreText", "The file cannot be opened: it is larger than 4 MB, more than any web can be."),
    QT_TRANSLATE_NOOP("CoreText", "The file cannot be read."),
    QT_TRANSLATE_NOOP("CoreText", "The file cannot be opened."),
    QT_TRANSLATE_NOOP("CoreText", "the web has no nodes"),
    QT_TRANSLATE_NOOP("CoreText", "wrong node count"),
    QT_TRANSLATE_NOOP("CoreText", "the node count"),
    QT_TRANSLATE_NOOP("CoreText", "the link count"),
    QT_TRANSLATE_NOOP("CoreText", "the vertical offset"),
    QT_TRANSLATE_NOOP("CoreText", "the horizontal offset"),
    QT_TRANSLATE_NOOP("CoreText", "red"),
    QT_TRANSLATE_NOOP("CoreText", "blue"),
    QT_TRANSLATE_NOOP("CoreText", "neutral"),
    QT_TRANSLATE_NOOP("CoreText", "free"),
    QT_TRANSLATE_NOOP("CoreText", "Grid"),
    QT_TRANSLATE_NOOP("CoreText", "Rings"),
    QT_TRANSLATE_NOOP("CoreText", "Tree"),
    QT_TRANSLATE_NOOP("CoreText", "Spider"),
    QT_TRANSLATE_NOOP("CoreText", "Scatter"),
    QT_TRANSLATE_NOOP("CoreText", "Mirror"),
    // Network play: the window's title, the faults a game can end with, what a farewell can
    // give as its reason, and the names of the messages the faults speak of.
    QT_TRANSLATE_NOOP("CoreText", "Network Game"),
    QT_TRANSLATE_NOOP("CoreText", "This name cannot be sent to the other player: it is too long "
                                  "or holds characters that cannot be shown."),
    QT_TRANSLATE_NOOP("CoreText", "The other side sent more than any game needs at once."),
    QT_TRANSLATE_NOOP("CoreText", "The other side's greeting is not one Mesk sends."),
    QT_TRANSLATE_NOOP("CoreText", "The other side sent a game code that is not four digits."),
    QT_TRANSLATE_NOOP("CoreText", "The other side sent a player's name that cannot be shown."),
    QT_TRANSLATE_NOOP("CoreText", "The other side did not say whether it plays red or blue."),
    QT_TRANSLATE_NOOP("CoreText", "The other side sent a web's name that cannot be shown."),
    QT_TRANSLATE_NOOP("CoreText", "The other side left with words that cannot be shown."),
    QT_TRANSLATE_NOOP("CoreText", "The other side announced a web without a length."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The other side announced a web larger than 4 MB, more than any web can be."),
    QT_TRANSLATE_NOOP("CoreText", "The other side claimed something that is not a node."),
    QT_TRANSLATE_NOOP("CoreText", "The connection was lost before the game began."),
    QT_TRANSLATE_NOOP("CoreText", "The connection to the other side was lost."),
    QT_TRANSLATE_NOOP("CoreText", "The other side closed the connection."),
    QT_TRANSLATE_NOOP("CoreText", "The game code is wrong."),
    QT_TRANSLATE_NOOP("CoreText", "The other player ended the game."),
    QT_TRANSLATE_NOOP("CoreText", "a greeting"),
    QT_TRANSLATE_NOOP("CoreText", "a request to join"),
    QT_TRANSLATE_NOOP("CoreText", "the host's name"),
    QT_TRANSLATE_NOOP("CoreText", "the web's name"),
    QT_TRANSLATE_NOOP("CoreText", "a web"),
    QT_TRANSLATE_NOOP("CoreText", "the web"),
    QT_TRANSLATE_NOOP("CoreText", "a claim"),
    QT_TRANSLATE_NOOP("CoreText", "a farewell"),
    QT_TRANSLATE_NOOP("CoreText", "a message"),
};

// Texts built around names, numbers and other texts. Each %N stands for a piece that is kept as
// it is, or, where its bit is set in Translated (bit N), translated in turn: an error's
// description inside the runtime-error box, an edit's name inside Undo.
struct Pattern {
    // The source text, with %1 to %9 standing for pieces. It is both the translation key and the
    // template for the regular expression. Only one digit is read after a %, so a "%10" would be
    // taken as %1 followed by "0".
    const char* English;
    // A bit mask: when bit N is set, piece N is passed through CoreText before it is filled in.
    // For example, "Undo %1" has Piece(1), so in "Undo Add Node" the piece "Add Node" is
    // translated as a fixed text of its own.
    unsigned Translated;
};
// The bit for piece n; n is one digit, 0 to 9, so it always fits in an unsigned.
constexpr unsigned Piece(int n) {
    return 1u << n;
}

// The order matters because the first pattern that matches the whole text wins. "Node %1, %2"
// would also match "Node 3, free, borders red" with %2 as "free, borders red", so the longer node
// forms come before it. "Undo %1" comes before "%1's Claim of Node %2", so "Undo Red's Claim of
// Node 4" is read as Undo with a translated claim, not as a claimer named "Undo Red".
const Pattern Patterns[] = {
    {QT_TRANSLATE_NOOP("CoreText",
                       "%1 is the Winner\nwith %2 points!\n\nUndo or a hint was used in this "
                       "game, so its win does not enter the Hall of Fame."),
     0},
    {QT_TRANSLATE_NOOP("CoreText", "%1 is the Winner\nwith %2 points!"), 0},
    // Network faults hold the other side's words (a farewell's reason, its program's version, a
    // player's name), which may read like the texts below; they come before them, and after the
    // winner's texts, which no network text matches as those words never hold a line break. The
    // quoted word comes first of its kind, as the other side chose it.
    {QT_TRANSLATE_NOOP("CoreText", "The other side sent \"%1\", which is no message of Mesk's."),
     0},
    {QT_TRANSLATE_NOOP("CoreText", "The other side sent a message longer than %1 bytes."), 0},
    {QT_TRANSLATE_NOOP("CoreText", "The other side sent %1 during the game."), Piece(1)},
    {QT_TRANSLATE_NOOP("CoreText", "The other side sent %1 instead of %2."), Piece(1) | Piece(2)},
    {QT_TRANSLATE_NOOP("CoreText", "The other side did not greet as Mesk does: it sent %1 first."),
     Piece(1)},
    {QT_TRANSLATE_NOOP("CoreText", "The other side left the game: %1"), Piece(1)},
    {QT_TRANSLATE_NOOP("CoreText",
                       "The other side runs Mesk %1, which plays network version %2; this Mesk %3 "
                       "plays network version %4. Both players need versions that play the same."),
     0},
    {QT_TRANSLATE_NOOP("CoreText", "The other side claimed node %1 after the game was decided."),
     0},
    {QT_TRANSLATE_NOOP("CoreText",
                       "The other side claimed node %1 before its claim of node %2 was played."),
     0},
    {QT_TRANSLATE_NOOP("CoreText", "The other side claimed node %1 out of its turn."), 0},
    {QT_TRANSLATE_NOOP("CoreText",
                       "The other side claimed node %1, but the web has only %2 nodes."),
     0},
    {QT_TRANSLATE_NOOP("CoreText",
                       "The other side claimed node %1, which the rules do not allow it to claim."),
     0},
    {QT_TRANSLATE_NOOP("CoreText", "The other side has not answered for %1 second."), 0},
    {QT_TRANSLATE_NOOP("CoreText", "The other side has not answered for %1 seconds."), 0},
    {QT_TRANSLATE_NOOP("CoreText", "The host did not answer within %1 seconds."), 0},
    {QT_TRANSLATE_NOOP("CoreText",
                       "Someone tried to join with the wrong game code (%1). The game is no longer "
                       "hosted."),
     0},
    {QT_TRANSLATE_NOOP("CoreText", "It is %1's turn. Wait for their claim."), 0},
    // The system's own description of a socket fault stays as the system gives it.
    {QT_TRANSLATE_NOOP("CoreText", "Mesk cannot wait for a guest on port %1: %2"), 0},
    {QT_TRANSLATE_NOOP("CoreText", "Mesk could not connect to %1: %2"), 0},
    {QT_TRANSLATE_NOOP("CoreText", "The connection was lost: %1"), 0},
    {QT_TRANSLATE_NOOP("CoreText", "Undo %1"), Piece(1)},
    {QT_TRANSLATE_NOOP("CoreText", "About %1"), 0},
    {QT_TRANSLATE_NOOP("CoreText",
                       "%1\nVersion %2\nClaim the web, one node at a time.  Tolvane Software.\n"),
     0},
    {QT_TRANSLATE_NOOP("CoreText", "The file %1 was not found in\n%2."), 0},
    {QT_TRANSLATE_NOOP("CoreText", "Redo %1"), Piece(1)},
    // After Undo and Redo, so that those words never end up inside a claimer's name.
    {QT_TRANSLATE_NOOP("CoreText", "%1's Claim of Node %2 and the Reply"), 0},
    {QT_TRANSLATE_NOOP("CoreText", "%1's Claim of Node %2"), 0},
    {QT_TRANSLATE_NOOP("CoreText", "Routine: %1\nError #: %2\nMessage: %3\n"), Piece(3)},
    {QT_TRANSLATE_NOOP("CoreText", "Enter grid spacing\n(%1 to %2):"), 0},
    {QT_TRANSLATE_NOOP("CoreText", "Spacing will be set to minimum of %1."), 0},
    {QT_TRANSLATE_NOOP("CoreText", "Spacing will be set to maximum of %1."), 0},
    {QT_TRANSLATE_NOOP("CoreText",
                       "The web already has %1 nodes, the most it can hold.  No node was added."),
     0},
    {QT_TRANSLATE_NOOP("CoreText",
                       "The web already has %1 links, the most it can hold.  No link was added."),
     0},
    {QT_TRANSLATE_NOOP("CoreText",
                       "Error(s) while trying to play sound effects.\n  Sound file: %1\n  Missing "
                       "from: %2"),
     0},
    {QT_TRANSLATE_NOOP("CoreText", "The web file \"%1\" was not loaded.\n%2"), Piece(2)},
    {QT_TRANSLATE_NOOP("CoreText", "The web \"%1\" was not loaded.\n%2"), Piece(2)},
    {QT_TRANSLATE_NOOP("CoreText",
                       "The web \"%1\" cannot be played: node %2 at (%3, %4) lies outside "
                       "the map."),
     0},
    {QT_TRANSLATE_NOOP("CoreText",
                       "The web file \"%1\" cannot be played: node %2 at (%3, %4) lies outside "
                       "the map."),
     0},
    // A web file's faults: where, what and why; "what" is a text of its own.
    {QT_TRANSLATE_NOOP("CoreText", "Line %1: %2 is \"%3\", too long to be a number."), Piece(2)},
    {QT_TRANSLATE_NOOP("CoreText", "Line %1: %2 is \"%3\", which is not a number."), Piece(2)},
    {QT_TRANSLATE_NOOP("CoreText", "Line %1: %2 is %3, outside -32768 to 32767."), Piece(2)},
    {QT_TRANSLATE_NOOP("CoreText", "Line %1: %2 is %3, which is negative."), Piece(2)},
    {QT_TRANSLATE_NOOP("CoreText", "Line %1: a comma stands where %2 should be."), Piece(2)},
    {QT_TRANSLATE_NOOP("CoreText",
                       "Line %1: node %2 lies outside -32768 to 32767 once the offsets are added."),
     0},
    {QT_TRANSLATE_NOOP("CoreText", "Line %1: %2 names node %3, but the nodes are numbered "
                                   "nowhere (there are none)."),
     Piece(2)},
    {QT_TRANSLATE_NOOP("CoreText",
                       "Line %1: %2 names node %3, but the nodes are numbered 1 to %4."),
     Piece(2)},
    {QT_TRANSLATE_NOOP("CoreText", "The file ends before %1."), Piece(1)},
    {QT_TRANSLATE_NOOP("CoreText", "the X position of node %1"), 0},
    {QT_TRANSLATE_NOOP("CoreText", "the Y position of node %1"), 0},
    {QT_TRANSLATE_NOOP("CoreText", "end %1 of link %2"), 0},
    // What a screen reader says of a node; the longer forms first, as the shorter ones would
    // match them too.
    {QT_TRANSLATE_NOOP("CoreText", "Node %1, free, borders %2, %3 may claim it"),
     Piece(2) | Piece(3)},
    {QT_TRANSLATE_NOOP("CoreText", "Node %1, free, borders %2, %3 may not claim it"),
     Piece(2) | Piece(3)},
    {QT_TRANSLATE_NOOP("CoreText", "Node %1, free, %2 may claim it"), Piece(2)},
    {QT_TRANSLATE_NOOP("CoreText", "Node %1, free, %2 may not claim it"), Piece(2)},
    {QT_TRANSLATE_NOOP("CoreText", "Node %1, free, borders %2"), Piece(2)},
    {QT_TRANSLATE_NOOP("CoreText", "Node %1, %2"), Piece(2)},
    {QT_TRANSLATE_NOOP("CoreText", "The map is too small for the shape %1."), Piece(1)},
    {QT_TRANSLATE_NOOP("CoreText", "%1 takes %2 to %3 nodes on this map."), Piece(1)},
    {QT_TRANSLATE_NOOP("CoreText", "The web could not be made: %1."), Piece(1)},
    {QT_TRANSLATE_NOOP("CoreText", "node %1 at (%2, %3) leaves the map"), 0},
    {QT_TRANSLATE_NOOP("CoreText", "nodes %1 and %2 overlap"), 0},
    {QT_TRANSLATE_NOOP("CoreText", "link %1 names a node the web does not have"), 0},
    {QT_TRANSLATE_NOOP("CoreText", "link %1 joins a node to itself"), 0},
    {QT_TRANSLATE_NOOP("CoreText", "link %1 passes within %2 pixels of node %3"), 0},
    {QT_TRANSLATE_NOOP("CoreText", "the web falls into %1 parts"), 0},
    {QT_TRANSLATE_NOOP("CoreText",
                       "The player names were not saved: \"%1\" could not be read as a list of at "
                       "most %2 player names, so it was left as it was.\nThe game starts anyway; "
                       "new names will not be offered next time."),
     0},
    {QT_TRANSLATE_NOOP("CoreText",
                       "The player names were not saved: another copy of MESK kept the lock file "
                       "\"%1\" all the while.\nIf no other copy is running, delete that file."),
     0},
    {QT_TRANSLATE_NOOP("CoreText",
                       "The player names could not be saved in \"%1\".\nThe game starts anyway; "
                       "new names will not be offered next time."),
     0},
    {QT_TRANSLATE_NOOP("CoreText",
                       "The Hall of Fame was not saved: %1 could not be read when MESK started, "
                       "so it was left as it was."),
     0},
    {QT_TRANSLATE_NOOP("CoreText",
                       "The Hall of Fame was not saved: %1 could not be read when MESK came to "
                       "save it, so it was left as it was."),
     0},
    {QT_TRANSLATE_NOOP("CoreText",
                       "The Hall of Fame was not saved: another copy of MESK kept its lock file "
                       "\"%1\" all the while. If no other copy is running, delete that file."),
     0},
    {QT_TRANSLATE_NOOP("CoreText",
                       "MESK cannot find its data files (the title picture, the help, the sample "
                       "webs and MESK.INI).\nSearched:%1\nReinstall MESK, or keep its data files "
                       "beside the program."),
     0},
};

// One pattern ready to match: the expression, which %N each captured group fills, and a pointer
// back into the static Patterns array, which outlives every use.
struct CompiledPattern {
    QRegularExpression Match;
    // Group i+1 fills piece Numbers[i]. If the same %N appeared twice, the later capture would
    // replace the earlier one.
    std::vector<int> Numbers; // the %N of each captured group, in order
    const Pattern* Source;
};

// Built on the first call, as a function-local static, and kept for the rest of the run. It
// depends only on the English texts, so it does not matter which translation is installed at that
// time.
const std::vector<CompiledPattern>& Compiled() {
    static const std::vector<CompiledPattern> compiled = [] {
        std::vector<CompiledPattern> all;
        // Finds each placeholder; the captured digit is its number.
        static const QRegularExpression place(QStringLiteral("%(\\d)"));
        for (const Pattern& p : Patterns) {
            const QString english = QString::fromUtf8(p.English);
            QString expression = QStringLiteral("^");
            std::vector<int> numbers;
            qsizetype at = 0;
            // Each stretch of literal English between placeholders is escaped, so that characters
            // such as "(", "." or "?" in the text match only themselves. Each placeholder becomes
            // a group, so "Undo %1" turns into roughly ^Undo (.*?)$.
            for (auto it = place.globalMatch(english); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                expression += QRegularExpression::escape(english.mid(at, m.capturedStart() - at));
                // The groups are lazy, but the expression is anchored at both ends. Laziness
                // therefore only decides where the split falls between two pieces: an earlier
                // piece ends at the first place where the literal after it matches.
                expression += QStringLiteral("(.*?)");
                numbers.push_back(m.captured(1).toInt());
                at = m.capturedEnd();
            }
            // With DotMatchesEverythingOption a piece may hold line breaks. An example is the %2
            // of "The web file \"%1\" was not loaded.\n%2", which can itself be a text of several
            // lines.
            expression += QRegularExpression::escape(english.mid(at)) + QStringLiteral("$");
            all.push_back(
                {QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption),
                 std::move(numbers), &p});
        }
        return all;
    }();
    return compiled;
}

} // namespace

// The text that comes back uses "\n" for line breaks even when nothing was translated, because the
// normalized text is what gets returned.
QString CoreText(const QString& english) {
    if (english.isEmpty()) {
        return english;
    }
    // The program writes "\r\n" line breaks (the state's NewLine), while every key here uses "\n".
    // Without this step, no text with a line break would ever match.
    const QString text = QString(english).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QByteArray key = text.toUtf8();
    // translate() returns its source when there is no translation, so any change means the text
    // was a fixed one. A translation that equals the English falls through to the patterns and
    // comes back unchanged in the end.
    const QString fixed = QCoreApplication::translate(Context, key.constData());
    if (fixed != text) {
        return fixed;
    }
    // Tried in the order of Patterns; see the note there on why the longer forms come first.
    for (const CompiledPattern& p : Compiled()) {
        const QRegularExpressionMatch m = p.Match.match(text);
        if (!m.hasMatch()) {
            continue;
        }
        // The translated pattern is looked up by its English text, not by the text being shown.
        const QString translated = QCoreApplication::translate(Context, p.Source->English);
        if (translated == QString::fromUtf8(p.Source->English)) {
            // In that case even the pieces marked for translation stay English. An untranslated
            // "Undo %1" leaves "Undo Add Node" as it is, even if "Add Node" has a translation.
            return text; // English, or a pattern this language has not translated yet
        }
        // One slot for each digit, 0 to 9. A %N in the translation that has no group in the
        // English stays empty.
        QString pieces[10];
        for (size_t i = 0; i < p.Numbers.size(); ++i) {
            const int n = p.Numbers[i];
            pieces[n] = m.captured(static_cast<int>(i) + 1);
            if (p.Source->Translated & Piece(n)) {
                // The piece goes through the whole lookup again: fixed text first, then patterns.
                // This always ends, because every pattern holds some literal text, so each piece
                // is shorter than the text it came from.
                pieces[n] = CoreText(pieces[n]);
            }
        }
        // One pass, so that a piece holding "%2" (a file name, say) is never filled in again.
        QString out;
        // Each placeholder is filled by its number, so a translation may put the pieces in any
        // order. A "%" not followed by a digit is copied as it is.
        for (qsizetype i = 0; i < translated.size(); ++i) {
            if (translated[i] == '%' && i + 1 < translated.size() && translated[i + 1].isDigit()) {
                // The index moves past the digit here, so the loop's own step then goes on to the
                // next character.
                out += pieces[translated[++i].digitValue()];
            } else {
                out += translated[i];
            }
        }
        return out;
    }
    // No pattern matched: the text, with its line breaks normalized, is shown as it is.
    return text;
}

// The bytes are read as UTF-8, the same encoding the keys are converted to before lookup.
QString CoreText(const std::string& english) {
    return CoreText(QString::fromStdString(english));
}

} // namespace mesk
