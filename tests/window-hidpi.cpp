// SPDX-License-Identifier: GPL-3.0-or-later
// The window on screens that the desktop scales: by 2, and by 1.5 or 1.25, where a widget's
// pixel is a fraction of device pixels and a widget may start between two of them. What the
// window's backing store holds, at the device's pixels, must be what the controls paint without
// their caches: no face, shape or stretched picture kept at the widget's own pixels and scaled up.

#include <QBackingStore>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <cmath>

#include "TestSupport.h"
#include "toolkit/controls/TGraphics.h"
#include "toolkit/controls/TLabel.h"

using namespace testsupport;
using toolkit::TImage;
using toolkit::TLabel;
using toolkit::TShape;

namespace {

// The screens of the suite's offscreen platform and the factors they are scaled by.
constexpr char kScreens[] = R"({"screens": [
    {"name": "two", "x": 0, "y": 0, "width": 1800, "height": 1400},
    {"name": "oneAndAHalf", "x": 1800, "y": 0, "width": 1400, "height": 1100},
    {"name": "oneAndAQuarter", "x": 3200, "y": 0, "width": 1200, "height": 900}]})";
constexpr char kScreenFactors[] = "two=2;oneAndAHalf=1.5;oneAndAQuarter=1.25";

QScreen* ScreenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name) return screen;
    }
    return nullptr;
}

// Puts a top-level window on `screen` before it is shown.
void PutOn(QWidget& window, QScreen* screen) {
    window.setScreen(screen);
    window.move(screen->geometry().topLeft() + QPoint(10, 10));
}

// The device pixels that lie wholly inside `part` (in the window's pixels) on a surface of
// `ratio`: the pixels along a fractional edge are shared with what lies beside.
QRect Inside(const QRect& part, qreal ratio) {
    const int left = int(std::ceil(part.left() * ratio - 1e-9));
    const int top = int(std::ceil(part.top() * ratio - 1e-9));
    const int right = int(std::floor((part.right() + 1) * ratio + 1e-9));
    const int bottom = int(std::floor((part.bottom() + 1) * ratio + 1e-9));
    return {left, top, right - left, bottom - top};
}

// What the window's backing store holds at the device pixels inside `part`, once every
// pending paint is done: what the screen shows, not a fresh rendering.
QImage Shown(QWidget& window, const QRect& part) {
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
    const QPaintDevice* device = window.backingStore()->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image) return {};
    const auto& surface = *static_cast<const QImage*>(device);
    QImage shown =
        surface.copy(Inside(part, window.devicePixelRatio())).convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1);
    return shown;
}

// Where `widget` lies in its window's pixels.
QRect InWindow(const QWidget* widget) {
    return {widget->mapTo(widget->window(), QPoint()), widget->size()};
}

// Whether `over` is painted over `below` (both shown in one window): of the two branches
// they lie on below their nearest common ancestor, the later child is on top.
bool PaintedOver(const QWidget* over, const QWidget* below) {
    if (over->isAncestorOf(below)) return true;
    if (below->isAncestorOf(over)) return false;
    const QWidget* a = over;
    while (!a->parentWidget()->isAncestorOf(below)) a = a->parentWidget();
    const QWidget* b = below;
    while (b->parentWidget() != a->parentWidget()) b = b->parentWidget();
    const QObjectList& children = a->parentWidget()->children();
    return children.indexOf(a) > children.indexOf(b);
}

// The parts of `widget` (in its window's pixels) that no other shown control covers.
QList<QRect> Uncovered(const QWidget* widget) {
    QRegion showing(InWindow(widget));
    for (const QWidget* other : widget->window()->findChildren<QWidget*>()) {
        if (other != widget && other->isVisible() && !other->isAncestorOf(widget) &&
            !widget->isAncestorOf(other) && PaintedOver(other, widget)) {
            // A masked control paints only inside its mask.
            const QRect place = InWindow(other);
            showing -= other->mask().isEmpty() ? QRegion(place)
                                               : other->mask().translated(place.topLeft());
        }
    }
    return {showing.begin(), showing.end()};
}

// A picture stretched over the widget by the painter at every paint, as the picture item
// shows it without a stretch kept.
class PlainPicture : public QWidget {
public:
    PlainPicture(QWidget* parent, const QImage& picture)
        : QWidget(parent),
          picture_(picture.convertToFormat(picture.hasAlphaChannel()
                                               ? QImage::Format_ARGB32_Premultiplied
                                               : QImage::Format_RGB32)) {}

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(rect(), picture_); }

private:
    QImage picture_;
};

// A plain Qt label of the look of `label`, painted by Qt alone, afresh at every paint.
QLabel* PlainLabel(QWidget* parent, const TLabel* label) {
    auto* plain = new QLabel(parent);
    plain->setGeometry(InWindow(label));
    plain->setFont(label->font());
    plain->setAlignment(label->alignment());
    plain->setTextFormat(Qt::PlainText);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, label->Color());
    plain->setPalette(p);
    plain->setAutoFillBackground(true);
    plain->setEnabled(label->isEnabled());
    plain->setText(label->Caption());
    return plain;
}

enum class Controls { Labels, Pictures };

}  // namespace

Q_DECLARE_METATYPE(Controls)

class TestHiDpi : public QObject {
    Q_OBJECT

    std::unique_ptr<TempWorkDir> work_;
    std::unique_ptr<Window> window_;

    TfrmLottery& form() { return *window_->form; }

private Q_SLOTS:
    void init() {
        work_ = std::make_unique<TempWorkDir>();
        WriteFile("lottnum.txt", "03 11 17 25 38 44\r\n");
    }
    void cleanup() {
        window_.reset();
        work_.reset();
    }

    // After a 128-number cup draw, which paints the slots and the page behind them over and
    // over from the caches, each control shows at the screen's pixels
    // what painting it afresh shows.
    void controlsShowTheirFreshPaint_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<Controls>("controls");
        const std::pair<const char*, qreal> screens[] = {{"two", 2.0}, {"oneAndAHalf", 1.5}};
        const std::pair<const char*, Controls> controls[] = {{"opaque labels", Controls::Labels},
                                                             {"pictures", Controls::Pictures}};
        for (const auto& [screen, ratio] : screens) {
            for (const auto& [name, kind] : controls) {
                QTest::addRow("%s at %g", name, ratio)
                    << QString::fromLatin1(screen) << ratio << kind;
            }
        }
    }

    void controlsShowTheirFreshPaint() {
        QFETCH(QString, screen);
        QFETCH(qreal, ratio);
        QFETCH(Controls, controls);
        QScreen* onScreen = ScreenNamed(screen);
        QVERIFY2(onScreen, qPrintable(QStringLiteral("no screen ") + screen));
        window_ = std::make_unique<Window>(false);
        PutOn(form(), onScreen);
        form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
        MakeActive(&form());
        QCOMPARE(form().devicePixelRatio(), ratio);
        QVERIFY2(!Shown(form(), {0, 0, 1, 1}).isNull(), "the backing store is not a picture");
        Turbo(form());
        form().button1->click();
        QTRY_COMPARE(form().windowTitle(), QStringLiteral("64 Matches created"));

        // The fresh paint: in a window of its own on the same screen, each at its place in
        // the main window, so that it starts at the same fraction of a device pixel.
        QWidget twin;
        twin.resize(form().size());
        PutOn(twin, onScreen);
        QList<std::pair<QString, QRect>> parts;
        switch (controls) {
            case Controls::Labels:
                for (const TLabel* label : form().findChildren<TLabel*>()) {
                    if (!label->isVisible() || label->Transparent() ||
                        label->Color().alpha() != 255) {
                        continue;
                    }
                    PlainLabel(&twin, label);
                    for (const QRect& part : Uncovered(label)) {
                        parts.append({label->objectName(), part});
                    }
                }
                QVERIFY(parts.size() >= 128);
                break;
            case Controls::Pictures:
                for (const TImage* image : form().findChildren<TImage*>()) {
                    if (!image->isVisible()) continue;
                    (new PlainPicture(&twin, image->Picture()))->setGeometry(InWindow(image));
                    int i = 0;
                    for (const QRect& part : Uncovered(image)) {
                        parts.append(
                            {QStringLiteral("%1, part %2").arg(image->objectName()).arg(++i),
                             part});
                    }
                }
                QVERIFY(!parts.isEmpty());
                break;
        }
        twin.show();
        QVERIFY(QTest::qWaitForWindowExposed(&twin));
        QCOMPARE(twin.devicePixelRatio(), ratio);
        for (const auto& [name, part] : parts) {
            QVERIFY2(Shown(form(), part) == Shown(twin, part),
                     qPrintable(QStringLiteral("%1 at %2, %3 (%4 x %5) differs")
                                    .arg(name)
                                    .arg(part.x())
                                    .arg(part.y())
                                    .arg(part.width())
                                    .arg(part.height())));
        }
    }

    // A rectangle in opaque colours hides what lies below it and paints a part of itself from
    // a picture: it must cover every device pixel of its rect, and where a caption over its
    // edge changes it must show what a new shape, made the same way, shows. It starts at an
    // odd pixel, between two device pixels where the ratio is a fraction.
    void shapeShowsItsFreshPaint_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("penWidth");
        QTest::newRow("2, thin") << QStringLiteral("two") << 1;
        QTest::newRow("2, thick") << QStringLiteral("two") << 3;
        QTest::newRow("1.5, thin") << QStringLiteral("oneAndAHalf") << 1;
        QTest::newRow("1.5, thick") << QStringLiteral("oneAndAHalf") << 3;
        QTest::newRow("1.25, thin") << QStringLiteral("oneAndAQuarter") << 1;
    }

    void shapeShowsItsFreshPaint() {
        QFETCH(QString, screen);
        QFETCH(int, penWidth);
        QScreen* onScreen = ScreenNamed(screen);
        QVERIFY2(onScreen, qPrintable(QStringLiteral("no screen ") + screen));
        const QColor below(0, 128, 128);
        // The window in teal; the shape comes up over it once the window is shown, so that
        // any device pixel of its rect that it leaves unpainted shows teal. A see-through
        // caption over its left edge changes, which paints the part of the shape below it.
        const auto scene = [&](QWidget& window, TShape** shape, const QString& caption) {
            window.resize(120, 90);
            QPalette p = window.palette();
            p.setColor(QPalette::Window, below);
            window.setPalette(p);
            window.setAutoFillBackground(true);
            PutOn(window, onScreen);
            *shape = new TShape(&window);
            (*shape)->setGeometry(11, 11, 81, 61);
            (*shape)->SetLook(TShape::Kind::Rectangle, QColor(192, 192, 192), Qt::black, penWidth);
            (*shape)->hide();
            auto* over = new QLabel(caption, &window);
            over->setGeometry(5, 25, 40, 30);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QCOMPARE(window.devicePixelRatio(), onScreen->devicePixelRatio());
            Shown(window, window.rect());
            (*shape)->show();
            Shown(window, window.rect());
            over->setText(QStringLiteral("22"));
        };
        QWidget window, fresh;
        TShape *shape = nullptr, *freshShape = nullptr;
        scene(window, &shape, QStringLiteral("1"));
        // The same with the caption as it ends from the start: the shape paints only whole.
        scene(fresh, &freshShape, QStringLiteral("22"));
        const QImage shown = Shown(window, InWindow(shape));
        QVERIFY(!shown.isNull());
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                QVERIFY2(shown.pixel(x, y) != below.rgb(),
                         qPrintable(QStringLiteral("teal at %1, %2").arg(x).arg(y)));
            }
        }
        QCOMPARE(shown, Shown(fresh, InWindow(freshShape)));
    }
};

int main(int argc, char** argv) {
    // The screens are the platform's, made as the application starts.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    WriteFile(config, kScreens);
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    qputenv("QT_SCREEN_SCALE_FACTORS", kScreenFactors);
    TestHiDpi suite;
    return RunSuite(argc, argv, &suite);
}

#include "window-hidpi.moc"
