#pragma once

// The main window of Pairwick, frmLottery.
//
// Shape: TfrmLottery owns every control of the window design as a member named as in the
// design, and gives each that name as its Qt object name, so a person or a test can find any
// control by the design's name. The design itself (places, sizes, texts, hints, initial
// states) is a table read once by the constructor (app/Design.cpp).
//
// Behaviour lives in handlers named after their control and event (Button1Click, TeamsClick…).
// They are declared here, grouped by subsystem, and defined in the subsystem's own folder:
// app/ the shell (start-up, shutdown, Exit, Escape, the sound cue rule, the title timers, Help),
// draw/ Generate with its spin and sizes, results/ saving, viewing and clearing, fixtures/ the
// weekly fixtures page. app/ never includes a subsystem.
//
// Data flow: the controls are the data. A draw's numbers are the captions of the number slots,
// the draw size is the checked radio button, the lottery history is the lines of Memo2, the
// fixtures are the captions of L1…L16 and the lines of Fixmem. Handlers read the controls
// afresh whenever they run; besides them the window keeps only NumberPool, ClearPending,
// TitleAngle and whether the history file went unread at start-up, and DrawInProgress stands
// beside it. Every handler is connected through one
// wrapper that turns a FileError into the error box, so a failing step ends its handler and
// no exception crosses Qt's event loop.

#include <QPushButton>
#include <QVector>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

#include "toolkit/EditorLauncher.h"
#include "toolkit/RandomSource.h"
#include "toolkit/Sound.h"
#include "toolkit/TColorButton.h"
#include "toolkit/TGraphics.h"
#include "toolkit/TInputs.h"
#include "toolkit/TLMDLabel.h"
#include "toolkit/TLabel.h"
#include "toolkit/TMemo.h"

class TForm1;
namespace toolkit {
class FocusKeeper;
}

// The draw guard: true while a draw places its numbers. Only Generate reads or writes it.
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
    TPanel* pnlDisplay = nullptr;
    std::array<TLabel*, 13> Label{};  // Label[1] … Label[12]; 1 … 10 lie under pnlDisplay
    TRxLabel* RxLabel1 = nullptr;
    TTimer* Timer1 = nullptr;
    TTimer* Timer2 = nullptr;

    std::array<TBevel*, 18> ktMultiBevel{};  // ktMultiBevel[1] … [17]; 15 … 17 on fixpanel
    TShape* Shape1 = nullptr;
    TShape* Shape2 = nullptr;
    std::array<TLabel*, kSlotCount + 1> lblNo{};  // lblNo[1] … lblNo[128]
    TLMDLabel* LMDLabel1 = nullptr;                // "Winner is"
    TLMDLabel* LMDLabel2 = nullptr;                // the number display
    TLMDLabel* LMDLabel3 = nullptr;                // "Output"
    std::array<TLabel*, 7> lott{};                 // lott[1] … lott[6]
    TLMDLabel* showfile = nullptr;                 // the file label
    TLMDLabel* turner = nullptr;                   // the hidden title label
    TImage* Image1 = nullptr;
    TPanel* hider = nullptr;
    TRadioButton* R128 = nullptr;
    TRadioButton* R64 = nullptr;
    TRadioButton* R32 = nullptr;
    TRadioButton* R16 = nullptr;
    TRadioButton* R8 = nullptr;
    TRadioButton* R4 = nullptr;
    TRadioButton* lotpick = nullptr;
    TCheckBox* CheckBox1 = nullptr;       // Sound
    TColorButton* ColorButton1 = nullptr;  // Exit
    TColorButton* ColorButton2 = nullptr;  // Help
    TColorButton* ColorButton3 = nullptr;  // Print File
    TColorButton* Saver = nullptr;         // Save to File
    TColorButton* clears = nullptr;        // Clear
    TColorButton* button1 = nullptr;       // Generate
    TMemo* Memo1 = nullptr;                // the draw output
    TMemo* Memo2 = nullptr;                // the lottery history
    TComboBox* Speeder = nullptr;
    QPushButton* Button2 = nullptr;  // the cancel button, pressed by Escape
    TShadowButton* fix = nullptr;    // Weekly
    TPanel* fixpanel = nullptr;

    TImage* Image2 = nullptr;
    TShape* Shape4 = nullptr;
    std::array<TLabel*, kFixtureSlotCount + 1> L{};  // L[1] … L[16]
    TComboBox* Teams = nullptr;
    TComboBox* Weeksbox = nullptr;
    TShadowButton* Clonegen = nullptr;
    TShadowButton* WeekOne = nullptr;
    TShadowButton* Fixclear = nullptr;
    TShadowButton* CopytoMem = nullptr;
    TShadowButton* Printfix = nullptr;
    TShadowButton* Helpem = nullptr;
    TShadowButton* Panclose = nullptr;
    TMemo* Fixmem = nullptr;
    TRadioButton* fooler = nullptr;

    // --- app/: start-up, shutdown, the shell ---------------------------------------------
    void FormCreate(QObject* Sender);
    void FormShow(QObject* Sender);
    void FormDestroy(QObject* Sender);
    void ColorButton1Click(QObject* Sender);  // Exit
    void Button2Click(QObject* Sender);       // Escape
    void ColorButton2Click(QObject* Sender);  // Help
    void Timer1Timer(QObject* Sender);
    void Timer2Timer(QObject* Sender);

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
    void LoadHistory(const QString& spelling);
    void SaveHistory(const QString& spelling);
    // The history file as most commands spell it, and as the file label and the Lottery
    // button's double click spell it; names are matched without regard to case.
    static const QString kHistoryFile;         // "lottnum.txt"
    static const QString kHistoryFileCapital;  // "Lottnum.txt"

    // --- draw/: Generate, spin and speed, draw sizes, lottery ----------------------------
    void Button1Click(QObject* Sender);
    void SpinCaption(TLabel* slot, int steps);
    void PreDrawPause();
    void R128Click(QObject* Sender);
    void R64Click(QObject* Sender);
    void R32Click(QObject* Sender);
    void R16Click(QObject* Sender);
    void R8Click(QObject* Sender);
    void R4Click(QObject* Sender);
    void lotpickClick(QObject* Sender);
    void lotpickDblClick(QObject* Sender);
    void LotteryCopy();
    // The five text changes that every size button makes when it becomes checked.
    void CupSizeChosen();
    // N of the next draw: the checked size button's number, 49 for the Lottery button.
    int CheckedDrawSize() const;

    // --- results/: saving, viewing, clearing ---------------------------------------------
    void SaverClick(QObject* Sender);
    void ColorButton3Click(QObject* Sender);  // Print File
    void showfileClick(QObject* Sender);
    void ColorButton4Click(QObject* Sender);  // Clear

    // --- fixtures/: the weekly fixtures page ---------------------------------------------
    void fixClick(QObject* Sender);
    void PancloseClick(QObject* Sender);
    void TeamsClick(QObject* Sender);
    void WeeksboxClick(QObject* Sender);
    void FixclearClick(QObject* Sender);
    void HelpemClick(QObject* Sender);
    void ClonegenClick(QObject* Sender);
    void WeekOneClick(QObject* Sender);
    void PrintfixClick(QObject* Sender);
    void CopytoMemClick(QObject* Sender);
    void NormaliseFixtureSlots();
    void ListFixtures(const QString& leagueSize);

    // Runs `step` at a handler boundary: a FileError ends it and shows the error box.
    void Guarded(const std::function<void()>& step);

    toolkit::SoundPlayer& Sound() { return sound_; }
    toolkit::EditorLauncher& Editor() { return editor_; }

    // The design's texts for the window caption.
    static const QString kProductCaption;  // "Pairwick"
    static const QString kLotteryCaption;  // "Lottery Numbers"

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void BuildFromDesign();
    void BindHandlers();
    template <typename Sender, typename Signal>
    void Bind(Sender* sender, Signal signal, void (TfrmLottery::*handler)(QObject*));

    toolkit::SoundPlayer& sound_;
    toolkit::EditorLauncher& editor_;
    std::unique_ptr<toolkit::RandomSource> random_;
    TForm1* Form1 = nullptr;
    toolkit::FocusKeeper* focusKeeper_ = nullptr;
    QVector<TLabel*> plainLabels_;
    bool shown_ = false;
    bool historyUnread_ = false;
};
