// SPDX-License-Identifier: GPL-3.0-or-later
// What start-up leaves hidden, shown late: the fixtures page and the help window, opened for
// the first time after a draw, look and read to a screen reader exactly as they do when they
// were first shown right at start-up (and so made and laid out then), pixel for pixel and in
// the accessibility tree: names, roles, states and order.

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <functional>

#include "TestSupport.h"
#include "app/genhelp.h"

using namespace testsupport;

namespace {

// A short help file in rich text, with the formatting whose layout waits for the first show.
const QByteArray kRichHelp =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Verdana;}{\\f1\\froman Times New Roman;}}"
    "{\\colortbl;\\red0\\green0\\blue128;}\\f0\\fs28 {\\b\\cf1 For Fixture Secretaries}\\par "
    "Choose {\\i 128 numbers} for 64 matches.\\par {\\f1\\ul Matches.txt} is written.\\par }";

// One line per accessible object below `root`, depth first in the tree's own order: its
// object name, role, name, description, the states a screen reader reports, and its place.
void Describe(QAccessibleInterface* iface, int depth, QStringList& out) {
    const QAccessible::State s = iface->state();
    const QRect place = iface->rect();
    const QObject* object = iface->object();
    out.append(QStringLiteral("%1%2 role %3 \"%4\" \"%5\" %6%7%8%9%10%11%12%13 %14,%15 %16x%17")
                   .arg(QString(depth * 2, QLatin1Char(' ')),
                        object != nullptr ? object->objectName() : QStringLiteral("?"))
                   .arg(int(iface->role()))
                   .arg(iface->text(QAccessible::Name), iface->text(QAccessible::Description))
                   .arg(s.invisible ? "invisible " : "", s.disabled ? "disabled " : "",
                        s.focusable ? "focusable " : "", s.focused ? "focused " : "",
                        s.checkable ? "checkable " : "", s.checked ? "checked " : "",
                        s.readOnly ? "read-only " : "", s.offscreen ? "offscreen" : "")
                   .arg(place.x())
                   .arg(place.y())
                   .arg(place.width())
                   .arg(place.height()));
    for (int i = 0; i < iface->childCount(); ++i) {
        if (QAccessibleInterface* child = iface->child(i)) Describe(child, depth + 1, out);
    }
}

QStringList TreeOf(QObject* root) {
    QStringList out;
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(root))
        Describe(iface, 0, out);
    return out;
}

struct Seen {
    QImage image;
    QStringList tree;
};

// A draw of 128 numbers at Turbo, to its end.
void Draw(Window& w) {
    Turbo(*w.form);
    w->button1->click();
    QTRY_VERIFY(w->Saver->isEnabled());
}

// Presses Help, runs `during` once the help window is up and modal, and closes it.
void WithHelpShown(Window& w, const std::function<void()>& during) {
    bool ran = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        if (ran || QApplication::activeModalWidget() != w.help.get()) return;
        ran = true;
        poll.stop();
        QCoreApplication::processEvents();  // what the show left pending, painted
        during();
        w.help->Close();
    });
    poll.start();
    w->ColorButton2->click();
    QVERIFY2(ran, "the help window was never shown modally");
}

}  // namespace

class WindowFirstShow : public QObject {
    Q_OBJECT

    std::unique_ptr<TempWorkDir> work_;

private Q_SLOTS:
    void initTestCase() {
        // A caret that never blinks is drawn alike whenever a picture is taken.
        QApplication::setCursorFlashTime(0);
    }
    void init() {
        work_ = std::make_unique<TempWorkDir>();
        WriteFile(QStringLiteral("lottnum.txt"), "03 11 17 25 38 44\r\n");
        WriteFile(QStringLiteral("help.txt"), kRichHelp);
    }
    void cleanup() { work_.reset(); }

    // The fixtures page opened first after a draw, against one opened (and closed) right at
    // start-up and opened again after the same draw: as opened; with a league chosen, which
    // shows its slots and fills its week list for the first time; and with week one listed,
    // which shows the notice board for the first time.
    void fixturesPageShownLate_data() {
        QTest::addColumn<bool>("chooseLeague");
        QTest::addColumn<bool>("listWeekOne");
        QTest::newRow("as opened") << false << false;
        QTest::newRow("a league chosen") << true << false;
        QTest::newRow("week one listed") << true << true;
    }
    void fixturesPageShownLate() {
        QFETCH(bool, chooseLeague);
        QFETCH(bool, listWeekOne);
        auto seenAfterDraw = [&](bool shownAtStart) {
            Window w;
            w->Random().Seed(27);
            if (shownAtStart) {
                w->fix->click();
                QCoreApplication::processEvents();
                w->Panclose->click();
                QCoreApplication::processEvents();
            }
            Draw(w);
            w->fix->click();
            if (chooseLeague) Pick(w->Teams, QStringLiteral("12"));
            if (listWeekOne) {
                Pick(w->Weeksbox, QStringLiteral("Week01"));
                w->Clonegen->click();
                w->WeekOne->click();
                if (!w->Fixmem->isVisible() || w->Fixmem->Lines().size() < 6)
                    return Seen{};  // fails below: the board was not listed
            }
            QCoreApplication::processEvents();
            return Seen{w->fixpanel->grab().toImage(), TreeOf(w->fixpanel)};
        };
        const Seen early = seenAfterDraw(true);
        const Seen late = seenAfterDraw(false);
        QVERIFY(!early.image.isNull());
        QVERIFY(!late.image.isNull());
        QCOMPARE(late.tree, early.tree);
        QCOMPARE(late.image, early.image);
        // The tree is the page's, with its controls in it.
        QVERIFY(early.tree.first().contains(QLatin1String("\"Fixtures page\"")));
        QCOMPARE(early.tree.filter(QLatin1String("Teams role")).size(), 1);
        QCOMPARE(early.tree.filter(QLatin1String("Panclose role")).size(), 1);
    }

    // The help window first shown after a draw, against one shown (and closed) right at
    // start-up and shown again after the same draw.
    void helpWindowShownLate() {
        auto seenAfterDraw = [](bool shownAtStart) {
            Window w;
            w->Random().Seed(27);
            if (shownAtStart) WithHelpShown(w, [] {});
            Draw(w);
            Seen seen;
            WithHelpShown(w, [&] { seen = Seen{w.help->grab().toImage(), TreeOf(w.help.get())}; });
            return seen;
        };
        const Seen early = seenAfterDraw(true);
        const Seen late = seenAfterDraw(false);
        QVERIFY(!early.image.isNull());
        QCOMPARE(late.tree, early.tree);
        QCOMPARE(late.image, early.image);
        QVERIFY(early.tree.filter(QLatin1String("RichEdit1 role")).size() == 1);
        // The picture shows the help's text laid out on its background, not an empty box.
        int ink = 0;
        int background = 0;
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x < 600; ++x) {
                const QColor c = early.image.pixelColor(x, y);
                if (c == QColor(223, 198, 93)) ++background;
                if (c.lightness() < 100) ++ink;
            }
        }
        QVERIFY2(background > 20000, qPrintable(QString::number(background)));
        QVERIFY2(ink > 200, qPrintable(QString::number(ink)));
    }
};

PAIRWICK_TEST_MAIN(WindowFirstShow)

#include "window-first-show.moc"
