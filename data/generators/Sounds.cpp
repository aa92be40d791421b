// Synthesises the five sound effects as 16-bit mono WAV files: soft bell-like notes (a sine with a
// little of its octave, a quick attack and an exponential fade). The move sounds are short blips
// because every move waits for its sound; the opening, winning and exit sounds are little
// melodies of about a second.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "Generator.h"

namespace mesk::datagen {
namespace {

constexpr int Rate = 22050;
constexpr double Pi = 3.14159265358979323846;

struct Note {
    double Start;  // seconds
    double Length; // seconds until the fade has done its work
    double Frequency;
    double Volume; // 0..1
};

// Equal-tempered pitch: 0 is A4 (440 Hz), each step a semitone.
double Pitch(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

std::vector<double> Render(const std::vector<Note>& notes) {
    double end = 0;
    for (const Note& n : notes) {
        end = std::max(end, n.Start + n.Length);
    }
    std::vector<double> samples(static_cast<std::size_t>(end * Rate) + 1, 0.0);
    for (const Note& n : notes) {
        const auto first = static_cast<std::size_t>(n.Start * Rate);
        const auto count = static_cast<std::size_t>(n.Length * Rate);
        for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
            const double t = static_cast<double>(i) / Rate;
            const double attack = std::min(1.0, t / 0.008);
            const double fade = std::exp(-5.0 * t / n.Length);
            // The last few milliseconds ramp to silence so the file ends without a click.
            const double tail = std::min(1.0, (n.Length - t) / 0.01);
            const double tone = std::sin(2 * Pi * n.Frequency * t) +
                                0.25 * std::sin(4 * Pi * n.Frequency * t) +
                                0.08 * std::sin(6 * Pi * n.Frequency * t);
            samples[first + i] += n.Volume * attack * fade * tail * tone / 1.33;
        }
    }
    return samples;
}

void PutLe(std::ofstream& out, uint32_t value, int bytes) {
    for (int b = 0; b < bytes; ++b) {
        out.put(static_cast<char>((value >> (8 * b)) & 0xFF));
    }
}

bool WriteWav(const std::string& path, const std::vector<double>& samples) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    PutLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLe(out, 16, 4); // format chunk size
    PutLe(out, 1, 2);  // PCM
    PutLe(out, 1, 2);  // mono
    PutLe(out, Rate, 4);
    PutLe(out, Rate * 2, 4); // bytes per second
    PutLe(out, 2, 2);        // bytes per frame
    PutLe(out, 16, 2);       // bits per sample
    out.write("data", 4);
    PutLe(out, dataBytes, 4);
    for (double s : samples) {
        const double clipped = std::max(-1.0, std::min(1.0, s));
        PutLe(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clipped * 30000))), 2);
    }
    return static_cast<bool>(out);
}

bool Sounds(const std::string& outDir) {
    const double v = 0.7;
    // A rising C major arpeggio that settles on its octave.
    const std::vector<Note> opening = {{0.00, 0.35, Pitch(3), v},
                                       {0.15, 0.35, Pitch(7), v},
                                       {0.30, 0.35, Pitch(10), v},
                                       {0.45, 0.55, Pitch(15), v},
                                       {0.45, 0.55, Pitch(10), v * 0.4}};
    // A short fanfare: three quick notes up, then a held chord.
    const std::vector<Note> winning = {
        {0.00, 0.18, Pitch(-2), v},       {0.12, 0.18, Pitch(3), v},
        {0.24, 0.18, Pitch(7), v},        {0.36, 0.70, Pitch(15), v},
        {0.36, 0.70, Pitch(10), v * 0.5}, {0.36, 0.70, Pitch(7), v * 0.4}};
    // A gentle falling farewell.
    const std::vector<Note> exit = {{0.00, 0.35, Pitch(10), v},
                                    {0.20, 0.35, Pitch(7), v},
                                    {0.40, 0.35, Pitch(3), v},
                                    {0.60, 0.45, Pitch(-2), v}};
    // Two short blips, a fifth apart, so the players' moves sound different.
    const std::vector<Note> move1 = {{0.00, 0.12, Pitch(12), v * 0.8}};
    const std::vector<Note> move2 = {{0.00, 0.12, Pitch(5), v * 0.8}};
    const std::string dir = outDir + "/";
    return WriteWav(dir + "OPENING.WAV", Render(opening)) &&
           WriteWav(dir + "WINNING.WAV", Render(winning)) &&
           WriteWav(dir + "EXIT.WAV", Render(exit)) && WriteWav(dir + "MOVE1.WAV", Render(move1)) &&
           WriteWav(dir + "MOVE2.WAV", Render(move2));
}

Registration sounds("sounds", Sounds);

} // namespace
} // namespace mesk::datagen
