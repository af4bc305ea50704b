#include "toolkit/TMemo.h"

#include <QTextBlock>

#include "toolkit/TextFile.h"

namespace toolkit {

namespace {

// A memo's text is each line followed by a line end; the empty block after the last line
// end is where the caret waits, not a line.
QString DocumentText(const QStringList& lines) {
    if (lines.isEmpty()) return {};
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setUndoRedoEnabled(false);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!filling_) typed_ = true;
    });
}

void TMemo::ReadBackTyping() const {
    if (!typed_) return;
    QStringList lines;
    const QTextDocument* doc = document();
    lines.reserve(doc->blockCount());
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        lines.append(block.text());
    }
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    lines_ = lines;
    typed_ = false;
}

QStringList TMemo::Lines() const {
    ReadBackTyping();
    return lines_;
}

void TMemo::SetLines(const QStringList& lines) {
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
        QTextCursor cursor(document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(line + QLatin1Char('\n'));
        filling_ = false;
    } else {
        documentFilled_ = false;
        if (isVisible()) FillDocument();
    }
}

void TMemo::LoadFromFile(const QString& fileName) { SetLines(TextFile::ReadLines(fileName)); }

void TMemo::SaveToFile(const QString& fileName) const { TextFile::WriteLines(fileName, Lines()); }

void TMemo::showEvent(QShowEvent* event) {
    if (!documentFilled_) FillDocument();
    QPlainTextEdit::showEvent(event);
}

void TMemo::FillDocument() {
    ReadBackTyping();
    filling_ = true;
    setPlainText(DocumentText(lines_));
    filling_ = false;
    documentFilled_ = true;
}

}  // namespace toolkit
