// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/sound/WaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QtEndian>
#include <cerrno>
#include <cstring>

#include "toolkit/files/FileDescriptor.h"

namespace toolkit::WaveFile {

namespace {

constexpr qint64 kHeaderBytes = 44;
constexpr quint16 kPcm = 0x0001;
constexpr quint16 kExtensible = 0xFFFE;
// The sub-format of an extensible wave that holds PCM samples (KSDATAFORMAT_SUBTYPE_PCM).
constexpr char kPcmSubFormat[16] = {0x01, 0x00, 0x00,       0x00, 0x00, 0x00,
                                    0x10, 0x00, char(0x80), 0x00, 0x00, char(0xAA),
                                    0x00, 0x38, char(0x9B), 0x71};
// Chunks looked at before the samples: a wave has two or three; a file of thousands of tiny
// chunks is no cue and must not cost a read for each.
constexpr int kMaxChunks = 32;

quint16 U16(const char* at) {
    return qFromLittleEndian<quint16>(at);
}

quint32 U32(const char* at) {
    return qFromLittleEndian<quint32>(at);
}

void AppendLe16(QByteArray& out, quint16 value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void AppendLe32(QByteArray& out, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

struct Format {
    quint16 channels = 0;
    quint32 rate = 0;
    quint16 bits = 0;
    quint16 blockAlign = 0;
};

// The format chunk's values, when they are PCM the audio library plays as it is.
std::optional<Format> CheckFormat(const char* body, qint64 size) {
    if (size < 16) return std::nullopt;
    quint16 tag = U16(body);
    if (tag == kExtensible) {
        // cbSize, valid bits, channel mask, then the sub-format naming the real format.
        if (size < 40 || U16(body + 16) < 22) return std::nullopt;
        if (std::memcmp(body + 24, kPcmSubFormat, sizeof kPcmSubFormat) != 0) return std::nullopt;
        tag = kPcm;
    }
    if (tag != kPcm) return std::nullopt;
    Format format;
    format.channels = U16(body + 2);
    format.rate = U32(body + 4);
    format.blockAlign = U16(body + 12);
    format.bits = U16(body + 14);
    if (format.channels < 1 || format.channels > 2) return std::nullopt;
    if (format.rate < kMinRate || format.rate > kMaxRate) return std::nullopt;
    if (format.bits != 8 && format.bits != 16 && format.bits != 24 && format.bits != 32) {
        return std::nullopt;
    }
    if (format.blockAlign != format.channels * format.bits / 8) return std::nullopt;
    return format;
}

// Reads all of `size` bytes at `offset`, through interruptions and short reads.
bool ReadFully(int fd, qint64 offset, char* out, qint64 size) {
    while (size > 0) {
        const ssize_t n = ::pread(fd, out, static_cast<size_t>(size), static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        out += n;
        offset += n;
        size -= n;
    }
    return true;
}

}  // namespace

std::optional<Layout> Check(qint64 fileSize, const ReadAt& read) {
    char riff[12];
    if (fileSize < 12 || !read(0, riff, 12)) return std::nullopt;
    if (std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    // Every chunk lies inside the RIFF chunk, and the RIFF chunk inside the file.
    const qint64 riffEnd = 8 + qint64(U32(riff + 4));
    if (riffEnd > fileSize) return std::nullopt;

    std::optional<Format> format;
    qint64 at = 12;
    for (int chunk = 0; chunk < kMaxChunks; ++chunk) {
        char header[8];
        if (at + 8 > riffEnd || !read(at, header, 8)) return std::nullopt;
        const qint64 size = U32(header + 4);
        const qint64 body = at + 8;
        if (body + size > riffEnd) return std::nullopt;
        if (std::memcmp(header, "fmt ", 4) == 0) {
            if (format) return std::nullopt;  // two formats: which one is meant?
            char fields[40] = {};
            const qint64 kept = std::min<qint64>(size, sizeof fields);
            if (!read(body, fields, kept)) return std::nullopt;
            format = CheckFormat(fields, kept);
            if (!format) return std::nullopt;
        } else if (std::memcmp(header, "data", 4) == 0) {
            if (!format) return std::nullopt;
            const qint64 frames = size / format->blockAlign;
            if (frames == 0) return std::nullopt;
            if (frames * 1000 > qint64(kMaxMilliseconds) * format->rate) return std::nullopt;
            Layout layout;
            layout.channels = format->channels;
            layout.rate = format->rate;
            layout.bits = format->bits;
            layout.dataOffset = body;
            layout.dataBytes = frames * format->blockAlign;
            return layout;
        }
        // Chunks of odd size are followed by a pad byte.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

QByteArray Canonical(const Layout& layout, const ReadAt& read) {
    const quint16 blockAlign = layout.channels * layout.bits / 8;
    QByteArray wave;
    wave.reserve(kHeaderBytes + layout.dataBytes);
    wave.append("RIFF");
    AppendLe32(wave, static_cast<quint32>(kHeaderBytes - 8 + layout.dataBytes));
    wave.append("WAVEfmt ");
    AppendLe32(wave, 16);
    AppendLe16(wave, kPcm);
    AppendLe16(wave, layout.channels);
    AppendLe32(wave, layout.rate);
    AppendLe32(wave, layout.rate * blockAlign);
    AppendLe16(wave, blockAlign);
    AppendLe16(wave, layout.bits);
    wave.append("data");
    AppendLe32(wave, static_cast<quint32>(layout.dataBytes));
    wave.resize(kHeaderBytes + layout.dataBytes);
    if (!read(layout.dataOffset, wave.data() + kHeaderBytes, layout.dataBytes)) return {};
    return wave;
}

std::optional<QByteArray> FromBytes(const QByteArray& bytes) {
    if (bytes.size() > kMaxBytes) return std::nullopt;
    const ReadAt read = [&bytes](qint64 offset, char* out, qint64 size) {
        if (offset < 0 || size < 0 || offset + size > bytes.size()) return false;
        std::memcpy(out, bytes.constData() + offset, static_cast<size_t>(size));
        return true;
    };
    const std::optional<Layout> layout = Check(bytes.size(), read);
    if (!layout) return std::nullopt;
    QByteArray wave = Canonical(*layout, read);
    if (wave.isEmpty()) return std::nullopt;
    return wave;
}

std::optional<QByteArray> FromDescriptor(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    // A size beyond a cue's is refused unread, whatever the file really holds (a sparse file
    // reports terabytes it does not hold). Below it, the size only bounds the offsets; every
    // read is checked, so a file that shrinks meanwhile is refused.
    if (st.st_size > kMaxBytes) return std::nullopt;
    const ReadAt read = [fd](qint64 offset, char* out, qint64 size) {
        return ReadFully(fd, offset, out, size);
    };
    const std::optional<Layout> layout = Check(st.st_size, read);
    if (!layout) return std::nullopt;
    QByteArray wave = Canonical(*layout, read);
    if (wave.isEmpty()) return std::nullopt;
    return wave;
}

std::optional<QByteArray> Read(const QString& path) {
    // Without waiting: opening a named pipe for reading would wait for a writer for ever.
    const FileDescriptor fd(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) return std::nullopt;
    return FromDescriptor(fd.get());
}

}  // namespace toolkit::WaveFile
