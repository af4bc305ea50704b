// SPDX-License-Identifier: GPL-3.0-or-later
// The look of the main window: hints, fonts, captions within their places, the textures, the
// bevels, the 3-D effect labels and the picture and shadow buttons, checked on the pixels the
// real controls draw.

#include <QApplication>
#include <QFontInfo>
#include <QGlyphRun>
#include <QHelpEvent>
#include <QRawFont>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTextLayout>
#include <QToolTip>
#include <memory>

#include "TestSupport.h"
#include "app/Textures.h"
#include "toolkit/controls/Fonts.h"
#include "toolkit/window/Application.h"

using namespace testsupport;

namespace {

QImage Grab(QWidget* w) {
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The mean position of the pixels of `colour` in `image`, and how many there are.
struct Ink {
    int count = 0;
    QPointF centre;
    QRect box;
};

Ink InkOf(const QImage& image, QRgb colour) {
    Ink ink;
    double sx = 0;
    double sy = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xffffff) != (colour & 0xffffff)) continue;
            ++ink.count;
            sx += x;
            sy += y;
            ink.box = ink.box.united(QRect(x, y, 1, 1));
        }
    }
    if (ink.count > 0) ink.centre = {sx / ink.count, sy / ink.count};
    return ink;
}

int Grey(QRgb rgb) {
    return qGray(rgb);
}

QString WithoutAccessMark(QString caption) {
    return caption.remove(QLatin1Char('&'));
}

}  // namespace

class WindowLook : public QObject {
    Q_OBJECT

    std::unique_ptr<TempWorkDir> work_;

private Q_SLOTS:
    void init() {
        work_ = std::make_unique<TempWorkDir>();
        WriteFile(QStringLiteral("lottnum.txt"), {});
        WriteFile(QStringLiteral("help.txt"), "Help\r\n");
    }
    void cleanup() {
        QToolTip::hideText();
        work_.reset();
    }

    // Every hint of the window, one line per quoted piece; the controls without one show none.
    void hints_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        const std::pair<const char*, const char*> rows[] = {
            {"button1", "Generates Random Numbers\nto create Matches"},
            {"clears", "Clear for\nNext Draw"},
            {"Saver", "Save to either Matches.txt\nor Lottnum.txt"},
            {"ColorButton3", "Opens Notepad for\nPrinting or Saving as"},
            {"ColorButton1", "Leave the Program\nand keep the Lottery Numbers"},
            {"ColorButton2", ""},
            {"fix", "Weekly\nFixtures Page"},
            {"showfile", "Click to view Files"},
            {"LMDLabel1", "DoubleClick  here to Erase all Lottery\nNumbers.  Use with Care "},
            {"LMDLabel2", ""},
            {"LMDLabel3", ""},
            {"R128", ""},
            {"Speeder", ""},
            {"Teams", "Select Number\nof Teams\nin League"},
            {"Weeksbox", "Choose Week to\nGenerate Fixtures for"},
            {"Clonegen", "Generate First Week's\nNumbers"},
            {"WeekOne", "Copy First Weeks\nFixtures to Memoboard"},
            {"Fixclear", "Clear for\nNext Draw"},
            {"CopytoMem", "Next Week\nFixtures"},
            {"Printfix", "Use Notepad to\nPrint or Save as"},
            {"Helpem", ""},
            {"Panclose", "Close this Page"},
        };
        for (const auto& [control, hint] : rows) {
            QTest::newRow(control) << QString::fromLatin1(control) << QString::fromLatin1(hint);
        }
    }
    void hints() {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        Window w;
        QWidget* widget = w->findChild<QWidget*>(control);
        QVERIFY(widget);
        QCOMPARE(widget->toolTip(), hint);
        // Shown 5 ms after the pointer rests, taken down after 2500 ms.
        QCOMPARE(widget->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, widget), 5);
        if (hint.isEmpty()) return;
        QCOMPARE(widget->toolTipDuration(), 2500);
        w->fixpanel->setVisible(w->fixpanel->isAncestorOf(widget));
        widget->show();
        const QPoint at = widget->rect().center();
        QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), hint);
        // While a hint is up, the next one follows 50 ms after the pointer moves on.
        QCOMPARE(widget->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, widget), 50);
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        QCOMPARE(widget->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, widget), 5);
    }

    // The design's font names resolve to the free fonts of matching weight and width; the
    // digits of Arial Black and Garamond come from the figure fonts built with the program.
    void fonts_data() {
        QTest::addColumn<QString>("design");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("figures");
        QTest::addColumn<int>("weight");
        QTest::newRow("Verdana bold") << "Verdana" << true << "DejaVu Sans"
                                      << "DejaVu Sans" << int(QFont::Bold);
        QTest::newRow("Arial bold") << "Arial" << true << "Liberation Sans"
                                    << "Liberation Sans" << int(QFont::Bold);
        QTest::newRow("ariel, the draw's spelling") << "ariel" << true << "Liberation Sans"
                                                    << "Liberation Sans" << int(QFont::Bold);
        QTest::newRow("Arial Black") << "Arial Black" << false << "Inter"
                                     << "Pairwick Black Figures" << int(QFont::Black);
        QTest::newRow("Arial Black bold") << "Arial Black" << true << "Inter"
                                          << "Pairwick Black Figures" << int(QFont::Black);
        QTest::newRow("Garamond bold") << "Garamond" << true << "EB Garamond"
                                       << "Pairwick Garamond Figures" << int(QFont::Bold);
        QTest::newRow("Times New Roman") << "Times New Roman" << false << "Liberation Serif"
                                         << "Liberation Serif" << int(QFont::Normal);
    }
    void fonts() {
        QFETCH(QString, design);
        QFETCH(bool, bold);
        QFETCH(QString, family);
        QFETCH(QString, figures);
        QFETCH(int, weight);
        const QFont font = toolkit::DesignFont(design, 20, bold);
        QCOMPARE(QFontInfo(font).pixelSize(), 20);
        // The font that draws the letters, and the one that draws the digits.
        for (const auto& [text, expected] : {std::pair{QStringLiteral("Numbers"), family},
                                             std::pair{QStringLiteral("0123456789"), figures}}) {
            QTextLayout layout(text, font);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            const QList<QGlyphRun> runs = layout.glyphRuns();
            QCOMPARE(runs.size(), 1);
            const QRawFont drawing = runs.first().rawFont();
            QVERIFY2(drawing.familyName().compare(expected, Qt::CaseInsensitive) == 0,
                     qPrintable(text + QStringLiteral(": ") + drawing.familyName()));
            QCOMPARE(drawing.weight(), weight);
        }
    }

    // Arial Black's stand-in is as wide as Arial Black: "128 Numbers" is 7.195 em.
    void arialBlackWidth() {
        const QFont font = toolkit::DesignFont(QStringLiteral("Arial Black"), 100);
        const qreal width = QFontMetricsF(font).horizontalAdvance(QStringLiteral("128 Numbers"));
        QVERIFY2(std::abs(width - 719.5) < 15, qPrintable(QString::number(width)));
        // A label that takes Arial Black by name keeps its weight and width through restyling.
        Window w;
        auto* slot = w->L[1];
        slot->SetFontStyle(true, false);
        QCOMPARE(QFontInfo(slot->font()).weight(), int(QFont::Black));
        slot->SetFontName(QStringLiteral("Arial"));
        QCOMPARE(QFontInfo(slot->font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(slot->font()).weight(), int(QFont::Bold));
    }

    // Captions stay within the places the design gives their controls.
    void captionsFitTheirPlaces_data() {
        QTest::addColumn<QString>("control");
        for (const char* name :
             {"R128",         "R64",          "R32",     "R16",      "R8",      "R4",
              "lotpick",      "CheckBox1",    "button1", "clears",   "Saver",   "ColorButton3",
              "ColorButton2", "ColorButton1", "fix",     "Clonegen", "WeekOne", "Fixclear",
              "CopytoMem",    "Printfix",     "Helpem",  "Panclose"}) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }
    void captionsFitTheirPlaces() {
        QFETCH(QString, control);
        Window w;
        auto* button = w->findChild<QAbstractButton*>(control);
        QVERIFY(button);
        if (qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button)) {
            // Indicator, spacing and text.
            QVERIFY2(button->sizeHint().width() <= button->width(),
                     qPrintable(QStringLiteral("%1 > %2")
                                    .arg(button->sizeHint().width())
                                    .arg(button->width())));
            return;
        }
        int room = button->width() - 8;
        if (auto* shadow = qobject_cast<toolkit::TShadowButton*>(button))
            room -= shadow->ShadowOffset();
        const QFontMetrics metrics(button->font());
        for (const QString& line : WithoutAccessMark(button->text()).split(QLatin1Char('\n'))) {
            QVERIFY2(metrics.horizontalAdvance(line) <= room,
                     qPrintable(
                         QStringLiteral("%1 > %2").arg(metrics.horizontalAdvance(line)).arg(room)));
        }
    }

    // The two textures: 80 × 60, a 256-colour palette, horizontal grey bands nearly white at
    // the top and bottom edges and mid grey across the middle; the button's darker throughout.
    void textures() {
        const QImage& background = app::Textures::Background();
        const QImage& button = app::Textures::Button();
        for (const QImage* image : {&background, &button}) {
            QCOMPARE(image->size(), QSize(80, 60));
            QCOMPARE(image->format(), QImage::Format_Indexed8);
            QCOMPARE(image->colorCount(), 256);
            for (int y = 0; y < 60; ++y) {
                for (int x = 1; x < 80; ++x) QCOMPARE(image->pixel(x, y), image->pixel(0, y));
            }
        }
        QVERIFY(Grey(background.pixel(0, 0)) >= 235);
        QVERIFY(Grey(background.pixel(0, 59)) >= 235);
        QVERIFY(Grey(background.pixel(0, 30)) >= 100 && Grey(background.pixel(0, 30)) <= 160);
        // Bands: the grey steps down towards the middle and up again, in several bands.
        int bands = 0;
        for (int y = 1; y < 60; ++y) {
            if (background.pixel(0, y) != background.pixel(0, y - 1)) ++bands;
        }
        QVERIFY(bands >= 8);
        for (int y = 0; y < 60; ++y)
            QVERIFY(Grey(button.pixel(0, y)) + 40 <= Grey(background.pixel(0, y)));

        // Stretched over both page backgrounds, the picture buttons and the shadow buttons.
        Window w;
        QCOMPARE(w->Image1->Picture(), background);
        QCOMPARE(w->Image2->Picture(), background);
        const QImage face = Grab(w->ColorButton3);
        const QRgb top = face.pixel(20, 2);
        const QRgb middle = face.pixel(20, face.height() / 2 + 1);
        QVERIFY(Grey(top) > Grey(middle));
        QVERIFY(Grey(top) < Grey(background.pixel(0, 0)));
    }

    // The rule bevels: a ridge and a groove with the border between; frames with their rings.
    void bevels() {
        Window w;
        const QRgb white = qRgb(255, 255, 255);
        const QRgb dark = qRgb(128, 128, 128);
        const QRgb face = qRgb(192, 192, 192);
        // ktMultiBevel3: raised outside, lowered inside, bevel 4, border 2, along its top.
        const QImage rule = Grab(w->ktMultiBevel[3]);
        const QRgb expected[] = {white, white, white, white, dark, dark,  dark,  dark,  face,
                                 face,  dark,  dark,  dark,  dark, white, white, white, white};
        for (int y = 0; y < 18; ++y) QCOMPARE(rule.pixel(400, y), expected[y]);
        QCOMPARE(w->ktMultiBevel[3]->Thickness(), 18);
        // It runs past both edges of the window.
        QVERIFY(w->ktMultiBevel[3]->width() >= w->width() + 10);
        // ktMultiBevel8: a lowered left line, bevel 2: a groove.
        const QImage line = Grab(w->ktMultiBevel[8]);
        const QRgb groove[] = {dark, dark, white, white};
        for (int x = 0; x < 4; ++x) QCOMPARE(line.pixel(x, 200), groove[x]);
        // ktMultiBevel2: a lowered outer ring and a raised inner ring, bevel 6, border 2.
        const QImage frame = Grab(w->ktMultiBevel[2]);
        const int mid = frame.height() / 2;
        QCOMPARE(frame.pixel(0, mid), dark);
        QCOMPARE(frame.pixel(5, mid), dark);
        QCOMPARE(frame.pixel(6, mid), face);
        QCOMPARE(frame.pixel(8, mid), white);
        QCOMPARE(frame.pixel(13, mid), white);
        QCOMPARE(frame.pixel(frame.width() - 1, mid), white);
        QCOMPARE(frame.pixel(frame.width() - 9, mid), dark);
        QCOMPARE(frame.pixel(frame.width() / 2, 0), dark);
        QCOMPARE(frame.pixel(frame.width() / 2, frame.height() - 1), white);
        // The corners: the lower and right edges of a ring run to its ends, over the upper and
        // left ones, which stop a pixel short.
        const int right = frame.width() - 1, bottom = frame.height() - 1;
        QCOMPARE(frame.pixel(right, 0), white);
        QCOMPARE(frame.pixel(right - 1, 0), dark);
        QCOMPARE(frame.pixel(0, bottom), white);
        QCOMPARE(frame.pixel(0, bottom - 1), dark);
        QCOMPARE(frame.pixel(right - 5, 5), white);
        QCOMPARE(frame.pixel(right - 6, 5), dark);
        QCOMPARE(frame.pixel(8, 8), white);
        QCOMPARE(frame.pixel(right - 8, bottom - 8), dark);
        QCOMPARE(frame.pixel(right - 8, 8), dark);
    }

    // "Winner is" reads downwards at 270°, hanging left from its text offset; an angle above
    // 360 draws as the angle less 360.
    void turnedText() {
        Window w;
        auto* winner = w->LMDLabel1;
        winner->show();
        QCOMPARE(winner->Angle(), 270);
        const QImage turned = Grab(winner);
        const Ink yellow = InkOf(turned, qRgb(255, 255, 0));
        QVERIFY(yellow.count > 200);
        QVERIFY2(yellow.box.height() > 3 * yellow.box.width(), "the text runs down the label");
        QVERIFY(yellow.box.right() <= 52 + 1);
        QVERIFY(yellow.box.top() <= 10);
        // "W" first: the widest letter is at the top end.
        const auto rowInk = [&turned](int y) {
            int n = 0;
            for (int x = 0; x < turned.width(); ++x)
                n += (turned.pixel(x, y) & 0xffffff) == 0xffff00;
            return n;
        };
        int top = 0;
        int bottom = 0;
        for (int y = yellow.box.top(); y < yellow.box.top() + 30; ++y) top += rowInk(y);
        for (int y = yellow.box.bottom() - 30; y <= yellow.box.bottom(); ++y) bottom += rowInk(y);
        QVERIFY(top > 0 && bottom > 0);

        winner->SetAngle(270 + 360);
        QCOMPARE(Grab(winner), turned);
        winner->SetAngle(90);
        QVERIFY(Grab(winner) != turned);
        winner->SetAngle(450);
        const QImage ninety = Grab(winner);
        winner->SetAngle(90);
        QCOMPARE(Grab(winner), ninety);
    }

    // Raised text has its light edge above and left and its shadow below and right; sunken
    // text the other way round.
    void raisedAndSunkenText_data() {
        QTest::addColumn<bool>("raised");
        QTest::newRow("sunken") << false;
        QTest::newRow("raised") << true;
    }
    void raisedAndSunkenText() {
        QFETCH(bool, raised);
        Window w;
        auto* output = w->LMDLabel3;
        QCOMPARE(output->TextStyle(), toolkit::TLMDLabel::Style::Sunken);
        output->SetLightShadow(QColor(255, 255, 255), QColor(0, 0, 255));
        output->SetStyle(
            raised ? toolkit::TLMDLabel::Style::Raised : toolkit::TLMDLabel::Style::Sunken, 2);
        output->SetFontColor(QColor(255, 0, 0));
        const QImage image = Grab(output);
        const Ink text = InkOf(image, qRgb(255, 0, 0));
        QVERIFY(text.count > 100);
        // How many pixels of `colour` have text `d` pixels up-left of them (down-right when d
        // is negative).
        const auto besideText = [&image](QRgb colour, int d) {
            int n = 0;
            for (int y = 2; y < image.height() - 2; ++y) {
                for (int x = 2; x < image.width() - 2; ++x) {
                    if ((image.pixel(x, y) & 0xffffff) != (colour & 0xffffff)) continue;
                    n += (image.pixel(x - d, y - d) & 0xffffff) == 0xff0000;
                }
            }
            return n;
        };
        const int shadowBelow = besideText(qRgb(0, 0, 255), 1);
        const int shadowAbove = besideText(qRgb(0, 0, 255), -1);
        const int lightBelow = besideText(qRgb(255, 255, 255), 1);
        const int lightAbove = besideText(qRgb(255, 255, 255), -1);
        if (raised) {
            QVERIFY2(shadowBelow > 3 * shadowAbove + 10,
                     qPrintable(QStringLiteral("%1 %2").arg(shadowBelow).arg(shadowAbove)));
            QVERIFY2(lightAbove > 3 * lightBelow + 10,
                     qPrintable(QStringLiteral("%1 %2").arg(lightAbove).arg(lightBelow)));
        } else {
            QVERIFY2(shadowAbove > 3 * shadowBelow + 10,
                     qPrintable(QStringLiteral("%1 %2").arg(shadowAbove).arg(shadowBelow)));
            QVERIFY2(lightBelow > 3 * lightAbove + 10,
                     qPrintable(QStringLiteral("%1 %2").arg(lightBelow).arg(lightAbove)));
        }
        // Transparent: the page shows round the text.
        QVERIFY(output->Transparent());
    }

    // The number display sizes itself to its text.
    void numberDisplaySizesToItsText() {
        Window w;
        auto* display = w->LMDLabel2;
        QVERIFY(display->AutoSize());
        QVERIFY(display->toolTip().isEmpty());
        // Empty, as from start-up, it is one line of its font high and no wider than its edges.
        const QFontMetrics metrics(display->font());
        QCOMPARE(display->size(), QSize(2, metrics.height() + 2));
        display->SetCaption(QStringLiteral("7"));
        const QSize one = display->size();
        display->SetCaption(QStringLiteral("128"));
        const QSize three = display->size();
        QVERIFY(three.width() >= metrics.horizontalAdvance(QStringLiteral("128")));
        QVERIFY(three.width() > one.width() + metrics.horizontalAdvance(QStringLiteral("12")) - 2);
        QVERIFY(three.height() >= metrics.height());
        display->show();
        display->SetFontColor(Qt::black);
        QVERIFY(InkOf(Grab(display), qRgb(0, 0, 0)).count > 50);
        // The file label sizes itself too, so a longer file name is not cut.
        w->showfile->SetCaption(QStringLiteral("Lottnum.txt"));
        QVERIFY(w->showfile->width() >=
                QFontMetrics(w->showfile->font()).horizontalAdvance(QStringLiteral("Lottnum.txt")));
    }

    // Picture buttons: yellow heavy captions, a focus rectangle, several lines; a disabled one
    // ignores clicks.
    void pictureButtons() {
        Window w;
        auto* generate = w->button1;
        QCOMPARE(generate->CaptionColor(), QColor(255, 255, 0));
        QCOMPARE(QFontInfo(generate->font()).weight(), int(QFont::Black));
        QCOMPARE(generate->font().pixelSize(), 16);
        const QImage focused = Grab(generate);
        w->ColorButton3->setFocus();
        QVERIFY(!generate->hasFocus());
        const QImage unfocused = Grab(generate);
        QVERIFY(focused != unfocused);
        QVERIFY(InkOf(unfocused, qRgb(255, 255, 0)).count > 30);

        // Two lines, both drawn, one above the other.
        generate->SetCaption(QStringLiteral("&Gen\nerate"));
        const Ink twoLines = InkOf(Grab(generate), qRgb(255, 255, 0));
        generate->SetCaption(QStringLiteral("&Gen"));
        const Ink oneLine = InkOf(Grab(generate), qRgb(255, 255, 0));
        QVERIFY(twoLines.box.height() > oneLine.box.height() + 8);

        QSignalSpy saved(w->Saver, &QAbstractButton::clicked);
        QVERIFY(!w->Saver->isEnabled());
        QTest::mouseClick(w->Saver, Qt::LeftButton);
        QCOMPARE(saved.count(), 0);
        QVERIFY(!Exists(QStringLiteral("Matches.txt")));
    }

    // Shadow buttons: the shadow cast down and right by the offset, 8 for Weekly, 4 for the
    // fixtures page's.
    void shadowButtons_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QColor>("caption");
        QTest::newRow("Weekly") << "fix" << 8 << QColor(0, 0, 0);
        for (const char* name :
             {"Clonegen", "WeekOne", "Fixclear", "CopytoMem", "Printfix", "Helpem", "Panclose"}) {
            QTest::newRow(name) << QString::fromLatin1(name) << 4 << QColor(255, 255, 0);
        }
    }
    void shadowButtons() {
        QFETCH(QString, control);
        QFETCH(int, offset);
        QFETCH(QColor, caption);
        Window w;
        w->fixpanel->show();
        auto* button = w->findChild<toolkit::TShadowButton*>(control);
        QVERIFY(button);
        QCOMPARE(button->ShadowOffset(), offset);
        QCOMPARE(button->CaptionColor(), caption);
        QCOMPARE(button->FaceColor(), QColor(0, 0, 0));
        QCOMPARE(button->BorderColor(), QColor(192, 192, 192));
        const QImage image = Grab(button);
        const int w0 = image.width();
        const int h0 = image.height();
        // The shadow below and right of the face; above the shadow at the right, the page.
        QCOMPARE(image.pixel(w0 - 1, h0 - 1), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(w0 - offset / 2, h0 / 2), qRgb(0, 0, 0));
        QVERIFY(image.pixel(w0 - 1, 0) != qRgb(0, 0, 0));
        QVERIFY(image.pixel(0, h0 - 1) != qRgb(0, 0, 0));
        // The silver border round the face.
        QCOMPARE(image.pixel(1, h0 / 2), qRgb(192, 192, 192));
        QCOMPARE(image.pixel(w0 - offset - 2, h0 / 2), qRgb(192, 192, 192));
    }
};

PAIRWICK_TEST_MAIN(WindowLook)
#include "window-look.moc"
