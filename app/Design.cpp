// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Design.h"

#include "app/Common.h"

namespace design {

QRect SlotPlace(int n) {
    const int c = (n - 1) / 20;
    const int r = (n - 1) % 20;
    static constexpr int kRowOffset[4] = {0, 23, 47, 71};
    static constexpr int kHeight[4] = {18, 19, 19, 20};
    const int left = c == 6 ? 302 : 8 + 48 * c;
    const int top = 17 + 96 * (r / 4) + kRowOffset[r % 4];
    return {left, top, 27, kHeight[r % 4]};
}

QRect FixtureSlotPlace(int n) {
    static constexpr int kTops[8] = {24, 56, 88, 120, 152, 192, 232, 272};
    return {n % 2 == 1 ? 28 : 68, kTops[(n - 1) / 2], 26, 27};
}

QString SlotName(int n) {
    // The form's spellings vary in letter case; the slot is found without regard to it.
    const char* stem = "lblno";
    if (n <= 6) {
        stem = "lblNo";
    } else if ((n >= 14 && n <= 18) || n == 22 || n == 23 || n == 26 || n == 28) {
        stem = "Lblno";
    }
    return QString::fromLatin1(stem) + QString::number(n);
}

namespace {

constexpr const char* kWindow = "frmLottery";
constexpr const char* kMain = "pnlDisplay";
constexpr const char* kFix = "fixpanel";

Item Bevel(const char* name, const char* parent, QRect place, BevelLook look) {
    Item item{Kind::Bevel, name, parent, place};
    item.bevel = look;
    return item;
}

Item RuleTop(const char* name, QRect place) {
    return Bevel(name, kMain, place, {BevelShape::TopLine, Ring::Lowered, Ring::Raised, 4, 2});
}

Item RuleLeft(const char* name, QRect place) {
    return Bevel(name, kMain, place, {BevelShape::LeftLine, Ring::None, Ring::Lowered, 2, 0});
}

Item Frame(const char* name, const char* parent, QRect place, int bevel, int border) {
    return Bevel(name, parent, place,
                 {BevelShape::Frame, Ring::Raised, Ring::Lowered, bevel, border});
}

Item NumberSlot(int n) {
    Item item{Kind::Label, SlotName(n), kMain, SlotPlace(n), "0"};
    item.font = {"Arial", 20, true};
    item.fontColor = kYellow;
    item.color = kBlack;
    return item;
}

Item SizeButton(const char* name, QRect place, const char* caption) {
    Item item{Kind::Radio, name, kMain, place, caption};
    item.font = {"Arial Black", 20};
    item.fontColor = kBlack;
    item.color = kSilver;
    return item;
}

Item PictureButton(const char* name, int top, const char* caption, const char* hint,
                   bool enabled = true) {
    Item item{Kind::PictureButton, name, kMain, {305, top, 160, 33}, caption, hint};
    item.font = {"Arial Black", 16, true};
    item.fontColor = kYellow;
    item.enabled = enabled;
    return item;
}

Item FixtureButton(const char* name, int top, const char* caption, const char* hint) {
    Item item{Kind::ShadowButton, name, kFix, {136, top, 193, 42}, caption, hint};
    item.font = {"Verdana", 19, true};
    item.fontColor = kYellow;
    item.color = kBlack;
    item.effect.offsetX = 4;  // the shadow offset
    return item;
}

Item Memo(const char* name, const char* parent, QRect place) {
    Item item{Kind::Memo, name, parent, place};
    item.font = {"Verdana", 19, true};
    item.fontColor = kBlack;
    item.color = kSilver;
    item.visible = false;
    return item;
}

std::vector<Item> Build() {
    std::vector<Item> items;
    auto add = [&items](Item item) { items.push_back(std::move(item)); };

    // The main page fills the window.
    {
        Item page{Kind::Panel, kMain, kWindow, {0, 0, kClientWidth, kClientHeight}};
        page.font = {"Garamond", 16, true};
        add(page);
    }
    // Under the main page, never seen and never clicked.
    static constexpr int kCoveredTops[10] = {17, 40, 64, 88, 113, 136, 160, 184, 209, 232};
    for (int i = 0; i < 10; ++i) {
        Item label{Kind::Label,
                   QStringLiteral("Label%1").arg(i + 1),
                   kWindow,
                   {56, kCoveredTops[i], 27, 19},
                   "0"};
        label.font = {"Arial", 16, true};
        label.fontColor = kBlue;
        add(label);
    }
    {
        Item rx{Kind::ShadowLabel, "RxLabel1", kWindow, {236, 169, 15, 56}};
        rx.font = {"Times New Roman", 48};
        rx.fontColor = kAqua;
        rx.color = kBlue;  // the shadow
        rx.transparent = true;
        add(rx);
    }

    add(RuleTop("ktMultiBevel3", {0, 500, 800, 53}));
    add(Frame("ktMultiBevel14", kMain, {8, 517, 289, 44}, 2, 0));
    {
        Item shape{Kind::Shape, "Shape1", kMain, {672, 17, 113, 256}};
        add(shape);
    }
    add(Bevel("ktMultiBevel10", kMain, {338, 12, 50, 275},
              {BevelShape::LeftLine, Ring::None, Ring::Lowered, 2, 0}));
    add(Frame("ktMultiBevel11", kMain, {480, 288, 314, 209}, 6, 2));
    add(Bevel("ktMultiBevel9", kMain, {0, 0, kClientWidth, 9},
              {BevelShape::Frame, Ring::None, Ring::Raised, 1, 0}));
    add(RuleLeft("ktMultiBevel8", {288, 12, 50, 487}));
    for (int n = 1; n <= 50; ++n) add(NumberSlot(n));
    add(Frame("ktMultiBevel2", kMain, {296, 288, 178, 209}, 6, 2));
    for (int n = 51; n <= 128; ++n) add(NumberSlot(n));
    {
        Item winner{Kind::EffectLabel,
                    "LMDLabel1",
                    kMain,
                    {696, 22, 54, 184},
                    "Winner is",
                    "DoubleClick  here to Erase all Lottery\nNumbers.  Use with Care "};
        winner.font = {"Garamond", 45, true};
        winner.fontColor = kYellow;
        winner.transparent = true;
        winner.visible = false;
        winner.effect = {TextStyle::Raised, 1, kBlack, kBlack, 270, 52, 1};
        add(winner);
    }
    {
        // Its hint is never shown: hint display is off for the number display.
        Item display{Kind::EffectLabel, "LMDLabel2", kMain, {700, 215, 2, 2}};
        display.font = {"Garamond", 51, true};
        display.fontColor = kYellow;
        display.color = kPaleGreen;
        display.transparent = true;
        display.visible = false;
        display.effect = {TextStyle::Raised, 1, kBlack, kBlack, 360, 0, 0, true};
        add(display);
    }
    static constexpr int kSeparatorLefts[5] = {49, 93, 142, 189, 237};
    static constexpr const char* kSeparators[5] = {
        "ktMultiBevel1", "ktMultiBevel4", "ktMultiBevel5", "ktMultiBevel6", "ktMultiBevel7"};
    for (int i = 0; i < 5; ++i) add(RuleLeft(kSeparators[i], {kSeparatorLefts[i], 12, 9, 487}));
    static constexpr int kLottLefts[6] = {32, 72, 120, 160, 208, 254};
    for (int i = 0; i < 6; ++i) {
        Item lott{Kind::Label,
                  QStringLiteral("lott%1").arg(i + 1),
                  kMain,
                  {kLottLefts[i], 527, 11, 22},
                  "0"};
        lott.font = {"Arial", 19, true};
        lott.fontColor = kYellow;
        lott.color = kBlack;
        lott.effect.autoSize = true;
        add(lott);
    }
    add(RuleTop("ktMultiBevel13", {-4, 564, 800, 50}));
    add(Item{Kind::Shape, "Shape2", kMain, {352, 17, 310, 256}});
    {
        Item file{Kind::EffectLabel,  "showfile", kMain,
                  {529, 523, 42, 30}, "File",     "Click to view Files"};
        file.font = {"Arial Black", 19, false, true};
        file.fontColor = kYellow;
        file.transparent = true;
        file.effect = {TextStyle::Sunken, 2, kBlack, kBlack, 0, 0, 0, true};
        add(file);
    }
    {
        Item output{Kind::EffectLabel, "LMDLabel3", kMain, {439, 112, 140, 46}, "Output"};
        output.font = {"Verdana", 35, true};
        output.fontColor = kYellow;
        output.transparent = true;
        output.effect = {TextStyle::Sunken, 2, kWhite, 0xff808080,
                         0};  // the standard light and shadow
        add(output);
    }
    {
        Item title{Kind::EffectLabel, "turner", kMain, {45, 72, 260, 228}, "Pairwick"};
        title.font = {"Verdana", 32, true};
        title.fontColor = kFuchsia;
        title.transparent = true;
        title.effect = {TextStyle::Sunken, 2, kBlack, kBlack, 320, 26, 2};
        add(title);
    }
    add(Item{Kind::Image, "Image1", kMain, {0, 9, kClientWidth, 570}});
    {
        Item cover{Kind::Panel, "hider", kMain, {496, 304, 177, 177}};
        cover.visible = false;
        add(cover);
    }
    add(SizeButton("R128", {504, 312, 249, 17}, "128 Numbers"));
    add(SizeButton("R64", {504, 339, 209, 17}, "  64 Numbers"));
    add(SizeButton("R32", {504, 369, 233, 16}, "  32 Numbers"));
    add(SizeButton("R16", {504, 398, 217, 17}, "  16 Numbers"));
    add(SizeButton("R8", {504, 428, 226, 16}, "    8 Numbers"));
    add(SizeButton("R4", {504, 456, 209, 18}, "    4 Numbers"));
    {
        Item lottery = SizeButton("lotpick", {332, 526, 117, 23}, "Lottery");
        lottery.font = {"Arial Black", 19};
        lottery.color = kWhite;
        add(lottery);
        Item sound{Kind::Check, "CheckBox1", kMain, {680, 529, 105, 23}, " So&und"};
        sound.font = {"Arial Black", 19};
        sound.fontColor = kBlack;
        sound.color = kWhite;
        add(sound);
    }
    add(PictureButton("ColorButton1", 456, "E&xit",
                      "Leave the Program\nand keep the Lottery Numbers"));
    add(PictureButton("ColorButton2", 424, "&Help", ""));
    add(PictureButton("ColorButton3", 392, "&Print File",
                      "Opens Notepad for\nPrinting or Saving as"));
    add(PictureButton("Saver", 360, "&Save to File", "Save to either Matches.txt\nor Lottnum.txt",
                      false));
    add(PictureButton("clears", 328, "&Clear", "Clear for\nNext Draw", false));
    add(PictureButton("button1", 296, "&Generate ", "Generates Random Numbers\nto create Matches"));
    add(Memo("Memo1", kMain, {app::kMemoInView, 17, 315, 257}));
    add(Memo("Memo2", kMain, {app::kMemoInView, 17, 315, 257}));
    {
        Item speed{Kind::EditList, "Speeder", kMain, {680, 312, 95, 26}};
        speed.font = {"Verdana", 16, true};
        speed.fontColor = kBlack;
        speed.items = {"Default", "Faster", "Fastest", "Slower", "Slowest"};
        add(speed);
    }
    add(Item{Kind::PushButton, "Button2", kMain, {-1400, 512, 75, 26}, "Button2"});
    {
        Item weekly{Kind::ShadowButton,  "fix",     kMain,
                    {686, 344, 89, 129}, "&Weekly", "Weekly\nFixtures Page"};
        weekly.font = {"Verdana", 17, true};
        weekly.fontColor = kBlack;
        weekly.color = kBlack;
        weekly.effect.offsetX = 8;
        add(weekly);
    }
    {
        Item page{Kind::Panel, kFix, kMain, {0, 9, kClientWidth, 570}};
        page.visible = false;
        add(page);
    }

    // The fixtures page.
    add(Item{Kind::Image, "Image2", kFix, {0, 0, kClientWidth, 570}});
    add(Frame("ktMultiBevel15", kFix, {8, 345, 326, 225}, 2, 0));
    add(Frame("ktMultiBevel16", kFix, {8, 8, 121, 329}, 2, 0));
    add(Frame("ktMultiBevel17", kFix, {336, 8, 460, 561}, 2, 0));
    add(Item{Kind::RoundShape, "Shape4", kFix, {21, 352, 297, 193}});
    for (int n = 1; n <= 16; ++n) {
        Item slot{Kind::Label, QStringLiteral("L%1").arg(n), kFix, FixtureSlotPlace(n), "00"};
        slot.font = {"Arial Black", 19};
        slot.fontColor = kYellow;
        slot.color = kBlack;
        add(slot);
    }
    for (const auto& [name, left, width, caption] :
         {std::tuple{"Label11", 48, 70, "Teams"}, std::tuple{"Label12", 192, 71, "Weeks"}}) {
        Item label{Kind::Label, name, kFix, {left, 368, width, 23}, caption};
        label.font = {"Verdana", 19, true};
        label.transparent = true;
        add(label);
    }
    {
        Item teams{Kind::List,        "Teams", kFix,
                   {40, 392, 89, 26}, "",      "Select Number\nof Teams\nin League"};
        teams.font = {"Verdana", 16, true};
        teams.items = {"08", "10", "12", "14", "16", ""};
        add(teams);
        Item weeks{Kind::List,          "Weeksbox", kFix,
                   {176, 392, 105, 26}, "",         "Choose Week to\nGenerate Fixtures for"};
        weeks.font = {"Verdana", 16, true};
        for (int w = 2; w <= 15; ++w) weeks.items.append(app::WeekText(w));
        add(weeks);
    }
    add(FixtureButton("Clonegen", 8, "Ge&nerate", "Generate First Week's\nNumbers"));
    add(FixtureButton("WeekOne", 54, "W&eek One", "Copy First Weeks\nFixtures to Memoboard"));
    add(FixtureButton("Fixclear", 101, "Clea&r", "Clear for\nNext Draw"));
    add(FixtureButton("CopytoMem", 148, "Next Wee&k", "Next Week\nFixtures"));
    add(FixtureButton("Printfix", 195, "Pr&int", "Use Notepad to\nPrint or Save as"));
    add(FixtureButton("Helpem", 241, "He&lp", ""));
    add(FixtureButton("Panclose", 288, "Cl&ose", "Close this Page"));
    add(Memo("Fixmem", kFix, {344, 18, 441, 541}));
    {
        Item fooler{Kind::Radio, "fooler", kFix, {184, 480, 113, 17}, "fooler"};
        fooler.visible = false;
        fooler.checked = true;
        add(fooler);
    }
    return items;
}

}  // namespace

const std::vector<Item>& Items() {
    static const std::vector<Item> items = Build();
    return items;
}

}  // namespace design
