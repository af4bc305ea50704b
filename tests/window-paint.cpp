// SPDX-License-Identifier: GPL-3.0-or-later
// Painting from caches: the slots copy a shared face, the number display draws a caption laid
// out once. What reaches the screen must be what painting afresh gives, after any change.

#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <functional>

#include "TestSupport.h"
#include "toolkit/Fonts.h"
#include "toolkit/TGraphics.h"
#include "toolkit/TLMDLabel.h"
#include "toolkit/TLabel.h"
#include "toolkit/Textures.h"

using toolkit::TImage;
using toolkit::TLabel;
using toolkit::TLMDLabel;

namespace {

// What the window shows on the screen (its backing store), not a fresh rendering of it: a
// stale copy shows here and nowhere else.
QImage OnScreen(QWidget& window, const QRect& part) {
    QApplication::processEvents();
    return window.screen()
        ->grabWindow(window.winId(), part.x(), part.y(), part.width(), part.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The same change made to a slot-like label and to a plain Qt label of the same look.
using LabelChange = std::function<void(QLabel&)>;

}  // namespace

class TestPaint : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void labelFacesFollowEveryChange_data() {
        QTest::addColumn<QList<LabelChange>>("changes");
        const LabelChange spin1 = [](QLabel& l) { l.setText(QStringLiteral("}")); };
        const LabelChange spin2 = [](QLabel& l) { l.setText(QStringLiteral("{")); };
        const LabelChange number = [](QLabel& l) { l.setText(QStringLiteral("17")); };
        const LabelChange red = [](QLabel& l) {
            QPalette p = l.palette();
            p.setColor(QPalette::WindowText, Qt::red);
            l.setPalette(p);
        };
        const LabelChange smaller = [](QLabel& l) {
            QFont f = l.font();
            f.setPixelSize(15);
            l.setFont(f);
        };
        const LabelChange otherFamily = [](QLabel& l) {
            l.setFont(toolkit::DesignFont(QStringLiteral("Times New Roman"), 20, true));
        };
        const LabelChange underlined = [](QLabel& l) {
            QFont f = l.font();
            f.setUnderline(true);
            l.setFont(f);
        };
        const LabelChange wider = [](QLabel& l) { l.resize(35, l.height()); };
        const LabelChange disabled = [](QLabel& l) { l.setEnabled(false); };
        const LabelChange leftAligned = [](QLabel& l) {
            l.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        };
        // Each row ends on a caption painted earlier in another look, so that a face kept
        // without regard to that look would be copied.
        QTest::newRow("spin steps") << QList<LabelChange>{spin1, spin2, spin1, spin2};
        QTest::newRow("colour") << QList<LabelChange>{spin1, red, spin2, spin1};
        QTest::newRow("size") << QList<LabelChange>{number, smaller, spin1, number};
        QTest::newRow("family") << QList<LabelChange>{number, otherFamily, number};
        QTest::newRow("underline") << QList<LabelChange>{number, underlined, number};
        QTest::newRow("width") << QList<LabelChange>{number, wider, spin1, number};
        QTest::newRow("disabled") << QList<LabelChange>{number, disabled, number};
        QTest::newRow("alignment") << QList<LabelChange>{number, leftAligned, number};
    }

    void labelFacesFollowEveryChange() {
        QFETCH(QList<LabelChange>, changes);
        QWidget window;
        window.resize(120, 60);
        // The slot: filled in opaque black, painted from the shared faces.
        auto* slot = new TLabel(&window);
        slot->setGeometry(10, 10, 27, 20);
        slot->setFont(toolkit::DesignFont(QStringLiteral("Arial"), 20, true));
        slot->setAlignment(Qt::AlignCenter);
        slot->SetFontColor(Qt::yellow);
        slot->SetColor(Qt::black);
        slot->SetCaption(QStringLiteral("0"));
        // The same look painted by Qt alone, every time afresh.
        auto* plain = new QLabel(&window);
        plain->setGeometry(60, 10, 27, 20);
        plain->setFont(slot->font());
        plain->setAlignment(Qt::AlignCenter);
        plain->setTextFormat(Qt::PlainText);
        QPalette p = plain->palette();
        p.setColor(QPalette::WindowText, Qt::yellow);
        p.setColor(QPalette::Window, Qt::black);
        plain->setPalette(p);
        plain->setAutoFillBackground(true);
        plain->setText(QStringLiteral("0"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int i = 0; i < changes.size(); ++i) {
            changes[i](*slot);
            changes[i](*plain);
            const QRect part(0, 0, 35, 20);
            QCOMPARE(OnScreen(window, part.translated(slot->pos())),
                     OnScreen(window, part.translated(plain->pos())));
        }
    }

    void numberDisplayDrawsItsCurrentCaption_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("between");  // shown in between (empty: none)
        QTest::addColumn<int>("pixels");       // the font's size from then on
        QTest::addColumn<QString>("last");
        QTest::newRow("caption back") << "12"
                                      << "99" << 51 << "12";
        QTest::newRow("new caption") << "7"
                                     << "" << 51 << "128";
        QTest::newRow("smaller font") << "12"
                                      << "" << 30 << "12";
        QTest::newRow("font and caption") << "12"
                                          << "99" << 30 << "12";
    }

    void numberDisplayDrawsItsCurrentCaption() {
        QFETCH(QString, first);
        QFETCH(QString, between);
        QFETCH(int, pixels);
        QFETCH(QString, last);
        // Two displays over the same background: one has shown another caption (and font)
        // first, the other is new with the last caption and font.
        const auto makeDisplay = [](QWidget* parent, int x) {
            auto* display = new TLMDLabel(parent);
            display->move(x, 10);
            display->setFont(toolkit::DesignFont(QStringLiteral("Garamond"), 51, true));
            display->SetStyle(TLMDLabel::Style::Raised, 1);
            display->SetLightShadow(Qt::black, Qt::black);
            display->SetFontColor(Qt::yellow);
            display->SetAutoSize(true);
            return display;
        };
        QWidget window;
        window.resize(400, 100);
        QPalette background = window.palette();
        background.setColor(QPalette::Window, QColor(0, 128, 128));
        window.setPalette(background);
        window.setAutoFillBackground(true);
        TLMDLabel* shown = makeDisplay(&window, 10);
        shown->SetCaption(first);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        OnScreen(window, shown->geometry());
        shown->setFont(toolkit::DesignFont(QStringLiteral("Garamond"), pixels, true));
        if (!between.isEmpty()) {
            shown->SetCaption(between);
            OnScreen(window, shown->geometry());
        }
        shown->SetCaption(last);
        TLMDLabel* fresh = makeDisplay(&window, 200);
        fresh->setFont(shown->font());
        fresh->SetCaption(last);
        fresh->show();
        QCOMPARE(fresh->size(), shown->size());
        const QImage drawn = OnScreen(window, shown->geometry());
        QCOMPARE(drawn, OnScreen(window, fresh->geometry()));
        // And it shows the caption at all: some pixels are the face colour.
        bool yellow = false;
        for (int y = 0; y < drawn.height() && !yellow; ++y) {
            for (int x = 0; x < drawn.width() && !yellow; ++x) {
                yellow = drawn.pixel(x, y) == qRgb(255, 255, 0);
            }
        }
        QVERIFY(yellow);
    }

    // A picture item shows its picture stretched pixel by pixel as Qt stretches it, whichever
    // way it paints it, and again after a part is repainted or the item resized.
    void picturesShowAsStretched_data() {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("repainted");  // a part repainted after the first paint
        QTest::addColumn<QSize>("resized");    // the size it is given then (empty: none)
        const QImage& page = toolkit::Textures::Background();
        QImage stripes(80, 60, QImage::Format_RGB32);  // not one colour along its rows
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 80; ++x) stripes.setPixel(x, y, qRgb(x * 3, y * 4, (x * y) % 256));
        }
        QImage ragged = page.convertToFormat(QImage::Format_RGB32);  // plain rows but one
        ragged.setPixel(79, 31, qRgb(255, 0, 0));
        QTest::newRow("page texture") << page << QSize(802, 570) << QRect() << QSize();
        QTest::newRow("part repainted")
            << page << QSize(802, 570) << QRect(300, 203, 41, 26) << QSize();
        QTest::newRow("button texture, narrow and tall")
            << toolkit::Textures::Button() << QSize(37, 571) << QRect() << QSize();
        QTest::newRow("smaller than the picture") << page << QSize(50, 21) << QRect() << QSize();
        QTest::newRow("resized") << page << QSize(200, 100) << QRect() << QSize(211, 333);
        QTest::newRow("stripes") << stripes << QSize(802, 570) << QRect(7, 9, 30, 30) << QSize();
        QTest::newRow("one pixel off plain")
            << ragged << QSize(802, 570) << QRect() << QSize(400, 300);
    }

    void picturesShowAsStretched() {
        QFETCH(QImage, picture);
        QFETCH(QSize, size);
        QFETCH(QRect, repainted);
        QFETCH(QSize, resized);
        const auto stretched = [&picture](QSize to) {
            QImage expected(to, QImage::Format_RGB32);
            expected.fill(Qt::magenta);
            QPainter painter(&expected);
            painter.drawImage(QRect(QPoint(), to), picture.convertToFormat(QImage::Format_RGB32));
            return expected;
        };
        QWidget window;
        window.resize(820, 600);
        QPalette background = window.palette();
        background.setColor(QPalette::Window, Qt::magenta);  // shows where nothing is painted
        window.setPalette(background);
        window.setAutoFillBackground(true);
        auto* image = new TImage(&window);
        image->setGeometry(QRect(QPoint(3, 5), size));
        image->SetPicture(picture);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(OnScreen(window, image->geometry()), stretched(size));
        if (!repainted.isEmpty()) {
            image->repaint(repainted);
            QCOMPARE(OnScreen(window, image->geometry()), stretched(size));
        }
        if (!resized.isEmpty()) {
            image->resize(resized);
            QCOMPARE(OnScreen(window, image->geometry()), stretched(resized));
        }
    }
};

PAIRWICK_TEST_MAIN(TestPaint)
#include "window-paint.moc"
