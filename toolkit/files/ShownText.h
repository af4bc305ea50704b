// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringList>

class QTextDocument;

namespace toolkit {

// How much of a text file a text box shows. Qt lays out a text box's document whole when
// the caret goes to its end, and one paragraph whole whenever any of it is seen; a file of
// megabytes, or a paragraph of megabytes, would freeze the window for seconds or minutes.
// What is shown is bounded: at most kShownCharacters characters, and no paragraph longer
// than kShownParagraph (a longer one goes on in the next, broken after a blank where the
// text has one). Every help file a user writes is far below both; only what is shown is
// cut, never a file.
namespace ShownText {

inline constexpr qsizetype kShownCharacters = qsizetype(1) << 20;
inline constexpr qsizetype kShownParagraph = 4096;

// Rich text costs some twenty times what plain text costs to put into a document (a run of
// formatted text at a time), so less of it is shown: a quarter of the plain bound still
// holds a hundred pages of help.
inline constexpr qsizetype kShownRichCharacters = kShownCharacters / 4;

// How much of a file is read to show it. Plain text: every byte is at most one character,
// and a line end of two bytes one paragraph end, so twice the characters shown (and the
// line end after them) give what the whole file would show. Rich text: the reader stops at
// kShownRichCharacters; the bound is for what shows nothing (pictures, skipped groups).
inline constexpr qsizetype kReadPlainBytes = 2 * kShownCharacters + 2;
inline constexpr qsizetype kReadRichBytes = qsizetype(4) << 20;

// The lines of a plain-text file, from its bytes: all of them, or (`whole` false) its start
// when it is read only in part, where a character cut off at the end is left out. The text
// is UTF-8 when the bytes are, as this system's editors write it (a byte order mark is
// dropped); UTF-16 when it starts with that encoding's byte order mark, as Windows' Notepad
// saves "Unicode"; anything else is the single-byte text of Windows editors, windows-1252.
// Lines end as in every text file of the program: CR LF, a lone LF or a lone CR; a last line
// without an end counts.
QStringList PlainLines(QByteArrayView bytes, bool whole = true);

// windows-1252's character for a byte; the five bytes it leaves unassigned give U+FFFD.
QChar FromWindows1252(unsigned char byte);

// The lines as one text for a plain-text box, one paragraph per line, within the bounds.
QString FromLines(const QStringList& lines);

// Cuts a document read from a file down to the bounds, keeping its formatting.
void Bound(QTextDocument& document);

}  // namespace ShownText
}  // namespace toolkit
