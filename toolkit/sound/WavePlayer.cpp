// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/sound/WavePlayer.h"

#include <QDir>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "toolkit/files/TextFile.h"
#include "toolkit/sound/WaveFile.h"

namespace toolkit {

namespace {

// The canonical wave of a cue from the working folder, or else from the first shipped folder
// whose file under the name is a cue. A file that is refused (no regular file, too large, no
// PCM wave) counts as missing there, so the search goes on as it would for a missing one.
std::optional<QByteArray> ReadWave(const QString& name, const QStringList& shippedFolders) {
    QStringList candidates{name};
    for (const QString& folder : shippedFolders) candidates.append(QDir(folder).filePath(name));
    for (const QString& candidate : candidates) {
        if (std::optional<QByteArray> wave = WaveFile::Read(TextFile::Resolve(candidate))) {
            return wave;
        }
    }
    return std::nullopt;
}

}  // namespace

QByteArray AlertWave() {
    // 0.2 s of 880 Hz at half scale, 16-bit mono, with 5 ms ramps so that it does not click.
    constexpr int kRate = 22050;
    constexpr int kFrames = kRate / 5;
    constexpr int kRamp = kRate / 200;
    constexpr double kFrequency = 880.0;

    QByteArray samples(2 * kFrames, Qt::Uninitialized);
    for (int i = 0; i < kFrames; ++i) {
        const double ramp = std::min({1.0, double(i) / kRamp, double(kFrames - 1 - i) / kRamp});
        const double value = 0.5 * ramp * std::sin(2 * std::numbers::pi * kFrequency * i / kRate);
        qToLittleEndian(static_cast<qint16>(std::lround(value * 32767)), samples.data() + 2 * i);
    }
    // The same header as every cue the player is given.
    const WaveFile::Layout layout{1, kRate, 16, 0, samples.size()};
    return WaveFile::Canonical(layout, [&samples](qint64 offset, char* out, qint64 size) {
        std::copy_n(samples.constData() + offset, size, out);
        return true;
    });
}

WavePlayer::WavePlayer(std::unique_ptr<WaveOutput> output, QStringList shippedFolders)
    : output_(std::move(output)), shippedFolders_(std::move(shippedFolders)) {}

void WavePlayer::PlayOnce(const QString& file) {
    if (!output_->HasDevice()) return;
    output_->Halt();
    Start(file, false);
}

void WavePlayer::PlayLoop(const QString& file) {
    if (!output_->HasDevice() || output_->Playing()) return;
    Start(file, true);
}

void WavePlayer::Stop() {
    output_->Halt();
}

bool WavePlayer::HasWaveOutput() const {
    return output_->HasDevice();
}

void WavePlayer::Start(const QString& file, bool loop) {
    const std::optional<QByteArray> wave = ReadWave(file, shippedFolders_);
    if (wave && output_->Play(*wave, loop)) return;
    // The alert sounds once, even in place of a loop.
    output_->Play(AlertWave(), false);
}

}  // namespace toolkit
