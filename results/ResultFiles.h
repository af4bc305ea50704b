// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rules of the result files that need no window: the history line of a lottery draw and
// whether one is on the board. The files' names and the memo places are in app/Common.h.
//
// Both files are TextFile text (every line ends with CR LF, an empty memo gives an empty file).

#include <QString>
#include <QStringList>

namespace results {

// The history line of one lottery draw: the six lottery captions in order, joined by single
// blanks ("03 11 17 24 38 49", 17 characters for six two-digit numbers).
inline QString LotteryLine(const QStringList& captions) {
    return captions.join(QLatin1Char(' '));
}

// Whether a lottery draw is on the board: the first lottery caption reads a number above 0.
// Anything that is not a number counts as no draw.
inline bool LotteryDrawShown(const QString& firstCaption) {
    return firstCaption.toInt() > 0;
}

}  // namespace results
