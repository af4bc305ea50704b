// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/files/ShownText.h"

#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "toolkit/files/TextFile.h"

namespace toolkit::ShownText {

namespace {

// windows-1252 where it differs from Latin-1 (0x80 … 0x9F); 0 marks an unassigned byte.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98
};

// How far `bytes` are UTF-8: the length of their longest valid start, and whether all that
// follows it is the beginning of one more character. It stops at the first fault, so a
// file in another encoding costs little to tell apart.
struct Utf8Start {
    qsizetype valid;
    bool cutShort;
};
Utf8Start ScanUtf8(QByteArrayView bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        if (data[i] < 0x80) {
            ++i;
            continue;
        }
        // The lead byte gives the length; its first continuation byte is held to the range
        // that rules out overlong forms, surrogates and code points beyond U+10FFFF.
        const unsigned char lead = data[i];
        int length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return {i, false};
        }
        for (int k = 1; k < length; ++k) {
            if (i + k >= size) return {i, true};
            const unsigned char next = data[i + k];
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return {i, false};
        }
        i += length;
    }
    return {size, false};
}

QString FromWindows1252Bytes(QByteArrayView bytes) {
    QString text = QString::fromLatin1(bytes);
    for (QChar& c : text) {
        if (c.unicode() - 0x80u < 0x20u)
            c = FromWindows1252(static_cast<unsigned char>(c.unicode()));
    }
    return text;
}

// Where a paragraph of `text` that starts at `from` ends when it may not exceed the bound:
// after the last blank in its second half, or at the bound itself.
qsizetype BreakAfter(QStringView text, qsizetype from) {
    const qsizetype limit = from + kShownParagraph;
    if (text.size() <= limit) return text.size();
    // Only the second half is searched: a search back from the bound through a text without
    // a blank would cross all of it, once per paragraph.
    const qsizetype half = from + kShownParagraph / 2;
    const qsizetype blank = text.sliced(half, limit - half).lastIndexOf(QLatin1Char(' '));
    return blank >= 0 ? half + blank + 1 : limit;
}

}  // namespace

QChar FromWindows1252(unsigned char byte) {
    if (byte < 0x80 || byte >= 0xA0) return QChar(char16_t(byte));
    const char16_t mapped = kCp1252High[byte - 0x80];
    return QChar(mapped != 0 ? mapped : char16_t(QChar::ReplacementCharacter));
}

QStringList PlainLines(QByteArrayView bytes, bool whole) {
    QStringList lines;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(bytes.startsWith("\xFF") ? QStringDecoder::Utf16LE
                                                      : QStringDecoder::Utf16BE);
        const QString text = utf16(bytes.sliced(2));
        TextFile::EachLine(QStringView(text),
                           [&](QStringView line) { lines.append(line.toString()); });
        return lines;
    }
    // Of a whole file, an incomplete last character means the file is not UTF-8; of the start
    // of one, it is a character cut off by the read, and left out.
    const Utf8Start utf8 = ScanUtf8(bytes);
    if (utf8.valid == bytes.size() || (utf8.cutShort && !whole)) {
        // Qt's UTF-8 drops a byte order mark at the start of what it decodes: only the file's
        // own goes, one that begins a later line is a character of it.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                         QStringDecoder::Flag::ConvertInitialBom);
        TextFile::EachLine(bytes.first(utf8.valid),
                           [&](QByteArrayView line) { lines.append(decoder(line)); });
        if (bytes.startsWith("\xEF\xBB\xBF")) lines.first().remove(0, 1);
    } else {
        TextFile::EachLine(bytes,
                           [&](QByteArrayView line) { lines.append(FromWindows1252Bytes(line)); });
    }
    return lines;
}

QString FromLines(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) {
        if (text.size() >= kShownCharacters) break;
        if (!text.isEmpty()) text.append(QLatin1Char('\n'));
        const QStringView rest = QStringView(line).left(kShownCharacters - text.size());
        for (qsizetype from = 0;;) {
            const qsizetype end = BreakAfter(rest, from);
            text.append(rest.mid(from, end - from));
            if (end >= rest.size()) break;
            text.append(QLatin1Char('\n'));
            from = end;
        }
    }
    return text;
}

void Bound(QTextDocument& document) {
    if (document.characterCount() > kShownCharacters) {
        QTextCursor tail(&document);
        tail.setPosition(int(kShownCharacters));
        tail.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        tail.removeSelectedText();
    }
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        if (text.size() <= kShownParagraph) continue;
        // The block is broken once; the loop meets its second part next.
        QTextCursor cursor(block);
        cursor.setPosition(block.position() + int(BreakAfter(text, 0)));
        cursor.insertBlock();
        block = cursor.block().previous();
    }
}

}  // namespace toolkit::ShownText
