#pragma once
// The classic 16-colour PC palette (CGA/EGA order): model colour codes become screen colours only
// here, when drawing.

#include <QColor>
#include <cstdint>

namespace mesk {

inline QColor PaletteColor(int16_t code) {
    static const QColor palette[16] = {
        {0, 0, 0},     {0, 0, 128},     {0, 128, 0},     {0, 128, 128},  {128, 0, 0}, {128, 0, 128},
        {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255},    {0, 255, 0}, {0, 255, 255},
        {255, 0, 0},   {255, 0, 255},   {255, 255, 0},   {255, 255, 255}};
    return palette[code & 15];
}

// The palette code of a colour, or -1 when it is not one of the sixteen.
inline int16_t PaletteCode(const QColor& color) {
    for (int16_t code = 0; code < 16; ++code) {
        if (PaletteColor(code).rgb() == color.rgb()) {
            return code;
        }
    }
    return -1;
}

} // namespace mesk
