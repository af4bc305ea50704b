// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/SdlWaveOutput.h"

#ifdef PAIRWICK_HAVE_SDL_MIXER

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>

namespace toolkit {

namespace {
constexpr int kChannel = 0;
}

SdlWaveOutput::SdlWaveOutput() = default;

SdlWaveOutput::~SdlWaveOutput() {
    if (deviceOpen_) {
        Halt();
        Mix_CloseAudio();
    }
    if (libraryUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlWaveOutput::StartLibrary() {
    if (libraryTried_) return libraryUp_;
    libraryTried_ = true;
    // The program's own signal handling stays in force: SDL would otherwise turn SIGINT and
    // SIGTERM into quit events that nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Pairwick");
    libraryUp_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    return libraryUp_;
}

bool SdlWaveOutput::HasDevice() {
    return StartLibrary() && SDL_GetNumAudioDevices(0) > 0;
}

bool SdlWaveOutput::OpenDevice() {
    if (deviceOpen_) return true;
    if (!HasDevice()) return false;
    // 23 ms buffers: a cue starts without a noticeable lag.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return false;
    Mix_AllocateChannels(1);
    deviceOpen_ = true;
    return true;
}

bool SdlWaveOutput::Play(const QByteArray& wave, bool loop) {
    if (!OpenDevice()) return true;
    SDL_RWops* source = SDL_RWFromConstMem(wave.constData(), static_cast<int>(wave.size()));
    if (source == nullptr) return false;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 1);
    if (chunk == nullptr) return false;
    Halt();
    chunk_ = chunk;
    if (Mix_PlayChannel(kChannel, chunk_, loop ? -1 : 0) < 0) Halt();
    return true;
}

bool SdlWaveOutput::Playing() {
    return deviceOpen_ && Mix_Playing(kChannel) != 0;
}

void SdlWaveOutput::Halt() {
    if (!deviceOpen_) return;
    // Halting waits for the mixer to let go of the chunk, so it can be freed right after.
    Mix_HaltChannel(kChannel);
    if (chunk_ != nullptr) Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
}

}  // namespace toolkit

#else

namespace toolkit {
// Built without SDL2_mixer: no device.
SdlWaveOutput::SdlWaveOutput() = default;
SdlWaveOutput::~SdlWaveOutput() = default;
bool SdlWaveOutput::StartLibrary() {
    return false;
}
bool SdlWaveOutput::OpenDevice() {
    return false;
}
bool SdlWaveOutput::HasDevice() {
    return false;
}
bool SdlWaveOutput::Play(const QByteArray&, bool) {
    return true;
}
bool SdlWaveOutput::Playing() {
    return false;
}
void SdlWaveOutput::Halt() {}
}  // namespace toolkit

#endif
