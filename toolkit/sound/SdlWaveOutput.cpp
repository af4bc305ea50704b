// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/sound/SdlWaveOutput.h"

#ifdef TOOLKIT_HAVE_SDL_MIXER

#include <dlfcn.h>

#include <optional>

#include "toolkit/sound/WaveFile.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>

namespace toolkit {

namespace {
constexpr int kChannel = 0;
}  // namespace

// The audio library and the decoders it links (FLAC, MP3, Ogg, MIDI with its sound fonts,
// PulseAudio, ALSA, Wayland and X11 for SDL's video half...) are about forty libraries and 4 MB
// of memory, which a window that has made no sound yet does not need. So the program does not
// link them: they are loaded with the first request for a cue, and stay loaded.
//
// The library's functions the output calls: its own name for each, and the library's.
#define TOOLKIT_SDL_FUNCTIONS(X)                  \
    X(SetHint, SDL_SetHint)                       \
    X(InitSubSystem, SDL_InitSubSystem)           \
    X(QuitSubSystem, SDL_QuitSubSystem)           \
    X(GetNumAudioDevices, SDL_GetNumAudioDevices) \
    X(RWFromConstMem, SDL_RWFromConstMem)         \
    X(OpenAudio, Mix_OpenAudio)                   \
    X(AllocateChannels, Mix_AllocateChannels)     \
    X(CloseAudio, Mix_CloseAudio)                 \
    X(LoadWAV_RW, Mix_LoadWAV_RW)                 \
    X(PlayChannelTimed, Mix_PlayChannelTimed)     \
    X(Playing, Mix_Playing)                       \
    X(HaltChannel, Mix_HaltChannel)               \
    X(FreeChunk, Mix_FreeChunk)

struct SdlFunctions {
#define TOOLKIT_SDL_MEMBER(name, symbol) decltype(&::symbol) name = nullptr;
    TOOLKIT_SDL_FUNCTIONS(TOOLKIT_SDL_MEMBER)
#undef TOOLKIT_SDL_MEMBER
};

namespace {

// The library's functions, or null when it is missing or lacks one of them: then there is no
// wave output device.
const SdlFunctions* LoadSdl() {
    static const SdlFunctions* const loaded = []() -> const SdlFunctions* {
        // The mixer's soname, as its package installs it; it brings SDL2 itself with it.
        void* library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) return nullptr;
        static SdlFunctions sdl;
        bool found = true;
        const auto bind = [&](auto& function, const char* name) {
            function =
                reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            found = found && function != nullptr;
        };
#define TOOLKIT_SDL_BIND(name, symbol) bind(sdl.name, #symbol);
        TOOLKIT_SDL_FUNCTIONS(TOOLKIT_SDL_BIND)
#undef TOOLKIT_SDL_BIND
        if (!found) {
            // Some other library under the mixer's name: nothing of it was called.
            dlclose(library);
            return nullptr;
        }
        // Never unloaded: the library's threads may outlive any one output.
        return &sdl;
    }();
    return loaded;
}

}  // namespace

SdlWaveOutput::SdlWaveOutput(QByteArray programName) : programName_(std::move(programName)) {}

SdlWaveOutput::~SdlWaveOutput() {
    if (deviceOpen_) {
        Halt();
        sdl_->CloseAudio();
    }
    if (libraryUp_) sdl_->QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlWaveOutput::StartLibrary() {
    if (libraryTried_) return libraryUp_;
    libraryTried_ = true;
    sdl_ = LoadSdl();
    if (sdl_ == nullptr) return false;
    // The program's own signal handling stays in force: SDL would otherwise turn SIGINT and
    // SIGTERM into quit events that nobody reads.
    sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl_->SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, programName_.constData());
    libraryUp_ = sdl_->InitSubSystem(SDL_INIT_AUDIO) == 0;
    return libraryUp_;
}

bool SdlWaveOutput::HasDevice() {
    return StartLibrary() && sdl_->GetNumAudioDevices(0) > 0;
}

bool SdlWaveOutput::OpenDevice() {
    if (deviceOpen_) return true;
    if (!HasDevice()) return false;
    // 23 ms buffers: a cue starts without a noticeable lag.
    if (sdl_->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return false;
    sdl_->AllocateChannels(1);
    deviceOpen_ = true;
    return true;
}

bool SdlWaveOutput::Play(const QByteArray& wave, bool loop) {
    // The mixer's loader decodes whatever it recognises (MIDI, Ogg, MP3 ...), for as long and
    // into as much memory as the data asks: only a checked PCM wave, in its canonical form,
    // reaches it.
    const std::optional<QByteArray> checked = WaveFile::FromBytes(wave);
    if (!checked) return false;
    if (!OpenDevice()) return true;
    SDL_RWops* source =
        sdl_->RWFromConstMem(checked->constData(), static_cast<int>(checked->size()));
    if (source == nullptr) return false;
    Mix_Chunk* chunk = sdl_->LoadWAV_RW(source, 1);
    if (chunk == nullptr) return false;
    Halt();
    chunk_ = chunk;
    if (sdl_->PlayChannelTimed(kChannel, chunk_, loop ? -1 : 0, -1) < 0) Halt();
    return true;
}

bool SdlWaveOutput::Playing() {
    return deviceOpen_ && sdl_->Playing(kChannel) != 0;
}

void SdlWaveOutput::Halt() {
    if (!deviceOpen_) return;
    // Halting waits for the mixer to let go of the chunk, so it can be freed right after.
    sdl_->HaltChannel(kChannel);
    if (chunk_ != nullptr) sdl_->FreeChunk(chunk_);
    chunk_ = nullptr;
}

}  // namespace toolkit

#else

namespace toolkit {
// Built without SDL2_mixer: no device.
SdlWaveOutput::SdlWaveOutput(QByteArray programName) : programName_(std::move(programName)) {}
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
