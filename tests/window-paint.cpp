// SPDX-License-Identifier: GPL-3.0-or-later
// Painting from caches: the slots copy a shared face, the number display draws a caption laid
// out once, a picture is painted from its stretch. What reaches the screen must be what
// painting afresh gives, after any change.

#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <functional>

#include "TestSupport.h"
#include "app/Textures.h"
#include "toolkit/controls/Fonts.h"
#include "toolkit/controls/TColorButton.h"
#include "toolkit/controls/TGraphics.h"
#include "toolkit/controls/TLMDLabel.h"
#include "toolkit/controls/TLabel.h"

using toolkit::TBevel;
using toolkit::TImage;
using toolkit::TLabel;
using toolkit::TLMDLabel;
using toolkit::TShape;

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

// What the painter's own stretch of the whole picture to `size` gives, over `below`.
QImage WholeStretch(const QImage& picture, const QSize& size, const QColor& below) {
    const QImage::Format format =
        picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    QImage stretched(size, format);
    stretched.fill(Qt::transparent);
    QPainter(&stretched).drawImage(stretched.rect(), picture.convertToFormat(format));
    QImage shown(size, QImage::Format_RGB32);
    shown.fill(below);
    QPainter(&shown).drawImage(0, 0, stretched);
    return shown;
}

// A picture with clear squares, its opaque ones in colours that differ by column and row.
QImage Checkered(int width, int height) {
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.setPixel(x, y,
                             (x / 2 + y / 2) % 2 ? qRgba(0, 0, 0, 0)
                                                 : qRgb(x * 255 / width, y * 255 / height, 90));
        }
    }
    return picture;
}
// A window in one colour, which shows wherever a widget paints nothing.
void TealWindow(QWidget& window, QSize size) {
    window.resize(size);
    QPalette background = window.palette();
    background.setColor(QPalette::Window, QColor(0, 128, 128));
    window.setPalette(background);
    window.setAutoFillBackground(true);
}

// Raised 3-D text in black edges and a yellow face, as the number display shows it, painted
// afresh at every paint by drawing the caption at a point for each layer: what the 3-D label
// must show, whatever it laid out or measured before.
class PlainRaisedText : public QWidget {
public:
    PlainRaisedText(QWidget* parent, const QFont& font, const QString& caption)
        : QWidget(parent), caption_(caption) {
        setFont(font);
        const QFontMetrics metrics(font);
        resize(metrics.horizontalAdvance(caption) + 2, metrics.height() + 2);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(font());
        const int ascent = QFontMetrics(font()).ascent();
        const std::pair<QPoint, QColor> layers[] = {
            {{1, 1}, Qt::black}, {{-1, -1}, Qt::black}, {{0, 0}, Qt::yellow}};
        for (const auto& [shift, colour] : layers) {
            painter.setPen(colour);
            painter.drawText(shift + QPoint(0, ascent), caption_);
        }
    }

private:
    QString caption_;
};

// A font and a caption a 3-D label is given, in this order.
struct TextStep {
    QFont font;
    QString caption;
};

// A bevel's look and size, as a change gives them to a bevel already shown.
struct BevelState {
    TBevel::Shape shape;
    TBevel::Ring inner;
    TBevel::Ring outer;
    int bevelWidth;
    int borderWidth;
    QSize size;
};

// A shape's look and size, as a change gives them to a shape already shown.
struct ShapeState {
    TShape::Kind kind;
    QColor fill;
    int penWidth;
    QSize size;
};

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

    // A picture shows as one stretch of the whole of it, whatever part of it a paint exposes:
    // the page beside the items over it, the parts they leave when hidden, a new size, a new
    // picture.
    void pictureShowsAsOneStretch_data() {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QImage>("next");
        const QImage page = app::Textures::Background();
        const QImage button = app::Textures::Button();
        QTest::newRow("page texture, page size") << page << QSize(780, 570) << button;
        QTest::newRow("page texture, odd size") << page << QSize(101, 37) << Checkered(9, 7);
        QTest::newRow("page texture, shrunk") << page << QSize(33, 21) << button;
        QTest::newRow("button texture, tall and thin") << button << QSize(3, 599) << page;
        QTest::newRow("clear squares") << Checkered(13, 11) << QSize(257, 131) << page;
        QTest::newRow("one pixel")
            << QImage(page.copy(40, 30, 1, 1)) << QSize(50, 40) << Checkered(2, 2);
    }

    void pictureShowsAsOneStretch() {
        QFETCH(QImage, picture);
        QFETCH(QSize, size);
        QFETCH(QImage, next);
        const QColor below(0, 128, 128);
        QWidget window;
        window.resize(size + QSize(20, 20));
        QPalette background = window.palette();
        background.setColor(QPalette::Window, below);
        window.setPalette(background);
        window.setAutoFillBackground(true);
        auto* image = new TImage(&window);
        image->setGeometry(QRect(QPoint(10, 10), size));
        image->SetPicture(picture);
        // Three items over the picture, so that its first paint leaves holes and hiding them
        // exposes several rectangles at once.
        QList<QWidget*> covers;
        for (const QRectF& share : {QRectF(0.1, 0.1, 0.3, 0.2), QRectF(0.5, 0.15, 0.2, 0.6),
                                    QRectF(0.2, 0.6, 0.7, 0.3)}) {
            auto* cover = new QWidget(&window);
            cover->setGeometry(QRect(10 + int(share.x() * size.width()),
                                     10 + int(share.y() * size.height()),
                                     std::max(1, int(share.width() * size.width())),
                                     std::max(1, int(share.height() * size.height()))));
            QPalette red = cover->palette();
            red.setColor(QPalette::Window, Qt::red);
            cover->setPalette(red);
            cover->setAutoFillBackground(true);
            covers.append(cover);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage covered = OnScreen(window, image->geometry());
        const QImage whole = WholeStretch(picture, size, below);
        const QRect coverage = covers.first()->geometry().translated(-image->pos());
        QCOMPARE(covered.copy(0, 0, size.width(), coverage.top()),
                 whole.copy(0, 0, size.width(), coverage.top()));
        for (QWidget* cover : covers) cover->hide();
        QCOMPARE(OnScreen(window, image->geometry()), whole);
        // The same part exposed again, and parts inside it.
        QWidget* middle = covers[1];
        const QRect place = middle->geometry();
        const int dx = place.width() / 4, dy = place.height() / 4;
        for (const QRect& part : {place, place, place.adjusted(dx, dy, -dx, -dy),
                                  place.adjusted(0, dy, -dx, 0), place}) {
            middle->setGeometry(part);
            middle->show();
            OnScreen(window, image->geometry());
            middle->hide();
            QCOMPARE(OnScreen(window, image->geometry()), whole);
        }
        image->update();
        QCOMPARE(OnScreen(window, image->geometry()), whole);
        // Smaller, then larger in one direction and smaller in the other.
        image->resize(size.width() * 3 / 4 + 1, size.height() * 3 / 4 + 1);
        QCOMPARE(OnScreen(window, image->geometry()), WholeStretch(picture, image->size(), below));
        image->resize(size.width() * 2 / 3 + 1, size.height() + 7);
        QCOMPARE(OnScreen(window, image->geometry()), WholeStretch(picture, image->size(), below));
        image->SetPicture(next);
        QCOMPARE(OnScreen(window, image->geometry()), WholeStretch(next, image->size(), below));
    }

    // A button's texture shows as one stretch of it over the face, however tall the button
    // (a tall one is drawn in strips).
    void buttonTextureShowsAsOneStretch_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("Weekly button") << QSize(89, 129);
        QTest::newRow("one strip") << QSize(193, 42);
        QTest::newRow("just over one strip") << QSize(60, 77);
        QTest::newRow("tall") << QSize(40, 400);
    }

    void buttonTextureShowsAsOneStretch() {
        QFETCH(QSize, size);
        QWidget window;
        window.resize(size + QSize(20, 20));
        auto* button = new toolkit::TShadowButton(&window);
        button->setGeometry(QRect(QPoint(10, 10), size));
        button->SetColors(Qt::black, Qt::black, Qt::black);
        button->SetShadowOffset(8);
        button->SetPicture(app::Textures::Button());
        button->setFocusPolicy(Qt::NoFocus);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The texture lies inside the face's 2-pixel frame; the face leaves the offset free.
        const QRect textured = QRect(QPoint(), size).adjusted(0, 0, -8, -8).adjusted(2, 2, -2, -2);
        QImage whole(textured.size(), QImage::Format_ARGB32_Premultiplied);
        whole.fill(Qt::black);
        QPainter(&whole).drawImage(whole.rect(), app::Textures::Button());
        const QRect inside = textured.adjusted(1, 1, -1, -1);  // clear of the frame's pen
        QCOMPARE(OnScreen(window, inside.translated(button->pos())),
                 whole.copy(inside.translated(-textured.topLeft()))
                     .convertToFormat(QImage::Format_RGB32));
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
        const QImage& page = app::Textures::Background();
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
            << app::Textures::Button() << QSize(37, 571) << QRect() << QSize();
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

    // The 3-D labels share one layout per caption and font: each label must show and measure
    // its own caption in its own font, whichever label laid it out first and in what font.
    void threeDTextFollowsCaptionAndFont_data() {
        QTest::addColumn<QList<TextStep>>("others");  // given first to another label
        QTest::addColumn<QList<TextStep>>("steps");   // given to the label checked
        const QFont big = toolkit::DesignFont(QStringLiteral("Garamond"), 51, true);
        const QFont small = toolkit::DesignFont(QStringLiteral("Garamond"), 22, true);
        const QFont other = toolkit::DesignFont(QStringLiteral("Verdana"), 32, true);
        const QFont plain = toolkit::DesignFont(QStringLiteral("Garamond"), 51, false);
        QTest::newRow("numbers of a draw")
            << QList<TextStep>{}
            << QList<TextStep>{{big, "7"}, {big, "128"}, {big, "12"}, {big, "7"}, {big, ""}};
        QTest::newRow("one caption, other sizes")
            << QList<TextStep>{} << QList<TextStep>{{big, "12"}, {small, "12"}, {big, "12"}};
        QTest::newRow("one caption, other family and weight")
            << QList<TextStep>{} << QList<TextStep>{{big, "64"}, {other, "64"}, {plain, "64"}};
        QTest::newRow("laid out first by another label in another font")
            << QList<TextStep>{{small, "99"}, {other, "102"}, {plain, "7"}}
            << QList<TextStep>{{big, "99"}, {big, "102"}, {big, "7"}};
    }

    void threeDTextFollowsCaptionAndFont() {
        QFETCH(QList<TextStep>, others);
        QFETCH(QList<TextStep>, steps);
        QWidget window;
        TealWindow(window, {400, 200});
        const auto threeD = [&window](int x) {
            auto* label = new TLMDLabel(&window);
            label->move(x, 10);
            label->SetStyle(TLMDLabel::Style::Raised, 1);
            label->SetLightShadow(Qt::black, Qt::black);
            label->SetFontColor(Qt::yellow);
            label->SetAutoSize(true);
            return label;
        };
        TLMDLabel* first = threeD(10);
        TLMDLabel* checked = threeD(10);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (const TextStep& step : others) {
            first->setFont(step.font);
            first->SetCaption(step.caption);
            OnScreen(window, first->geometry());
        }
        first->hide();
        for (const TextStep& step : steps) {
            checked->setFont(step.font);
            checked->SetCaption(step.caption);
            auto* reference = new PlainRaisedText(&window, step.font, step.caption);
            reference->move(200, 10);
            reference->show();
            QCOMPARE(checked->size(), reference->size());
            QCOMPARE(OnScreen(window, checked->geometry()),
                     OnScreen(window, reference->geometry()));
            delete reference;
        }
    }

    // A rectangle in opaque colours hides what lies below it and paints a part of itself from
    // a picture kept at its size: after any change of look or size, and over anything below,
    // it must show what a new shape of that look and size shows, and in the part a paint of a
    // part exposes as well.
    void shapesFollowEveryChange_data() {
        using Kind = TShape::Kind;
        QTest::addColumn<QList<ShapeState>>("states");
        const ShapeState green{Kind::Rectangle, QColor(0, 160, 0), 2, {80, 60}};
        const ShapeState white{Kind::Rectangle, Qt::white, 2, {80, 60}};
        const ShapeState taller{Kind::Rectangle, Qt::white, 2, {80, 90}};
        const ShapeState thin{Kind::Rectangle, Qt::white, 1, {80, 60}};
        const ShapeState thick{Kind::Rectangle, Qt::white, 3, {81, 61}};
        const ShapeState round{Kind::RoundRect, Qt::white, 2, {80, 60}};
        const ShapeState glass{Kind::Rectangle, QColor(255, 255, 255, 128), 2, {80, 60}};
        QTest::newRow("colour") << QList<ShapeState>{green, white, green};
        QTest::newRow("size") << QList<ShapeState>{white, taller, white};
        QTest::newRow("pen widths") << QList<ShapeState>{white, thin, thick, white};
        QTest::newRow("round, then square") << QList<ShapeState>{round, white, round};
        QTest::newRow("see-through, then opaque") << QList<ShapeState>{glass, green, glass};
    }

    void shapesFollowEveryChange() {
        QFETCH(QList<ShapeState>, states);
        QWidget window;
        TealWindow(window, {260, 120});
        // Below the shape, a colour that changes while the shape stays; above a part of it, a
        // see-through caption that changes, whose paint is a paint of that part of the shape.
        const auto scene = [&window](int x, TShape** shape, QLabel** below, QLabel** over) {
            *below = new QLabel(&window);
            (*below)->setGeometry(x, 10, 81, 91);
            (*below)->setAutoFillBackground(true);
            *shape = new TShape(&window);
            (*shape)->move(x, 10);
            *over = new QLabel(&window);
            (*over)->setGeometry(x + 50, 50, 30, 20);
        };
        const auto paint = [](QLabel* below, QLabel* over, int step) {
            QPalette p = below->palette();
            p.setColor(QPalette::Window, step % 2 ? Qt::cyan : Qt::magenta);
            below->setPalette(p);
            over->setText(QString::number(step));
        };
        // A look is given only when it changes, a size only when it changes.
        const auto apply = [](TShape* shape, const ShapeState& s, const ShapeState* before) {
            if (!before || before->kind != s.kind || before->fill != s.fill ||
                before->penWidth != s.penWidth) {
                shape->SetLook(s.kind, s.fill, Qt::black, s.penWidth);
            }
            if (!before || before->size != s.size) shape->resize(s.size);
        };
        TShape* changed = nullptr;
        QLabel *below = nullptr, *over = nullptr;
        scene(10, &changed, &below, &over);
        apply(changed, states.first(), nullptr);
        paint(below, over, 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int step = 1; step <= states.size(); ++step) {
            const ShapeState& state = states[step - 1];
            apply(changed, state, step == 1 ? nullptr : &states[step - 2]);
            OnScreen(window, changed->geometry());
            paint(below, over, step);
            // A new shape of the same look over the same, painted whole.
            TShape* fresh = nullptr;
            QLabel *freshBelow = nullptr, *freshOver = nullptr;
            scene(140, &fresh, &freshBelow, &freshOver);
            apply(fresh, state, nullptr);
            paint(freshBelow, freshOver, step);
            for (QWidget* w : {static_cast<QWidget*>(freshBelow), static_cast<QWidget*>(fresh),
                               static_cast<QWidget*>(freshOver)}) {
                w->show();
            }
            const QImage shown = OnScreen(window, changed->geometry());
            QCOMPARE(shown, OnScreen(window, changed->geometry().translated(130, 0)));
            // A rounded shape shows what lies below its corners.
            if (state.kind == TShape::Kind::RoundRect) {
                QCOMPARE(shown.pixel(0, 0), below->palette().color(QPalette::Window).rgb());
            }
            // A rectangle in opaque colours shows nothing of what lies below it.
            if (state.kind == TShape::Kind::Rectangle && state.fill.alpha() == 255) {
                for (int y = 0; y < shown.height(); ++y) {
                    for (int x = 0; x < shown.width(); ++x) {
                        const QRgb pixel = shown.pixel(x, y);
                        QVERIFY(pixel != qRgb(255, 0, 255) && pixel != qRgb(0, 255, 255));
                    }
                }
            }
            delete freshOver;
            delete fresh;
            delete freshBelow;
        }
    }

    // A bevel is masked to its rings, so that Qt leaves it out where it is clear: after any
    // change of look or size it must show what a new bevel of that look and size shows.
    void bevelsFollowEveryChange_data() {
        using Ring = TBevel::Ring;
        using Shape = TBevel::Shape;
        QTest::addColumn<QList<BevelState>>("states");
        const BevelState thin{Shape::Frame, Ring::Raised, Ring::Lowered, 1, 0, {60, 40}};
        const BevelState wider{Shape::Frame, Ring::Raised, Ring::Lowered, 1, 0, {120, 70}};
        const BevelState thick{Shape::Frame, Ring::Raised, Ring::Lowered, 6, 2, {60, 40}};
        const BevelState rule{Shape::TopLine, Ring::Lowered, Ring::Raised, 4, 2, {120, 70}};
        const BevelState left{Shape::LeftLine, Ring::None, Ring::Lowered, 2, 0, {60, 70}};
        const BevelState clear{Shape::Frame, Ring::None, Ring::None, 2, 0, {60, 40}};
        QTest::newRow("frame widened") << QList<BevelState>{thin, wider};
        QTest::newRow("frame thickened") << QList<BevelState>{thin, thick};
        QTest::newRow("frame becomes a rule") << QList<BevelState>{thick, rule, left};
        QTest::newRow("rule becomes a frame") << QList<BevelState>{left, wider, thin};
        QTest::newRow("clear, then rings") << QList<BevelState>{clear, thick};
    }

    void bevelsFollowEveryChange() {
        QFETCH(QList<BevelState>, states);
        QWidget window;
        TealWindow(window, {300, 100});
        const auto apply = [](TBevel* bevel, const BevelState& s) {
            bevel->SetLook(s.shape, s.inner, s.outer, s.bevelWidth, s.borderWidth);
            bevel->resize(s.size);
        };
        auto* changed = new TBevel(&window);
        changed->move(10, 10);
        apply(changed, states.first());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (const BevelState& state : states) {
            apply(changed, state);
            auto* fresh = new TBevel(&window);
            fresh->move(150, 10);
            apply(fresh, state);
            fresh->show();
            QCOMPARE(OnScreen(window, changed->geometry()),
                     OnScreen(window, changed->geometry().translated(140, 0)));
            delete fresh;
        }
    }
};

PAIRWICK_TEST_MAIN(TestPaint)
#include "window-paint.moc"
