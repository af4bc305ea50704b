// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/TMemo.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextBlockUserData>

#include "toolkit/TextFile.h"

namespace toolkit {

namespace {

// A line shown cut: the block keeps the whole line, so that reading the memo back gives the
// line whole, and an edit of the shown part keeps the part that is not shown after it.
class CutLine : public QTextBlockUserData {
public:
    CutLine(QString shown, QString whole) : shown_(std::move(shown)), whole_(std::move(whole)) {}
    const QString& Shown() const { return shown_; }
    const QString& Whole() const { return whole_; }

private:
    QString shown_;
    QString whole_;
};

QString ShownForm(const QString& line) {
    return line.size() > TMemo::kShownLineLength ? line.left(TMemo::kShownLineLength) : line;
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
    // The lines before the shown ones are not in the document and stay as they were.
    QStringList lines = lines_.mid(0, shownFrom_);
    const QTextDocument* doc = document();
    lines.reserve(shownFrom_ + doc->blockCount());
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        // A cut line's unseen rest follows what the block holds, edited or not.
        const auto* cut = static_cast<const CutLine*>(block.userData());
        const QString text = block.text();
        lines.append(cut == nullptr         ? text
                     : text == cut->Shown() ? cut->Whole()
                                            : text + cut->Whole().mid(cut->Shown().size()));
    }
    // The empty block after the last line end is where the caret waits, not a line.
    if (lines.size() > shownFrom_ && lines.last().isEmpty()) lines.removeLast();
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
        const QString shown = ShownForm(line);
        cursor.insertText(shown + QLatin1Char('\n'));
        if (shown.size() != line.size()) {
            document()->lastBlock().previous().setUserData(new CutLine(shown, line));
        }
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

void TMemo::LoadFromFile(const QString& fileName) {
    SetLines(TextFile::ReadLines(fileName));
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
    // a line of megabytes would freeze the window for seconds. The lines themselves stay
    // whole in lines_, and every write gives them back byte for byte.
    shownFrom_ = lines_.size() > kShownLines ? lines_.size() - kShownLines : 0;
    QString text;
    qsizetype size = 0;
    QList<qsizetype> cut;
    for (qsizetype i = shownFrom_; i < lines_.size(); ++i) {
        const qsizetype length = lines_[i].size();
        if (length > kShownLineLength) cut.append(i);
        size += std::min(length, qsizetype(kShownLineLength)) + 1;
    }
    text.reserve(size);
    for (qsizetype i = shownFrom_; i < lines_.size(); ++i) {
        text.append(QStringView(lines_[i]).left(kShownLineLength));
        text.append(QLatin1Char('\n'));
    }
    filling_ = true;
    setPlainText(text);
    for (const qsizetype i : cut) {
        QTextBlock block = document()->findBlockByNumber(int(i - shownFrom_));
        block.setUserData(new CutLine(ShownForm(lines_[i]), lines_[i]));
    }
    filling_ = false;
    documentFilled_ = true;
}

}  // namespace toolkit
