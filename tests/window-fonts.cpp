// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of the window's fonts as the design's fonts draw them: lining figures in the
// number display, and two-digit team numbers within their 26-pixel fixture slots.

#include <QFontMetricsF>
#include <QTest>
#include <memory>

#include "TestSupport.h"

using namespace testsupport;

class WindowFonts : public QObject {
    Q_OBJECT

    std::unique_ptr<TempWorkDir> work_;

private Q_SLOTS:
    void init() {
        work_ = std::make_unique<TempWorkDir>();
        WriteFile(QStringLiteral("lottnum.txt"), {});
    }
    void cleanup() { work_.reset(); }

    // Lining figures stand on the baseline and reach the height of the capitals; old-style
    // figures ("ı6") are short, or rise or hang below the line.
    void numberDisplayDrawsLiningFigures_data() {
        QTest::addColumn<QString>("digit");
        for (char d = '0'; d <= '9'; ++d)
            QTest::newRow(QByteArray(1, d)) << QString(QLatin1Char(d));
    }
    void numberDisplayDrawsLiningFigures() {
        QFETCH(QString, digit);
        Window w;
        const QFontMetricsF metrics(w->LMDLabel2->font());
        const QRectF capital = metrics.tightBoundingRect(QStringLiteral("H"));
        const QRectF figure = metrics.tightBoundingRect(digit);
        const qreal capHeight = -capital.top();
        const QString seen = QStringLiteral("figure %1 to %2, capitals %3 to 0")
                                 .arg(figure.top())
                                 .arg(figure.bottom())
                                 .arg(capital.top());
        // Within a fifth of the capital height of the capitals' top (Garamond's figures stand a
        // little taller than its capitals), and within a tenth of the baseline (round figures
        // overshoot it a little). Old-style 0, 1 and 2 stop at about 0.6 of the capitals, and
        // 3, 4, 5, 7 and 9 hang a third of it below the line.
        QVERIFY2(std::abs(figure.top() - capital.top()) <= capHeight / 5, qPrintable(seen));
        QVERIFY2(std::abs(figure.bottom()) <= capHeight / 10, qPrintable(seen));
    }

    // Every two-digit team number fits its slot as Arial Black's 13-pixel figures do.
    void fixtureNumbersFitTheirSlots() {
        Window w;
        for (int k = 1; k <= TfrmLottery::kFixtureSlotCount; ++k) {
            TfrmLottery::TLabel* slot = w->L[k];
            QCOMPARE(slot->width(), 26);
            QCOMPARE(slot->FontSize(), 15);
            const QFontMetricsF metrics(slot->font());
            for (int team = 0; team <= 16; ++team) {
                const QString text = QStringLiteral("%1").arg(team, 2, 10, QLatin1Char('0'));
                const qreal advance = metrics.horizontalAdvance(text);
                const QRectF ink = metrics.tightBoundingRect(text);
                const QString seen = QStringLiteral("L%1 \"%2\": %3 wide, ink to %4")
                                         .arg(k)
                                         .arg(text)
                                         .arg(advance)
                                         .arg(ink.right());
                QVERIFY2(advance <= slot->width(), qPrintable(seen));
                QVERIFY2(ink.left() >= 0 && ink.right() <= slot->width(), qPrintable(seen));
                // Not squeezed far below the design's 26 pixels either.
                QVERIFY2(advance >= slot->width() - 1.5, qPrintable(seen));
            }
        }
    }
};

PAIRWICK_TEST_MAIN(WindowFonts)
#include "window-fonts.moc"
