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

enum class Kind {
    Panel,
    Label,        // plain label
    EffectLabel,  // 3-D effect label
    ShadowLabel,  // the shadow label
    Bevel,
    Shape,
    RoundShape,
    Image,
    Radio,
    Check,
    List,      // drop-down list without an edit field
    EditList,  // drop-down list with an edit field
    Memo,
    PictureButton,
    ShadowButton,
    PushButton,
};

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
    Kind kind = Kind::Label;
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
