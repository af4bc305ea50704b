// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared set-up and helpers of the QtTest suites, with the main window's.

#include <memory>

#include "SuiteSupport.h"
#include "app/LottryU2.h"
#include "support/RecordingEditorLauncher.h"
#include "support/SoundDoubles.h"

class TForm1;

namespace testsupport {

// The main window as the program builds it, with recording sound and editor.
struct Window {
    RecordingSoundPlayer sound;
    RecordingEditorLauncher editor;
    std::unique_ptr<TfrmLottery> form;
    std::unique_ptr<TForm1> help;

    // Creates the window (FormCreate runs), and shows it unless told not to (FormShow runs).
    explicit Window(bool show = true);
    ~Window();
    TfrmLottery* operator->() const { return form.get(); }
    // Destroys the help window and then the main window, as shutdown does.
    void Shutdown();
};

// Makes `window` the application's active window at once, as a window manager's activation
// does, without waiting for the platform (offscreen has no window manager).
void MakeActive(QWidget* window);

// Sets the speed to "Turbo" so that draws take milliseconds.
void Turbo(TfrmLottery& form);

// Picks the item `text` of a drop-down list as a user does: the list takes the item and
// signals the pick. Fails the test when the list has no such item.
void Pick(toolkit::TComboBox* list, const QString& text);

// The match lines "a v b" that the slots 1 … n of the board stand for.
QStringList MatchLinesOfSlots(const TfrmLottery& form, int n);

}  // namespace testsupport
