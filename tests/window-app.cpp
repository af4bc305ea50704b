// SPDX-License-Identifier: GPL-3.0-or-later
// The main window from start-up to shutdown: its design, the state at the first idle moment,
// Exit and Escape, and the failures of the history file.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTimer>

#include "TestSupport.h"
#include "app/Design.h"
#include "toolkit/files/TextFile.h"
#include "toolkit/window/Application.h"

using namespace testsupport;

namespace {

// The leading blanks belong to the expected title. The tests join it to a message with a bar, as
// in kTitle + "|Cannot open file lottnum.txt.", to compare one string with an entry of
// ModalAnswerer's seen list; errorBoxLook compares the bare title with the box's own.
const QString kTitle = QStringLiteral("         Generator");
const QColor kYellow(255, 255, 0);

// Searches the whole widget tree below the form, at any depth, and matches the object name
// exactly, case included: "lblno20" is found where "lblNo20" gives null. The form is not its own
// child, so its own name gives null as well.
QWidget* Named(TfrmLottery& form, const QString& name) {
    return form.findChild<QWidget*>(name);
}

// Tries the label, button and list classes in turn. A control of none of these gives "<no text>"
// rather than an empty string, because some rows of designTexts expect an empty text and would
// otherwise pass for a control of the wrong class.
QString TextOf(QWidget* item) {
    if (auto* label = qobject_cast<toolkit::TLabel*>(item)) return label->Caption();
    if (auto* label = qobject_cast<toolkit::TLMDLabel*>(item)) return label->Caption();
    if (auto* button = qobject_cast<QAbstractButton*>(item)) return button->text();
    if (auto* list = qobject_cast<toolkit::TComboBox*>(item)) return list->Text();
    return QStringLiteral("<no text>");
}

// Root reads and writes every file; without these two capabilities it meets the file's
// permissions as any user does. Restored when the scope ends.
class WithoutFileOverride {
public:
    // Saves the calling thread's capability sets, then lowers a copy of them, so saved_ stays as
    // it was read for the destructor. Only the effective bits are cleared; the permitted ones
    // stay, and that is what allows the destructor to raise them again without privileges it no
    // longer has.
    WithoutFileOverride() {
        syscall(SYS_capget, &header_, saved_);
        // The version 3 interface passes capabilities as two 32-bit words. Both must be handed
        // back even though one changes, or the upper word would be lost.
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        // Both capabilities have numbers below 32 (1 and 2), so their bits lie in word 0: the mask
        // is 0x2 | 0x4 = 0x6, and the other bits keep their values.
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &header_, reduced);
    }
    ~WithoutFileOverride() { syscall(SYS_capset, &header_, saved_); }

private:
    // The version tells the kernel to expect two data words, which fits the arrays of two; process
    // number 0 means the calling thread.
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
};

}  // namespace

// Tests of the whole window against a history file in a fresh work directory. A plain Window is
// taken to the first idle moment, while Window(false) stops after creation, and several tests
// depend on that difference because the first show changes texts, fonts and colours. The windows
// are locals of the tests, so they are gone before cleanup drops the directory.
class TestApp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest runs this before each test function and again for each data row, so no row sees a
    // file that another has changed. The history must exist before a window is created: creation
    // reads it, and a missing file brings up the error box.
    void init() {
        work_ = std::make_unique<TempWorkDir>();
        WriteFile("lottnum.txt", "01 02 03 04 05 06\r\n");
    }
    void cleanup() { work_.reset(); }

    void firstIdleState() {
        // Must stand before the window, as creating the window can already bring up a box, and a
        // box that came before the answerer existed would be neither recorded nor answered.
        ModalAnswerer boxes;
        Window w;
        TfrmLottery& f = *w.form;
        QCOMPARE(boxes.seen, QStringList());

        QCOMPARE(f.windowTitle(), QStringLiteral("Pairwick"));
        QCOMPARE(f.Speeder->Text(), QStringLiteral("Default"));
        QCOMPARE(f.showfile->Caption(), QStringLiteral("Matches.txt"));
        QCOMPARE(f.button1->text(), QStringLiteral("&Generate"));
        QVERIFY(f.R128->isChecked());
        for (auto* other : {f.R64, f.R32, f.R16, f.R8, f.R4, f.lotpick})
            QVERIFY(!other->isChecked());
        // fooler is checked at the same time as R128, so the two do not exclude each other,
        // although R128 and the other sizes are expected to have one checked button among them.
        QVERIFY(f.fooler->isChecked());
        QVERIFY(f.CheckBox1->isChecked());

        // The casts give the braced list a single element type; a range-for over pointers to
        // different classes would not compile.
        for (QWidget* on : {static_cast<QWidget*>(f.button1), static_cast<QWidget*>(f.ColorButton3),
                            static_cast<QWidget*>(f.ColorButton2),
                            static_cast<QWidget*>(f.ColorButton1), static_cast<QWidget*>(f.fix)}) {
            QVERIFY2(on->isEnabled(), qPrintable(on->objectName()));
        }
        QVERIFY(!f.Saver->isEnabled());
        QVERIFY(!f.clears->isEnabled());
        QCOMPARE(QApplication::focusWidget(), f.button1);

        for (QWidget* hidden :
             {static_cast<QWidget*>(f.turner), static_cast<QWidget*>(f.Memo1),
              static_cast<QWidget*>(f.Memo2), static_cast<QWidget*>(f.LMDLabel1),
              static_cast<QWidget*>(f.LMDLabel2), static_cast<QWidget*>(f.hider),
              static_cast<QWidget*>(f.fixpanel), static_cast<QWidget*>(f.Fixmem)}) {
            QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
        }
        // The window is 802 wide, so at x = 1975 the memo lies beyond its right edge. It is hidden
        // as well, and it still holds the history read at creation.
        QCOMPARE(f.Memo2->x(), 1975);
        QCOMPARE(f.Memo2->Lines(), QStringList{"01 02 03 04 05 06"});
        // The fixture labels are counted from 1, like their design names L1 to L16. Their empty
        // text is "00", whereas the number slots and the lottery labels start with "0".
        for (int i = 1; i <= 16; ++i) {
            QVERIFY(f.L[i]->isHidden());
            QCOMPARE(f.L[i]->Caption(), QStringLiteral("00"));
        }
        QCOMPARE(f.Teams->Text(), QString());
        QCOMPARE(f.Teams->Items(), (QStringList{"08", "10", "12", "14", "16", ""}));
        QCOMPARE(f.Weeksbox->count(), 0);
        QCOMPARE(f.Speeder->Items(),
                 (QStringList{"Default", "Faster", "Fastest", "Slower", "Slowest"}));

        // The intervals are set although neither timer runs, so whatever starts a timer later
        // finds its period in milliseconds already in place.
        QVERIFY(!f.Timer1->isActive());
        QVERIFY(!f.Timer2->isActive());
        QCOMPARE(f.Timer1->interval(), 130);
        QCOMPARE(f.Timer2->interval(), 100);
        QVERIFY(f.ClearPending);
        QCOMPARE(f.TitleAngle, 0);
        QVERIFY(f.NumberPool.isEmpty());
        QVERIFY(!DrawInProgress);
        QCOMPARE(toolkit::Application::HintPause(), 5);
    }

    void plainLabelsAreStyledAtFirstShow() {
        Window w;
        TfrmLottery& f = *w.form;
        // The count agrees with the arrays used in these tests: 128 number slots, 12 entries of
        // Label, 6 of lott and 16 of L make 162. A plain label added to the window changes this
        // number.
        QCOMPARE(f.PlainLabels().size(), 162);
        for (toolkit::TLabel* label : f.PlainLabels()) {
            // Labels 11 and 12 are the captions "Teams" and "Weeks", the two exceptions in black.
            // The covered labels 1 to 10 are blue until the first show, as designColours checks,
            // and must have turned yellow here.
            const bool caption = label == f.Label[11] || label == f.Label[12];
            QCOMPARE(label->FontColor(), caption ? QColor(Qt::black) : kYellow);
            QCOMPARE(label->FontSize(), 15);
            QCOMPARE(label->Color(), QColor(Qt::black));
        }
        for (int k = 1; k <= 128; ++k) {
            QCOMPARE(f.Slot(k)->Caption(), QStringLiteral("0"));
            QCOMPARE(f.Slot(k)->FontName(), QStringLiteral("Arial"));
            QVERIFY(f.Slot(k)->Bold());
        }
        for (int i = 1; i <= 6; ++i) QCOMPARE(f.lott[i]->Caption(), QStringLiteral("0"));
        QVERIFY(f.Label[11]->Transparent());
        QVERIFY(f.Label[12]->Transparent());
        // The 3-D labels and the shadow label are not plain labels and keep their own look.
        QCOMPARE(f.showfile->FontColor(), kYellow);
        QCOMPARE(f.turner->FontColor(), QColor(255, 0, 255));
    }

    void windowDesign() {
        Window w;
        TfrmLottery& f = *w.form;
        QCOMPARE(f.size(), QSize(802, 579));
        // Equal minimum and maximum sizes are what fixes the size of the window, so this line and
        // the one before it together say that it stays at 802 by 579.
        QCOMPARE(f.minimumSize(), f.maximumSize());
        QVERIFY(!(f.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(f.windowFlags() & Qt::WindowMinMaxButtonsHint));
        QVERIFY(!(f.windowFlags() & Qt::WindowSystemMenuHint));
        QCOMPARE(f.palette().color(QPalette::Window), QColor(192, 192, 192));
        // Centred on the screen.
        const QPoint offCentre =
            f.frameGeometry().center() - f.screen()->availableGeometry().center();
        // The centre of a rectangle is rounded to whole pixels, so an exact match cannot be asked
        // for. The two offsets are added: one pixel off in both directions gives 2 and passes, two
        // across and one down gives 3 and fails.
        QVERIFY2(offCentre.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
        // Every control carries its design name.
        for (const auto& item : design::Items()) {
            QVERIFY2(Named(f, item.name) != nullptr, qPrintable(item.name));
        }
        QCOMPARE(f.fixpanel->parentWidget(), f.pnlDisplay);
        // The parents matter for places_data, whose positions are relative to the parent: those of
        // L1 count from the corner of fixpanel, those of Label1 from the window.
        QCOMPARE(f.L[1]->parentWidget(), f.fixpanel);
        QCOMPARE(f.Label[1]->parentWidget(), &f);
    }

    // Each row holds a position relative to the control's parent, and a size. A width or height of
    // -1 means that it is not compared; the position of such a rectangle is still read correctly,
    // as topLeft does not depend on the size.
    void places_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::newRow("slot 1") << "lblNo1" << QRect(8, 17, 27, 18);
        QTest::newRow("slot 2") << "lblNo2" << QRect(8, 40, 27, 19);
        QTest::newRow("slot 4") << "lblNo4" << QRect(8, 88, 27, 20);
        QTest::newRow("slot 20") << "lblno20" << QRect(8, 472, 27, 20);
        QTest::newRow("slot 21") << "lblno21" << QRect(56, 17, 27, 18);
        // Slots run down in columns of twenty. 47 is the seventh of the third column, and with
        // columns 48 apart its x is 8 + 2 * 48 = 104. The last column breaks the step: slot 121 is
        // at 302, which is 54 to the right of 248, so positions cannot be computed from one pitch.
        QTest::newRow("slot 47") << "lblno47" << QRect(104, 160, 27, 19);
        QTest::newRow("slot 120") << "lblno120" << QRect(248, 472, 27, 20);
        QTest::newRow("slot 121") << "lblno121" << QRect(302, 17, 27, 18);
        QTest::newRow("slot 128") << "lblno128" << QRect(302, 184, 27, 20);
        QTest::newRow("fixture slot 1") << "L1" << QRect(28, 24, 26, 27);
        QTest::newRow("fixture slot 12") << "L12" << QRect(68, 192, 26, 27);
        QTest::newRow("fixture slot 16") << "L16" << QRect(68, 272, 26, 27);
        QTest::newRow("Generate") << "button1" << QRect(305, 296, 160, 33);
        QTest::newRow("Exit") << "ColorButton1" << QRect(305, 456, 160, 33);
        // The button ends at -1400 + 75 = -1325, left of the window. It is kept out of sight by
        // its position and not by hiding it: initialStatesOfEveryItem expects it to be neither
        // hidden nor disabled.
        QTest::newRow("cancel button") << "Button2" << QRect(-1400, 512, 75, 26);
        QTest::newRow("draw output") << "Memo1" << QRect(352, 17, 315, 257);
        QTest::newRow("speed") << "Speeder" << QRect(680, 312, 95, 26);
        QTest::newRow("Weekly") << "fix" << QRect(686, 344, 89, 129);
        // The size is left open because a lottery label takes its width from its text, as
        // lotterySlotsSizeToTheirText shows, and so from the font in use.
        QTest::newRow("lottery 3") << "lott3" << QRect(120, 527, -1, -1);
        QTest::newRow("Lottery") << "lotpick" << QRect(332, 526, 117, 23);
        QTest::newRow("R4") << "R4" << QRect(504, 456, 209, 18);
        QTest::newRow("covered label 10") << "Label10" << QRect(56, 232, 27, -1);
        QTest::newRow("fixtures page") << "fixpanel" << QRect(0, 9, 802, 570);
        QTest::newRow("notice board") << "Fixmem" << QRect(344, 18, 441, 541);
        QTest::newRow("Teams") << "Teams" << QRect(40, 392, 89, 26);
        QTest::newRow("Close") << "Panclose" << QRect(136, 288, 193, 42);
        QTest::newRow("background") << "Image1" << QRect(0, 9, 802, 570);
        QTest::newRow("top rule runs past the window") << "ktMultiBevel3" << QRect(0, 500, 812, 53);
        // 142 + 812 = 954, well past the right edge at 802. The window cuts off the rest, so the
        // full design width is expected here and not the visible part.
        QTest::newRow("rule 5 runs past the window") << "ktMultiBevel5" << QRect(142, 12, 812, 487);
        QTest::newRow("top strip runs past the window") << "ktMultiBevel9" << QRect(0, 0, 812, 9);
        QTest::newRow("bottom rule runs past the window")
            << "ktMultiBevel13" << QRect(-4, 564, 812, 50);
        QTest::newRow("separator 4 keeps its width") << "ktMultiBevel4" << QRect(93, 12, 9, 487);
        QTest::newRow("Help") << "ColorButton2" << QRect(305, 424, 160, 33);
        QTest::newRow("Print File") << "ColorButton3" << QRect(305, 392, 160, 33);
        QTest::newRow("Save to File") << "Saver" << QRect(305, 360, 160, 33);
        QTest::newRow("Clear") << "clears" << QRect(305, 328, 160, 33);
        QTest::newRow("R128") << "R128" << QRect(504, 312, 249, 17);
        QTest::newRow("R64") << "R64" << QRect(504, 339, 209, 17);
        QTest::newRow("R32") << "R32" << QRect(504, 369, 233, 16);
        QTest::newRow("R16") << "R16" << QRect(504, 398, 217, 17);
        QTest::newRow("R8") << "R8" << QRect(504, 428, 226, 16);
        QTest::newRow("Sound") << "CheckBox1" << QRect(680, 529, 105, 23);
        QTest::newRow("winner label") << "LMDLabel1" << QRect(696, 22, 54, 184);
        QTest::newRow("Output") << "LMDLabel3" << QRect(439, 112, 140, 46);
        QTest::newRow("title label") << "turner" << QRect(45, 72, 260, 228);
        QTest::newRow("hider") << "hider" << QRect(496, 304, 177, 177);
        QTest::newRow("winner frame") << "Shape1" << QRect(672, 17, 113, 256);
        QTest::newRow("output frame") << "Shape2" << QRect(352, 17, 310, 256);
        QTest::newRow("shadow label") << "RxLabel1" << QRect(236, 169, 15, 56);
        QTest::newRow("Weeks caption") << "Label12" << QRect(192, 368, 71, 23);
        QTest::newRow("week list") << "Weeksbox" << QRect(176, 392, 105, 26);
        QTest::newRow("fixtures Generate") << "Clonegen" << QRect(136, 8, 193, 42);
        QTest::newRow("fooler") << "fooler" << QRect(184, 480, 113, 17);
        QTest::newRow("fixtures background") << "Image2" << QRect(0, 0, 802, 570);
    }
    void places() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        Window w;
        QWidget* item = Named(*w.form, name);
        QVERIFY(item);
        QCOMPARE(item->pos(), place.topLeft());
        // Skips a measure given as -1: Label10 has its width of 27 checked but not its height,
        // lott3 has neither checked.
        if (place.width() >= 0) QCOMPARE(item->width(), place.width());
        if (place.height() >= 0) QCOMPARE(item->height(), place.height());
    }

    // The design's texts, exact to the blank, as creation leaves them (before first show).
    void designTexts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // Blanks and ampersands count. An ampersand marks the letter that works as the shortcut,
        // and the leading blanks align the size numbers. Some texts differ from those in
        // firstIdleState: "&Generate " loses its last blank by the first idle moment, and the
        // empty text of Speeder becomes "Default".
        const std::pair<const char*, const char*> rows[] = {
            {"R128", "128 Numbers"},
            {"R64", "  64 Numbers"},
            {"R32", "  32 Numbers"},
            {"R16", "  16 Numbers"},
            {"R8", "    8 Numbers"},
            {"R4", "    4 Numbers"},
            {"lotpick", "Lottery"},
            {"CheckBox1", " So&und"},
            {"ColorButton1", "E&xit"},
            {"ColorButton2", "&Help"},
            {"ColorButton3", "&Print File"},
            {"Saver", "&Save to File"},
            {"clears", "&Clear"},
            {"button1", "&Generate "},
            {"Button2", "Button2"},
            {"fix", "&Weekly"},
            {"Clonegen", "Ge&nerate"},
            {"WeekOne", "W&eek One"},
            {"Fixclear", "Clea&r"},
            {"CopytoMem", "Next Wee&k"},
            {"Printfix", "Pr&int"},
            {"Helpem", "He&lp"},
            {"Panclose", "Cl&ose"},
            {"fooler", "fooler"},
            {"LMDLabel1", "Winner is"},
            {"LMDLabel2", ""},
            {"LMDLabel3", "Output"},
            {"turner", "Pairwick"},
            {"showfile", "Matches.txt"},
            {"Label1", "0"},
            {"Label10", "0"},
            {"Label11", "Teams"},
            {"Label12", "Weeks"},
            {"lott1", "0"},
            {"lott6", "0"},
            {"L1", "00"},
            {"L16", "00"},
            {"lblNo1", "0"},
            {"lblno128", "0"},
            {"Speeder", ""},
        };
        for (const auto& [name, text] : rows) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(text);
        }
    }
    void designTexts() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        // The window must not be shown here, since the first show already replaces some of these
        // texts.
        Window w(false);
        QWidget* item = Named(*w.form, name);
        QVERIFY(item);
        QCOMPARE(TextOf(item), text);
    }

    // The design's fonts: family, character height in pixels (-1: the design leaves it to
    // first show), weight (1 bold, -1 Arial Black's black, 2 not given) and underline.
    void designFonts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("bold");
        QTest::addColumn<bool>("underline");
        struct Row {
            const char* name;
            const char* family;
            int pixels;
            int bold;
            bool underline;
        };
        // A trace of two rows: for lblNo1 the height is -1, so family, bold weight and underline
        // are compared but no size. For RxLabel1 the weight code 2 matches neither weight check,
        // so its height of 48 is compared and its weight is not.
        const Row rows[] = {
            {"frmLottery", "Verdana", 19, 1, false},
            {"pnlDisplay", "Garamond", 16, 1, false},
            {"Label1", "Arial", 16, 1, false},
            {"RxLabel1", "Times New Roman", 48, 2, false},
            {"lblNo1", "Arial", -1, 1, false},
            {"lblno128", "Arial", -1, 1, false},
            {"LMDLabel1", "Garamond", 45, 1, false},
            {"LMDLabel2", "Garamond", 51, 1, false},
            {"lott1", "Arial", 19, 1, false},
            {"showfile", "Arial Black", 19, -1, true},
            {"LMDLabel3", "Verdana", 35, 1, false},
            {"turner", "Verdana", 32, 1, false},
            {"R128", "Arial Black", 20, -1, false},
            {"R4", "Arial Black", 20, -1, false},
            {"lotpick", "Arial Black", 19, -1, false},
            {"CheckBox1", "Arial Black", 19, -1, false},
            {"ColorButton1", "Arial Black", 16, -1, false},
            {"button1", "Arial Black", 16, -1, false},
            {"Memo1", "Verdana", 19, 1, false},
            {"Memo2", "Verdana", 19, 1, false},
            {"Speeder", "Verdana", 16, 1, false},
            {"fix", "Verdana", 17, 1, false},
            {"L1", "Arial Black", 19, -1, false},
            {"Label11", "Verdana", 19, 1, false},
            {"Label12", "Verdana", 19, 1, false},
            {"Teams", "Verdana", 16, 1, false},
            {"Weeksbox", "Verdana", 16, 1, false},
            {"Clonegen", "Verdana", 19, 1, false},
            {"Panclose", "Verdana", 19, 1, false},
            {"Fixmem", "Verdana", 19, 1, false},
            // Items without a font of their own show their page's.
            {"Button2", "Garamond", 16, 1, false},
            {"fixpanel", "Garamond", 16, 1, false},
            {"fooler", "Garamond", 16, 1, false},
        };
        for (const Row& r : rows) {
            QTest::newRow(r.name) << QString::fromLatin1(r.name) << QString::fromLatin1(r.family)
                                  << r.pixels << r.bold << r.underline;
        }
    }
    void designFonts() {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(int, bold);
        QFETCH(bool, underline);
        Window w(false);
        // The form itself is not among the children that Named searches, so its row needs this
        // separate way in.
        QWidget* item = name == QLatin1String("frmLottery") ? w.form.get() : Named(*w.form, name);
        QVERIFY(item);
        const QFont font = item->font();
        // QFont reports the family that was asked for and not the one the system puts in its
        // place, so these rows also pass where Garamond or Verdana is not installed.
        QCOMPARE(font.family(), family);
        if (pixels >= 0) QCOMPARE(font.pixelSize(), pixels);
        if (bold == 1) QCOMPARE(font.weight(), QFont::Bold);
        if (bold == -1) QCOMPARE(font.weight(), QFont::Black);
        QCOMPARE(font.underline(), underline);
    }

    void designColours() {
        Window w(false);
        TfrmLottery& f = *w.form;
        const QColor black(0, 0, 0), white(255, 255, 255), silver(192, 192, 192);
        const QColor yellow(255, 255, 0), blue(0, 0, 255), fuchsia(255, 0, 255);
        // Before first show: the covered labels blue, the 3-D labels their own colours.
        QCOMPARE(f.Label[1]->FontColor(), blue);
        QCOMPARE(f.Label[10]->FontColor(), blue);
        for (auto* label : {f.LMDLabel1, f.LMDLabel2, f.LMDLabel3, f.showfile}) {
            QVERIFY2(label->FontColor() == yellow, qPrintable(label->objectName()));
            QVERIFY2(label->Transparent(), qPrintable(label->objectName()));
        }
        QCOMPARE(f.turner->FontColor(), fuchsia);
        QVERIFY(f.turner->Transparent());
        // This list is not the one above: turner joins it and LMDLabel3 is missing, so the light
        // and shadow colours of LMDLabel3 are not pinned by this test.
        for (auto* label : {f.LMDLabel1, f.LMDLabel2, f.showfile, f.turner}) {
            QVERIFY2(label->LightColor() == black && label->ShadowColor() == black,
                     qPrintable(label->objectName()));
        }
        QCOMPARE(f.LMDLabel2->Color(), QColor(192, 220, 192));
        // Text and ground of the windowed controls.
        const std::pair<QWidget*, QColor> grounds[] = {
            {f.R128, silver},  {f.R4, silver},      {f.lotpick, white}, {f.CheckBox1, white},
            {f.Memo1, silver}, {f.Memo2, silver},   {f.Fixmem, silver}, {f.Speeder, silver},
            {f.Teams, silver}, {f.Weeksbox, silver}};
        for (const auto& [control, ground] : grounds) {
            const QPalette p = control->palette();
            // Text fields and lists draw with the palette's Text and Base, buttons and boxes with
            // WindowText and Window. Memo1 is therefore checked for silver in Base, R128 for
            // silver in Window; asking the wrong role would read a colour that the control does
            // not show.
            const bool typed =
                qobject_cast<QPlainTextEdit*>(control) || qobject_cast<QComboBox*>(control);
            QVERIFY2(p.color(typed ? QPalette::Text : QPalette::WindowText) == black,
                     qPrintable(control->objectName()));
            QVERIFY2(p.color(typed ? QPalette::Base : QPalette::Window) == ground,
                     qPrintable(control->objectName()));
        }
        for (auto* page : {static_cast<QWidget*>(f.pnlDisplay), static_cast<QWidget*>(f.fixpanel),
                           static_cast<QWidget*>(f.hider)}) {
            QVERIFY2(page->palette().color(QPalette::Window) == silver,
                     qPrintable(page->objectName()));
        }
        for (auto* button :
             {f.ColorButton1, f.ColorButton2, f.ColorButton3, f.Saver, f.clears, f.button1}) {
            QVERIFY2(button->CaptionColor() == yellow, qPrintable(button->objectName()));
        }
    }

    // Shown, enabled and checked at the first idle moment: every item of the design.
    void initialStatesOfEveryItem() {
        Window w;
        TfrmLottery& f = *w.form;
        // Together with the sixteen fixture labels added below, this is the full list of hidden
        // items. The loop compares in both directions, so an item missing from the set must not be
        // hidden, and a new hidden item in the design has to be entered here.
        QSet<QString> hidden{"turner", "Memo1",    "Memo2",  "LMDLabel1", "LMDLabel2",
                             "hider",  "fixpanel", "Fixmem", "fooler"};
        for (int i = 1; i <= 16; ++i) hidden.insert(QStringLiteral("L%1").arg(i));
        const QSet<QString> disabled{"Saver", "clears"};
        const QSet<QString> checked{"R128", "fooler", "CheckBox1"};
        for (const auto& item : design::Items()) {
            QWidget* widget = Named(f, item.name);
            QVERIFY2(widget, qPrintable(item.name));
            QVERIFY2(widget->isHidden() == hidden.contains(item.name), qPrintable(item.name));
            QVERIFY2(widget->isEnabled() == !disabled.contains(item.name), qPrintable(item.name));
            // Push buttons are left out: they are never checked, and the set of checked names
            // speaks of radio buttons and check boxes.
            if (auto* button = qobject_cast<QAbstractButton*>(widget);
                button && button->isCheckable()) {
                QVERIFY2(button->isChecked() == checked.contains(item.name), qPrintable(item.name));
            }
        }
        // In the design state, before first show, only fooler is checked of the radio buttons.
        Window created(false);
        for (auto* radio : {created->R128, created->R64, created->R32, created->R16, created->R8,
                            created->R4, created->lotpick}) {
            // R128 is unchecked here but checked in firstIdleState, so its selection comes with
            // the first show and not from the design.
            QVERIFY2(!radio->isChecked(), qPrintable(radio->objectName()));
        }
        QVERIFY(created->fooler->isChecked());
    }

    // What the window sets on its controls beyond their look: the memos' scroll bars and
    // frame, Tab leaving a memo, the speed list's short drop-down, the centred number slots
    // and the pages that never take the focus. Each row names a control, a Qt property of it
    // and the value it holds once the window is built; a control the design leaves alone
    // keeps Qt's own value.
    void settingsBeyondTheLook_data() {
        // The values are read through Qt's property system, so all rows share one integer column:
        // enumerations are given by their number and a boolean as 1.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<int>("value");
        const int on = Qt::ScrollBarAlwaysOn;
        const int asNeeded = Qt::ScrollBarAsNeeded;
        QTest::newRow("match list, across")
            << "Memo1" << QByteArray("horizontalScrollBarPolicy") << on;
        QTest::newRow("match list, down") << "Memo1" << QByteArray("verticalScrollBarPolicy") << on;
        QTest::newRow("history, across")
            << "Memo2" << QByteArray("horizontalScrollBarPolicy") << asNeeded;
        QTest::newRow("history, down") << "Memo2" << QByteArray("verticalScrollBarPolicy") << on;
        QTest::newRow("board, across")
            << "Fixmem" << QByteArray("horizontalScrollBarPolicy") << asNeeded;
        QTest::newRow("board, down") << "Fixmem" << QByteArray("verticalScrollBarPolicy") << on;
        QTest::newRow("board, no frame")
            << "Fixmem" << QByteArray("frameShape") << static_cast<int>(QFrame::NoFrame);
        QTest::newRow("match list, framed")
            << "Memo1" << QByteArray("frameShape") << static_cast<int>(QFrame::StyledPanel);
        for (const char* memo : {"Memo1", "Memo2", "Fixmem"}) {
            QTest::addRow("%s, Tab moves on", memo) << memo << QByteArray("tabChangesFocus") << 1;
        }
        // Five rows are just enough for the five speeds, so the list opens without scrolling. The
        // 10 of the next row is Qt's default.
        QTest::newRow("speed list") << "Speeder" << QByteArray("maxVisibleItems") << 5;
        QTest::newRow("teams list") << "Teams" << QByteArray("maxVisibleItems") << 10;
        const int centre = Qt::AlignCenter;
        // The spellings differ on purpose: they are the object names as the design has them, and
        // Named matches case.
        for (const char* slot : {"lblNo1", "lblno7", "Lblno14", "lblno128"}) {
            QTest::addRow("%s, centred", slot) << slot << QByteArray("alignment") << centre;
        }
        QTest::newRow("lottery label, as drawn")
            << "lott1" << QByteArray("alignment")
            << static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter);
        for (const char* page : {"pnlDisplay", "fixpanel", "hider"}) {
            QTest::addRow("%s, no focus", page)
                << page << QByteArray("focusPolicy") << static_cast<int>(Qt::NoFocus);
        }
    }

    void settingsBeyondTheLook() {
        QFETCH(QString, name);
        QFETCH(QByteArray, property);
        QFETCH(int, value);
        Window w(false);
        QWidget* widget = Named(*w.form, name);
        QVERIFY2(widget, qPrintable(name));
        const QVariant held = widget->property(property.constData());
        // An unknown property gives an invalid value, which would convert to 0. Several rows
        // expect exactly 0, among them NoFrame, NoFocus and ScrollBarAsNeeded, and without this
        // check a misspelt property name would pass them.
        QVERIFY2(held.isValid(), property.constData());
        QCOMPARE(held.toInt(), value);
    }

    // Creation puts the backgrounds behind and the notice board in front of their pages.
    void stackingAtCreation() {
        Window w(false);
        TfrmLottery& f = *w.form;
        // Qt keeps the child widgets of a parent in stacking order, the lowest first, so first()
        // is the background and last() lies on top. The search is limited to direct children
        // because deeper ones would mix the stacking of other parents into the list.
        const auto onMain = f.pnlDisplay->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        const auto onFix = f.fixpanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(onMain.first(), static_cast<QWidget*>(f.Image1));
        QCOMPARE(onFix.first(), static_cast<QWidget*>(f.Image2));
        QCOMPARE(onFix.last(), static_cast<QWidget*>(f.Fixmem));
        // The covered labels lie under the main page.
        const auto onWindow = f.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QVERIFY(onWindow.indexOf(f.pnlDisplay) > onWindow.indexOf(f.Label[10]));
        QVERIFY(onWindow.indexOf(f.pnlDisplay) > onWindow.indexOf(f.RxLabel1));
    }

    // Only slot 3 reacts to the mouse: a click on any other slot starts nothing.
    void otherSlotsIgnoreClicks_data() {
        QTest::addColumn<int>("k");
        // 2 and 4 are the neighbours of slot 3, 21 starts the second column and 128 is the last
        // slot.
        for (int k : {1, 2, 4, 21, 128}) QTest::newRow(qPrintable(QString::number(k))) << k;
    }
    void otherSlotsIgnoreClicks() {
        QFETCH(int, k);
        Window w;
        Turbo(*w.form);
        // Drops what was recorded up to this point, so that the empty list further down speaks for
        // the clicks alone.
        w.sound.requests.clear();
        QTest::mouseClick(w->Slot(k), Qt::LeftButton);
        QTest::mouseDClick(w->Slot(k), Qt::LeftButton);
        // A draw would show in several of the following checks: Saver becomes enabled when a draw
        // is done, and the title and the slots change. Together they also catch a draw that
        // started without a sound.
        QVERIFY(w.sound.requests.isEmpty());
        QVERIFY(w->button1->isEnabled());
        QVERIFY(!w->Saver->isEnabled());
        QVERIFY(w->R128->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Pairwick"));
        for (int slot = 1; slot <= 128; ++slot)
            QCOMPARE(w->Slot(slot)->Caption(), QStringLiteral("0"));
    }

    // The covered labels are never the item under the pointer, so a click there never
    // reaches them; what lies over them is the page or a slot that does nothing.
    void coveredLabelsNeverSeenNorClicked() {
        Window w;
        TfrmLottery& f = *w.form;
        Turbo(f);
        w.sound.requests.clear();
        QList<QWidget*> covered{f.RxLabel1};
        for (int i = 1; i <= 10; ++i) covered.append(f.Label[i]);
        for (QWidget* label : covered) {
            const QPoint at = label->geometry().center();
            // childAt goes down through the pages to the topmost visible widget at a point in
            // window coordinates. The labels are direct children of the window, so their geometry
            // is already in those coordinates. Label10, for example, starts at x = 56 and is 27
            // wide, which puts its centre at 69.
            QWidget* top = f.childAt(at);
            QVERIFY2(top != nullptr && top != label, qPrintable(label->objectName()));
            // The click goes to the widget that a real pointer would meet, with the point
            // converted to that widget's own coordinates. Clicking the label directly would bypass
            // the stacking that is being tested.
            QTest::mouseClick(top, Qt::LeftButton, {}, top->mapFrom(&f, at));
        }
        QVERIFY(w.sound.requests.isEmpty());
        QVERIFY(f.button1->isEnabled());
        QVERIFY(!f.Saver->isEnabled());
    }

    // The "Winner is" label speaks of a double click but has none: the history stays.
    void winnerLabelIgnoresDoubleClick() {
        Window w;
        TfrmLottery& f = *w.form;
        // The label is hidden at the first idle moment and has to be shown before it can be
        // double-clicked as a user would do it.
        f.LMDLabel1->show();
        QTest::mouseDClick(f.LMDLabel1, Qt::LeftButton);
        QCOMPARE(f.Memo2->Lines(), QStringList{"01 02 03 04 05 06"});
        QCOMPARE(ReadFile("lottnum.txt"), QByteArray("01 02 03 04 05 06\r\n"));
    }

    // The lottery slots follow their text; the number slots keep their width.
    void lotterySlotsSizeToTheirText() {
        Window w;
        TfrmLottery& f = *w.form;
        const int one = f.lott[1]->width();
        f.lott[1]->SetCaption(QStringLiteral("07"));
        // Compares two digits with one instead of naming a width in pixels, since the width
        // depends on the font in use. The number slot below must stay at 27 even with three
        // digits.
        QVERIFY2(f.lott[1]->width() > one,
                 qPrintable(QStringLiteral("%1 -> %2").arg(one).arg(f.lott[1]->width())));
        f.Slot(1)->SetCaption(QStringLiteral("128"));
        QCOMPARE(f.Slot(1)->width(), 27);
    }

    // The error box: the application title, the stop icon, one OK button, the message and a
    // full stop.
    void errorBoxLook() {
        QVERIFY(QFile::remove("lottnum.txt"));
        // The defaults are chosen so that they fail: if no box appears, the title is empty, the
        // icon is NoIcon and the count is 0, and the comparisons below report it.
        struct Seen {
            QString title, text;
            QMessageBox::Icon icon = QMessageBox::NoIcon;
            QMessageBox::StandardButtons buttons;
            int buttonCount = 0;
        } seen;
        // The box runs its own event loop inside the window's constructor, so the test cannot
        // reach it from the next line. The timer keeps firing in that loop, reads the box and
        // closes it. It does this in place of a ModalAnswerer because icon and buttons are needed,
        // which the title and message strings do not hold.
        QTimer poll;
        poll.setInterval(5);
        connect(&poll, &QTimer::timeout, &poll, [&seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            // Everything is copied before OK is pressed, as the box may be gone once the click has
            // closed it.
            seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                    static_cast<int>(box->buttons().size())};
            box->button(QMessageBox::Ok)->click();
        });
        poll.start();
        Window w(false);
        poll.stop();
        QCOMPARE(seen.title, kTitle);
        QCOMPARE(seen.text, QStringLiteral("Cannot open file lottnum.txt."));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(seen.buttonCount, 1);
    }

    void slotsFoundByNameWithoutRegardToCase_data() {
        QTest::addColumn<QString>("name");
        // 0 stands for "no slot": FindSlot must then return null.
        QTest::addColumn<int>("k");
        QTest::newRow("form spelling") << "lblNo1" << 1;
        QTest::newRow("lower case") << "lblno3" << 3;
        QTest::newRow("capital L") << "Lblno14" << 14;
        QTest::newRow("upper case") << "LBLNO128" << 128;
        QTest::newRow("other spelling of 22") << "lblno22" << 22;
        QTest::newRow("zero") << "lblNo0" << 0;
        QTest::newRow("past the grid") << "lblNo129" << 0;
        // The number has to be written plainly. "lblNo07" is refused although it would convert to
        // 7, so a slot is not reached by a second way of writing its number.
        QTest::newRow("leading zero") << "lblNo07" << 0;
        QTest::newRow("not a slot") << "lott1" << 0;
    }
    void slotsFoundByNameWithoutRegardToCase() {
        QFETCH(QString, name);
        QFETCH(int, k);
        Window w(false);
        QCOMPARE(w->FindSlot(name), k == 0 ? nullptr : w->Slot(k));
        // Checks the slot from the other side, by its own object name, so the test does not rest
        // on FindSlot and Slot agreeing on the same wrong label.
        if (k != 0) QCOMPARE(w->Slot(k)->objectName().compare(name, Qt::CaseInsensitive), 0);
    }

    // Escape does not read the file again, so a line that is in the memo but not on disk survives
    // and is written by the shutdown. This is the opposite of what the next test expects from
    // Exit.
    void escapeWritesTheMemoAsItStands() {
        Window w;
        w->Memo2->Add(QStringLiteral("typed by hand"));
        QTest::keyClick(w.form.get(), Qt::Key_Escape);
        QVERIFY(toolkit::Application::Terminated());
        w.Shutdown();
        QCOMPARE(ReadFile("lottnum.txt"), QByteArray("01 02 03 04 05 06\r\ntyped by hand\r\n"));
    }

    void exitReloadsTheHistoryBeforeClosing() {
        Window w;
        w->Memo2->Add(QStringLiteral("typed by hand"));
        // Memo and file now differ in both directions: the memo has a typed line, the file a
        // second draw. After Exit the file's version must be in the memo and the typed line gone,
        // which shows that the memo was replaced and not merged.
        WriteFile("lottnum.txt", "01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n");
        QTest::mouseClick(w->ColorButton1, Qt::LeftButton);
        QVERIFY(toolkit::Application::Terminated());
        QVERIFY(!w->isVisible());
        QCOMPARE(w->Memo2->Lines(), (QStringList{"01 02 03 04 05 06", "07 08 09 10 11 12"}));
        // The shutdown writes the memo, which by now holds the reloaded lines, so the file ends up
        // with the same content. Had Exit not reloaded first, the typed line would have
        // overwritten the second draw.
        w.Shutdown();
        QCOMPARE(ReadFile("lottnum.txt"), QByteArray("01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n"));
    }

    void escapeIsTakenByTheMemo() {
        Window w;
        // Memo1 is hidden at first and a hidden widget cannot take the focus, so it is shown
        // before the key is sent to it.
        w->Memo1->show();
        w->Memo1->setFocus();
        QTest::keyClick(w->Memo1, Qt::Key_Escape);
        QVERIFY(!toolkit::Application::Terminated());
        // The same key on a control that does not use it reaches the window, which proves that the
        // focus made the difference.
        w->button1->setFocus();
        QTest::keyClick(w->button1, Qt::Key_Escape);
        QVERIFY(toolkit::Application::Terminated());
    }

    void missingHistoryAtStartUp() {
        QVERIFY(QFile::remove("lottnum.txt"));
        ModalAnswerer boxes;
        // Stopping before the first show makes the order visible: the box is already recorded
        // while the window is not yet on screen.
        Window w(false);
        // The open error comes before the window is shown.
        QCOMPARE(boxes.seen, QStringList{kTitle + "|Cannot open file lottnum.txt."});
        QVERIFY(!w->isVisible());
        // Creation goes on after the box: the empty memo lies outside the window.
        QCOMPARE(w->Memo2->pos(), QPoint(1975, 17));
        QVERIFY(w->Memo2->isHidden());
        QVERIFY(w->Memo2->Lines().isEmpty());
        w->show();
        QCOMPARE(w->windowTitle(), QStringLiteral("Pairwick"));
        // Still one box, so the first show does not try the file again.
        QCOMPARE(boxes.seen.size(), 1);

        // Exit fails with the same box while the file is missing; the window stays open.
        QTest::mouseClick(w->ColorButton1, Qt::LeftButton);
        QCOMPARE(boxes.seen.size(), 2);
        QCOMPARE(boxes.seen[1], kTitle + "|Cannot open file lottnum.txt.");
        QVERIFY(w->isVisible());
        QVERIFY(!toolkit::Application::Terminated());

        // Escape still ends the run, and shutdown creates an empty history.
        QTest::keyClick(w.form.get(), Qt::Key_Escape);
        QVERIFY(toolkit::Application::Terminated());
        w.Shutdown();
        // A missing history may be created from the empty memo, as there is nothing to lose. An
        // existing one that could not be read must not be overwritten, which
        // unreadableHistoryIsNeverReplaced covers.
        QVERIFY(Exists("lottnum.txt"));
        QCOMPARE(ReadFile("lottnum.txt"), QByteArray());
    }

    // After the open error at start-up, the draws of the session show their match list: the
    // history memo does not cover it.
    void matchListShownAfterAFailedHistoryRead_data() {
        QTest::addColumn<bool>("directory");
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("matches");
        QTest::newRow("no history file, 4 numbers") << false << "R4" << 2;
        QTest::newRow("no history file, 128 numbers") << false << "R128" << 64;
        // The last column is half of the numbers drawn, since two slots make a match: 8 numbers
        // give 4 matches, 128 give 64.
        QTest::newRow("a folder in its place, 8 numbers") << true << "R8" << 4;
    }
    void matchListShownAfterAFailedHistoryRead() {
        QFETCH(bool, directory);
        QFETCH(QString, size);
        QFETCH(int, matches);
        QVERIFY(QFile::remove("lottnum.txt"));
        if (directory) QVERIFY(QDir().mkdir("lottnum.txt"));
        ModalAnswerer boxes;
        Window w;
        QCOMPARE(boxes.seen, QStringList{kTitle + "|Cannot open file lottnum.txt."});
        Turbo(*w.form);
        QTest::mouseClick(Named(*w.form, size), Qt::LeftButton);
        QTest::mouseClick(w->button1, Qt::LeftButton);
        // The draw goes on after the click returns, so the test keeps the event loop running until
        // Saver is enabled, which marks the finished match list.
        QTRY_VERIFY(w->Saver->isEnabled());
        // 2 * matches turns the row's value back into the number of slots drawn, and the expected
        // lines are built from what those slots show, as the numbers are random.
        QCOMPARE(w->Memo1->Lines(), MatchLinesOfSlots(*w.form, 2 * matches));
        // What the user sees in the middle of the output area is the match list.
        QWidget* seen = w->pnlDisplay->childAt(w->Memo1->geometry().center());
        // childAt usually returns the viewport inside the text field and not the field itself, so
        // a descendant of Memo1 counts as well.
        QVERIFY2(seen == w->Memo1 || w->Memo1->isAncestorOf(seen),
                 qPrintable(seen != nullptr ? seen->objectName() : QStringLiteral("nothing")));
        QCOMPARE(boxes.seen.size(), 1);
    }

    void historyStandingAsADirectory() {
        QVERIFY(QFile::remove("lottnum.txt"));
        // The capital L matters on a case-sensitive file system: the folder can block both opening
        // and creating lottnum.txt only because the history's name is matched without regard to
        // case. With an exact match, the shutdown would simply create a second entry.
        QVERIFY(QDir().mkdir("Lottnum.txt"));
        ModalAnswerer boxes;
        {
            Window w;
            QCOMPARE(boxes.seen, QStringList{kTitle + "|Cannot open file lottnum.txt."});
            QVERIFY(w->isVisible());
            // Shutdown is called inside the block and the window is destroyed at its end, so the
            // count of boxes below also shows that destruction does not report the same failure
            // again.
            w.Shutdown();
        }
        // Shutdown cannot write it either: the box is shown and shutdown goes on.
        QCOMPARE(boxes.seen.size(), 2);
        QCOMPARE(boxes.seen[1], kTitle + "|Cannot create file lottnum.txt.");
        QVERIFY(QFileInfo("Lottnum.txt").isDir());
    }

    void unusualHistoriesStartCleanly_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("lines");
        QByteArray binary;
        // 7919 is odd, so the products modulo 256 pass through all 256 byte values before they
        // repeat: 0, 239, 222 and so on. 4096 bytes are 16 such rounds and include NUL, CR and LF
        // in places where a text would not have them.
        for (int i = 0; i < 4096; ++i) binary.append(static_cast<char>((i * 7919) & 0xFF));
        // -1 leaves the number of lines unchecked; for the binary bytes the comparison of the
        // written file is what counts.
        QTest::newRow("binary") << binary << -1;
        QTest::newRow("one long line") << QByteArray(2 * 1024 * 1024, 'x') << 1;
        // The last line end closes a line and does not open an empty one, so 100000 repetitions
        // give 100000 lines and not one more.
        QTest::newRow("many lines")
            << QByteArray("01 02 03 04 05 06\r\n").repeated(100000) << 100000;
        // The length of 8 has to be given, as the array would otherwise end at the NUL: two
        // digits, NUL, blank, two digits, CR and LF.
        QTest::newRow("nul bytes") << QByteArray("01\0 02\r\n", 8) << 1;
    }
    void unusualHistoriesStartCleanly() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, lines);
        WriteFile("lottnum.txt", bytes);
        ModalAnswerer boxes;
        Window w;
        QCOMPARE(boxes.seen, QStringList());
        if (lines >= 0) QCOMPARE(w->Memo2->Lines().size(), lines);
        QTest::keyClick(w.form.get(), Qt::Key_Escape);
        w.Shutdown();
        // Written back as it was read, apart from the line ends, which become CR LF.
        QCOMPARE(ReadFile("lottnum.txt"),
                 toolkit::TextFile::JoinLines(toolkit::TextFile::SplitLines(bytes)));
    }

    void unreadableHistoryIsNeverReplaced() {
        // A history that exists but cannot be read is not in the memo; writing the memo over
        // it would erase every saved draw. Each write fails instead, until a read succeeds.
        const QByteArray history("01 02 03 04 05 06\r\n11 19 23 30 41 49\r\n");
        WriteFile("lottnum.txt", history);
        // An empty set of permissions takes reading and writing from the owner too. The file still
        // exists, which sets this case apart from a missing history.
        QVERIFY(QFile::setPermissions("lottnum.txt", QFileDevice::Permissions()));
        ModalAnswerer boxes;
        {
            // Declared before the window and therefore destroyed after it, so whatever the window
            // does to the file while it goes down also meets the permissions.
            WithoutFileOverride asAnyUser;
            Window w;
            QCOMPARE(boxes.seen, QStringList{kTitle + "|Cannot open file lottnum.txt."});
            // Choosing the lottery makes the program write the history. The write is refused, and
            // the Generate button keeps its caption, so the switch to the lottery has not gone
            // through.
            QTest::mouseClick(w->lotpick, Qt::LeftButton);
            // value gives an empty string when no second box was recorded, so the test fails with
            // a readable difference where an index would run past the end.
            QCOMPARE(boxes.seen.value(1), kTitle + "|Cannot create file lottnum.txt.");
            QCOMPARE(w->button1->text(), QStringLiteral("&Generate"));
            w.Shutdown();
            QCOMPARE(boxes.seen.value(2), kTitle + "|Cannot create file lottnum.txt.");
            QCOMPARE(boxes.seen.size(), 3);
        }
        // The permissions have to come back before the file is read, since without them an
        // ordinary user's ReadFile would fail as well.
        QVERIFY(
            QFile::setPermissions("lottnum.txt", QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(ReadFile("lottnum.txt"), history);

        // Once the file reads again (Exit reloads it), the memo holds it and is written back.
        boxes.seen.clear();
        {
            WithoutFileOverride asAnyUser;
            // The order is the point here: unreadable while the window is created, so that the
            // first read fails, and readable again before Exit, so that the second read succeeds
            // and lifts the ban on writing.
            QVERIFY(QFile::setPermissions("lottnum.txt", QFileDevice::Permissions()));
            Window w;
            QVERIFY(QFile::setPermissions("lottnum.txt",
                                          QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            // This line exists in the memo alone. It must not reach the file, because the reload
            // by Exit replaces the memo before the shutdown writes it.
            w->Memo2->Add(QStringLiteral("typed"));
            QTest::mouseClick(w->ColorButton1, Qt::LeftButton);
            w.Shutdown();
        }
        QCOMPARE(boxes.seen, QStringList{kTitle + "|Cannot open file lottnum.txt."});
        QCOMPARE(ReadFile("lottnum.txt"), history);
    }

    void emptyHistoryGivesAnEmptyFile() {
        WriteFile("lottnum.txt", "");
        Window w;
        QTest::keyClick(w.form.get(), Qt::Key_Escape);
        w.Shutdown();
        QVERIFY(Exists("lottnum.txt"));
        // An empty memo is written as zero bytes and not as a single line end, which the next
        // start would have to read as an empty line.
        QCOMPARE(QFileInfo("lottnum.txt").size(), 0);
    }

    // The application's icon, which every window shows, is the program's drawing, also without
    // an installation; the windows name the menu entry that shows the same icon, so that task
    // bars and compositors match them to it.
    void windowsCarryTheProgramsIconAndMenuEntry() {
        const QString desktopFile = qEnvironmentVariable("PAIRWICK_SOURCE_DIR") + "/data/" +
                                    QGuiApplication::desktopFileName() + ".desktop";
        QFile entry(desktopFile);
        QVERIFY2(entry.open(QIODevice::ReadOnly), qPrintable(desktopFile));
        const QByteArray entryText = entry.readAll();
        // The line ends on both sides make this a match of a whole line, so a longer icon name
        // that merely begins with the same text does not pass.
        QVERIFY(entryText.contains("\nIcon=" + QGuiApplication::desktopFileName().toUtf8() + "\n"));

        // The exact size has to be on offer, as the pixels counted below should be those of a
        // drawing made for 32 by 32 and not of one scaled to it.
        QVERIFY(QApplication::windowIcon().availableSizes().contains(QSize(32, 32)));
        const QImage icon = QApplication::windowIcon().pixmap(32, 32).toImage();
        QSet<QRgb> colours;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) colours.insert(icon.pixel(x, y));
        }
        // An empty or one-coloured icon gives a single entry in the set, so asking for more than 8
        // colours separates a real picture from a placeholder.
        QVERIFY2(colours.size() > 8, "the icon is not a drawing");
    }

    void randomGeneratorSeededPerRun() {
        // Two windows (two runs) seeded from the clock and the system's entropy differ.
        Window a(false);
        Window b(false);
        QVector<int> first, second;
        // Sixteen values below a million make an accidental match of two independent sequences
        // practically impossible, about one in 10 to the power of 96 for evenly spread numbers, so
        // the test does not fail by chance.
        for (int i = 0; i < 16; ++i) {
            first.append(a->Random().Below(1000000));
            second.append(b->Random().Below(1000000));
        }
        QVERIFY(first != second);
    }

private:
    // Holds the work directory of the running test: init fills it and cleanup empties it, so two
    // tests never share one.
    std::unique_ptr<TempWorkDir> work_;
};

PAIRWICK_TEST_MAIN(TestApp)
#include "window-app.moc"
