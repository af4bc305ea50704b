// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include "toolkit/sound/WavePlayer.h"

struct Mix_Chunk;

namespace toolkit {

struct SdlFunctions;

// The wave output on SDL2_mixer: one mixer channel, the device opened on first use and kept
// open, so that a cue's tail is never lost to a device being shut (as it is with Qt's
// QSoundEffect).
// The audio library is loaded and started only when first asked, so start-up neither waits
// for a sound server nor holds the library and its decoders.
// SDL picks its driver in its own order (PulseAudio first, then ALSA, ...); SDL_AUDIODRIVER
// chooses another. The sound server lists the output under `programName`.
class SdlWaveOutput : public WaveOutput {
public:
    explicit SdlWaveOutput(QByteArray programName);
    ~SdlWaveOutput() override;
    SdlWaveOutput(const SdlWaveOutput&) = delete;
    SdlWaveOutput& operator=(const SdlWaveOutput&) = delete;

    bool HasDevice() override;
    bool Play(const QByteArray& wave, bool loop) override;
    bool Playing() override;
    void Halt() override;

private:
    bool StartLibrary();
    bool OpenDevice();

    QByteArray programName_;
    const SdlFunctions* sdl_ = nullptr;  // the library's functions, once loaded
    bool libraryTried_ = false;
    bool libraryUp_ = false;
    bool deviceOpen_ = false;
    Mix_Chunk* chunk_ = nullptr;  // what the channel holds; freed once halted
};

}  // namespace toolkit
