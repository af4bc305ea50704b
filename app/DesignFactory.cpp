// SPDX-License-Identifier: GPL-3.0-or-later
// The widget factory of the design table: one toolkit control per item, made as the item
// describes it.

#include <QButtonGroup>
#include <QPushButton>

#include "app/Design.h"
#include "app/Textures.h"
#include "toolkit/controls/Fonts.h"
#include "toolkit/controls/TColorButton.h"
#include "toolkit/controls/TGraphics.h"
#include "toolkit/controls/TInputs.h"
#include "toolkit/controls/TLMDLabel.h"
#include "toolkit/controls/TLabel.h"
#include "toolkit/controls/TMemo.h"
#include "toolkit/window/Application.h"

namespace design {

namespace {

using toolkit::TBevel;
using toolkit::TCheckBox;
using toolkit::TColorButton;
using toolkit::TComboBox;
using toolkit::TImage;
using toolkit::TLabel;
using toolkit::TLMDLabel;
using toolkit::TMemo;
using toolkit::TPanel;
using toolkit::TRadioButton;
using toolkit::TRxLabel;
using toolkit::TShadowButton;
using toolkit::TShape;

// fromRgba keeps the top byte as alpha, which the plain QColor(QRgb) constructor ignores. So
// 0xFFFF0000 is opaque red, 0x80FF0000 is red at alpha 128, and a value with 00 on top is fully
// transparent.
QColor Rgb(QRgb value) {
    return QColor::fromRgba(value);
}

// Changes a copy of the widget's palette, so the other roles stay as they were. Qt controls take
// their text from different roles (a check box from WindowText, a push button from ButtonText, an
// edit field from Text), so all three get the colour. setColor without a group covers the disabled
// state too, so these roles do not turn grey.
void SetTextColor(QWidget* widget, QRgb color) {
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, Rgb(color));
    p.setColor(QPalette::ButtonText, Rgb(color));
    p.setColor(QPalette::Text, Rgb(color));
    widget->setPalette(p);
}

// The switch has no default, so a compiler can warn when a new ring is left out; the return after
// it serves a value outside the enumeration.
toolkit::TBevel::Ring RingOf(Ring ring) {
    switch (ring) {
        case Ring::None:
            return toolkit::TBevel::Ring::None;
        case Ring::Lowered:
            return toolkit::TBevel::Ring::Lowered;
        case Ring::Raised:
            return toolkit::TBevel::Ring::Raised;
    }
    return toolkit::TBevel::Ring::None;
}

// What an item sets beyond its look, once it is made: how it scrolls, lines up its caption,
// joins its group and takes the focus.
void Finish(const Item& item, QWidget* w) {
    using K = Kind;
    // The casts below rely on w having been made by Create from the same item.kind.
    switch (item.kind) {
        case K::TPanel:
            // A page or a cover is never a stop of the Tab key.
            w->setFocusPolicy(Qt::NoFocus);
            break;
        case K::TLabel:
            // Empty flags mean that the item names no alignment, and the label keeps the one it
            // was made with.
            if (item.alignment != Qt::Alignment()) {
                static_cast<TLabel*>(w)->setAlignment(item.alignment);
            }
            break;
        case K::TRadioButton:
            // Qt lets radio buttons under one parent exclude one another unless they are in a
            // button group. A group of its own takes this button out of that, so checking it
            // leaves its siblings as they are. The group belongs to the parent widget and is
            // deleted with it.
            if (item.aloneInGroup) {
                auto* group = new QButtonGroup(w->parentWidget());
                group->addButton(static_cast<TRadioButton*>(w));
            }
            break;
        case K::TComboBox:
            // Zero stands for no count given and leaves the list's own limit.
            if (item.dropDownCount != 0) {
                static_cast<TComboBox*>(w)->setMaxVisibleItems(item.dropDownCount);
            }
            break;
        case K::TMemo: {
            auto* memo = static_cast<TMemo*>(w);
            // Both passes this test and the next, and so gets two bars; any other value except
            // None gets the vertical bar alone.
            if (item.scrollBars == ScrollBars::Both) {
                memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            }
            if (item.scrollBars != ScrollBars::None) {
                memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            }
            if (!item.border) memo->setFrameShape(QFrame::NoFrame);
            // Tab moves on from a memo rather than typing a tab into it.
            memo->setTabChangesFocus(true);
            break;
        }
        default:
            break;
    }
}

}  // namespace

// Sets colours only. Whether a plain child widget is filled with them depends on
// autoFillBackground, which the callers turn on where they need it.
void SetBackground(QWidget* widget, QRgb color) {
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, Rgb(color));
    p.setColor(QPalette::Base, Rgb(color));
    p.setColor(QPalette::Button, Rgb(color));
    widget->setPalette(p);
}

// Create calls this for every kind but TPanel, and BuildFromDesign calls it for the panels after
// all items exist.
void SetFont(const Item& item, QWidget* widget) {
    // An item without a font of its own shows its parent's.
    if (item.font.family == nullptr) return;
    widget->setFont(toolkit::DesignFont(QString::fromLatin1(item.font.family), item.font.pixels,
                                        item.font.bold, item.font.underline));
}

// BuildFromDesign makes a page's items in two passes, first those for which this is false, because
// a later sibling lies above an earlier one. A kind not listed here counts as windowed, so a new
// graphic kind must be added to the list.
bool IsWindowed(Kind kind) {
    using K = Kind;
    switch (kind) {
        case K::TLabel:
        case K::TLMDLabel:
        case K::TRxLabel:
        case K::TBevel:
        case K::TShape:
        case K::TImage:
            return false;
        default:
            return true;
    }
}

// The switch makes the control and sets what is special to its kind; the steps after it apply what
// the kinds share, and Finish adds the behaviour. The parent owns the result, so the caller must
// not delete it while the parent lives.
QWidget* Create(const Item& item, QWidget* parent) {
    // Each case must set this: the shared steps use it without a test, so a new kind needs a case
    // of its own.
    QWidget* w = nullptr;
    using K = Kind;
    switch (item.kind) {
        case K::TPanel: {
            auto* panel = new TPanel(parent);
            panel->SetColor(Rgb(item.color));
            w = panel;
            break;
        }
        case K::TLabel: {
            auto* label = new TLabel(parent);
            label->SetCaption(item.text);
            label->SetFontColor(Rgb(item.fontColor));
            label->SetColor(Rgb(item.color));
            label->SetTransparent(item.transparent);
            w = label;
            break;
        }
        case K::TLMDLabel: {
            auto* label = new TLMDLabel(parent);
            label->SetCaption(item.text);
            label->SetFontColor(Rgb(item.fontColor));
            label->SetColor(Rgb(item.color));
            label->SetTransparent(item.transparent);
            const auto& e = item.effect;
            // Any style other than Raised or Sunken becomes Flat; the depth is passed on in each
            // case.
            label->SetStyle(e.style == TextStyle::Raised   ? TLMDLabel::Style::Raised
                            : e.style == TextStyle::Sunken ? TLMDLabel::Style::Sunken
                                                           : TLMDLabel::Style::Flat,
                            e.depth);
            label->SetLightShadow(Rgb(e.light), Rgb(e.shadow));
            label->SetAngle(e.angle);
            label->SetTextOffset({e.offsetX, e.offsetY});
            w = label;
            break;
        }
        case K::TRxLabel: {
            auto* label = new TRxLabel(parent);
            label->SetCaption(item.text);
            label->SetColors(Rgb(item.fontColor), Rgb(item.color));
            w = label;
            break;
        }
        case K::TBevel: {
            auto* bevel = new TBevel(parent);
            const auto& b = item.bevel;
            // A shape that is neither TopLine nor LeftLine becomes Frame. The inner ring goes
            // before the outer one.
            bevel->SetLook(b.shape == BevelShape::TopLine    ? TBevel::Shape::TopLine
                           : b.shape == BevelShape::LeftLine ? TBevel::Shape::LeftLine
                                                             : TBevel::Shape::Frame,
                           RingOf(b.inner), RingOf(b.outer), b.bevelWidth, b.borderWidth);
            w = bevel;
            break;
        }
        case K::TShape: {
            auto* shape = new TShape(parent);
            shape->SetLook(item.round ? TShape::Kind::RoundRect : TShape::Kind::Rectangle,
                           Rgb(item.color), Qt::black, 2);
            w = shape;
            break;
        }
        case K::TImage: {
            auto* image = new TImage(parent);
            // The item names no picture: every TImage gets the same background texture.
            image->SetPicture(app::Textures::Background());
            w = image;
            break;
        }
        case K::TRadioButton: {
            auto* radio = new TRadioButton(parent);
            radio->setText(item.text);
            // The window binds its handlers after all items are made, so this first check runs
            // none of them.
            radio->setChecked(item.checked);
            SetTextColor(radio, item.fontColor);
            SetBackground(radio, item.color);
            // Qt does not fill a child widget from its palette unless this is on, so the colour
            // set above depends on it.
            radio->setAutoFillBackground(true);
            w = radio;
            break;
        }
        case K::TCheckBox: {
            auto* check = new TCheckBox(parent);
            // item.checked is not read for a check box; FormCreate checks CheckBox1 itself.
            check->setText(item.text);
            SetTextColor(check, item.fontColor);
            SetBackground(check, item.color);
            check->setAutoFillBackground(true);
            w = check;
            break;
        }
        case K::TComboBox: {
            auto* list = new TComboBox(parent, item.editable);
            list->SetItems(item.items);
            // A list has fixed colours, whatever fontColor and color the item holds.
            SetTextColor(list, kBlack);
            SetBackground(list, kSilver);
            w = list;
            break;
        }
        case K::TMemo: {
            // item.text is not used for a memo; LoadHistory fills Memo2 later.
            auto* memo = new TMemo(parent);
            SetTextColor(memo, item.fontColor);
            SetBackground(memo, item.color);
            w = memo;
            break;
        }
        case K::TColorButton: {
            auto* button = new TColorButton(parent);
            button->setText(item.text);
            button->SetCaptionColor(Rgb(item.fontColor));
            button->SetPicture(app::Textures::Button());
            w = button;
            break;
        }
        case K::TShadowButton: {
            auto* button = new TShadowButton(parent);
            button->setText(item.text);
            button->SetColors(Rgb(item.color), Qt::black, Rgb(kSilver));
            button->SetCaptionColor(Rgb(item.fontColor));
            // The shadow takes one number, effect.offsetX; effect.offsetY is read for TLMDLabel
            // alone.
            button->SetShadowOffset(item.effect.offsetX);
            button->SetPicture(app::Textures::Button());
            w = button;
            break;
        }
        case K::QPushButton: {
            auto* button = new QPushButton(parent);
            button->setText(item.text);
            // An auto-default button can answer Enter in a dialog and may reserve room for an
            // extra frame.
            button->setAutoDefault(false);
            w = button;
            break;
        }
    }
    w->setObjectName(item.name);
    // A page takes its font once its items are made (BuildFromDesign); any other item now, so
    // that what it measures while being made is in a font it keeps.
    if (item.kind != K::TPanel) SetFont(item, w);
    // The place is relative to the parent, as Qt takes the geometry of a child.
    w->setGeometry(item.place);
    if (!item.hint.isEmpty()) {
        w->setToolTip(item.hint);
        // Without a duration of its own, Qt derives the time from the length of the hint.
        w->setToolTipDuration(toolkit::Application::kHintHidePause);
    }
    w->setEnabled(item.enabled);
    // An explicit hide outlasts the showing of the parent, while children not hidden this way
    // appear with it and need no show().
    if (!item.visible) w->hide();
    // Sizing to the text needs the font, which is set last.
    if (item.effect.autoSize && item.kind == K::TLabel) static_cast<TLabel*>(w)->SetAutoSize(true);
    // autoSize counts for these two label kinds only. It has to follow setGeometry as well, which
    // would otherwise put the designed size back.
    if (item.effect.autoSize && item.kind == K::TLMDLabel) {
        static_cast<TLMDLabel*>(w)->SetAutoSize(true);
    }
    Finish(item, w);
    return w;
}

}  // namespace design
