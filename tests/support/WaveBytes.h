// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Wave files and other sound files made byte by byte, for the suites and the benchmarks: the
// good, the odd and the hostile, each exactly as a test needs it.

#include <QByteArray>
#include <QtEndian>
#include <cmath>
#include <numbers>

namespace testsupport::wavebytes {

inline void Le16(QByteArray& out, quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

inline void Le32(QByteArray& out, quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// A chunk: its id, its size (`declared`, or the body's own), the body and its pad byte.
inline QByteArray Chunk(const char* id, const QByteArray& body, qint64 declared = -1) {
    QByteArray chunk(id, 4);
    Le32(chunk, static_cast<quint32>(declared < 0 ? body.size() : declared));
    chunk.append(body);
    if (body.size() % 2 != 0) chunk.append('\0');
    return chunk;
}

// The 16 bytes of a format chunk; `align` 0 stands for the right block align.
inline QByteArray Fmt(quint16 tag, quint16 channels, quint32 rate, quint16 bits,
                      quint16 align = 0) {
    if (align == 0) align = static_cast<quint16>(channels * bits / 8);
    QByteArray body;
    Le16(body, tag);
    Le16(body, channels);
    Le32(body, rate);
    Le32(body, rate * align);
    Le16(body, align);
    Le16(body, bits);
    return body;
}

// A RIFF/WAVE file of `chunks`, its RIFF size `declared` or the true one.
inline QByteArray Riff(const QByteArray& chunks, qint64 declared = -1) {
    QByteArray riff("RIFF");
    Le32(riff, static_cast<quint32>(declared < 0 ? chunks.size() + 4 : declared));
    riff.append("WAVE");
    riff.append(chunks);
    return riff;
}

// The plain wave of PCM `samples`: what the player hands an output for any accepted cue.
inline QByteArray PlainWave(const QByteArray& samples, quint16 channels = 1, quint32 rate = 8000,
                            quint16 bits = 8) {
    return Riff(Chunk("fmt ", Fmt(1, channels, rate, bits)) + Chunk("data", samples));
}

// `frames` frames of a 440 Hz tone at `rate`, as `bits`-bit samples in `channels` channels.
inline QByteArray ToneSamples(int frames, quint32 rate = 22050, quint16 bits = 16,
                              quint16 channels = 1) {
    QByteArray samples;
    for (int i = 0; i < frames; ++i) {
        const double value = 0.5 * std::sin(2 * std::numbers::pi * 440 * i / rate);
        for (int c = 0; c < channels; ++c) {
            const qint64 scaled = std::lround(value * ((qint64(1) << (bits - 1)) - 1));
            // 8-bit samples are unsigned, the others signed, all little-endian.
            const quint64 raw = bits == 8 ? quint64(scaled + 128) : quint64(scaled);
            for (int b = 0; b < bits / 8; ++b) samples.append(char(raw >> (8 * b)));
        }
    }
    return samples;
}

// A 44-byte MIDI file of one note held for days: a decoder renders all of it.
inline QByteArray LongNoteMidi() {
    QByteArray midi("MThd");
    midi.append("\0\0\0\x06\0\0\0\x01\0\x01", 10);  // format 0, one track, 1 tick a beat
    QByteArray track;
    track.append("\0\xFF\x51\x03\xFF\xFF\xFF", 7);  // 16.7 s a beat
    track.append("\0\x90\x3C\x7F", 4);              // note on
    track.append("\xFF\xFF\xFF\x7F\x80\x3C\0", 7);  // 268 million beats later: off
    track.append("\0\xFF\x2F\0", 4);                // end of track
    midi.append("MTrk");
    char size[4];
    qToBigEndian(quint32(track.size()), size);
    midi.append(size, 4);
    midi.append(track);
    return midi;
}

// The first page of an Ogg Vorbis stream, as a decoder recognises it.
inline QByteArray OggStart() {
    QByteArray ogg("OggS");
    ogg.append("\0\x02", 2);
    ogg.append(QByteArray(20, '\0'));
    ogg.append("\x01\x1E\x01vorbis", 9);
    ogg.append("\0\0\0\0\x01\x44\xAC\0\0", 9);
    ogg.append(QByteArray(14, '\0'));
    return ogg;
}

}  // namespace testsupport::wavebytes
