// SPDX-License-Identifier: GPL-3.0-or-later
//
// Writes Pairwick's three sound cues into a folder, as 16-bit mono PCM wave files at 44.1 kHz:
//   intro.wav   a soft low drum roll of 0.6 s that repeats seamlessly under a running draw
//   zump.wav    a falling "zump" of 0.4 s that ends a draw, a Clear or the fixtures page
//   camera.wav  the two clicks of a camera shutter (0.2 s): Save, Weekly and the week commands
// The sounds are made here from sine waves, so they are ours and GPL-3.0-or-later like the
// rest of Pairwick. Each keeps to its own band and away from the 880 Hz of the alert that a
// missing cue gives, so a listener (and a test) can tell every cue from the alert:
//   intro 90 to 150 Hz, zump 260 to 520 Hz, camera 2.4 to 4.2 kHz; the rises are soft enough
//   that no cue's start spreads into another band.
//
// Usage: make-cues FOLDER

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kTwoPi = 2 * std::numbers::pi;

using Samples = std::vector<double>;

Samples Silence(double seconds) {
    return Samples(static_cast<std::size_t>(std::lround(seconds * kRate)), 0.0);
}

// A pitch falling exponentially from `from` to `to` Hz over `length` s, with a `attack` s rise
// and an exponential decay of time constant `decay` s, added into `out` at `at` s.
void AddSweep(Samples& out, double at, double length, double from, double to, double level,
              double attack, double decay) {
    const std::size_t start = static_cast<std::size_t>(std::lround(at * kRate));
    const std::size_t frames = static_cast<std::size_t>(std::lround(length * kRate));
    double phase = 0;
    for (std::size_t i = 0; i < frames && start + i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double frequency = from * std::pow(to / from, t / length);
        phase += kTwoPi * frequency / kRate;
        const double rise = std::min(1.0, t / attack);
        // The last 5 ms fade to zero, so that no cue ends in a click.
        const double tail = std::min(1.0, (length - t) / 0.005);
        out[start + i] += level * rise * tail * std::exp(-t / decay) * std::sin(phase);
    }
}

void WriteLe(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool WriteWave(const std::string& path, const Samples& samples) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const auto dataBytes = static_cast<std::uint32_t>(2 * samples.size());
    out.write("RIFF", 4);
    WriteLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    WriteLe(out, 16, 4);         // format chunk size
    WriteLe(out, 1, 2);          // PCM
    WriteLe(out, 1, 2);          // mono
    WriteLe(out, kRate, 4);      // frames per second
    WriteLe(out, 2 * kRate, 4);  // bytes per second
    WriteLe(out, 2, 2);          // bytes per frame
    WriteLe(out, 16, 2);         // bits per sample
    out.write("data", 4);
    WriteLe(out, dataBytes, 4);
    for (double value : samples) {
        const long sample = std::lround(std::clamp(value, -1.0, 1.0) * 32767);
        WriteLe(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(sample)), 2);
    }
    out.close();
    return static_cast<bool>(out);
}

// Four tom strokes a beat, the first the loudest; 0.6 s, silent at both ends, so it loops
// without a seam.
Samples Intro() {
    Samples out = Silence(0.6);
    const double levels[] = {0.55, 0.3, 0.42, 0.3};
    for (int i = 0; i < 4; ++i) {
        AddSweep(out, 0.15 * i, 0.12, 150, 90, levels[i], 0.012, 0.045);
    }
    return out;
}

// A round tone that drops by an octave.
Samples Zump() {
    Samples out = Silence(0.4);
    AddSweep(out, 0, 0.4, 520, 260, 0.6, 0.02, 0.22);
    return out;
}

// The shutter opening and closing: two short bright ticks.
Samples Camera() {
    Samples out = Silence(0.2);
    AddSweep(out, 0.0, 0.05, 4200, 3300, 0.35, 0.001, 0.012);
    AddSweep(out, 0.0, 0.05, 2700, 2400, 0.25, 0.001, 0.015);
    AddSweep(out, 0.11, 0.06, 3600, 2900, 0.4, 0.001, 0.016);
    AddSweep(out, 0.11, 0.06, 2500, 2400, 0.25, 0.001, 0.018);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-cues FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    const struct {
        const char* name;
        Samples samples;
    } cues[] = {{"intro.wav", Intro()}, {"zump.wav", Zump()}, {"camera.wav", Camera()}};
    for (const auto& cue : cues) {
        const std::string path = folder + "/" + cue.name;
        if (!WriteWave(path, cue.samples)) {
            std::fprintf(stderr, "make-cues: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
