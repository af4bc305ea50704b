// SPDX-License-Identifier: GPL-3.0-or-later
// The line reader on any bytes: it never fails, and what it gives back is exactly the input.
//  - No line holds a line end; every other byte is kept, in order, as one character.
//  - There is one line per line end (CR LF, LF or a lone CR), plus one for a last line
//    without an end.
//  - Writing the lines and reading them again gives the same lines (the write is canonical).

#include <QByteArray>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "toolkit/files/TextFile.h"

namespace {

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "line reader: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList lines = toolkit::TextFile::SplitLines(bytes);

    QByteArray kept;
    qsizetype ends = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\n' || c == '\r') {
            ++ends;
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            kept.append(c);
        }
    }
    const bool openLast = !bytes.isEmpty() && bytes.back() != '\n' && bytes.back() != '\r';
    Check(lines.size() == ends + (openLast ? 1 : 0), "one line per line end");

    QByteArray joined;
    for (const QString& line : lines) {
        Check(!line.contains(QLatin1Char('\n')) && !line.contains(QLatin1Char('\r')),
              "a line holds a line end");
        for (const QChar ch : line) Check(ch.unicode() <= 0xFF, "a character is not one byte");
        joined.append(line.toLatin1());
    }
    Check(joined == kept, "the bytes of the lines are not the input's");

    const QByteArray written = toolkit::TextFile::JoinLines(lines);
    Check(written.size() == kept.size() + 2 * lines.size(), "the write is not lines with CR LF");
    Check(toolkit::TextFile::SplitLines(written) == lines,
          "writing and reading again changes lines");
    return 0;
}
