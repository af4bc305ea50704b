// The main window from start-up to shutdown: its design, the state at the first idle moment,
// Exit and Escape, and the failures of the history file.

#include <QApplication>
#include <QDir>
#include <QTest>

#include "TestSupport.h"
#include "app/Design.h"
#include "toolkit/Application.h"
#include "toolkit/TextFile.h"

using namespace testsupport;

namespace {

const QString kTitle = QStringLiteral("         Generator");
const QColor kYellow(255, 255, 0);

QWidget* Named(TfrmLottery& form, const QString& name) {
    return form.findChild<QWidget*>(name);
}

}  // namespace

class TestApp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        work_ = std::make_unique<TempWorkDir>();
        WriteFile("lottnum.txt", "01 02 03 04 05 06\r\n");
    }
    void cleanup() { work_.reset(); }

    void firstIdleState() {
        ModalAnswerer boxes;
        Window w;
        TfrmLottery& f = *w.form;
        QCOMPARE(boxes.seen, QStringList());

        QCOMPARE(f.windowTitle(), QStringLiteral("Pairwick"));
        QCOMPARE(f.Speeder->Text(), QStringLiteral("Default"));
        QCOMPARE(f.showfile->Caption(), QStringLiteral("Matches.txt"));
        QCOMPARE(f.button1->text(), QStringLiteral("&Generate"));
        QVERIFY(f.R128->isChecked());
        for (auto* other : {f.R64, f.R32, f.R16, f.R8, f.R4, f.lotpick}) QVERIFY(!other->isChecked());
        QVERIFY(f.fooler->isChecked());
        QVERIFY(f.CheckBox1->isChecked());

        for (QWidget* on : {static_cast<QWidget*>(f.button1), static_cast<QWidget*>(f.ColorButton3),
                            static_cast<QWidget*>(f.ColorButton2), static_cast<QWidget*>(f.ColorButton1),
                            static_cast<QWidget*>(f.fix)}) {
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
        QCOMPARE(f.Memo2->x(), 1975);
        QCOMPARE(f.Memo2->Lines(), QStringList{"01 02 03 04 05 06"});
        for (int i = 1; i <= 16; ++i) {
            QVERIFY(f.L[i]->isHidden());
            QCOMPARE(f.L[i]->Caption(), QStringLiteral("00"));
        }
        QCOMPARE(f.Teams->Text(), QString());
        QCOMPARE(f.Teams->Items(), (QStringList{"08", "10", "12", "14", "16", ""}));
        QCOMPARE(f.Weeksbox->count(), 0);
        QCOMPARE(f.Speeder->Items(), (QStringList{"Default", "Faster", "Fastest", "Slower", "Slowest"}));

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
        QCOMPARE(f.PlainLabels().size(), 162);
        for (toolkit::TLabel* label : f.PlainLabels()) {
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
        QCOMPARE(f.minimumSize(), f.maximumSize());
        QVERIFY(!(f.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(f.windowFlags() & Qt::WindowMinMaxButtonsHint));
        QVERIFY(!(f.windowFlags() & Qt::WindowSystemMenuHint));
        QCOMPARE(f.palette().color(QPalette::Window), QColor(192, 192, 192));
        // Every control carries its design name.
        for (const auto& item : Design::Items()) {
            QVERIFY2(Named(f, item.name) != nullptr, qPrintable(item.name));
        }
        QCOMPARE(f.fixpanel->parentWidget(), f.pnlDisplay);
        QCOMPARE(f.L[1]->parentWidget(), f.fixpanel);
        QCOMPARE(f.Label[1]->parentWidget(), &f);
    }

    void places_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::newRow("slot 1") << "lblNo1" << QRect(8, 17, 27, 18);
        QTest::newRow("slot 2") << "lblNo2" << QRect(8, 40, 27, 19);
        QTest::newRow("slot 4") << "lblNo4" << QRect(8, 88, 27, 20);
        QTest::newRow("slot 20") << "lblno20" << QRect(8, 472, 27, 20);
        QTest::newRow("slot 21") << "lblno21" << QRect(56, 17, 27, 18);
        QTest::newRow("slot 47") << "lblno47" << QRect(104, 160, 27, 19);
        QTest::newRow("slot 120") << "lblno120" << QRect(248, 472, 27, 20);
        QTest::newRow("slot 121") << "lblno121" << QRect(302, 17, 27, 18);
        QTest::newRow("slot 128") << "lblno128" << QRect(302, 184, 27, 20);
        QTest::newRow("fixture slot 1") << "L1" << QRect(28, 24, 26, 27);
        QTest::newRow("fixture slot 12") << "L12" << QRect(68, 192, 26, 27);
        QTest::newRow("fixture slot 16") << "L16" << QRect(68, 272, 26, 27);
        QTest::newRow("Generate") << "button1" << QRect(305, 296, 160, 33);
        QTest::newRow("Exit") << "ColorButton1" << QRect(305, 456, 160, 33);
        QTest::newRow("cancel button") << "Button2" << QRect(-1400, 512, 75, 26);
        QTest::newRow("draw output") << "Memo1" << QRect(352, 17, 315, 257);
        QTest::newRow("speed") << "Speeder" << QRect(680, 312, 95, 26);
        QTest::newRow("Weekly") << "fix" << QRect(686, 344, 89, 129);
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
    }
    void places() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        Window w;
        QWidget* item = Named(*w.form, name);
        QVERIFY(item);
        QCOMPARE(item->pos(), place.topLeft());
        if (place.width() >= 0) QCOMPARE(item->width(), place.width());
        if (place.height() >= 0) QCOMPARE(item->height(), place.height());
    }

    void slotsFoundByNameWithoutRegardToCase_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("k");
        QTest::newRow("form spelling") << "lblNo1" << 1;
        QTest::newRow("lower case") << "lblno3" << 3;
        QTest::newRow("capital L") << "Lblno14" << 14;
        QTest::newRow("upper case") << "LBLNO128" << 128;
        QTest::newRow("other spelling of 22") << "lblno22" << 22;
        QTest::newRow("zero") << "lblNo0" << 0;
        QTest::newRow("past the grid") << "lblNo129" << 0;
        QTest::newRow("leading zero") << "lblNo07" << 0;
        QTest::newRow("not a slot") << "lott1" << 0;
    }
    void slotsFoundByNameWithoutRegardToCase() {
        QFETCH(QString, name);
        QFETCH(int, k);
        Window w(false);
        QCOMPARE(w->FindSlot(name), k == 0 ? nullptr : w->Slot(k));
        if (k != 0) QCOMPARE(w->Slot(k)->objectName().compare(name, Qt::CaseInsensitive), 0);
    }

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
        WriteFile("lottnum.txt", "01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n");
        QTest::mouseClick(w->ColorButton1, Qt::LeftButton);
        QVERIFY(toolkit::Application::Terminated());
        QVERIFY(!w->isVisible());
        QCOMPARE(w->Memo2->Lines(), (QStringList{"01 02 03 04 05 06", "07 08 09 10 11 12"}));
        w.Shutdown();
        QCOMPARE(ReadFile("lottnum.txt"), QByteArray("01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n"));
    }

    void escapeIsTakenByTheMemo() {
        Window w;
        w->Memo1->show();
        w->Memo1->setFocus();
        QTest::keyClick(w->Memo1, Qt::Key_Escape);
        QVERIFY(!toolkit::Application::Terminated());
        w->button1->setFocus();
        QTest::keyClick(w->button1, Qt::Key_Escape);
        QVERIFY(toolkit::Application::Terminated());
    }

    void missingHistoryAtStartUp() {
        QVERIFY(QFile::remove("lottnum.txt"));
        ModalAnswerer boxes;
        Window w(false);
        // The open error comes before the window is shown.
        QCOMPARE(boxes.seen, QStringList{kTitle + "|Cannot open file lottnum.txt."});
        QVERIFY(!w->isVisible());
        QCOMPARE(w->Memo2->pos(), QPoint(352, 17));
        QVERIFY(w->Memo2->isHidden());
        w->show();
        QCOMPARE(w->windowTitle(), QStringLiteral("Pairwick"));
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
        QVERIFY(Exists("lottnum.txt"));
        QCOMPARE(ReadFile("lottnum.txt"), QByteArray());
    }

    void historyStandingAsADirectory() {
        QVERIFY(QFile::remove("lottnum.txt"));
        QVERIFY(QDir().mkdir("Lottnum.txt"));
        ModalAnswerer boxes;
        {
            Window w;
            QCOMPARE(boxes.seen, QStringList{kTitle + "|Cannot open file lottnum.txt."});
            QVERIFY(w->isVisible());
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
        for (int i = 0; i < 4096; ++i) binary.append(static_cast<char>((i * 7919) & 0xFF));
        QTest::newRow("binary") << binary << -1;
        QTest::newRow("one long line") << QByteArray(2 * 1024 * 1024, 'x') << 1;
        QTest::newRow("many lines") << QByteArray("01 02 03 04 05 06\r\n").repeated(100000) << 100000;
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

    void emptyHistoryGivesAnEmptyFile() {
        WriteFile("lottnum.txt", "");
        Window w;
        QTest::keyClick(w.form.get(), Qt::Key_Escape);
        w.Shutdown();
        QVERIFY(Exists("lottnum.txt"));
        QCOMPARE(QFileInfo("lottnum.txt").size(), 0);
    }

    void randomGeneratorSeededPerRun() {
        // Two windows (two runs) seeded from the clock and the system's entropy differ.
        Window a(false);
        Window b(false);
        QVector<int> first, second;
        for (int i = 0; i < 16; ++i) {
            first.append(a->Random().Below(1000000));
            second.append(b->Random().Below(1000000));
        }
        QVERIFY(first != second);
    }

private:
    std::unique_ptr<TempWorkDir> work_;
};

PAIRWICK_TEST_MAIN(TestApp)
#include "window-app.moc"
