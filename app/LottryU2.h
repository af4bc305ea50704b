// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window of Pairwick, frmLottery.
//
// Shape: TfrmLottery owns every control of the window design, and gives each its design name as
// its Qt object name, so a person or a test can find any control by the design's name. The
// design itself (places, sizes, texts, hints, initial states, scroll bars, the Tab order, the
// spoken names) is a table (app/Design.cpp) that the constructor reads once, making each item
// with design::Create (app/DesignFactory.cpp); the controls that code refers to are members,
// bound by name (PAIRWICK_CONTROLS). Access keys and Escape are toolkit behaviour
// (toolkit/window/AccessKeys.h).
//
// Behaviour lives in handlers named after their control and event (Button1Click, TeamsClick…),
// one row each in the handler table (PAIRWICK_HANDLERS), which names the file that defines the
// handler and the controls whose event runs it: app/ the shell (Exit, Escape, Help, the title
// timers), draw/ Generate with its spin and sizes, results/ saving, viewing and clearing,
// fixtures/ the weekly fixtures page. The window itself keeps the form's events and the
// services the handlers share (the sound cue rule, the history, the handler boundary); each
// subsystem's own steps are functions in its header (draw/Draw.h, fixtures/Fixtures.h).
// Includes run one way: the subsystems include app/, app/ includes toolkit/, and never a
// subsystem; what two subsystems share is in app/ (app/SizeButtons.h, app/genhelp.h). The
// names that several folders use (files, cues, memo places) are in app/Common.h.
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
#include "toolkit/controls/TTimer.h"
#include "toolkit/platform/EditorLauncher.h"
#include "toolkit/platform/RandomSource.h"
#include "toolkit/sound/SoundPlayer.h"

class TForm1;
namespace toolkit {
class AccessKeys;
class FocusKeeper;
}  // namespace toolkit

// The window's single controls that code refers to, by type and design name, in the order of
// the design: each entry declares a member of that name in TfrmLottery and, once the design is
// built, binds it to the control whose object name it is (BindControls). A control that only
// its handler uses needs no entry: the handler is given its control as Sender.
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

// The design's handlers, one row each: the handler, the file that defines it, its event, and
// the controls (by design name) whose event runs it. Each row declares the handler as a member
// of TfrmLottery, and BindHandlers connects it to the event of each of its controls through
// Guarded. A new handler is one row here and its body in the file the row names.
#define PAIRWICK_HANDLERS(X)                                                                       \
    X(ColorButton1Click, "app/LottryU2.cpp", Click, "ColorButton1") /* Exit */                     \
    X(ColorButton2Click, "app/LottryU2.cpp", Click, "ColorButton2") /* Help */                     \
    X(Button2Click, "app/LottryU2.cpp", Click, "Button2")           /* Escape */                   \
    X(Timer1Timer, "app/TitleTimers.cpp", Timer, "Timer1")          /* the title's spin */         \
    X(Timer2Timer, "app/TitleTimers.cpp", Timer, "Timer2")          /* the title's climb */        \
    X(Button1Click, "draw/Generate.cpp", Click, "button1", "lblNo3", "Label1", "Label2", "Label3", \
      "Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "Label10")                       \
    X(R128Click, "draw/SizeSelection.cpp", Click, "R128")                                          \
    X(R64Click, "draw/SizeSelection.cpp", Click, "R64")                                            \
    X(R32Click, "draw/SizeSelection.cpp", Click, "R32")                                            \
    X(R16Click, "draw/SizeSelection.cpp", Click, "R16")                                            \
    X(R8Click, "draw/SizeSelection.cpp", Click, "R8")                                              \
    X(R4Click, "draw/SizeSelection.cpp", Click, "R4")                                              \
    X(lotpickClick, "draw/SizeSelection.cpp", Click, "lotpick")                                    \
    X(lotpickDblClick, "draw/SizeSelection.cpp", DblClick, "lotpick")                              \
    X(SaverClick, "results/SaveAndView.cpp", Click, "Saver")                                       \
    X(ColorButton3Click, "results/SaveAndView.cpp", Click, "ColorButton3") /* Print File */        \
    X(showfileClick, "results/SaveAndView.cpp", Click, "showfile")                                 \
    X(ColorButton4Click, "results/Clear.cpp", Click, "clears") /* Clear */                         \
    X(fixClick, "fixtures/FixturesPage.cpp", Click, "fix")                                         \
    X(PancloseClick, "fixtures/FixturesPage.cpp", Click, "Panclose")                               \
    X(TeamsClick, "fixtures/FixturesPage.cpp", Click, "Teams")                                     \
    X(WeeksboxClick, "fixtures/FixturesPage.cpp", Click, "Weeksbox")                               \
    X(FixclearClick, "fixtures/FixturesPage.cpp", Click, "Fixclear")                               \
    X(HelpemClick, "fixtures/FixturesPage.cpp", Click, "Helpem")                                   \
    X(ClonegenClick, "fixtures/GenerateWeekOne.cpp", Click, "Clonegen")                            \
    X(WeekOneClick, "fixtures/WeekOneAndPrint.cpp", Click, "WeekOne")                              \
    X(PrintfixClick, "fixtures/WeekOneAndPrint.cpp", Click, "Printfix")                            \
    X(CopytoMemClick, "fixtures/NextWeek.cpp", Click, "CopytoMem")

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
    TForm1* HelpWindow() const { return Form1; }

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

    // --- the form's own events: app/LottryU2.cpp ------------------------------------------
    void FormCreate(QObject* Sender);
    void FormShow(QObject* Sender);
    void FormDestroy(QObject* Sender);

    // --- the design's handlers: one member per row of PAIRWICK_HANDLERS ---------------------
#define PAIRWICK_DECLARE_HANDLER(handler, file, event, ...) void handler(QObject* Sender);
    PAIRWICK_HANDLERS(PAIRWICK_DECLARE_HANDLER)
#undef PAIRWICK_DECLARE_HANDLER

    // --- the window's shared services: app/LottryU2.cpp -------------------------------------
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
    // The events of the handler table: the design's OnClick, OnDblClick and OnTimer.
    enum class Event { Click, DblClick, Timer };
    using Handler = void (TfrmLottery::*)(QObject*);

    QHash<QString, QWidget*> BuildFromDesign();
    void BindControls(const QHash<QString, QWidget*>& byName);
    void BindHandlers(const QHash<QString, QWidget*>& byName);
    void Bind(QObject* sender, Event event, Handler handler);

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
