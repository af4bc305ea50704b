// SPDX-License-Identifier: GPL-3.0-or-later
// The line reader on any bytes: it never fails, and what it gives back is exactly the input.
//  - No line holds a line end; every other byte is kept, in order, as one character.
//  - There is one line per line end (CR LF, LF or a lone CR), plus one for a last line
//    without an end.
//  - Writing the lines and reading them again gives the same lines (the write is canonical).
// And the plain help's reading of the same bytes: the same lines, decoded as UTF-8 exactly
// when Qt's own decoder takes the bytes for UTF-8, else byte by byte as windows-1252.

#include <QByteArray>
#include <QStringDecoder>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "toolkit/files/ShownText.h"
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

    // A byte order mark of UTF-16 makes the bytes UTF-16, where the line ends differ.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) return 0;
    const QStringList shown = toolkit::ShownText::PlainLines(bytes);
    Check(shown.size() == lines.size(), "the help's lines are not the file's lines");
    // Line ends are never part of a UTF-8 character: the file is UTF-8 when its bytes are,
    // and then its characters are those of the bytes without their line ends.
    QStringDecoder whole(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString expected = whole(bytes);
    if (!whole.hasError()) {
        QStringDecoder text(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                      QStringDecoder::Flag::ConvertInitialBom);
        expected = text(kept);
        if (bytes.startsWith("\xEF\xBB\xBF")) expected.remove(0, 1);
    } else {
        expected.resize(kept.size());
        for (qsizetype i = 0; i < kept.size(); ++i) {
            expected[i] = toolkit::ShownText::FromWindows1252(static_cast<unsigned char>(kept[i]));
        }
    }
    Check(shown.join(QString()) == expected, "the help's characters are not the file's");
    return 0;
}
