// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw/Draw.h"
#include "draw/DrawRules.h"
#include "toolkit/controls/TInputs.h"
#include "toolkit/controls/TLabel.h"
#include "toolkit/window/Application.h"

using toolkit::Application;

void draw::SpinCaption(toolkit::TLabel& slot, toolkit::TComboBox& speeder, int steps) {
    for (int i = 1; i <= steps; ++i) {
        slot.SetCaption(QString(SpinCharacter(i)));
        // The window repaints and handles input; other commands run nested here.
        Application::ProcessMessages();
        // After Exit or Escape every spin ends at once, so the draw finishes quickly.
        if (Application::Terminated()) return;
        // The speed text is read afresh: a change during the draw counts from here on.
        const SpinPause pause = SpinStepPause(speeder.Text());
        if (pause.becomesTurbo) speeder.SetText(kTurboSpeed);
        Application::Sleep(pause.milliseconds);
    }
}

void draw::PreDrawPause(const toolkit::TComboBox& speeder) {
    Application::Sleep(PreDrawPauseMs(speeder.Text()));
}
