// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window of Pairwick, frmLottery.
//
// Shape: TfrmLottery owns every control of the window design as a member named as in the
// design, and gives each that name as its Qt object name, so a person or a test can find any
// control by the design's name. The design itself (places, sizes, texts, hints, initial
// states) is a table (app/Design.cpp) that the constructor reads once, making each item with
// design::Create (app/DesignFactory.cpp) and binding the members by name (PAIRWICK_CONTROLS).
// Access keys and Escape are toolkit behaviour (toolkit/window/AccessKeys.h).
//
// Behaviour lives in handlers named after their control and event (Button1Click, TeamsClick…).
// They are declared below, grouped by the file that defines them, each group headed by that
// file's path: app/ the shell (start-up, shutdown, Exit, Escape, the sound cue rule, the
// history, the title timers, Help), draw/ Generate with its spin and sizes, results/ saving,
// viewing and clearing, fixtures/ the weekly fixtures page. Includes run one way: the
// subsystems include app/, app/ includes toolkit/, and never a subsystem. The names that
// several folders use (files, cues, memo places) are in app/Common.h.
//
// Data flow: the controls are the data. A draw's numbers are the captions of the number slots,
// the draw size is the checked radio button, the lottery history is the lines of Memo2, the
// fixtures are the captions of L1…L16 and the lines of Fixmem. Handlers read the controls
// afresh whenever they run; besides them the window keeps only NumberPool, ClearPending,
// TitleAngle and whether the history file went unread at start-up, and DrawInProgress stands
// beside it. Every handler is connected through one wrapper that turns a FileError into the
// error box, so a failing step ends its handler and no exception crosses Qt's event loop.

#include <QHash>
#include <QPushButton>
#include <QVector>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "app/HistoryFile.h"
#include "toolkit/controls/TColorButton.h"
#include "toolkit/controls/TGraphics.h"
#include "toolkit/controls/TInputs.h"
#include "toolkit/controls/TLMDLabel.h"
#include "toolkit/controls/TLabel.h"
#include "toolkit/controls/TMemo.h"
#include "toolkit/platform/EditorLauncher.h"
#include "toolkit/platform/RandomSource.h"
#include "toolkit/sound/SoundPlayer.h"

class TForm1;
namespace toolkit {
class AccessKeys;
class FocusKeeper;
}  // namespace toolkit

// The window's single controls, by type and design name, in the order of the design: each
// entry declares a member of that name in TfrmLottery and, once the design is built, binds it
// to the control whose object name it is (BindControls). A new control is one line here and
// one item in the design table (app/Design.cpp).
#define PAIRWICK_CONTROLS(X)                                \
    X(TPanel, pnlDisplay) /* the main page */               \
    X(TRxLabel, RxLabel1)                                   \
    X(TShape, Shape1)                                       \
    X(TShape, Shape2)                                       \
    X(TLMDLabel, LMDLabel1) /* "Winner is" */               \
    X(TLMDLabel, LMDLabel2) /* the number display */        \
    X(TLMDLabel, LMDLabel3) /* "Output" */                  \
    X(TLMDLabel, showfile)  /* the file label */            \
    X(TLMDLabel, turner)    /* the hidden title label */    \
    X(TImage, Image1)                                       \
    X(TPanel, hider)                                        \
    X(TRadioButton, R128)                                   \
    X(TRadioButton, R64)                                    \
    X(TRadioButton, R32)                                    \
    X(TRadioButton, R16)                                    \
    X(TRadioButton, R8)                                     \
    X(TRadioButton, R4)                                     \
    X(TRadioButton, lotpick)      /* Lottery */             \
    X(TCheckBox, CheckBox1)       /* Sound */               \
    X(TColorButton, ColorButton1) /* Exit */                \
    X(TColorButton, ColorButton2) /* Help */                \
    X(TColorButton, ColorButton3) /* Print File */          \
    X(TColorButton, Saver)        /* Save to File */        \
    X(TColorButton, clears)       /* Clear */               \
    X(TColorButton, button1)      /* Generate */            \
    X(TMemo, Memo1)               /* the draw output */     \
    X(TMemo, Memo2)               /* the lottery history */ \
    X(TComboBox, Speeder)                                   \
    X(QPushButton, Button2) /* the cancel button */         \
    X(TShadowButton, fix)   /* Weekly */                    \
    X(TPanel, fixpanel)     /* the fixtures page */         \
    X(TImage, Image2)                                       \
    X(TShape, Shape4)                                       \
    X(TComboBox, Teams)                                     \
    X(TComboBox, Weeksbox)                                  \
    X(TShadowButton, Clonegen)  /* Generate */              \
    X(TShadowButton, WeekOne)   /* Week One */              \
    X(TShadowButton, Fixclear)  /* Clear */                 \
    X(TShadowButton, CopytoMem) /* Next Week */             \
    X(TShadowButton, Printfix)  /* Print */                 \
    X(TShadowButton, Helpem)    /* Help */                  \
    X(TShadowButton, Panclose)  /* Close */                 \
    X(TMemo, Fixmem)            /* the fixtures listing */  \
    X(TRadioButton, fooler)

// The draw guard: true while a draw places its numbers. Only Generate writes it; Save to File
// and Clear read it, so that a draw that has not ended is neither stored nor cleared.
extern bool DrawInProgress;

class TfrmLottery : public QWidget {
    Q_OBJECT
public:
    using TLabel = toolkit::TLabel;
    using TLMDLabel = toolkit::TLMDLabel;
    using TRxLabel = toolkit::TRxLabel;
    using TColorButton = toolkit::TColorButton;
    using TShadowButton = toolkit::TShadowButton;
    using TBevel = toolkit::TBevel;
    using TShape = toolkit::TShape;
    using TImage = toolkit::TImage;
    using TPanel = toolkit::TPanel;
    using TRadioButton = toolkit::TRadioButton;
    using TCheckBox = toolkit::TCheckBox;
    using TComboBox = toolkit::TComboBox;
    using TMemo = toolkit::TMemo;
    using TTimer = toolkit::TTimer;

    static constexpr int kSlotCount = 128;
    static constexpr int kFixtureSlotCount = 16;

    // Creates the window from its design and runs FormCreate.
    TfrmLottery(toolkit::SoundPlayer& sound, toolkit::EditorLauncher& editor,
                QWidget* parent = nullptr);
    // Runs FormDestroy: writes the history memo to lottnum.txt.
    ~TfrmLottery() override;

    // The help window, created after this one; shown by the Help commands.
    void SetHelpWindow(TForm1* help) { Form1 = help; }

    // Number slot k (1 … 128), and the slot found by its name compared without regard to case.
    TLabel* Slot(int k) const { return lblNo[k]; }
    TLabel* FindSlot(const QString& name) const;
    // Every plain label of the window, in the order of the window's components.
    const QVector<TLabel*>& PlainLabels() const { return plainLabels_; }

    toolkit::RandomSource& Random() { return *random_; }
    void SetRandomSource(std::unique_ptr<toolkit::RandomSource> source) {
        random_ = std::move(source);
    }

    // --- the window's fields -------------------------------------------------------------
    QVector<int> NumberPool;
    bool ClearPending = true;
    int TitleAngle = 0;

    // --- controls, by their design names -------------------------------------------------
    // The banks are arrays indexed from 1, bound by the names their formulas give; the single
    // controls are declared by PAIRWICK_CONTROLS above, and the timers are made in code.
#define PAIRWICK_DECLARE_CONTROL(Type, name) Type* name = nullptr;
    PAIRWICK_CONTROLS(PAIRWICK_DECLARE_CONTROL)
#undef PAIRWICK_DECLARE_CONTROL
    std::array<TLabel*, 13> Label{};              // Label[1] … [12]; 1 … 10 under pnlDisplay
    std::array<TBevel*, 18> ktMultiBevel{};       // ktMultiBevel[1] … [17]; 15 … 17 on fixpanel
    std::array<TLabel*, kSlotCount + 1> lblNo{};  // lblNo[1] … lblNo[128]
    std::array<TLabel*, 7> lott{};                // lott[1] … lott[6]
    std::array<TLabel*, kFixtureSlotCount + 1> L{};  // L[1] … L[16]
    TTimer* Timer1 = nullptr;                        // the title label's spin
    TTimer* Timer2 = nullptr;                        // the title label's climb

    // --- handlers and the steps they share, grouped by the file that defines them ----------

    // --- app/LottryU2.cpp: start-up, shutdown, Exit, Escape, cues, the history -------------
    void FormCreate(QObject* Sender);
    void FormShow(QObject* Sender);
    void FormDestroy(QObject* Sender);
    void ColorButton1Click(QObject* Sender);  // Exit
    void Button2Click(QObject* Sender);       // Escape

    // The sound cue rule: cues only while Sound is ticked; the intro loop only with a wave
    // output device as well; the stop always.
    void PlayCue(const QString& file);
    void PlayIntroLoop();
    void StopCue();

    // The plain labels' text as a board ready for a draw shows it: yellow, but Label11 and
    // Label12 black, all at 15 points. The first showing sets it, and so does Clear.
    void ReadyLabelLook();

    // The history memo and its file (lottnum.txt, spelled as the command spells it). A history
    // that exists but could not be read at start-up is not in the memo, so no write replaces
    // it with the memo's lines: each write fails with the create error instead, until a later
    // read succeeds or the file is gone.
    //
    // The file may be changed by another program while the window runs (Print File opens it
    // in the user's editor), so a write first looks at what the file holds now against what
    // the program last read or wrote. A file changed there while the memo was not is left as
    // it is, and the memo takes its lines. When both changed, the file still keeps its lines,
    // the memo's go into a file beside it ("lottnum (Pairwick 2026-12-21 14-05-09).txt"), the
    // user is told once, and the memo takes the file's lines. The erase is the one write
    // whose own lines (none) take the file's place: lines the file gained elsewhere go beside.
    enum class HistoryWrite { KeepNewerFile, Erase };
    void LoadHistory(const QString& spelling);
    void SaveHistory(const QString& spelling, HistoryWrite how = HistoryWrite::KeepNewerFile);

    // --- app/genhelp.cpp: Help ---------------------------------------------------------------
    void ColorButton2Click(QObject* Sender);  // Help

    // --- app/TitleTimers.cpp: the hidden title label's timers --------------------------------
    void Timer1Timer(QObject* Sender);
    void Timer2Timer(QObject* Sender);

    // --- draw/Generate.cpp: Generate, and the draw size it reads -----------------------------
    void Button1Click(QObject* Sender);
    // N of the next draw: the checked size button's number, 49 for the Lottery button.
    int CheckedDrawSize() const;
    // The number of the checked cup-size button (128 … 4), or 0 when none is checked.
    int CheckedCupSize() const;

    // --- draw/Spin.cpp: a slot's spin and the speed pauses -----------------------------------
    void SpinCaption(TLabel* slot, int steps);
    void PreDrawPause();

    // --- draw/SizeSelection.cpp: the six size buttons and the Lottery button -----------------
    void R128Click(QObject* Sender);
    void R64Click(QObject* Sender);
    void R32Click(QObject* Sender);
    void R16Click(QObject* Sender);
    void R8Click(QObject* Sender);
    void R4Click(QObject* Sender);
    void lotpickClick(QObject* Sender);
    void lotpickDblClick(QObject* Sender);
    // The five text changes that every size button makes when it becomes checked.
    void CupSizeChosen();

    // --- draw/Lottery.cpp: the lottery labels ------------------------------------------------
    void LotteryCopy();

    // --- results/SaveAndView.cpp: Save to File, Print File, the file label -------------------
    void SaverClick(QObject* Sender);
    void ColorButton3Click(QObject* Sender);  // Print File
    void showfileClick(QObject* Sender);

    // --- results/Clear.cpp: Clear ------------------------------------------------------------
    void ColorButton4Click(QObject* Sender);  // Clear

    // --- fixtures/FixturesPage.cpp: Weekly, Close, the two lists, the page's Clear and Help --
    void fixClick(QObject* Sender);
    void PancloseClick(QObject* Sender);
    void TeamsClick(QObject* Sender);
    void WeeksboxClick(QObject* Sender);
    void FixclearClick(QObject* Sender);
    void HelpemClick(QObject* Sender);

    // --- fixtures/GenerateWeekOne.cpp: the page's Generate -----------------------------------
    void ClonegenClick(QObject* Sender);
    void NormaliseFixtureSlots();

    // --- fixtures/WeekOneAndPrint.cpp: Week One and Print ------------------------------------
    void WeekOneClick(QObject* Sender);
    void PrintfixClick(QObject* Sender);
    void ListFixtures(const QString& leagueSize);

    // --- fixtures/NextWeek.cpp: Next Week ----------------------------------------------------
    void CopytoMemClick(QObject* Sender);

    // --- app/LottryU2.cpp: the handler boundary and the window's services -------------------
    // Runs `step` at a handler boundary: a FileError ends it and shows the error box.
    void Guarded(const std::function<void()>& step);

    toolkit::SoundPlayer& Sound() {
        return sound_;
    }
    toolkit::EditorLauncher& Editor() {
        return editor_;
    }

    // The design's texts for the window caption.
    static const QString kProductCaption;  // "Pairwick"
    static const QString kLotteryCaption;  // "Lottery Numbers"

Q_SIGNALS:
    // A draw has finished and shows its status in the caption ("2 Matches created", "Lottery
    // Numbers"), also when the caption read so already.
    void DrawFinished(const QString& status);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void BuildFromDesign();
    void BindControls(const QHash<QString, QWidget*>& byName);
    void BindHandlers();
    template <typename Sender, typename Signal>
    void Bind(Sender* sender, Signal signal, void (TfrmLottery::*handler)(QObject*));

    toolkit::SoundPlayer& sound_;
    toolkit::EditorLauncher& editor_;
    std::unique_ptr<toolkit::RandomSource> random_;
    TForm1* Form1 = nullptr;
    toolkit::FocusKeeper* focusKeeper_ = nullptr;
    QVector<TLabel*> plainLabels_;
    toolkit::AccessKeys* accessKeys_ = nullptr;
    bool shown_ = false;
    bool historyUnread_ = false;
    // The history's lines as the program last read or wrote them, and the file's look then.
    app::HistoryFile history_;
};
