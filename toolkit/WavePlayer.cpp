// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/WavePlayer.h"

#include <QDir>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "toolkit/TextFile.h"
#include "toolkit/WaveFile.h"

namespace toolkit {

namespace {

void AppendLe16(QByteArray& out, quint16 value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void AppendLe32(QByteArray& out, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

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

    QByteArray wave;
    wave.reserve(44 + 2 * kFrames);
    wave.append("RIFF");
    AppendLe32(wave, 36 + 2 * kFrames);
    wave.append("WAVEfmt ");
    AppendLe32(wave, 16);         // format chunk size
    AppendLe16(wave, 1);          // PCM
    AppendLe16(wave, 1);          // mono
    AppendLe32(wave, kRate);      // frames per second
    AppendLe32(wave, 2 * kRate);  // bytes per second
    AppendLe16(wave, 2);          // bytes per frame
    AppendLe16(wave, 16);         // bits per sample
    wave.append("data");
    AppendLe32(wave, 2 * kFrames);
    for (int i = 0; i < kFrames; ++i) {
        const double ramp = std::min({1.0, double(i) / kRamp, double(kFrames - 1 - i) / kRamp});
        const double value = 0.5 * ramp * std::sin(2 * std::numbers::pi * kFrequency * i / kRate);
        AppendLe16(wave, static_cast<quint16>(static_cast<qint16>(std::lround(value * 32767))));
    }
    return wave;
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
