// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

// The lines as one text for a plain-text box, one paragraph per line, within the bounds.
QString FromLines(const QStringList& lines);

// Cuts a document read from a file down to the bounds, keeping its formatting.
void Bound(QTextDocument& document);

}  // namespace ShownText
}  // namespace toolkit
