// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Common.h"
#include "app/LottryU2.h"
#include "app/SizeButtons.h"
#include "draw/Draw.h"
#include "draw/DrawRules.h"
#include "toolkit/window/Application.h"

namespace {
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);
}  // namespace

int draw::CheckedDrawSize(const TfrmLottery& form) {
    if (form.lotpick->Checked()) return 49;
    const int size = app::CheckedCupSize(form);
    // The group always has a checked button; 128 is the one checked at start-up.
    return size != 0 ? size : 128;
}

void TfrmLottery::Button1Click(QObject*) {
    // --- Preparation: every activation ---------------------------------------------------
    if (lotpick->Checked()) setWindowTitle(kLotteryCaption);
    draw::PreDrawPause(*Speeder);
    for (TRadioButton* button : {R128, R64, R32, R16, R8, R4, lotpick}) button->hide();
    showfile->setEnabled(false);
    LMDLabel2->SetCaption(QString());
    LMDLabel2->move(700, LMDLabel2->y());
    // The window repaints. The draw guard is not yet set, so an activation handled here
    // runs a whole draw of its own before this one goes on.
    toolkit::Application::ProcessMessages();
    // The history memo stays outside the window unless a lottery command moved it in.
    LMDLabel2->show();
    Memo2->show();
    if (lotpick->Checked()) Memo1->hide();
    LMDLabel1->hide();
    button1->setEnabled(false);
    Timer1->SetEnabled(true);
    turner->SetCaption(lotpick->Checked() ? kLotteryCaption : kProductCaption);

    // An activation during a running draw (slot 3 is clickable throughout) draws nothing.
    if (!DrawInProgress) {
        // --- Drawing ---------------------------------------------------------------------
        clears->setEnabled(false);
        PlayIntroLoop();
        DrawInProgress = true;
        NumberPool.clear();
        const int n = draw::CheckedDrawSize(*this);
        for (int number = 1; number <= n; ++number) NumberPool.append(number);
        // One random value per slot; removal by position keeps the pool ascending, so
        // every order of 1 … n is equally likely.
        for (int k = 1; k <= n; ++k) {
            TLabel* slot = lblNo[k];
            const int r = Random().Below(static_cast<int>(NumberPool.size()));
            draw::SpinCaption(*slot, *Speeder, draw::kSpinSteps);
            const QString number = QString::number(NumberPool.at(r));
            slot->SetCaption(number);
            LMDLabel2->SetCaption(number);
            NumberPool.remove(r);
            slot->SetWidth(35);
            if (lotpick->Checked()) draw::LotteryCopy(lott, lblNo);
            slot->SetFontColor(k % 2 == 1 ? kYellow : kRed);
            slot->SetFontName(QStringLiteral("ariel"));
            slot->SetFontSize(15);
            LMDLabel2->SetFontColor(kBlack);
        }
        // The lottery labels are sorted in cup draws as well, where they read "0" and stay so.
        draw::SortCaptions(QList<TLabel*>{lott[1], lott[2], lott[3], lott[4], lott[5], lott[6]});
        // The stop is issued whether or not Sound is ticked.
        DrawInProgress = false;
        StopCue();
        if (!lotpick->Checked()) {
            lblNo[n]->SetFontStyle(true, true);
            for (int i = 1; i <= n / 2; ++i) {
                Memo1->Add(app::MatchLine(lblNo[2 * i - 1]->Caption(), lblNo[2 * i]->Caption()));
            }
        }
    }

    // --- Finishing: every activation -----------------------------------------------------
    Saver->setEnabled(true);
    Timer1->SetEnabled(false);
    if (lotpick->Checked()) lblNo[49]->SetFontStyle(true, true);
    turner->SetAngle(320);
    turner->SetCaption(draw::StatusText(draw::CheckedDrawSize(*this), lotpick->Checked()));
    LMDLabel1->show();
    if (lotpick->Checked()) {
        Memo2->show();
    } else {
        Memo1->show();
    }
    showfile->SetCaption(lotpick->Checked() ? app::kHistoryFileCapital : app::kMatchesFile);
    // The display's left edge by the length of its caption.
    const auto length = LMDLabel2->Caption().size();
    if (length == 1) LMDLabel2->move(705, LMDLabel2->y());
    if (length == 2 || length == 3) LMDLabel2->move(700, LMDLabel2->y());
    turner->move(42, turner->y());
    if (lotpick->Checked()) Memo2->move(app::kMemoInView, Memo2->y());
    Memo1->move(app::kMemoInView, Memo1->y());
    showfile->setEnabled(true);
    Timer2->SetEnabled(true);
    PlayCue(app::kZumpCue);
    setWindowTitle(turner->Caption());
    Q_EMIT DrawFinished(windowTitle());
    ClearPending = true;
    Saver->setFocus();
    WeekOne->setEnabled(true);
}
