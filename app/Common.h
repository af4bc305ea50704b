// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the shell and every subsystem share, each defined once: the names of the files the
// window reads and writes and of the cues it plays, the left edges of a memo in view and
// parked outside the window, the week text and the match line. Any folder may include it;
// it includes nothing of the project.
//
// Names are matched without regard to letter case on disk, so two spellings below name one
// file; the commands keep their own spelling because the error box repeats the name as
// spelled.

#include <QLatin1Char>
#include <QString>

namespace app {

// --- files of the working directory -------------------------------------------------------
// The lottery history (one line per saved lottery draw), as most commands spell it, and as
// the file label and the Lottery button's double click spell it.
inline const QString kHistoryFile = QStringLiteral("lottnum.txt");
inline const QString kHistoryFileCapital = QStringLiteral("Lottnum.txt");
// The saved cup draw, one "a v b" line per match, as Save to File and the file label spell
// it, and as Print File and the file label's loading spell it.
inline const QString kMatchesFile = QStringLiteral("Matches.txt");
inline const QString kMatchesFileLower = QStringLiteral("matches.txt");
// The fixtures page's listing, written by Print.
inline const QString kFixturesFile = QStringLiteral("Fixtures.txt");
// The help window's text, read once when the window is created.
inline const QString kHelpFile = QStringLiteral("help.txt");

// --- cues (wave files of the working directory) -------------------------------------------
inline const QString kZumpCue = QStringLiteral("zump.wav");
// The same cue as Clear spells it.
inline const QString kZumpCueCapital = QStringLiteral("Zump.wav");
inline const QString kCameraCue = QStringLiteral("camera.wav");
// The loop that plays while a draw runs.
inline const QString kIntroCue = QStringLiteral("intro.wav");

// --- memo places --------------------------------------------------------------------------
// The left edges of a memo in view and of a memo parked outside the window.
constexpr int kMemoInView = 352;
constexpr int kMemoOutOfView = 1975;

// --- texts --------------------------------------------------------------------------------
// "Week01" … "Week15": the items of the week list.
inline QString WeekText(int week) {
    return QStringLiteral("Week%1").arg(week, 2, 10, QLatin1Char('0'));
}

// One line of a match list, the two captions exactly as they stand joined by " v ":
// "17 v 102" in the draw's output, "03 v 07" in the fixtures listing.
inline QString MatchLine(const QString& home, const QString& away) {
    return home + QStringLiteral(" v ") + away;
}

}  // namespace app
