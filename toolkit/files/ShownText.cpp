// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/files/ShownText.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace toolkit::ShownText {

namespace {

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
