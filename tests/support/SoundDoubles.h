// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Stand-ins for the system's wave player, for the suites and the benchmarks: the window
// takes its player through its constructor, so these replace the real one without a
// sound server.

#include <QString>
#include <QStringList>

#include "toolkit/sound/SoundPlayer.h"

namespace testsupport {

// Plays nothing; reports no device.
class SilentSoundPlayer : public toolkit::SoundPlayer {
public:
    void PlayOnce(const QString&) override {}
    void PlayLoop(const QString&) override {}
    void Stop() override {}
    bool HasWaveOutput() const override { return false; }
};

// Records every request: "once zump.wav", "loop intro.wav", "stop".
class RecordingSoundPlayer : public toolkit::SoundPlayer {
public:
    explicit RecordingSoundPlayer(bool waveOutput = true) : waveOutput_(waveOutput) {}

    void PlayOnce(const QString& file) override { requests.append(QStringLiteral("once ") + file); }
    void PlayLoop(const QString& file) override { requests.append(QStringLiteral("loop ") + file); }
    void Stop() override { requests.append(QStringLiteral("stop")); }
    bool HasWaveOutput() const override { return waveOutput_; }
    void SetWaveOutput(bool present) { waveOutput_ = present; }

    QStringList requests;

private:
    bool waveOutput_;
};

}  // namespace testsupport
