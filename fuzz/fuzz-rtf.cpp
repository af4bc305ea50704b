// SPDX-License-Identifier: GPL-3.0-or-later
// The help window's RTF reader on any bytes: no crash, no hang, no memory error, and the
// promises of its interface hold.
//  - It reads exactly what starts with "{\rtf" after white space, and says so.
//  - What is not RTF leaves the document untouched.
//  - The text it produces never has more characters than the input has bytes.
//  - Read a piece at a time, however the pieces cut it, it gives the same document.

#include <QByteArray>
#include <QGuiApplication>
#include <QTextDocument>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "toolkit/files/RtfReader.h"

namespace {

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "RTF reader: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Fonts and colours of a document need the application object; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QPA_FONTDIR", "/usr/share/fonts/truetype");
    // It lives until the process ends: destroying it in an exit handler, after Qt's own
    // statics, would crash.
    static int appArgc = 1;
    static char* appArgv[] = {(*argv)[0], nullptr};
    (void)argc;
    new QGuiApplication(appArgc, appArgv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QTextDocument document;
    document.setPlainText(QStringLiteral("before"));
    const bool rich = toolkit::Rtf::Read(bytes, document);
    Check(rich == toolkit::Rtf::IsRtf(bytes), "the result does not tell whether it was RTF");
    const QString text = document.toPlainText();
    if (!rich) Check(text == QLatin1String("before"), "input that is not RTF changed the document");
    // Counted in characters: a code page may turn one byte into a character outside the
    // basic plane, which takes two UTF-16 units.
    if (rich) Check(text.toUcs4().size() <= bytes.size(), "the text is longer than the input");
    if (rich) {
        // Pieces of a size taken from the input itself, from 1 byte to 128.
        const qsizetype piece = 1 + (size > 0 ? data[size - 1] % 128 : 0);
        QTextDocument pieces;
        {
            toolkit::Rtf::StreamReader reader(pieces, std::numeric_limits<qsizetype>::max());
            for (qsizetype at = 0; at < bytes.size(); at += piece) {
                if (!reader.Feed(
                        QByteArrayView(bytes).sliced(at, std::min(piece, bytes.size() - at))))
                    break;
            }
        }
        Check(pieces.toHtml() == document.toHtml(), "read in pieces, the document differs");
    }
    return 0;
}
