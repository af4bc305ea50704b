// SPDX-License-Identifier: GPL-3.0-or-later
// What the window shows at every moment of a few seeded draws, recorded so that two builds of
// the program can be compared pixel by pixel: a change meant to make painting cheaper must
// leave every one of these pictures as it was.
//
//   pairwick_paint_moments record FOLDER     the window's screen image at every moment, as PNGs
//   pairwick_paint_moments compare OLD NEW   counts the moments compared and those that differ
//
// A moment is each pass of the event loop during a command (one a spin step), and the end of
// each command. The commands: the first show, a 128-number cup draw at "Turbo", Clear, a
// lottery draw, Save to File, Clear, an 8-number draw, and a second draw started from the
// drawn board (as number slot 3 starts one). The random source is seeded, so both builds draw
// the same numbers. The platform is Qt's (offscreen without DISPLAY, or xcb under Xvfb).

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "app/DesignFonts.h"
#include "app/LottryU2.h"
#include "tests/support/RecordingEditorLauncher.h"
#include "tests/support/SoundDoubles.h"
#include "toolkit/files/TextFile.h"
#include "toolkit/window/Application.h"

namespace {

class Recorder {
public:
    Recorder(QWidget& window, const QString& folder) : window_(window), folder_(folder) {
        // A zero-time timer fires once at every pass of the event loop, that is once a spin
        // step, after what the step has posted.
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Take(); });
    }

    // Runs a command with a picture at every pass of the event loop, and one at its end.
    template <typename Command>
    void During(const char* name, Command command) {
        std::printf("  %-28s from moment %d\n", name, count_);
        timer_.start();
        command();
        QApplication::processEvents();
        timer_.stop();
        Take();
    }

    int Count() const { return count_; }

private:
    void Take() {
        const QImage image = window_.screen()->grabWindow(window_.winId()).toImage();
        image.convertToFormat(QImage::Format_RGB32)
            .save(QStringLiteral("%1/%2.png").arg(folder_).arg(count_, 5, 10, QLatin1Char('0')),
                  "PNG");
        ++count_;
    }

    QWidget& window_;
    QString folder_;
    QTimer timer_;
    int count_ = 0;
};

void ClickRadio(QWidget* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

int Record(const QString& folder) {
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(folder));
        return 2;
    }
    const QString out = QDir(folder).absolutePath();
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    toolkit::TextFile::WriteBytes(QStringLiteral("lottnum.txt"),
                                  QByteArrayLiteral("03 11 17 25 38 44\r\n"));
    testsupport::SilentSoundPlayer sound;
    testsupport::RecordingEditorLauncher editor;
    auto form = std::make_unique<TfrmLottery>(sound, editor);
    auto source = std::make_unique<toolkit::RandomSource>();
    source->Seed(20261221);
    form->SetRandomSource(std::move(source));
    Recorder recorder(*form, out);
    TfrmLottery& f = *form;
    const auto draw = [&f] {
        f.Speeder->SetText(QStringLiteral("Turbo"));
        f.Button1Click(f.button1);
    };
    const auto clear = [&f] {
        f.ColorButton4Click(f.clears);
        QApplication::processEvents();
    };

    // The window has nothing to grab before it is first shown.
    f.show();
    QApplication::processEvents();
    recorder.During("first show", [] {});
    recorder.During("128 cup draw", draw);
    recorder.During("Clear", clear);
    recorder.During("Lottery chosen", [&f] { ClickRadio(f.lotpick); });
    recorder.During("lottery draw", draw);
    recorder.During("Save to File", [&f] { f.SaverClick(f.Saver); });
    recorder.During("Clear", clear);
    recorder.During("8 chosen", [&f] { ClickRadio(f.R8); });
    recorder.During("8 cup draw", draw);
    recorder.During("draw from the drawn board", draw);
    std::printf("%d moments recorded in %s\n", recorder.Count(), qPrintable(out));
    form.reset();
    QDir::setCurrent(QDir::rootPath());
    return 0;
}

int Compare(const QString& before, const QString& after) {
    const QStringList filter{QStringLiteral("*.png")};
    const QStringList old = QDir(before).entryList(filter, QDir::Files, QDir::Name);
    const QStringList now = QDir(after).entryList(filter, QDir::Files, QDir::Name);
    if (old.isEmpty() || old != now) {
        std::printf("the moments differ in number: %lld against %lld\n",
                    static_cast<long long>(old.size()), static_cast<long long>(now.size()));
        return 1;
    }
    int differing = 0;
    for (const QString& name : old) {
        const QImage a(QDir(before).filePath(name));
        const QImage b(QDir(after).filePath(name));
        if (a.isNull() || b.isNull() || a != b) {
            if (differing < 20) std::printf("  differs: %s\n", qPrintable(name));
            ++differing;
        }
    }
    std::printf("%lld moments compared, %d differ\n", static_cast<long long>(old.size()),
                differing);
    return differing == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (!((mode == "record" && argc == 3) || (mode == "compare" && argc == 4))) {
        std::fprintf(stderr,
                     "usage: %s record FOLDER\n"
                     "       %s compare OLD-FOLDER NEW-FOLDER\n",
                     argv[0], argv[0]);
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication app(argc, argv);
    toolkit::Application::Initialize(app);
    app::InstallDesignFonts();
    if (mode == "record") return Record(QString::fromLocal8Bit(argv[2]));
    return Compare(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
}
