// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

#include "toolkit/sound/SoundPlayer.h"

namespace toolkit {

// What the wave player needs from an audio library: one voice, fed with whole wave files.
class WaveOutput {
public:
    virtual ~WaveOutput() = default;
    // Whether the library lists at least one output device. May start the library.
    virtual bool HasDevice() = 0;
    // Starts `wave` (the bytes of a wave file) on the voice, replacing what it holds; `loop`
    // repeats it until Halt(). Returns false when the bytes are no sound the library can
    // decode. Without a usable device nothing is heard and the request counts as played.
    virtual bool Play(const QByteArray& wave, bool loop) = 0;
    // Whether the voice is sounding (a loop sounds until halted).
    virtual bool Playing() = 0;
    // Silences the voice at once.
    virtual void Halt() = 0;
};

// The alert sound heard when a cue's file cannot be played: a short beep, built in memory so
// that it needs no file (a desktop offers no alert sound file one can count on).
QByteArray AlertWave();

// The system's wave player on top of a WaveOutput.
//  - Cue names are wave files of the working directory, matched without regard to letter case;
//    a cue the working directory lacks is looked for in the shipped folders, in order.
//  - Play once cuts off what sounds; the intro loop is dropped while something sounds.
//  - Only a short PCM wave is a cue (WaveFile); a file that is anything else counts as missing
//    where it stands. A cue found nowhere, or that the output cannot decode, gives the alert.
//  - With no output device every request plays nothing (and no alert).
class WavePlayer : public SoundPlayer {
public:
    explicit WavePlayer(std::unique_ptr<WaveOutput> output, QStringList shippedFolders = {});

    void PlayOnce(const QString& file) override;
    void PlayLoop(const QString& file) override;
    void Stop() override;
    bool HasWaveOutput() const override;

private:
    void Start(const QString& file, bool loop);

    std::unique_ptr<WaveOutput> output_;
    QStringList shippedFolders_;
};

}  // namespace toolkit
