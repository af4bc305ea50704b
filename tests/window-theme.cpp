// SPDX-License-Identifier: GPL-3.0-or-later
// The windows under a dark desktop palette: the design fixes their colours, so every pixel
// they draw is the one they draw under the default palette. The main page, the fixtures page
// with the league-size list open, and the help window are compared pixel by pixel.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "TestSupport.h"
#include "app/genhelp.h"
#include "toolkit/files/TextFile.h"

using namespace testsupport;

namespace {

// A dark desktop palette, as a dark GTK theme gives one: light text on dark grey, a deep
// blue selection.
QPalette DarkPalette() {
    QPalette dark(QColor(238, 238, 236), QColor(53, 53, 53), QColor(80, 80, 80), QColor(27, 27, 27),
                  QColor(40, 40, 40), QColor(238, 238, 236), QColor(45, 45, 45));
    dark.setColor(QPalette::Button, QColor(60, 60, 60));
    dark.setColor(QPalette::ButtonText, QColor(238, 238, 236));
    dark.setColor(QPalette::Highlight, QColor(21, 83, 158));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::ToolTipBase, QColor(20, 20, 20));
    dark.setColor(QPalette::ToolTipText, Qt::white);
    return dark;
}

// The application's palette for one scope, as a desktop theme would set it before the
// windows are made.
class ApplicationPalette {
public:
    explicit ApplicationPalette(const QPalette& palette) : saved_(QApplication::palette()) {
        QApplication::setPalette(palette);
    }
    ~ApplicationPalette() { QApplication::setPalette(saved_); }

private:
    QPalette saved_;
};

QImage Grab(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels in which two pictures of one size differ, and the first of them.
struct Difference {
    int count = 0;
    QPoint first{-1, -1};
};

Difference Compare(const QImage& a, const QImage& b) {
    Difference d;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y)) continue;
            if (d.count++ == 0) d.first = {x, y};
        }
    }
    return d;
}

using Scene = std::function<QImage(Window&)>;

QImage MainPage(Window& w) {
    return Grab(w.form.get());
}

QImage FixturesPage(Window& w) {
    QTest::mouseClick(w->fix, Qt::LeftButton);
    Pick(w->Teams, QStringLiteral("16"));
    w->Teams->setFocus();
    return Grab(w.form.get());
}

QImage LeagueSizeListOpen(Window& w) {
    QTest::mouseClick(w->fix, Qt::LeftButton);
    w->Teams->showPopup();
    QWidget* popup = w->Teams->view()->window();
    if (!QTest::qWaitForWindowExposed(popup)) return {};
    const QImage picture = Grab(popup);
    w->Teams->hidePopup();
    return picture;
}

QImage HelpWindow(Window& w) {
    w.help->show();
    if (!QTest::qWaitForWindowExposed(w.help.get())) return {};
    const QImage picture = Grab(w.help.get());
    w.help->hide();
    return picture;
}

}  // namespace

Q_DECLARE_METATYPE(Scene)

class TestTheme : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // A caret that blinks would make two pictures of one window differ.
        QApplication::setCursorFlashTime(0);
        QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    }
    void init() {
        work_ = std::make_unique<TempWorkDir>();
        WriteFile("lottnum.txt", "01 02 03 04 05 06\r\n");
        // The shipped help text, so that the help window shows text on its background.
        QFile shipped(qEnvironmentVariable("PAIRWICK_SOURCE_DIR") + "/data/help.txt");
        WriteFile("help.txt", shipped.open(QIODevice::ReadOnly)
                                  ? shipped.readAll()
                                  : QByteArray("Use the Teams Dropdown List\r\nto select\r\n"));
    }
    void cleanup() { work_.reset(); }

    // The dark palette reaches what the desktop colours: the comparison below is not idle.
    void darkPaletteColoursTheDesktopsControls() {
        QLineEdit light(QStringLiteral("text"));
        light.resize(120, 30);
        const QImage before = Grab(&light);
        ApplicationPalette dark(DarkPalette());
        QLineEdit darkened(QStringLiteral("text"));
        darkened.resize(120, 30);
        QVERIFY(Compare(before, Grab(&darkened)).count > 0);
    }

    void sameUnderADarkPalette_data() {
        QTest::addColumn<Scene>("scene");
        QTest::newRow("main page") << Scene(MainPage);
        QTest::newRow("fixtures page") << Scene(FixturesPage);
        QTest::newRow("league-size list open") << Scene(LeagueSizeListOpen);
        QTest::newRow("help window") << Scene(HelpWindow);
    }
    void sameUnderADarkPalette() {
        QFETCH(Scene, scene);
        QImage light;
        {
            ModalAnswerer boxes;
            Window w;
            light = scene(w);
            QCOMPARE(boxes.seen, QStringList());
        }
        QImage dark;
        {
            ApplicationPalette theme(DarkPalette());
            ModalAnswerer boxes;
            Window w;
            dark = scene(w);
            QCOMPARE(boxes.seen, QStringList());
        }
        QVERIFY(!light.isNull());
        QCOMPARE(dark.size(), light.size());
        const Difference d = Compare(light, dark);
        QVERIFY2(d.count == 0, qPrintable(QStringLiteral("%1 pixels differ, the first at %2, %3")
                                              .arg(d.count)
                                              .arg(d.first.x())
                                              .arg(d.first.y())));
    }

private:
    std::unique_ptr<TempWorkDir> work_;
};

PAIRWICK_TEST_MAIN(TestTheme)
#include "window-theme.moc"
