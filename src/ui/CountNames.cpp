/*
 * Gives each count label on the panel a spoken name that pairs the number with its row and column,
 * such as "Ann (red), captured: 3". Each label is found by its object name under the panel. The
 * texts are marked for extraction and translated at run time under the same "CountNames" context.
 */
#include "ui/CountNames.h"

#include <QCoreApplication>
#include <QLabel>

namespace mesk {

void NameCounts(QWidget& panel, const std::string& player1, const std::string& player2,
                const BoardCounts& c, int16_t nodeCount) {
    // The context must match the one in the QT_TRANSLATE_NOOP marks below, or the extracted
    // translations are never found.
    auto t = [](const char* text) { return QCoreApplication::translate("CountNames", text); };
    const QString red = player1.empty() ? t(QT_TRANSLATE_NOOP("CountNames", "Player 1"))
                                        : QString::fromStdString(player1);
    const QString blue = player2.empty() ? t(QT_TRANSLATE_NOOP("CountNames", "Player 2"))
                                         : QString::fromStdString(player2);
    auto name = [&panel](const char* label, const QString& meaning, int value) {
        // findChild searches all descendants, not only direct children; a label that is not there
        // is skipped without error.
        if (auto* l = panel.findChild<QLabel*>(label)) {
            l->setAccessibleName(meaning + QStringLiteral(": ") + QString::number(value));
        }
    };
    name("LblP1Captured", t(QT_TRANSLATE_NOOP("CountNames", "%1 (red), captured")).arg(red),
         c.P1Captured);
    name("LblP1Potential", t(QT_TRANSLATE_NOOP("CountNames", "%1 (red), potential")).arg(red),
         c.P1Potential);
    // A total is the sum of the two counts before it: 3 captured and 2 potential read "Ann (red),
    // total: 5".
    name("LblP1Total", t(QT_TRANSLATE_NOOP("CountNames", "%1 (red), total")).arg(red),
         c.P1Captured + c.P1Potential);
    name("LblP2Captured", t(QT_TRANSLATE_NOOP("CountNames", "%1 (blue), captured")).arg(blue),
         c.P2Captured);
    name("LblP2Potential", t(QT_TRANSLATE_NOOP("CountNames", "%1 (blue), potential")).arg(blue),
         c.P2Potential);
    name("LblP2Total", t(QT_TRANSLATE_NOOP("CountNames", "%1 (blue), total")).arg(blue),
         c.P2Captured + c.P2Potential);
    name("LblFree", t(QT_TRANSLATE_NOOP("CountNames", "Free")), c.Free);
    name("LblNeutral", t(QT_TRANSLATE_NOOP("CountNames", "Neutral")), c.Neutral);
    // The grand total is the node count passed in, not a sum of the counts above.
    name("LblGrandTotal", t(QT_TRANSLATE_NOOP("CountNames", "Grand Total")), nodeCount);
}

} // namespace mesk
