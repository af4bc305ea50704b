#pragma once

#include <QString>
#include <QStringList>

namespace toolkit {

// The system's wave player, as the sound cue rule uses it. Every request returns at once.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Plays a wave file of the working directory once, cutting off what plays; a missing
    // or unreadable file plays the system's alert sound instead.
    virtual void PlayOnce(const QString& file) = 0;
    // Plays `file` over and over until Stop(); dropped while another sound plays.
    virtual void PlayLoop(const QString& file) = 0;
    // Ends whatever plays.
    virtual void Stop() = 0;
    // Whether at least one wave output device is present.
    virtual bool HasWaveOutput() const = 0;
};

// Plays nothing; reports no device.
class SilentSoundPlayer : public SoundPlayer {
public:
    void PlayOnce(const QString&) override {}
    void PlayLoop(const QString&) override {}
    void Stop() override {}
    bool HasWaveOutput() const override { return false; }
};

// Records every request, for tests: "once zump.wav", "loop intro.wav", "stop".
class RecordingSoundPlayer : public SoundPlayer {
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

}  // namespace toolkit
