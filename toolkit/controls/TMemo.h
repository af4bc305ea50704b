// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>
#include <QStringList>
#include <QTextCursor>

namespace toolkit {

// A memo: lines of text the user may edit while it is in view, with line operations and
// file load and save (TextFile rules).
//
// The lines are the memo's model. The text document on screen is filled from them only
// while the memo is shown, so a long history hidden outside the window costs nothing to
// load; what the user types is read back into the lines when they are next asked for.
// What is shown is bounded (the last kShownLines lines, each up to kShownLineLength
// characters), so that no file freezes the window; the lines stay whole in the model, and
// what is not shown sits behind a stand-in that says so and goes wherever it is edited to.
class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent);

    // Far beyond any history a club keeps (a line a week for centuries), and each costs
    // a few microseconds to lay out.
    static constexpr qsizetype kShownLines = 20000;
    static constexpr qsizetype kShownLineLength = 4096;
    // The largest file a memo loads: as much as it could show, every shown line at its
    // longest with its line end. A larger file is not loaded at all (the open error), so
    // that no write of the memo takes the place of lines it never held.
    static constexpr qsizetype kLargestFile = kShownLines * (kShownLineLength + 2);

    QStringList Lines() const;
    void SetLines(const QStringList& lines);
    int LineCount() const { return Lines().size(); }
    void Clear() { SetLines({}); }
    void Add(const QString& line);

    void LoadFromFile(const QString& fileName);      // throws FileError, also for a file
                                                     // beyond kLargestFile
    void SaveToFile(const QString& fileName) const;  // throws FileError

    // Whether the on-screen text holds the lines (for tests of the lazy fill).
    bool DocumentFilled() const { return documentFilled_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillDocument();
    void AppendShown(QTextCursor& cursor, qsizetype line);
    void ReadBackTyping() const;

    mutable QStringList lines_;
    QList<QStringList> hidden_;   // what each stand-in in the document stands for
    mutable bool typed_ = false;  // the document holds edits that lines_ lacks
    bool documentFilled_ = true;  // the document shows lines_ (or lines_ plus typing)
    bool filling_ = false;
};

}  // namespace toolkit
