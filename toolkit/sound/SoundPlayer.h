// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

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

}  // namespace toolkit
