// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Common.h"
#include "app/LottryU2.h"
#include "results/ResultFiles.h"

using namespace results;

namespace {

void MoveLeftEdge(QWidget* widget, int left) {
    widget->move(left, widget->y());
}

}  // namespace

// Save to File: the cup draw replaces Matches.txt; a lottery draw is appended to the history
// as it stands on disk, once (Save disables itself in lottery mode).
void TfrmLottery::SaverClick(QObject*) {
    Timer2->SetEnabled(false);
    PlayCue(app::kCameraCue);
    if (lotpick->Checked()) {
        // The file, not the memo, is the base: unsaved typing in the history memo is dropped.
        LoadHistory(app::kHistoryFile);
        MoveLeftEdge(Memo2, app::kMemoInView);
        Saver->setEnabled(false);
        // A draw still running (a click on slot 3 enables Save in its middle) holds only
        // part of its numbers: it is stored once it has ended.
        if (!DrawInProgress && LotteryDrawShown(lott[1]->Caption())) {
            QStringList captions;
            for (int i = 1; i <= 6; ++i) captions.append(lott[i]->Caption());
            Memo2->Add(LotteryLine(captions));
        }
        SaveHistory(app::kHistoryFile);
    } else {
        Memo1->SaveToFile(app::kMatchesFile);
    }
    // Clear would reset the board under the running draw; its end enables Save again.
    if (DrawInProgress) return;
    clears->setEnabled(true);
    clears->setFocus();
}

// Print File: opens the file of the mode in the desktop's editor; the history is written
// first so the editor shows the memo's current lines. Matches.txt is shown as last saved.
void TfrmLottery::ColorButton3Click(QObject*) {
    if (lotpick->Checked()) {
        SaveHistory(app::kHistoryFile);
        Editor().Open(app::kHistoryFile);
    } else {
        Editor().Open(app::kMatchesFileLower);
    }
}

// The file label: loads the file of the mode back into its memo.
void TfrmLottery::showfileClick(QObject*) {
    ClearPending = true;
    PlayCue(app::kCameraCue);
    if (lotpick->Checked()) {
        MoveLeftEdge(Memo2, app::kMemoInView);
        LoadHistory(app::kHistoryFileCapital);
        showfile->SetCaption(app::kHistoryFileCapital);
        clears->setEnabled(true);
    } else {
        MoveLeftEdge(Memo2, app::kMemoOutOfView);
        Memo1->LoadFromFile(app::kMatchesFileLower);
        showfile->SetCaption(app::kMatchesFile);
        clears->setEnabled(true);
        MoveLeftEdge(Memo1, app::kMemoInView);
    }
}
