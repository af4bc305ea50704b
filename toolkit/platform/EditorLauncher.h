// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace toolkit {

// Starts the desktop's text editor on a file of the working directory, without waiting
// for it. Failures are not reported.
class EditorLauncher {
public:
    virtual ~EditorLauncher() = default;
    virtual void Open(const QString& fileName) = 0;
};

// The desktop's own editor: xdg-open, else gio open, else QDesktopServices. An opener that is
// missing, cannot start or ends with a non-zero status hands over to the next; its end is
// awaited in the background, so Open returns at once. Openers start from an argument list
// (never a shell), with no input and their output thrown away; nothing is reported when none
// opens the file. An opener still running when the program ends is stopped then; an editor
// it has started is a program of its own and stays.
class DesktopEditorLauncher : public EditorLauncher {
public:
    void Open(const QString& fileName) override;
};

}  // namespace toolkit
