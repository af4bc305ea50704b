// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QRandomGenerator>

namespace testsupport {

// `size` bytes of every value, the same for the same seed; without line ends when asked, so
// that the whole stays one line.
inline QByteArray RandomBytes(qsizetype size, quint32 seed, bool lineEnds) {
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes) {
        do {
            c = static_cast<char>(random.bounded(256));
        } while (!lineEnds && (c == '\r' || c == '\n'));
    }
    return bytes;
}

}  // namespace testsupport
