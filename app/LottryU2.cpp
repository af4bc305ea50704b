// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LottryU2.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QKeyEvent>
#include <QScreen>

#include "app/Accessibility.h"
#include "app/Common.h"
#include "app/Design.h"
#include "app/genhelp.h"
#include "toolkit/controls/Fonts.h"
#include "toolkit/controls/Palette.h"
#include "toolkit/files/FileError.h"
#include "toolkit/files/TextFile.h"
#include "toolkit/window/AccessKeys.h"
#include "toolkit/window/Application.h"
#include "toolkit/window/ErrorBox.h"
#include "toolkit/window/FocusKeeper.h"
#include "toolkit/window/StatusAnnouncer.h"

bool DrawInProgress = false;

namespace {

using toolkit::TextFile::Resolve;

// A free name beside the history for a version of it that the history file does not keep:
// "lottnum (Pairwick 2026-12-21 14-05-09).txt", then "… 14-05-09 2).txt" and so on. No
// colons, so that the name also survives a folder synchronised with another system.
QString BesideName(const QString& spelling) {
    const QFileInfo file(spelling);
    const QString when =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    for (int n = 1;; ++n) {
        const QString name =
            QStringLiteral("%1 (Pairwick %2%3).%4")
                .arg(file.completeBaseName(), when,
                     n == 1 ? QString() : QStringLiteral(" %1").arg(n), file.suffix());
        const QFileInfo entry(Resolve(name));
        if (!entry.exists() && !entry.isSymLink()) return name;
    }
}

}  // namespace

const QString TfrmLottery::kProductCaption = QStringLiteral("Pairwick");
const QString TfrmLottery::kLotteryCaption = QStringLiteral("Lottery Numbers");

TfrmLottery::TfrmLottery(toolkit::SoundPlayer& sound, toolkit::EditorLauncher& editor,
                         QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      sound_(sound),
      editor_(editor),
      random_(std::make_unique<toolkit::RandomSource>()) {
    setObjectName(QStringLiteral("frmLottery"));
    setWindowTitle(QStringLiteral("   "));
    setFixedSize(design::kClientWidth, design::kClientHeight);
    // The design fixes the window's colours; what it leaves open is drawn in the light
    // standard colours, whatever the desktop's theme.
    setPalette(toolkit::StandardPalette());
    design::SetBackground(this, design::kSilver);
    setAutoFillBackground(true);
    setFont(toolkit::DesignFont(QStringLiteral("Verdana"), 19, true));

    const QHash<QString, QWidget*> byName = BuildFromDesign();
    BindHandlers(byName);
    // A screen reader speaks the status of each draw as it ends, wherever the focus is.
    connect(this, &TfrmLottery::DrawFinished, DescribeForAssistiveTechnology(*this),
            &toolkit::StatusAnnouncer::Announce);
    Guarded([this] { FormCreate(this); });
}

TfrmLottery::~TfrmLottery() {
    Guarded([this] { FormDestroy(this); });
}

QHash<QString, QWidget*> TfrmLottery::BuildFromDesign() {
    QHash<QString, QWidget*> byName;
    byName.insert(objectName(), this);
    const auto& items = design::Items();

    // Graphic items are drawn below the windowed controls of their page; among each, a
    // later item lies over an earlier one. So graphic items are made first, page by page.
    auto make = [&](const design::Item& item) {
        QWidget* parent = byName.value(item.parent);
        Q_ASSERT(parent);
        QWidget* w = design::Create(item, parent);
        byName.insert(item.name, w);
        if (item.kind == design::Kind::TLabel) plainLabels_.append(static_cast<TLabel*>(w));
    };

    // The window's own items: the main page and what lies under it.
    for (const auto& item : items) {
        if (item.parent == QLatin1String("frmLottery")) make(item);
    }
    for (const QString& page : {QStringLiteral("pnlDisplay"), QStringLiteral("fixpanel")}) {
        for (const bool windowed : {false, true}) {
            for (const auto& item : items) {
                if (item.parent == page && design::IsWindowed(item.kind) == windowed) make(item);
            }
        }
    }
    // The pages take their fonts last: items made on a page that already has its font would
    // first lay out text in it (memos and lists do so as they are made) and so load a font
    // that only the never-seen controls use.
    for (const auto& item : items) {
        if (item.kind == design::Kind::TPanel) design::SetFont(item, byName.value(item.name));
    }
    BindControls(byName);
    // The covered labels lie under the main page.
    pnlDisplay->raise();

    // Timers.
    Timer1 = new TTimer(this, 130);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer2 = new TTimer(this, 100);
    Timer2->setObjectName(QStringLiteral("Timer2"));

    // The Tab order of the design's stops. Of a radio group only the checked button is a Tab
    // stop (TRadioButton). A hidden or disabled control takes the focus with it; the window
    // keeps it, starting again from the first stop.
    QWidget* first = nullptr;
    QWidget* previous = nullptr;
    for (const QString& name : design::TabOrder()) {
        QWidget* stop = byName.value(name);
        Q_ASSERT_X(stop, "TabOrder", qPrintable(name));
        if (previous != nullptr) setTabOrder(previous, stop);
        if (first == nullptr) first = stop;
        previous = stop;
    }
    focusKeeper_ = new toolkit::FocusKeeper(*this, first);

    // Access keys: a button of the fixtures page wins while that page is shown ("He&lp" over
    // "&Lottery"); Escape presses Button2.
    accessKeys_ = new toolkit::AccessKeys(this, {fixpanel, pnlDisplay}, Button2);
    return byName;
}

void TfrmLottery::BindControls(const QHash<QString, QWidget*>& byName) {
    auto find = [&byName]<typename T>(const QString& name, T*& member) {
        member = qobject_cast<T*>(byName.value(name));
        Q_ASSERT_X(member, "BindControls", qPrintable(name));
    };
    // The single controls, each by its member's name.
#define PAIRWICK_BIND_CONTROL(Type, name) find(QStringLiteral(#name), name);
    PAIRWICK_CONTROLS(PAIRWICK_BIND_CONTROL)
#undef PAIRWICK_BIND_CONTROL
    // The banks, by the names their formulas give.
    for (int i = 1; i <= 12; ++i) find(QStringLiteral("Label%1").arg(i), Label[i]);
    for (int i = 1; i <= 17; ++i) find(QStringLiteral("ktMultiBevel%1").arg(i), ktMultiBevel[i]);
    for (int k = 1; k <= kSlotCount; ++k) find(design::SlotName(k), lblNo[k]);
    for (int i = 1; i <= 6; ++i) find(QStringLiteral("lott%1").arg(i), lott[i]);
    for (int i = 1; i <= kFixtureSlotCount; ++i) find(QStringLiteral("L%1").arg(i), L[i]);
}

void TfrmLottery::Bind(QObject* sender, Event event, Handler handler) {
    const auto run = [this, sender, handler] {
        Guarded([this, sender, handler] { (this->*handler)(sender); });
    };
    // The event's signal in the class of the sender; a button's Click is Qt's clicked.
    switch (event) {
        case Event::Click:
            if (auto* radio = qobject_cast<TRadioButton*>(sender)) {
                connect(radio, &TRadioButton::Click, this, run);
            } else if (auto* button = qobject_cast<QAbstractButton*>(sender)) {
                connect(button, &QAbstractButton::clicked, this, run);
            } else if (auto* label = qobject_cast<TLabel*>(sender)) {
                connect(label, &TLabel::Click, this, run);
            } else if (auto* effectLabel = qobject_cast<TLMDLabel*>(sender)) {
                connect(effectLabel, &TLMDLabel::Click, this, run);
            } else if (auto* list = qobject_cast<TComboBox*>(sender)) {
                connect(list, &TComboBox::Click, this, run);
            } else {
                break;
            }
            return;
        case Event::DblClick:
            if (auto* radio = qobject_cast<TRadioButton*>(sender)) {
                connect(radio, &TRadioButton::DblClick, this, run);
            } else if (auto* label = qobject_cast<TLabel*>(sender)) {
                connect(label, &TLabel::DblClick, this, run);
            } else if (auto* effectLabel = qobject_cast<TLMDLabel*>(sender)) {
                connect(effectLabel, &TLMDLabel::DblClick, this, run);
            } else {
                break;
            }
            return;
        case Event::Timer:
            if (auto* timer = qobject_cast<QTimer*>(sender)) {
                connect(timer, &QTimer::timeout, this, run);
                return;
            }
            break;
    }
    qFatal("The handler table names an event that %s has not", qPrintable(sender->objectName()));
}

void TfrmLottery::BindHandlers(const QHash<QString, QWidget*>& byName) {
    // Each control of a row by its design name: an item of the design, or a timer.
    const auto control = [this, &byName](const char* name, const char* file) -> QObject* {
        const QString key = QString::fromLatin1(name);
        QObject* found = byName.value(key);
        if (found == nullptr) found = findChild<QTimer*>(key, Qt::FindDirectChildrenOnly);
        if (found == nullptr) {
            qFatal("The handler table binds a handler of %s to %s, which the window has not", file,
                   name);
        }
        return found;
    };
#define PAIRWICK_BIND_HANDLER(handler, file, event, ...)                \
    for (const char* name : {__VA_ARGS__}) {                            \
        Bind(control(name, file), Event::event, &TfrmLottery::handler); \
    }
    PAIRWICK_HANDLERS(PAIRWICK_BIND_HANDLER)
#undef PAIRWICK_BIND_HANDLER
}

void TfrmLottery::Guarded(const std::function<void()>& step) {
    try {
        step();
    } catch (const toolkit::FileError& error) {
        toolkit::ShowErrorBox(isVisible() ? this : nullptr, error.message());
    }
}

TfrmLottery::TLabel* TfrmLottery::FindSlot(const QString& name) const {
    static const QLatin1String kStem("lblno");
    if (!name.startsWith(kStem, Qt::CaseInsensitive)) return nullptr;
    bool ok = false;
    const QStringView digits = QStringView(name).mid(kStem.size());
    const int k = digits.toInt(&ok);
    if (!ok || k < 1 || k > kSlotCount || digits.startsWith(u'0') || digits.startsWith(u'+')) {
        return nullptr;
    }
    return lblNo[k];
}

void TfrmLottery::FormCreate(QObject*) {
    // The title label is never seen; the backgrounds lie behind everything.
    turner->hide();
    Image1->lower();
    Image2->lower();
    CheckBox1->SetChecked(true);
    setWindowTitle(kProductCaption);
    Fixmem->raise();
    for (int i = 1; i <= kFixtureSlotCount; ++i) L[i]->hide();
    Teams->setFocusPolicy(Qt::StrongFocus);
    Weeksbox->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(Teams, Weeksbox);
    setTabOrder(Weeksbox, Panclose);
    toolkit::Application::SetHintPause(5);
    // The horizontal rules run past both edges of the window.
    const int ruleWidth = frameGeometry().width() + 10;
    for (int i : {3, 5, 9, 13}) ktMultiBevel[i]->resize(ruleWidth, ktMultiBevel[i]->height());
    ClearPending = true;
    showfile->SetCaption(app::kMatchesFile);
    random_->Randomize();
    NumberPool.clear();
    // Until a history is read, the program holds none.
    history_.Hold(Memo2->Lines());
    // A history that cannot be read is reported, and creation goes on with the memo empty:
    // left in its place, the memo would lie over the match list of every draw.
    Guarded([this] { LoadHistory(app::kHistoryFile); });
    Memo2->move(app::kMemoOutOfView, Memo2->y());
    Memo2->hide();
}

void TfrmLottery::ReadyLabelLook() {
    for (TLabel* label : plainLabels_) label->SetFontColor(Qt::yellow);
    Label[11]->SetFontColor(Qt::black);
    Label[12]->SetFontColor(Qt::black);
    for (TLabel* label : plainLabels_) label->SetFontSize(15);
}

void TfrmLottery::FormShow(QObject*) {
    ReadyLabelLook();
    for (TLabel* label : plainLabels_) label->SetColor(Qt::black);
    Speeder->SetText(QStringLiteral("Default"));
    button1->setFocus();
    R128->SetChecked(true);
    if (Teams->Text().isEmpty()) Weeksbox->ClearItems();
}

void TfrmLottery::FormDestroy(QObject*) {
    SaveHistory(app::kHistoryFile);
    NumberPool.clear();
}

void TfrmLottery::ColorButton1Click(QObject*) {
    LoadHistory(app::kHistoryFile);
    close();
}

void TfrmLottery::LoadHistory(const QString& spelling) {
    // The file's look before its read: a change while it is read shows at the next write.
    const app::HistoryFile::Seen seen = history_.See(spelling);
    try {
        Memo2->LoadFromFile(spelling);
    } catch (const toolkit::FileError&) {
        // A history that is there but could not be read (unreadable, or too large to read
        // whole) holds lines the memo lacks: no write of the memo may take its place.
        const QFileInfo entry(toolkit::TextFile::Resolve(spelling));
        historyUnread_ = historyUnread_ || (entry.exists() && !entry.isDir());
        history_.Distrust();
        throw;
    }
    historyUnread_ = false;
    history_.Hold(Memo2->Lines(), seen);
}

void TfrmLottery::SaveHistory(const QString& spelling, HistoryWrite how) {
    using app::HistoryFile;
    const QFileInfo entry(Resolve(spelling));
    if (historyUnread_ && entry.exists()) throw toolkit::FileError::Create(spelling);
    const QStringList memo = Memo2->Lines();

    // Lines the file holds now that neither the program's last read or write nor the memo
    // has: another program wrote them. A file that still looks as it did when the program
    // read it, in a look that can be trusted, holds what was read and is not read again. A
    // file that cannot be read now cannot be compared, so it is not replaced. A folder or a
    // device under the name is left to the write, which refuses it; a missing file has
    // nothing to lose.
    bool fileChanged = false;
    QByteArray bytes;
    HistoryFile::Seen seen;
    if (entry.isFile() && history_.MayHaveChanged(spelling)) {
        seen = history_.See(spelling);
        try {
            bytes = toolkit::TextFile::ReadBytes(spelling);
        } catch (const toolkit::FileError&) {
            throw toolkit::FileError::Create(spelling);
        }
        fileChanged =
            !HistoryFile::SameLines(bytes, history_.Base()) && !HistoryFile::SameLines(bytes, memo);
    }
    if (!fileChanged) {
        Memo2->SaveToFile(spelling);
        historyUnread_ = false;
        history_.Hold(memo);
        return;
    }

    QWidget* boxParent = isVisible() ? this : nullptr;
    if (how == HistoryWrite::Erase) {
        // The erase empties the file as asked; the file as it was goes beside it, byte for byte.
        const QString beside = BesideName(spelling);
        toolkit::TextFile::WriteBytes(beside, bytes);
        Memo2->SaveToFile(spelling);
        history_.Hold(memo);
        toolkit::ShowNoticeBox(boxParent,
                               QStringLiteral("%1 was changed by another program. Its lines are "
                                              "kept in %2, and the history is erased.")
                                   .arg(spelling, beside));
        return;
    }
    // The file keeps what the other program wrote, and the memo shows it from now on.
    const bool memoChanged = !HistoryFile::SameLines(memo, history_.Base());
    QString beside;
    if (memoChanged) {
        beside = BesideName(spelling);
        toolkit::TextFile::WriteLines(beside, memo);
    }
    Memo2->SetLines(toolkit::TextFile::SplitLines(bytes));
    history_.Hold(Memo2->Lines(), seen);
    if (memoChanged) {
        toolkit::ShowNoticeBox(boxParent,
                               QStringLiteral("%1 was changed by another program and keeps its "
                                              "lines. The history as Pairwick held it is in %2.")
                                   .arg(spelling, beside));
    }
}

void TfrmLottery::ColorButton2Click(QObject*) {
    app::ShowHelp(Form1);
}

void TfrmLottery::Button2Click(QObject*) {
    toolkit::Application::Terminate();
}

void TfrmLottery::PlayCue(const QString& file) {
    if (CheckBox1->Checked()) sound_.PlayOnce(file);
}

void TfrmLottery::PlayIntroLoop() {
    if (CheckBox1->Checked() && sound_.HasWaveOutput()) sound_.PlayLoop(app::kIntroCue);
}

void TfrmLottery::StopCue() {
    sound_.Stop();
}

void TfrmLottery::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shown_) return;
    shown_ = true;
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    Guarded([this] { FormShow(this); });
    // A desktop activates a newly shown window; without a window manager nobody else will.
    raise();
    activateWindow();
}

void TfrmLottery::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program once the running handler has returned.
    event->accept();
    toolkit::Application::Terminate();
}

bool TfrmLottery::focusNextPrevChild(bool next) {
    // Qt asks here when the focused control goes away, and for Tab; the keeper answers first.
    return (focusKeeper_ != nullptr && focusKeeper_->FocusNextPrevChild(next)) ||
           QWidget::focusNextPrevChild(next);
}

void TfrmLottery::keyPressEvent(QKeyEvent* event) {
    // Keys the focused control did not take: Escape and access keys typed alone.
    if (accessKeys_->KeyPressed(event)) return;
    QWidget::keyPressEvent(event);
}
