// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

namespace toolkit {

// A sound cue's file: a RIFF/WAVE file of PCM samples, short enough to be loaded and decoded
// on the window's thread without the window noticing. Anything else under a cue's name is
// refused before a byte of it is kept: another format (MIDI, Ogg, MP3 ...) that an audio
// library would decode for as long as it pleases, a header whose rate or sizes lie, a file
// larger than a cue, or something that is no regular file. A refused cue is a missing one.
//
// What is accepted reaches the audio library in one canonical form: the 44-byte header of a
// plain PCM wave, written from the checked values, followed by the samples, so the library
// never sees a chunk, a size or a format tag that was not checked here.
namespace WaveFile {

// The largest file read as a cue: 4 MiB. The shipped cues are 17 to 53 kB; 4 MiB holds more
// than the longest cue at any accepted format (3 s of 192 kHz 32-bit stereo is 4.6 MB, 24-bit
// 3.5 MB), so this bound meets only files that cannot be cues, before a byte of them is read.
inline constexpr qint64 kMaxBytes = 4 * 1024 * 1024;
// The longest cue: 3 s. A cue marks a step (the shipped ones last 0.2 to 0.6 s; the intro
// repeats its short round). The audio library decodes a cue whole on the window's thread,
// resampled to the output's 44.1 kHz stereo; that costs up to about 5 ms for each second at
// the dearest rates on a quiet machine and several times that on a busy one, so 3 s keeps the
// largest accepted cue far inside 50 ms (the cues benchmark of bench/ measures it).
inline constexpr int kMaxMilliseconds = 3000;
inline constexpr quint32 kMinRate = 8000;
inline constexpr quint32 kMaxRate = 192000;

// The checked values of a wave, and where its samples lie in the file.
struct Layout {
    quint16 channels = 0;  // 1 or 2
    quint32 rate = 0;      // frames per second, kMinRate … kMaxRate
    quint16 bits = 0;      // 8, 16, 24 or 32 bits per sample
    qint64 dataOffset = 0;
    qint64 dataBytes = 0;  // whole frames only, never 0
};

// Reads `size` bytes at `offset` of the file into `out`; false when they are not all there.
using ReadAt = std::function<bool(qint64 offset, char* out, qint64 size)>;

// The layout of a file of `fileSize` bytes read through `read`, or nothing when it is no cue.
// Reads only chunk headers and the format chunk, at most a few hundred bytes; `fileSize` bounds
// every offset, and every read is checked, so a size that lies is met, not trusted.
std::optional<Layout> Check(qint64 fileSize, const ReadAt& read);

// The canonical wave of a checked layout: the header, then `dataBytes` bytes of samples read
// through `read`. Empty when the samples are no longer all there.
QByteArray Canonical(const Layout& layout, const ReadAt& read);

// The canonical wave of a cue held in memory, or nothing when `bytes` is no cue.
std::optional<QByteArray> FromBytes(const QByteArray& bytes);

// The canonical wave of the cue file open as `fd`, or nothing when it is no regular file, is
// larger than kMaxBytes, or is no cue. Never allocates before the header has passed, and then
// only the canonical wave.
std::optional<QByteArray> FromDescriptor(int fd);

// The canonical wave of the cue file at `path` (opened without waiting, so a named pipe cannot
// hold the window), or nothing when it is missing, unreadable or no cue.
std::optional<QByteArray> Read(const QString& path);

}  // namespace WaveFile
}  // namespace toolkit
