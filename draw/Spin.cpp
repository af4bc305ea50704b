// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LottryU2.h"
#include "draw/DrawRules.h"
#include "toolkit/window/Application.h"

using toolkit::Application;

void TfrmLottery::SpinCaption(TLabel* slot, int steps) {
    for (int i = 1; i <= steps; ++i) {
        slot->SetCaption(QString(draw::SpinCharacter(i)));
        // The window repaints and handles input; other commands run nested here.
        Application::ProcessMessages();
        // After Exit or Escape every spin ends at once, so the draw finishes quickly.
        if (Application::Terminated()) return;
        // The speed text is read afresh: a change during the draw counts from here on.
        const draw::SpinPause pause = draw::SpinStepPause(Speeder->Text());
        if (pause.becomesTurbo) Speeder->SetText(draw::kTurboSpeed);
        Application::Sleep(pause.milliseconds);
    }
}

void TfrmLottery::PreDrawPause() {
    Application::Sleep(draw::PreDrawPauseMs(Speeder->Text()));
}
