// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Design.h"

#include <algorithm>

#include "app/Common.h"

namespace design {

// Slots run down the columns, twenty to a column, and n must be at least 1. Rows repeat in groups
// of four, 96 pixels apart, with their own offsets and heights inside a group. Slot 24 has c = 1
// and r = 3, so it lies at left 56, top 17 + 0 + 71 = 88, and is 20 high. The seventh column
// starts at 302, not at the 296 the formula would give: slot 128 has r = 7 and lies at 302, 17 +
// 96 + 71 = 184.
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
    // Odd slots are on the left and even ones on the right, two to a row: slots 7 and 8 both get
    // (n - 1) / 2 = 3, top 120. Rows are 32 apart down to 152 and 40 apart after that. The table
    // has eight rows, so n must stay within 1 to 16.
    static constexpr int kTops[8] = {24, 56, 88, 120, 152, 192, 232, 272};
    return {n % 2 == 1 ? 28 : 68, kTops[(n - 1) / 2], 26, 27};
}

QString SlotName(int n) {
    // The form's spellings vary in letter case; the slot is found without regard to it.
    const char* stem = "lblno";
    // Slot 6 is "lblNo6", 7 is "lblno7" and 14 is "Lblno14". The result becomes the item's name,
    // and a lookup that minds letter case, such as the hash in app/Accessibility.cpp, needs
    // exactly this spelling.
    if (n <= 6) {
        stem = "lblNo";
    } else if ((n >= 14 && n <= 18) || n == 22 || n == 23 || n == 26 || n == 28) {
        stem = "Lblno";
    }
    return QString::fromLatin1(stem) + QString::number(n);
}

namespace {

// These names tie the list together: kMain and kFix are the names of the two page panels made in
// Build() and also the parent names of the items on them, so both uses must change together.
constexpr const char* kWindow = "frmLottery";
constexpr const char* kMain = "pnlDisplay";
constexpr const char* kFix = "fixpanel";

Item Bevel(const char* name, const char* parent, QRect place, BevelLook look) {
    // Braced items here fill the members of Item by position: kind, name, parent, place, then text
    // and hint. Reordering those members in app/Design.h would put values into the wrong fields.
    Item item{Kind::TBevel, name, parent, place};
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
    Item item{Kind::TLabel, SlotName(n), kMain, SlotPlace(n), "0"};
    item.font = {"Arial", 20, true};
    item.fontColor = kYellow;
    item.color = kBlack;
    item.alignment = Qt::AlignCenter;
    // DescribeForAssistiveTechnology() hands this and the starting text "0" to the label as its
    // spoken place, so both belong together.
    item.spoken = QStringLiteral("Slot %1").arg(n);
    return item;
}

// A size button speaks its caption, which never changes, without the blanks that align it.
Item SizeButton(const char* name, QRect place, const char* caption, int tabStop) {
    Item item{Kind::TRadioButton, name, kMain, place, caption};
    item.font = {"Arial Black", 20};
    item.fontColor = kBlack;
    item.color = kSilver;
    item.tabStop = tabStop;
    // "    8 Numbers" is spoken as "8 Numbers".
    item.spoken = QString::fromLatin1(caption).simplified();
    return item;
}

Item PictureButton(const char* name, int top, const char* caption, const char* hint, int tabStop,
                   bool enabled = true) {
    // Left edge, width and height are shared, so a caller gives only the top. The callers' tops
    // are 32 apart and the buttons 33 high, so neighbours overlap by one pixel row.
    Item item{Kind::TColorButton, name, kMain, {305, top, 160, 33}, caption, hint};
    item.font = {"Arial Black", 16, true};
    item.fontColor = kYellow;
    item.enabled = enabled;
    item.tabStop = tabStop;
    return item;
}

Item FixtureButton(const char* name, int top, const char* caption, const char* hint, int tabStop) {
    Item item{Kind::TShadowButton, name, kFix, {136, top, 193, 42}, caption, hint};
    item.font = {"Verdana", 19, true};
    item.fontColor = kYellow;
    item.color = kBlack;
    item.effect.offsetX = 4;  // the shadow offset
    item.tabStop = tabStop;
    return item;
}

Item Memo(const char* name, const char* parent, QRect place, ScrollBars scrollBars, int tabStop,
          const char* spoken) {
    Item item{Kind::TMemo, name, parent, place};
    item.font = {"Verdana", 19, true};
    item.fontColor = kBlack;
    item.color = kSilver;
    // A memo starts hidden, whichever page it is on; what shows it is up to the code that fills
    // the window.
    item.visible = false;
    item.scrollBars = scrollBars;
    item.tabStop = tabStop;
    item.spoken = spoken;
    return item;
}

// The order of the add() calls is data: it is the stacking order within each page, bottom first,
// so moving a call can change what covers what. A page's panel is added before the items that name
// it as parent. Tab order does not depend on the position here, only on tabStop.
std::vector<Item> Build() {
    std::vector<Item> items;
    // Takes the item by value, so a caller's item is copied in and later changes to it do not
    // reach the list; set every field before adding.
    auto add = [&items](Item item) { items.push_back(std::move(item)); };

    // The main page fills the window.
    {
        Item page{Kind::TPanel, kMain, kWindow, {0, 0, kClientWidth, kClientHeight}};
        page.font = {"Garamond", 16, true};
        add(page);
    }
    // Under the main page, never seen and never clicked.
    static constexpr int kCoveredTops[10] = {17, 40, 64, 88, 113, 136, 160, 184, 209, 232};
    // The tops equal those SlotPlace() gives for rows 0 to 9, and left 56 is its second column, so
    // these labels share their positions with slots 21 to 30.
    for (int i = 0; i < 10; ++i) {
        Item label{Kind::TLabel,
                   QStringLiteral("Label%1").arg(i + 1),
                   kWindow,
                   {56, kCoveredTops[i], 27, 19},
                   "0"};
        label.font = {"Arial", 16, true};
        label.fontColor = kBlue;
        label.unseen = true;
        add(label);
    }
    {
        Item rx{Kind::TRxLabel, "RxLabel1", kWindow, {236, 169, 15, 56}};
        rx.font = {"Times New Roman", 48};
        rx.fontColor = kAqua;
        rx.color = kBlue;  // the shadow
        rx.transparent = true;
        rx.unseen = true;
        add(rx);
    }

    add(RuleTop("ktMultiBevel3", {0, 500, 800, 53}));
    add(Frame("ktMultiBevel14", kMain, {8, 517, 289, 44}, 2, 0));
    {
        Item shape{Kind::TShape, "Shape1", kMain, {672, 17, 113, 256}};
        add(shape);
    }
    add(Bevel("ktMultiBevel10", kMain, {338, 12, 50, 275},
              {BevelShape::LeftLine, Ring::None, Ring::Lowered, 2, 0}));
    add(Frame("ktMultiBevel11", kMain, {480, 288, 314, 209}, 6, 2));
    add(Bevel("ktMultiBevel9", kMain, {0, 0, kClientWidth, 9},
              {BevelShape::Frame, Ring::None, Ring::Raised, 1, 0}));
    add(RuleLeft("ktMultiBevel8", {288, 12, 50, 487}));
    // The slots are added in two runs because ktMultiBevel2 stands between slots 50 and 51 in the
    // stacking order; one loop over all 128 would move it.
    for (int n = 1; n <= 50; ++n) add(NumberSlot(n));
    add(Frame("ktMultiBevel2", kMain, {296, 288, 178, 209}, 6, 2));
    for (int n = 51; n <= 128; ++n) add(NumberSlot(n));
    {
        Item winner{
            Kind::TLMDLabel, "LMDLabel1",
            kMain,           {696, 22, 54, 184},
            "Winner is",     "DoubleClick  here to Erase all Lottery\nNumbers.  Use with Care "};
        winner.font = {"Garamond", 45, true};
        winner.fontColor = kYellow;
        winner.transparent = true;
        winner.visible = false;
        // The values go by position: style, depth, light, shadow, angle, offsetX, offsetY, and
        // autoSize where it is given.
        winner.effect = {TextStyle::Raised, 1, kBlack, kBlack, 270, 52, 1};
        add(winner);
    }
    {
        // Its hint is never shown: hint display is off for the number display.
        Item display{Kind::TLMDLabel, "LMDLabel2", kMain, {700, 215, 2, 2}};
        display.font = {"Garamond", 51, true};
        display.fontColor = kYellow;
        display.color = kPaleGreen;
        display.transparent = true;
        display.visible = false;
        display.effect = {TextStyle::Raised, 1, kBlack, kBlack, 360, 0, 0, true};
        display.spoken = "Number display";
        add(display);
    }
    static constexpr int kSeparatorLefts[5] = {49, 93, 142, 189, 237};
    static constexpr const char* kSeparators[5] = {
        "ktMultiBevel1", "ktMultiBevel4", "ktMultiBevel5", "ktMultiBevel6", "ktMultiBevel7"};
    // Names and left edges are paired by index, and the names skip numbers already used: i = 1
    // gives ktMultiBevel4 at 93. Each rule starts in the gap between two slot columns, the first
    // at 49 between a column ending at 35 and one starting at 56. The gap before the seventh
    // column is served by ktMultiBevel8 at 288.
    for (int i = 0; i < 5; ++i) add(RuleLeft(kSeparators[i], {kSeparatorLefts[i], 12, 9, 487}));
    static constexpr int kLottLefts[6] = {32, 72, 120, 160, 208, 254};
    for (int i = 0; i < 6; ++i) {
        Item lott{Kind::TLabel,
                  QStringLiteral("lott%1").arg(i + 1),
                  kMain,
                  {kLottLefts[i], 527, 11, 22},
                  "0"};
        lott.font = {"Arial", 19, true};
        lott.fontColor = kYellow;
        lott.color = kBlack;
        lott.effect.autoSize = true;
        lott.spoken = QStringLiteral("Lottery number %1").arg(i + 1);
        add(lott);
    }
    add(RuleTop("ktMultiBevel13", {-4, 564, 800, 50}));
    add(Item{Kind::TShape, "Shape2", kMain, {352, 17, 310, 256}});
    {
        Item file{Kind::TLMDLabel,    "showfile", kMain,
                  {529, 523, 42, 30}, "File",     "Click to view Files"};
        file.font = {"Arial Black", 19, false, true};
        file.fontColor = kYellow;
        file.transparent = true;
        file.effect = {TextStyle::Sunken, 2, kBlack, kBlack, 0, 0, 0, true};
        add(file);
    }
    {
        Item output{Kind::TLMDLabel, "LMDLabel3", kMain, {439, 112, 140, 46}, "Output"};
        output.font = {"Verdana", 35, true};
        output.fontColor = kYellow;
        output.transparent = true;
        output.effect = {TextStyle::Sunken, 2, kWhite, 0xff808080,
                         0};  // the standard light and shadow
        add(output);
    }
    {
        Item title{Kind::TLMDLabel, "turner", kMain, {45, 72, 260, 228}, "Pairwick"};
        title.font = {"Verdana", 32, true};
        title.fontColor = kFuchsia;
        title.transparent = true;
        title.effect = {TextStyle::Sunken, 2, kBlack, kBlack, 320, 26, 2};
        add(title);
    }
    // Begins under the 9 pixels of ktMultiBevel9 and reaches the bottom edge, 9 + 570 = 579 =
    // kClientHeight. The fixtures page takes the same place, so a change of the client height
    // touches both.
    add(Item{Kind::TImage, "Image1", kMain, {0, 9, kClientWidth, 570}});
    {
        Item cover{Kind::TPanel, "hider", kMain, {496, 304, 177, 177}};
        cover.visible = false;
        // The highest stop of all, which puts this panel last in TabOrder().
        cover.tabStop = 310;
        cover.unseen = true;
        add(cover);
    }
    add(SizeButton("R128", {504, 312, 249, 17}, "128 Numbers", 20));
    add(SizeButton("R64", {504, 339, 209, 17}, "  64 Numbers", 30));
    add(SizeButton("R32", {504, 369, 233, 16}, "  32 Numbers", 40));
    add(SizeButton("R16", {504, 398, 217, 17}, "  16 Numbers", 50));
    add(SizeButton("R8", {504, 428, 226, 16}, "    8 Numbers", 60));
    add(SizeButton("R4", {504, 456, 209, 18}, "    4 Numbers", 70));
    {
        // Borrows the size buttons' setup, then replaces font and background. It is a radio button
        // on the same page and, like the six sizes, does not set aloneInGroup, so it belongs to
        // the same choice as they do.
        Item lottery = SizeButton("lotpick", {332, 526, 117, 23}, "Lottery", 80);
        lottery.font = {"Arial Black", 19};
        lottery.color = kWhite;
        add(lottery);
        Item sound{Kind::TCheckBox, "CheckBox1", kMain, {680, 529, 105, 23}, " So&und"};
        sound.font = {"Arial Black", 19};
        sound.fontColor = kBlack;
        sound.color = kWhite;
        sound.tabStop = 100;
        sound.spoken = "Sound";  // its caption, which never changes
        add(sound);
    }
    add(PictureButton("ColorButton1", 456, "E&xit",
                      "Leave the Program\nand keep the Lottery Numbers", 110));
    add(PictureButton("ColorButton2", 424, "&Help", "", 120));
    add(PictureButton("ColorButton3", 392, "&Print File",
                      "Opens Notepad for\nPrinting or Saving as", 130));
    // Saver and clears pass false and start disabled. They still hold their Tab stops, so enabling
    // them later needs no change of the order.
    add(PictureButton("Saver", 360, "&Save to File", "Save to either Matches.txt\nor Lottnum.txt",
                      140, false));
    add(PictureButton("clears", 328, "&Clear", "Clear for\nNext Draw", 150, false));
    add(PictureButton("button1", 296, "&Generate ", "Generates Random Numbers\nto create Matches",
                      160));
    // Memo1 and Memo2 occupy the same rectangle and both start hidden, so showing one means the
    // other has to be hidden or parked at app::kMemoOutOfView. Their stops are far apart: 10 comes
    // before the size buttons, 90 after the Lottery button.
    add(Memo("Memo1", kMain, {app::kMemoInView, 17, 315, 257}, ScrollBars::Both, 10, "Match list"));
    add(Memo("Memo2", kMain, {app::kMemoInView, 17, 315, 257}, ScrollBars::Vertical, 90,
             "Lottery history"));
    {
        // app/Accessibility.cpp looks this list up by the literal name "Speeder" and copies its
        // accessible name into a hidden caption, so both the name and the spoken text below have
        // to stay set.
        Item speed{Kind::TComboBox, "Speeder", kMain, {680, 312, 95, 26}};
        speed.font = {"Verdana", 16, true};
        speed.fontColor = kBlack;
        speed.items = {"Default", "Faster", "Fastest", "Slower", "Slowest"};
        speed.editable = true;
        speed.dropDownCount = 5;
        speed.tabStop = 170;
        speed.spoken = "Speed";
        add(speed);
    }
    {
        // The cancel button lies outside the window, where no one sees it, but it is a stop
        // of the Tab key (after the speed list) and Space there ends the program as Escape
        // does: a screen reader says so.
        Item cancel{Kind::QPushButton, "Button2", kMain, {-1400, 512, 75, 26}, "Button2"};
        cancel.tabStop = 180;
        cancel.spoken = "Quit";
        cancel.spokenDescription = "Ends Pairwick at once, as Escape does";
        add(cancel);
    }
    {
        Item weekly{Kind::TShadowButton, "fix",     kMain,
                    {686, 344, 89, 129}, "&Weekly", "Weekly\nFixtures Page"};
        weekly.font = {"Verdana", 17, true};
        weekly.fontColor = kBlack;
        weekly.color = kBlack;
        weekly.effect.offsetX = 8;
        weekly.tabStop = 190;
        add(weekly);
    }
    {
        // Added after the main page's other items, so it is the topmost of them when shown. The
        // places of the items on it count from its own corner: top 8 on this page is 17 in the
        // window.
        Item page{Kind::TPanel, kFix, kMain, {0, 9, kClientWidth, 570}};
        page.visible = false;
        page.spoken = "Fixtures page";
        add(page);
    }

    // The fixtures page.
    add(Item{Kind::TImage, "Image2", kFix, {0, 0, kClientWidth, 570}});
    add(Frame("ktMultiBevel15", kFix, {8, 345, 326, 225}, 2, 0));
    add(Frame("ktMultiBevel16", kFix, {8, 8, 121, 329}, 2, 0));
    add(Frame("ktMultiBevel17", kFix, {336, 8, 460, 561}, 2, 0));
    {
        Item shape{Kind::TShape, "Shape4", kFix, {21, 352, 297, 193}};
        shape.round = true;
        add(shape);
    }
    for (int n = 1; n <= 16; ++n) {
        // The starting text has two digits, like the team numbers in the fixtures listing, where
        // the number slots of the main page start with "0".
        Item slot{Kind::TLabel, QStringLiteral("L%1").arg(n), kFix, FixtureSlotPlace(n), "00"};
        slot.font = {"Arial Black", 19};
        slot.fontColor = kYellow;
        slot.color = kBlack;
        slot.spoken = QStringLiteral("Fixture slot %1").arg(n);
        add(slot);
    }
    // The captions over the two lists label them; neither caption has an access key, so the
    // buddy adds no shortcut.
    for (const auto& [name, left, width, caption, list] :
         {std::tuple{"Label11", 48, 70, "Teams", "Teams"},
          std::tuple{"Label12", 192, 71, "Weeks", "Weeksbox"}}) {
        Item label{Kind::TLabel, name, kFix, {left, 368, width, 23}, caption};
        label.font = {"Verdana", 19, true};
        label.transparent = true;
        // Holds the name of the list, not its caption: "Weeks" labels the control "Weeksbox".
        // DescribeForAssistiveTechnology() casts an item with this field set to QLabel, so only
        // kinds that are made as a QLabel may use it.
        label.labels = list;
        add(label);
    }
    {
        Item teams{Kind::TComboBox,   "Teams", kFix,
                   {40, 392, 89, 26}, "",      "Select Number\nof Teams\nin League"};
        teams.font = {"Verdana", 16, true};
        // Even team counts only, written with two digits. The empty last entry is a choice too, so
        // code that turns the text into a number has to expect a blank.
        teams.items = {"08", "10", "12", "14", "16", ""};
        teams.tabStop = 200;
        teams.spoken = "Teams";
        add(teams);
        Item weeks{Kind::TComboBox,     "Weeksbox", kFix,
                   {176, 392, 105, 26}, "",         "Choose Week to\nGenerate Fixtures for"};
        weeks.font = {"Verdana", 16, true};
        // The list begins with the second week, so an entry's index is its week less 2: "Week02"
        // has index 0 and "Week15" index 13. Fifteen weeks are what sixteen teams need to meet
        // each other once.
        for (int w = 2; w <= 15; ++w) weeks.items.append(app::WeekText(w));
        weeks.tabStop = 210;
        weeks.spoken = "Week";
        add(weeks);
    }
    // The stops of these buttons do not follow their tops. After the two lists, Tab goes to Close
    // (220), the notice board (230), Generate (240), Clear (250) and only then Week One (260).
    add(FixtureButton("Clonegen", 8, "Ge&nerate", "Generate First Week's\nNumbers", 240));
    add(FixtureButton("WeekOne", 54, "W&eek One", "Copy First Weeks\nFixtures to Memoboard", 260));
    add(FixtureButton("Fixclear", 101, "Clea&r", "Clear for\nNext Draw", 250));
    add(FixtureButton("CopytoMem", 148, "Next Wee&k", "Next Week\nFixtures", 270));
    add(FixtureButton("Printfix", 195, "Pr&int", "Use Notepad to\nPrint or Save as", 280));
    add(FixtureButton("Helpem", 241, "He&lp", "", 290));
    add(FixtureButton("Panclose", 288, "Cl&ose", "Close this Page", 220));
    {
        Item board =
            Memo("Fixmem", kFix, {344, 18, 441, 541}, ScrollBars::Vertical, 230, "Notice board");
        // Memo() leaves the frame on, as the two memos of the main page keep it; this one is drawn
        // without.
        board.border = false;
        add(board);
    }
    {
        // Qt counts every radio button below a parent into that parent's group, the fixtures
        // page's too; fooler is alone in its group, so checking a draw size never unchecks it.
        Item fooler{Kind::TRadioButton, "fooler", kFix, {184, 480, 113, 17}, "fooler"};
        fooler.visible = false;
        fooler.checked = true;
        fooler.aloneInGroup = true;
        fooler.tabStop = 300;
        fooler.unseen = true;
        add(fooler);
    }
    return items;
}

}  // namespace

const std::vector<Item>& Items() {
    // Built on the first call and kept until the program ends, so references and pointers to the
    // items stay valid; TabOrder() relies on that.
    static const std::vector<Item> items = Build();
    return items;
}

QStringList TabOrder() {
    // Pointers are sorted instead of the items, which leaves the stacking order of Items() as it
    // is.
    std::vector<const Item*> stops;
    for (const Item& item : Items()) {
        if (item.tabStop != 0) stops.push_back(&item);
    }
    // std::sort does not keep the order of equal elements, so two items with the same stop would
    // come out in no fixed order; each stop has to be unique. With the present numbers the result
    // begins Memo1 (10), R128 (20) and ends fooler (300), hider (310).
    std::sort(stops.begin(), stops.end(),
              [](const Item* a, const Item* b) { return a->tabStop < b->tabStop; });
    QStringList names;
    for (const Item* item : stops) names.append(item->name);
    return names;
}

}  // namespace design
