// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

// The program's command line and its start on a display, before any window exists.
//  - `--version` prints one line and `--help` a short usage text on standard output; both end
//    the program with status 0 and need no display. The first of them on the line counts; every
//    other argument is left to the toolkit and otherwise ignored.
//  - Without a display the toolkit cannot start: the program prints one line,
//    "pairwick: cannot open the display …", and ends with status 1 instead of aborting.
namespace app::CommandLine {

QString VersionText();  // "pairwick 1.0.0"
QString UsageText();

// The exit status when the command line asks the program to end at once, else nothing.
std::optional<int> Handle(int argc, char** argv);

// Around the application object's creation: HoldDisplayErrors() keeps the toolkit's messages
// back and turns a failed platform start into the line above and exit status 1;
// ReleaseDisplayErrors() passes the held messages on and restores the usual handling.
void HoldDisplayErrors();
void ReleaseDisplayErrors();

// The line printed without a display, for the environment as it stands.
QString NoDisplayText();

}  // namespace app::CommandLine
