// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TForm1;
class TfrmLottery;

// Gives the window's controls the names a screen reader speaks (the slots by their place, the
// memos and lists by their purpose, the captions as their lists' labels), keeps out of the
// accessibility tree what no one can see or reach, and announces the window's status when its
// caption changes. Run once, after the window is built; nothing drawn changes.
void DescribeForAssistiveTechnology(TfrmLottery& form);

// Names the help window and its text for a screen reader; its caption is blank.
void DescribeForAssistiveTechnology(TForm1& help);
