#include "app/LottryU2.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFileInfo>
#include <QCloseEvent>
#include <QHash>
#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QShortcutEvent>
#include <QTextEdit>
#include <QScreen>

#include "app/Accessibility.h"
#include "app/Design.h"
#include "toolkit/Application.h"
#include "toolkit/ErrorBox.h"
#include "toolkit/FileError.h"
#include "toolkit/Fonts.h"
#include "toolkit/TextFile.h"
#include "toolkit/Textures.h"

bool DrawInProgress = false;

const QString TfrmLottery::kProductCaption = QStringLiteral("Pairwick");
const QString TfrmLottery::kLotteryCaption = QStringLiteral("Lottery Numbers");
const QString TfrmLottery::kHistoryFile = QStringLiteral("lottnum.txt");
const QString TfrmLottery::kHistoryFileCapital = QStringLiteral("Lottnum.txt");

namespace {

QColor Rgb(QRgb value) { return QColor::fromRgba(value); }

QFont FontOf(const Design::Font& f, const QFont& inherited) {
    if (f.family == nullptr) return inherited;
    return toolkit::DesignFont(QString::fromLatin1(f.family), f.pixels, f.bold, f.underline);
}

void SetTextColor(QWidget* widget, QRgb color) {
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, Rgb(color));
    p.setColor(QPalette::ButtonText, Rgb(color));
    p.setColor(QPalette::Text, Rgb(color));
    widget->setPalette(p);
}

void SetBackground(QWidget* widget, QRgb color) {
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, Rgb(color));
    p.setColor(QPalette::Base, Rgb(color));
    p.setColor(QPalette::Button, Rgb(color));
    widget->setPalette(p);
}

bool IsWindowed(Design::Kind kind) {
    using K = Design::Kind;
    switch (kind) {
        case K::Label:
        case K::EffectLabel:
        case K::ShadowLabel:
        case K::Bevel:
        case K::Shape:
        case K::RoundShape:
        case K::Image:
            return false;
        default:
            return true;
    }
}

toolkit::TBevel::Ring RingOf(Design::Ring ring) {
    switch (ring) {
        case Design::Ring::None:
            return toolkit::TBevel::Ring::None;
        case Design::Ring::Lowered:
            return toolkit::TBevel::Ring::Lowered;
        case Design::Ring::Raised:
            return toolkit::TBevel::Ring::Raised;
    }
    return toolkit::TBevel::Ring::None;
}

// The letter after the first single "&" of a caption ("&&" is a literal "&"), or a null char.
QChar AccessKeyOf(const QString& caption) {
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&')) continue;
        if (caption.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption.at(i + 1).toLower();
    }
    return {};
}

// Presses the button whose access key is `letter`: a button of the fixtures page wins while
// that page is shown ("He&lp" over "&Lottery"); hidden and disabled buttons do nothing.
bool PressAccessKey(TfrmLottery& form, QChar letter) {
    letter = letter.toLower();
    QList<QAbstractButton*> candidates;
    if (form.fixpanel->isVisible()) candidates = form.fixpanel->findChildren<QAbstractButton*>();
    for (QAbstractButton* button : form.pnlDisplay->findChildren<QAbstractButton*>()) {
        if (!form.fixpanel->isAncestorOf(button)) candidates.append(button);
    }
    for (QAbstractButton* button : candidates) {
        if (!button->isVisible() || !button->isEnabled()) continue;
        if (AccessKeyOf(button->text()) != letter) continue;
        button->click();
        return true;
    }
    return false;
}

// Whether the control keeps Escape for itself rather than let it press the cancel button.
bool TakesEscape(const QWidget* focused) {
    for (const QWidget* w = focused; w != nullptr; w = w->parentWidget()) {
        if (qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w))
            return true;
        if (const auto* list = qobject_cast<const QComboBox*>(w);
            list && list->view()->isVisible()) {
            return true;
        }
        if (w->isWindow()) break;
    }
    return false;
}

// Catches the access-key events Qt sends to the window's buttons and lets the window decide.
class AccessKeyFilter : public QObject {
public:
    AccessKeyFilter(QObject* parent, std::function<bool(QChar)> press)
        : QObject(parent), press_(std::move(press)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Shortcut) return QObject::eventFilter(watched, event);
        const QKeySequence key = static_cast<QShortcutEvent*>(event)->key();
        if (key.count() != 1 || key[0].keyboardModifiers() != Qt::AltModifier) return false;
        const int code = key[0].key();
        if (code < Qt::Key_A || code > Qt::Key_Z) return false;
        press_(QChar(code));
        return true;  // pressed here, or by nobody: never Qt's focus cycling between twins
    }

private:
    std::function<bool(QChar)> press_;
};

}  // namespace

TfrmLottery::TfrmLottery(toolkit::SoundPlayer& sound, toolkit::EditorLauncher& editor,
                         QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      sound_(sound),
      editor_(editor),
      random_(std::make_unique<toolkit::RandomSource>()) {
    setObjectName(QStringLiteral("frmLottery"));
    setWindowTitle(QStringLiteral("   "));
    setFixedSize(Design::kClientWidth, Design::kClientHeight);
    SetBackground(this, Design::kSilver);
    setAutoFillBackground(true);
    setFont(toolkit::DesignFont(QStringLiteral("Verdana"), 19, true));

    BuildFromDesign();
    BindHandlers();
    DescribeForAssistiveTechnology(*this);
    Guarded([this] { FormCreate(this); });
}

TfrmLottery::~TfrmLottery() {
    Guarded([this] { FormDestroy(this); });
}

void TfrmLottery::BuildFromDesign() {
    QHash<QString, QWidget*> byName;
    byName.insert(objectName(), this);
    const auto& items = Design::Items();

    // Graphic items are drawn below the windowed controls of their page; among each, a
    // later item lies over an earlier one. So graphic items are made first, page by page.
    auto make = [&](const Design::Item& item) {
        QWidget* parent = byName.value(item.parent);
        Q_ASSERT(parent);
        QWidget* w = nullptr;
        using K = Design::Kind;
        switch (item.kind) {
            case K::Panel: {
                auto* panel = new TPanel(parent);
                panel->SetColor(Rgb(item.color));
                w = panel;
                break;
            }
            case K::Label: {
                auto* label = new TLabel(parent);
                label->SetCaption(item.text);
                label->SetFontColor(Rgb(item.fontColor));
                label->SetColor(Rgb(item.color));
                label->SetTransparent(item.transparent);
                w = label;
                break;
            }
            case K::EffectLabel: {
                auto* label = new TLMDLabel(parent);
                label->SetCaption(item.text);
                label->SetFontColor(Rgb(item.fontColor));
                label->SetColor(Rgb(item.color));
                label->SetTransparent(item.transparent);
                const auto& e = item.effect;
                label->SetStyle(e.style == Design::TextStyle::Raised   ? TLMDLabel::Style::Raised
                                : e.style == Design::TextStyle::Sunken ? TLMDLabel::Style::Sunken
                                                                       : TLMDLabel::Style::Flat,
                                e.depth);
                label->SetLightShadow(Rgb(e.light), Rgb(e.shadow));
                label->SetAngle(e.angle);
                label->SetTextOffset({e.offsetX, e.offsetY});
                w = label;
                break;
            }
            case K::ShadowLabel: {
                auto* label = new TRxLabel(parent);
                label->SetCaption(item.text);
                label->SetColors(Rgb(item.fontColor), Rgb(item.color));
                w = label;
                break;
            }
            case K::Bevel: {
                auto* bevel = new TBevel(parent);
                const auto& b = item.bevel;
                bevel->SetLook(b.shape == Design::BevelShape::TopLine    ? TBevel::Shape::TopLine
                               : b.shape == Design::BevelShape::LeftLine ? TBevel::Shape::LeftLine
                                                                         : TBevel::Shape::Frame,
                               RingOf(b.inner), RingOf(b.outer), b.bevelWidth, b.borderWidth);
                w = bevel;
                break;
            }
            case K::Shape:
            case K::RoundShape: {
                auto* shape = new TShape(parent);
                shape->SetLook(item.kind == K::RoundShape ? TShape::Kind::RoundRect
                                                          : TShape::Kind::Rectangle,
                               Rgb(item.color), Qt::black, 2);
                w = shape;
                break;
            }
            case K::Image: {
                auto* image = new TImage(parent);
                image->SetPicture(toolkit::Textures::Background());
                w = image;
                break;
            }
            case K::Radio: {
                auto* radio = new TRadioButton(parent);
                radio->setText(item.text);
                radio->setChecked(item.checked);
                SetTextColor(radio, item.fontColor);
                SetBackground(radio, item.color);
                radio->setAutoFillBackground(true);
                w = radio;
                break;
            }
            case K::Check: {
                auto* check = new TCheckBox(parent);
                check->setText(item.text);
                SetTextColor(check, item.fontColor);
                SetBackground(check, item.color);
                check->setAutoFillBackground(true);
                w = check;
                break;
            }
            case K::List:
            case K::EditList: {
                auto* list = new TComboBox(parent, item.kind == K::EditList);
                list->SetItems(item.items);
                SetTextColor(list, Design::kBlack);
                SetBackground(list, Design::kSilver);
                w = list;
                break;
            }
            case K::Memo: {
                auto* memo = new TMemo(parent);
                SetTextColor(memo, item.fontColor);
                SetBackground(memo, item.color);
                w = memo;
                break;
            }
            case K::PictureButton: {
                auto* button = new TColorButton(parent);
                button->setText(item.text);
                button->SetCaptionColor(Rgb(item.fontColor));
                w = button;
                break;
            }
            case K::ShadowButton: {
                auto* button = new TShadowButton(parent);
                button->setText(item.text);
                button->SetColors(Rgb(item.color), Qt::black, Rgb(Design::kSilver));
                button->SetCaptionColor(Rgb(item.fontColor));
                button->SetShadowOffset(item.effect.offsetX);
                w = button;
                break;
            }
            case K::PushButton: {
                auto* button = new QPushButton(parent);
                button->setText(item.text);
                button->setAutoDefault(false);
                w = button;
                break;
            }
        }
        w->setObjectName(item.name);
        w->setFont(FontOf(item.font, parent->font()));
        w->setGeometry(item.place);
        if (!item.hint.isEmpty()) {
            w->setToolTip(item.hint);
            w->setToolTipDuration(toolkit::Application::kHintHidePause);
        }
        w->setEnabled(item.enabled);
        if (!item.visible) w->hide();
        // Sizing to the text needs the font, which is set last.
        if (item.effect.autoSize && item.kind == K::Label) static_cast<TLabel*>(w)->SetAutoSize(true);
        if (item.effect.autoSize && item.kind == K::EffectLabel) {
            static_cast<TLMDLabel*>(w)->SetAutoSize(true);
        }
        byName.insert(item.name, w);
        if (item.kind == K::Label) plainLabels_.append(static_cast<TLabel*>(w));
    };

    // The window's own items: the main page and what lies under it.
    for (const auto& item : items) {
        if (item.parent == QLatin1String("frmLottery")) make(item);
    }
    for (const QString& page : {QStringLiteral("pnlDisplay"), QStringLiteral("fixpanel")}) {
        for (const bool windowed : {false, true}) {
            for (const auto& item : items) {
                if (item.parent == page && IsWindowed(item.kind) == windowed) make(item);
            }
        }
    }
    // The covered labels lie under the main page.
    pnlDisplay = qobject_cast<TPanel*>(byName.value(QStringLiteral("pnlDisplay")));
    pnlDisplay->raise();

    auto find = [&byName]<typename T>(const QString& name, T*& member) {
        member = qobject_cast<T*>(byName.value(name));
        Q_ASSERT_X(member, "BuildFromDesign", qPrintable(name));
    };
    for (int i = 1; i <= 12; ++i) find(QStringLiteral("Label%1").arg(i), Label[i]);
    find(QStringLiteral("RxLabel1"), RxLabel1);
    for (int i = 1; i <= 17; ++i) find(QStringLiteral("ktMultiBevel%1").arg(i), ktMultiBevel[i]);
    find(QStringLiteral("Shape1"), Shape1);
    find(QStringLiteral("Shape2"), Shape2);
    find(QStringLiteral("Shape4"), Shape4);
    for (int k = 1; k <= kSlotCount; ++k) find(Design::SlotName(k), lblNo[k]);
    for (int i = 1; i <= 6; ++i) find(QStringLiteral("lott%1").arg(i), lott[i]);
    for (int i = 1; i <= kFixtureSlotCount; ++i) find(QStringLiteral("L%1").arg(i), L[i]);
    find(QStringLiteral("LMDLabel1"), LMDLabel1);
    find(QStringLiteral("LMDLabel2"), LMDLabel2);
    find(QStringLiteral("LMDLabel3"), LMDLabel3);
    find(QStringLiteral("showfile"), showfile);
    find(QStringLiteral("turner"), turner);
    find(QStringLiteral("Image1"), Image1);
    find(QStringLiteral("Image2"), Image2);
    find(QStringLiteral("hider"), hider);
    find(QStringLiteral("fixpanel"), fixpanel);
    find(QStringLiteral("R128"), R128);
    find(QStringLiteral("R64"), R64);
    find(QStringLiteral("R32"), R32);
    find(QStringLiteral("R16"), R16);
    find(QStringLiteral("R8"), R8);
    find(QStringLiteral("R4"), R4);
    find(QStringLiteral("lotpick"), lotpick);
    find(QStringLiteral("fooler"), fooler);
    // Qt counts every radio button below a parent into that parent's group, the fixtures
    // page's too; fooler is alone in its group, so checking a draw size never unchecks it.
    auto* foolerGroup = new QButtonGroup(fixpanel);
    foolerGroup->addButton(fooler);
    find(QStringLiteral("CheckBox1"), CheckBox1);
    find(QStringLiteral("ColorButton1"), ColorButton1);
    find(QStringLiteral("ColorButton2"), ColorButton2);
    find(QStringLiteral("ColorButton3"), ColorButton3);
    find(QStringLiteral("Saver"), Saver);
    find(QStringLiteral("clears"), clears);
    find(QStringLiteral("button1"), button1);
    find(QStringLiteral("Memo1"), Memo1);
    find(QStringLiteral("Memo2"), Memo2);
    find(QStringLiteral("Fixmem"), Fixmem);
    find(QStringLiteral("Speeder"), Speeder);
    find(QStringLiteral("Button2"), Button2);
    find(QStringLiteral("fix"), fix);
    find(QStringLiteral("Teams"), Teams);
    find(QStringLiteral("Weeksbox"), Weeksbox);
    find(QStringLiteral("Clonegen"), Clonegen);
    find(QStringLiteral("WeekOne"), WeekOne);
    find(QStringLiteral("Fixclear"), Fixclear);
    find(QStringLiteral("CopytoMem"), CopytoMem);
    find(QStringLiteral("Printfix"), Printfix);
    find(QStringLiteral("Helpem"), Helpem);
    find(QStringLiteral("Panclose"), Panclose);

    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Fixmem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Fixmem->setFrameShape(QFrame::NoFrame);
    Speeder->setMaxVisibleItems(5);

    // Timers.
    Timer1 = new TTimer(this, 130);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer2 = new TTimer(this, 100);
    Timer2->setObjectName(QStringLiteral("Timer2"));

    // The number slots centre their numbers.
    for (int k = 1; k <= kSlotCount; ++k) lblNo[k]->setAlignment(Qt::AlignCenter);

    // Focus orders. Hidden and disabled controls are skipped by the focus chain itself.
    const QList<QWidget*> mainOrder = {
        Memo1,    R128,      R64,          R32,          R16,          R8,       R4,     lotpick,
        Memo2,    CheckBox1, ColorButton1, ColorButton2, ColorButton3, Saver,    clears, button1,
        Speeder,  Button2,   fix,          Teams,        Weeksbox,     Panclose, Fixmem, Clonegen,
        Fixclear, WeekOne,   CopytoMem,    Printfix,     Helpem,       fooler,   hider};
    for (int i = 0; i + 1 < mainOrder.size(); ++i) setTabOrder(mainOrder[i], mainOrder[i + 1]);
    for (QWidget* w : {static_cast<QWidget*>(pnlDisplay), static_cast<QWidget*>(fixpanel),
                       static_cast<QWidget*>(hider)}) {
        w->setFocusPolicy(Qt::NoFocus);
    }
    // Tab moves on from a memo rather than typing a tab into it.
    for (TMemo* memo : {Memo1, Memo2, Fixmem}) memo->setTabChangesFocus(true);
    // Of a radio group only the checked button is a Tab stop: Qt's focus chain passes over
    // the unchecked buttons of an exclusive group by itself.

    // Access keys. Qt hands Alt+letter to a button whose caption marks that letter, but cannot
    // choose between two such buttons; the window chooses (see PressAccessKey).
    auto* accessKeys =
        new AccessKeyFilter(this, [this](QChar letter) { return PressAccessKey(*this, letter); });
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        button->installEventFilter(accessKeys);
}

template <typename Sender, typename Signal>
void TfrmLottery::Bind(Sender* sender, Signal signal, void (TfrmLottery::*handler)(QObject*)) {
    connect(sender, signal, this, [this, sender, handler] {
        Guarded([this, sender, handler] { (this->*handler)(sender); });
    });
}

void TfrmLottery::BindHandlers() {
    Bind(button1, &QPushButton::clicked, &TfrmLottery::Button1Click);
    Bind(lblNo[3], &TLabel::Click, &TfrmLottery::Button1Click);
    for (int i = 1; i <= 10; ++i) Bind(Label[i], &TLabel::Click, &TfrmLottery::Button1Click);

    const std::pair<TRadioButton*, void (TfrmLottery::*)(QObject*)> sizes[] = {
        {R128, &TfrmLottery::R128Click}, {R64, &TfrmLottery::R64Click},
        {R32, &TfrmLottery::R32Click},   {R16, &TfrmLottery::R16Click},
        {R8, &TfrmLottery::R8Click},     {R4, &TfrmLottery::R4Click},
        {lotpick, &TfrmLottery::lotpickClick}};
    for (const auto& [button, handler] : sizes) Bind(button, &TRadioButton::Click, handler);
    Bind(lotpick, &TRadioButton::DblClick, &TfrmLottery::lotpickDblClick);

    const std::pair<QAbstractButton*, void (TfrmLottery::*)(QObject*)> buttons[] = {
        {ColorButton1, &TfrmLottery::ColorButton1Click},
        {ColorButton2, &TfrmLottery::ColorButton2Click},
        {ColorButton3, &TfrmLottery::ColorButton3Click},
        {Saver, &TfrmLottery::SaverClick},
        {clears, &TfrmLottery::ColorButton4Click},
        {Button2, &TfrmLottery::Button2Click},
        {fix, &TfrmLottery::fixClick},
        {Panclose, &TfrmLottery::PancloseClick},
        {Fixclear, &TfrmLottery::FixclearClick},
        {Helpem, &TfrmLottery::HelpemClick},
        {Clonegen, &TfrmLottery::ClonegenClick},
        {WeekOne, &TfrmLottery::WeekOneClick},
        {Printfix, &TfrmLottery::PrintfixClick},
        {CopytoMem, &TfrmLottery::CopytoMemClick}};
    for (const auto& [button, handler] : buttons) Bind(button, &QAbstractButton::clicked, handler);

    Bind(showfile, &TLMDLabel::Click, &TfrmLottery::showfileClick);
    Bind(Teams, &TComboBox::Click, &TfrmLottery::TeamsClick);
    Bind(Weeksbox, &TComboBox::Click, &TfrmLottery::WeeksboxClick);
    Bind(Timer1, &QTimer::timeout, &TfrmLottery::Timer1Timer);
    Bind(Timer2, &QTimer::timeout, &TfrmLottery::Timer2Timer);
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
    showfile->SetCaption(QStringLiteral("Matches.txt"));
    random_->Randomize();
    NumberPool.clear();
    // A missing history ends creation here, leaving the memo at its design place.
    try {
        LoadHistory(kHistoryFile);
    } catch (const toolkit::FileError&) {
        const QFileInfo entry(toolkit::TextFile::Resolve(kHistoryFile));
        historyUnread_ = entry.exists() && !entry.isDir();
        throw;
    }
    Memo2->move(1975, Memo2->y());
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
    SaveHistory(kHistoryFile);
    NumberPool.clear();
}

void TfrmLottery::ColorButton1Click(QObject*) {
    LoadHistory(kHistoryFile);
    close();
}

void TfrmLottery::LoadHistory(const QString& spelling) {
    Memo2->LoadFromFile(spelling);
    historyUnread_ = false;
}

void TfrmLottery::SaveHistory(const QString& spelling) {
    if (historyUnread_ && QFileInfo::exists(toolkit::TextFile::Resolve(spelling))) {
        throw toolkit::FileError::Create(spelling);
    }
    Memo2->SaveToFile(spelling);
    historyUnread_ = false;
}

void TfrmLottery::Button2Click(QObject*) { toolkit::Application::Terminate(); }

void TfrmLottery::PlayCue(const QString& file) {
    if (CheckBox1->Checked()) sound_.PlayOnce(file);
}

void TfrmLottery::PlayIntroLoop() {
    if (CheckBox1->Checked() && sound_.HasWaveOutput()) sound_.PlayLoop(QStringLiteral("intro.wav"));
}

void TfrmLottery::StopCue() { sound_.Stop(); }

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

void TfrmLottery::keyPressEvent(QKeyEvent* event) {
    // Keys reach the window only when the focused control did not take them: buttons, radio
    // buttons and the check box take no typing; memos and lists do.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Escape && mods == Qt::NoModifier) {
        // A memo takes Escape for itself; everywhere else it presses the cancel button.
        if (!TakesEscape(QApplication::focusWidget())) {
            Button2->click();
            return;
        }
    }
    // An access key typed alone.
    if ((mods == Qt::NoModifier || mods == Qt::ShiftModifier) && event->text().size() == 1 &&
        event->text().at(0).isLetter()) {
        if (PressAccessKey(*this, event->text().at(0))) return;
    }
    QWidget::keyPressEvent(event);
}
