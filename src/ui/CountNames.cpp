#include "ui/CountNames.h"

#include <QLabel>

namespace mesk {

void NameCounts(QWidget& panel, const std::string& player1, const std::string& player2,
                const BoardCounts& c, int16_t nodeCount) {
    const std::string red = (player1.empty() ? "Player 1" : player1) + " (red), ";
    const std::string blue = (player2.empty() ? "Player 2" : player2) + " (blue), ";
    auto name = [&panel](const char* label, const std::string& meaning, int value) {
        if (auto* l = panel.findChild<QLabel*>(label)) {
            l->setAccessibleName(QString::fromStdString(meaning + ": " + std::to_string(value)));
        }
    };
    name("LblP1Captured", red + "captured", c.P1Captured);
    name("LblP1Potential", red + "potential", c.P1Potential);
    name("LblP1Total", red + "total", c.P1Captured + c.P1Potential);
    name("LblP2Captured", blue + "captured", c.P2Captured);
    name("LblP2Potential", blue + "potential", c.P2Potential);
    name("LblP2Total", blue + "total", c.P2Captured + c.P2Potential);
    name("LblFree", "Free", c.Free);
    name("LblNeutral", "Neutral", c.Neutral);
    name("LblGrandTotal", "Grand Total", nodeCount);
}

} // namespace mesk
