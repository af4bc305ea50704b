#pragma once

// The result files of the main page: the saved cup draw and the lottery history.
//
// Both are TextFile text (every line ends with CR LF, an empty memo gives an empty file).
// Names are matched without regard to letter case, so the pair below names one file (as do
// the window's two history spellings); the commands keep their own spelling because the
// error box repeats the name as spelled.

#include <QString>
#include <QStringList>

namespace results {

// The saved cup draw, one "a v b" line per match, as Save to File spells it.
inline const QString kMatchesFile = QStringLiteral("Matches.txt");
// The same file as Print File and the file label spell it.
inline const QString kMatchesFileLower = QStringLiteral("matches.txt");
// The lottery history (one line per saved lottery draw) is the window's, with LoadHistory
// and SaveHistory: TfrmLottery::kHistoryFile.

// The left edges of a memo in view and of a memo parked outside the window.
constexpr int kMemoInView = 352;
constexpr int kMemoOutOfView = 1975;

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
