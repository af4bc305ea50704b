// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;
class TForm1;
namespace toolkit {
class StatusAnnouncer;
}  // namespace toolkit

// Gives the window's controls the names a screen reader speaks (the slots by their place, the
// memos and lists by their purpose, the captions as their lists' labels), keeps out of the
// accessibility tree what no one can see or reach, and announces the window's status when its
// caption changes. Run once, after the window is built; nothing drawn changes. Returns the
// announcer that speaks the status of each draw as it ends (StatusAnnouncer::Announce).
toolkit::StatusAnnouncer* DescribeForAssistiveTechnology(QWidget& form);

// Names the help window and its text for a screen reader; its caption is blank.
void DescribeForAssistiveTechnology(TForm1& help);
