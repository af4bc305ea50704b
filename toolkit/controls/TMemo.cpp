// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/controls/TMemo.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>
#include <algorithm>
#include <vector>

#include "toolkit/files/TextFile.h"

namespace toolkit {

namespace {

// The text property that marks a stand-in: a run of characters that shows where lines or
// characters are not shown, and stands for them. Its value is the index in hidden_.
constexpr int kStandsFor = QTextFormat::UserProperty + 1;

QTextCharFormat StandInFormat(qsizetype index) {
    QTextCharFormat format;
    format.setProperty(kStandsFor, int(index));
    format.setForeground(QColor(128, 128, 128));
    return format;
}

}  // namespace

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setUndoRedoEnabled(false);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!filling_) typed_ = true;
    });
    // What is typed next to a stand-in is the user's own text, never part of the stand-in.
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        if (textCursor().charFormat().hasProperty(kStandsFor)) {
            setCurrentCharFormat(QTextCharFormat());
        }
    });
}

void TMemo::ReadBackTyping() const {
    if (!typed_) return;
    // The document's text with every stand-in replaced by what it stands for: the older
    // lines that are not shown, or the unseen rest of a cut line. A stand-in goes where the
    // user moved it and takes its lines with it; one deleted takes them away (Select All and
    // Delete empties the whole history, as it empties the whole memo on screen). A copy of a
    // stand-in stands for nothing.
    QStringList lines;
    QString line;
    std::vector<bool> used(size_t(hidden_.size()), false);
    const QTextDocument* doc = document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        if (block != doc->begin()) {
            lines.append(line);
            line.clear();
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QVariant standsFor = fragment.charFormat().property(kStandsFor);
            if (!standsFor.isValid()) {
                line += fragment.text();
                continue;
            }
            const qsizetype index = standsFor.toInt();
            if (index < 0 || index >= hidden_.size() || used[size_t(index)]) continue;
            used[size_t(index)] = true;
            const QStringList& hidden = hidden_[index];
            line += hidden.first();
            for (qsizetype i = 1; i < hidden.size(); ++i) {
                lines.append(line);
                line = hidden[i];
            }
        }
    }
    lines.append(line);
    // The empty block after the last line end is where the caret waits, not a line.
    if (lines.last().isEmpty()) lines.removeLast();
    lines_ = lines;
    typed_ = false;
}

QStringList TMemo::Lines() const {
    ReadBackTyping();
    return lines_;
}

void TMemo::SetLines(const QStringList& lines) {
    // Lines equal to what the memo holds (a reload of the file it was last written to) leave
    // the view as it is: refilling a long history would cost far more than reading it.
    if (documentFilled_ && lines == Lines()) {
        lines_ = lines;
        return;
    }
    lines_ = lines;
    typed_ = false;
    documentFilled_ = false;
    if (isVisible()) FillDocument();
}

void TMemo::Add(const QString& line) {
    ReadBackTyping();
    lines_.append(line);
    if (documentFilled_ && isVisible()) {
        filling_ = true;
        // The caret stays where it was (at the start of a memo just filled), where a screen
        // reader reads from when the memo gets the focus; a caret at the end, where the line
        // goes in, would otherwise move past it onto the empty last line.
        const int anchor = textCursor().anchor();
        const int position = textCursor().position();
        QTextCursor cursor(document());
        cursor.movePosition(QTextCursor::End);
        AppendShown(cursor, lines_.size() - 1);
        if (textCursor().position() != position || textCursor().anchor() != anchor) {
            const int scrolled = verticalScrollBar()->value();
            QTextCursor caret(document());
            caret.setPosition(anchor);
            caret.setPosition(position, QTextCursor::KeepAnchor);
            setTextCursor(caret);
            verticalScrollBar()->setValue(scrolled);
        }
        filling_ = false;
    } else {
        documentFilled_ = false;
        if (isVisible()) FillDocument();
    }
}

void TMemo::AppendShown(QTextCursor& cursor, qsizetype i) {
    const QString& line = lines_[i];
    if (line.size() <= kShownLineLength) {
        cursor.insertText(line + QLatin1Char('\n'), QTextCharFormat());
        return;
    }
    cursor.insertText(line.left(kShownLineLength), QTextCharFormat());
    hidden_.append(QStringList{line.mid(kShownLineLength)});
    cursor.insertText(QString(QChar(0x2026)), StandInFormat(hidden_.size() - 1));
    cursor.insertText(QStringLiteral("\n"), QTextCharFormat());
}

void TMemo::LoadFromFile(const QString& fileName) {
    SetLines(TextFile::ReadLines(fileName, kLargestFile));
}

void TMemo::SaveToFile(const QString& fileName) const {
    TextFile::WriteLines(fileName, Lines());
}

void TMemo::showEvent(QShowEvent* event) {
    if (!documentFilled_) FillDocument();
    QPlainTextEdit::showEvent(event);
}

void TMemo::FillDocument() {
    ReadBackTyping();
    // The document holds the last kShownLines lines, each cut to kShownLineLength
    // characters: its cost grows with what it holds, and a history of millions of lines or
    // a line of megabytes would freeze the window for seconds. What is not shown is kept
    // whole behind a stand-in, which says so: the older lines behind the first line, the
    // rest of a cut line behind "…" at its end. Every write gives the lines back byte for
    // byte, with the user's edits where the user made them.
    const qsizetype from = lines_.size() > kShownLines ? lines_.size() - kShownLines : 0;
    hidden_.clear();
    QString text;
    bool cut = false;
    qsizetype size = 0;
    for (qsizetype i = from; i < lines_.size(); ++i) {
        cut = cut || lines_[i].size() > kShownLineLength;
        size += std::min(lines_[i].size(), kShownLineLength) + 1;
    }
    filling_ = true;
    if (!cut) {
        // The common case, in one step.
        text.reserve(size);
        for (qsizetype i = from; i < lines_.size(); ++i) {
            text.append(lines_[i]);
            text.append(QLatin1Char('\n'));
        }
        setPlainText(text);
    } else {
        setPlainText(QString());
    }
    QTextCursor cursor(document());
    if (from > 0) {
        cursor.beginEditBlock();
        hidden_.append(lines_.mid(0, from));
        cursor.insertText(QStringLiteral("\u2026 %1 older lines, not shown \u2026").arg(from),
                          StandInFormat(0));
        cursor.insertText(QStringLiteral("\n"), QTextCharFormat());
        cursor.endEditBlock();
    }
    if (cut) {
        // Lines shown whole go in together, between the cut ones.
        cursor.movePosition(QTextCursor::End);
        cursor.beginEditBlock();
        text.reserve(size);
        for (qsizetype i = from; i < lines_.size(); ++i) {
            if (lines_[i].size() <= kShownLineLength) {
                text.append(lines_[i]);
                text.append(QLatin1Char('\n'));
                continue;
            }
            if (!text.isEmpty()) cursor.insertText(text, QTextCharFormat());
            text.clear();
            AppendShown(cursor, i);
        }
        if (!text.isEmpty()) cursor.insertText(text, QTextCharFormat());
        cursor.endEditBlock();
    }
    filling_ = false;
    documentFilled_ = true;
}

}  // namespace toolkit
