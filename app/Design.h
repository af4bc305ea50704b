// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

// The window design of frmLottery as data: every item with its kind, page, place, text, font,
// colours, hint and initial state, in the order in which the items are stacked on their page,
// bottom first. The constructor reads it once.
namespace design {

// The kind of an item: the toolkit class that makes it (app/DesignFactory.cpp).
enum class Kind {
    TPanel,
    TLabel,     // plain label
    TLMDLabel,  // 3-D effect label
    TRxLabel,   // the shadow label
    TBevel,
    TShape,  // rectangle, or round rectangle with `round`
    TImage,
    TRadioButton,
    TCheckBox,
    TComboBox,  // drop-down list; with an edit field when `editable`
    TMemo,
    TColorButton,  // picture button
    TShadowButton,
    QPushButton,
};

// The scroll bars a memo shows all the time.
enum class ScrollBars { None, Vertical, Both };

enum class BevelShape { Frame, TopLine, LeftLine };
enum class Ring { None, Lowered, Raised };
enum class TextStyle { Flat, Raised, Sunken };

struct Font {
    const char* family = nullptr;  // nullptr: the page's font
    int pixels = 0;
    bool bold = false;
    bool underline = false;
};

struct BevelLook {
    BevelShape shape = BevelShape::Frame;
    Ring inner = Ring::None;
    Ring outer = Ring::Lowered;
    int bevelWidth = 1;
    int borderWidth = 0;
};

struct EffectLook {
    TextStyle style = TextStyle::Flat;
    int depth = 1;
    QRgb light = 0xff000000;
    QRgb shadow = 0xff000000;
    int angle = 0;
    int offsetX = 0;
    int offsetY = 0;
    bool autoSize = false;
};

struct Item {
    Kind kind = Kind::TLabel;
    QString name{};
    QString parent{};  // "frmLottery", "pnlDisplay" or "fixpanel"
    QRect place{};
    QString text{};
    QString hint{};  // one line per quoted piece, joined by '\n'
    Font font{};
    QRgb fontColor = 0xff000000;
    QRgb color = 0xffc0c0c0;  // background or fill
    bool transparent = false;
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    QStringList items{};
    BevelLook bevel{};
    EffectLook effect{};
    bool round = false;         // TShape: a round rectangle
    bool editable = false;      // TComboBox: with an edit field
    bool aloneInGroup = false;  // TRadioButton: in a group of its own, whatever its siblings
    Qt::Alignment alignment{};  // TLabel: where its caption sits; none: the label's own
    ScrollBars scrollBars = ScrollBars::None;  // TMemo
    bool border = true;                        // TMemo: its sunken frame
    int dropDownCount = 0;  // TComboBox: the items its drop-down shows; 0: Qt's default

    // The item's place in the window's Tab order, lowest first; 0: not in it. The places are
    // tens (10, 20, …), so that a new stop goes between two without renumbering the rest.
    // Hidden and disabled controls are skipped by the focus chain itself.
    int tabStop = 0;

    // What a screen reader speaks (app/Accessibility.cpp): the item's name, or for a label
    // the place it stands for, read as its caption reads that way (an empty slot as "0");
    // a description; the control that a caption labels (its buddy); and whether the item is
    // kept out of the accessibility tree, as what no one can see or reach is.
    QString spoken{};
    QString spokenDescription{};
    QString labels{};
    bool unseen = false;
};

constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kSilver = 0xffc0c0c0;
constexpr QRgb kYellow = 0xffffff00;
constexpr QRgb kBlue = 0xff0000ff;
constexpr QRgb kAqua = 0xff00ffff;
constexpr QRgb kFuchsia = 0xffff00ff;
constexpr QRgb kPaleGreen = 0xffc0dcc0;

constexpr int kClientWidth = 802;
constexpr int kClientHeight = 579;

// Number slot n (1 … 128) in its seven columns of twenty.
QRect SlotPlace(int n);
// Fixture slot n (1 … 16) in its two columns.
QRect FixtureSlotPlace(int n);
// The name of number slot n as the form spells it ("lblNo1", "lblno7", "Lblno14" …).
QString SlotName(int n);

// Every item of the window, in stacking order per page.
const std::vector<Item>& Items();
// The names of the items with a Tab stop, in the order of their stops.
QStringList TabOrder();

// The control that `item` describes, made as a child of `parent` and given the item's name as
// its object name, its place, font, hint, colours and initial state (app/DesignFactory.cpp).
// A panel is given its font by SetFont once the items on it are made.
QWidget* Create(const Item& item, QWidget* parent);
// Gives `widget` the font of `item`; an item without a font keeps its parent's.
void SetFont(const Item& item, QWidget* widget);
// Whether items of `kind` are windowed controls, which lie over the graphic ones of their page.
bool IsWindowed(Kind kind);
// Sets the background colour of a control (its window, base and button roles).
void SetBackground(QWidget* widget, QRgb color);

}  // namespace design
