// SPDX-License-Identifier: GPL-3.0-or-later
// The cue check on any bytes, in memory and as a file: it never fails, never reads or keeps more
// than a cue, and what it accepts is a plain PCM wave that the audio library reads as checked.
//  - Accepted bytes give the canonical wave: a 44-byte header of checked values and whole frames
//    no longer than a cue may be; checking that wave again gives it back unchanged.
//  - The same bytes in a file give the same answer; grown to a size beyond a cue (sparse, so
//    nothing is written), the file is refused without being read.
//  - SDL's own wave reader takes every accepted wave and finds in it the rate, channels and
//    samples that were checked (the mixer's loader starts with it; its decoders for other
//    formats are never reached, so they are not run here).

#include <SDL.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QByteArray>
#include <QtEndian>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "toolkit/sound/WaveFile.h"

namespace WaveFile = toolkit::WaveFile;

namespace {

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "cue check: %s\n", what);
        std::abort();
    }
}

quint16 U16(const QByteArray& b, int at) {
    return qFromLittleEndian<quint16>(b.constData() + at);
}

quint32 U32(const QByteArray& b, int at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}

// One file for the whole run, rewritten for each input: in memory, so fast and sparse.
int MemoryFile() {
    static const int fd = memfd_create("cue", MFD_CLOEXEC);
    Check(fd >= 0, "no memory file");
    return fd;
}

std::optional<QByteArray> FromFile(const QByteArray& bytes, qint64 size) {
    const int fd = MemoryFile();
    Check(::ftruncate(fd, 0) == 0, "cannot empty the memory file");
    Check(::pwrite(fd, bytes.constData(), static_cast<size_t>(bytes.size()), 0) == bytes.size(),
          "cannot fill the memory file");
    Check(::ftruncate(fd, size) == 0, "cannot size the memory file");
    return WaveFile::FromDescriptor(fd);
}

void CheckWithSdl(const QByteArray& wave) {
    SDL_AudioSpec heard{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    SDL_RWops* source = SDL_RWFromConstMem(wave.constData(), static_cast<int>(wave.size()));
    Check(source != nullptr, "SDL cannot read memory");
    Check(SDL_LoadWAV_RW(source, 1, &heard, &samples, &length) != nullptr,
          "SDL refuses an accepted wave");
    const quint16 bits = U16(wave, 34);
    Check(heard.freq == int(U32(wave, 24)), "SDL hears another rate");
    Check(heard.channels == U16(wave, 22), "SDL hears other channels");
    // SDL widens 24-bit samples to 32 bits.
    const quint32 expected = bits == 24 ? U32(wave, 40) / 3 * 4 : U32(wave, 40);
    Check(length == expected, "SDL reads another number of samples");
    SDL_FreeWAV(samples);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<QByteArray> wave = WaveFile::FromBytes(bytes);

    Check(FromFile(bytes, bytes.size()) == wave, "the file and the bytes give other answers");
    Check(!FromFile(bytes, WaveFile::kMaxBytes + 1 + (qint64(size) << 20)),
          "a file larger than a cue is accepted");
    if (!wave) return 0;

    Check(wave->size() >= 44 && wave->size() <= bytes.size() + 44, "the wave outgrows the file");
    Check(wave->startsWith("RIFF") && wave->mid(8, 8) == "WAVEfmt " && wave->mid(36, 4) == "data",
          "the wave is not plain");
    Check(U32(*wave, 4) == quint32(wave->size() - 8), "the RIFF size is wrong");
    Check(U32(*wave, 40) == quint32(wave->size() - 44), "the data size is wrong");
    const quint16 channels = U16(*wave, 22);
    const quint32 rate = U32(*wave, 24);
    const quint16 align = U16(*wave, 32);
    const quint16 bits = U16(*wave, 34);
    Check(U16(*wave, 20) == 1, "not PCM");
    Check(channels == 1 || channels == 2, "channels out of range");
    Check(bits == 8 || bits == 16 || bits == 24 || bits == 32, "bits out of range");
    Check(rate >= WaveFile::kMinRate && rate <= WaveFile::kMaxRate, "rate out of range");
    Check(align == channels * bits / 8 && U32(*wave, 28) == rate * align, "sizes disagree");
    const quint32 frames = U32(*wave, 40) / align;
    Check(frames > 0 && frames * align == U32(*wave, 40), "not whole frames");
    Check(qint64(frames) * 1000 <= qint64(WaveFile::kMaxMilliseconds) * rate, "longer than a cue");
    Check(WaveFile::FromBytes(*wave) == wave, "the canonical wave changes when checked again");
    CheckWithSdl(*wave);
    return 0;
}
