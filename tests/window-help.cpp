// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: its content (built-in, plain help.txt, RTF help.txt, the one an installation
// ships under the XDG data folders), its place and look,
// the modal showing that holds the command that asked for it, and its ways of closing.

// Mouse events go through the window system, as a user's do: modal blocking applies, and a
// right button press asks for the context menu.
#define QTEST_QPA_MOUSE_HANDLING

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <functional>

#include "TestSupport.h"
#include "app/genhelp.h"
#include "toolkit/window/Application.h"

using namespace testsupport;

namespace {

const QString kTitle = QStringLiteral("         Generator");
const QColor kBackground(223, 198, 93);
const QByteArray kThreeLines = "Line one\r\nLine two\r\nLine three\r\n";

// Files to make: a name ending in "/", or the bytes "/", make a folder of that name.
using Files = QList<QPair<QString, QByteArray>>;

// The instructions a user sees when no help file is there, line by line.
const QStringList kBuiltIn = {
    "            A Program for Fixture Secretaries to create Cup draws etc.",
    "",
    "Choosing 128 numbers will generate 64 matches and so on right down to four ",
    "numbers for the two semi finals.",
    "Each draw can be saved to  a file named Matches.txt and printed out in ",
    "Notepad.",
    "The Matches.txt file gets overwritten each time it is saved to-  so use Save as ",
    "from the Notepad File Menu if you need to save different draws to disk under ",
    "different names.",
    "",
    "For Weekly Fixtures click on the Weekly Button.",
    "",
    "Use the Teams Dropdown List to select the Number of teams in League.",
    "Next, click on the Generate Button.  The Week One Button soon becomes ",
    "enabled.",
    "Click on it to place the First Week's fixtures on the Memoboard.",
    "",
    "Choose Print to copy these Fixtures to the Fixtures.txt file in Notepad.",
    "Where they can be Printed out or Saved to Disk by choosing Save as from",
    "the File Menu.",
    "Exit Notepad and return to the Pairwick Program.",
    "Click on  the Clear Button to empty the Memoboard etc.",
    "Now choose Week02 from the Weeks dropdown List, then click on the Next",
    "Week Button.  The Second Weeks Matches are Generated and Copied to the",
    "Memoboard.  Follow the same procedure as before to Print etc.",
    "",
    "",
    "The last number generated in each draw can, perhaps, be used as a method ",
    "for raising funds for the Sports organisation.",
    "",
    "The Program also Generates 6 Random Lottery Numbers.  Good Luck.",
    "These numbers are saved to a file name Lottnum.txt",
    "",
};

QStringList Lines(const QTextEdit* box) {
    QStringList lines;
    for (QTextBlock b = box->document()->firstBlock(); b.isValid(); b = b.next()) lines << b.text();
    return lines;
}

QTextCharFormat FormatOfWord(const QTextEdit* box, const QString& word) {
    const QTextCursor found = box->document()->find(word, 0, QTextDocument::FindCaseSensitively);
    if (found.isNull()) return {};
    QTextCursor at(box->document());
    at.setPosition(found.selectionStart() + 1);
    return at.charFormat();
}

// Presses Help while `during` is scheduled to run once the help window is up and modal; a
// window that `during` leaves open is closed after it. Returns once Help has returned.
// `ranWhileWaiting` tells whether `during` ran while Help had not yet returned.
void PressHelp(Window& w, const std::function<void()>& during, bool* ranWhileWaiting = nullptr) {
    bool returned = false;
    bool ran = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        if (ran || !w.help->isVisible() || QApplication::activeModalWidget() != w.help.get()) {
            return;
        }
        ran = true;
        poll.stop();
        if (ranWhileWaiting != nullptr) *ranWhileWaiting = !returned;
        during();
        if (w.help->isVisible()) w.help->Close();
    });
    poll.start();
    w->ColorButton2Click(w->ColorButton2);
    returned = true;
    // A help window that did not wait: the poll still runs once it is up; then close it.
    if (!ran) {
        static_cast<void>(QTest::qWaitFor([&] { return ran || !w.help->isVisible(); }, 5000));
        if (w.help->isVisible()) w.help->Close();
    }
}

}  // namespace

class TestHelp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        work_ = std::make_unique<TempWorkDir>();
        WriteFile("lottnum.txt", "");
        // The data folders of this case only, empty: no installation on the machine (nor the
        // user's own ~/.local/share) may stand in for a missing help.txt.
        QVERIFY(QDir().mkpath("xdg/home") && QDir().mkpath("xdg/system"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(work_->filePath("xdg/home")));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(work_->filePath("xdg/system")));
    }
    void cleanup() {
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_DATA_DIRS");
        work_.reset();
    }

    // Where a help.txt is found: the working folder first, then $XDG_DATA_HOME/pairwick, then
    // each folder of $XDG_DATA_DIRS; a name that is not a readable file is passed over. The
    // open error shows only when there is no readable help.txt anywhere.
    void helpFromTheInstallation_data() {
        QTest::addColumn<Files>("files");
        QTest::addColumn<QStringList>("lines");  // empty: the built-in text and the open error
        const QString sys = "xdg/system/pairwick/help.txt";
        const QString sys2 = "xdg/other/pairwick/help.txt";
        const QString home = "xdg/home/pairwick/help.txt";
        QTest::newRow("shipped only") << Files{{sys, "Shipped\r\n"}} << QStringList{"Shipped"};
        QTest::newRow("the user's own wins")
            << Files{{"Help.txt", "Own\r\n"}, {sys, "Shipped\r\n"}} << QStringList{"Own"};
        QTest::newRow("a folder in the working folder's place")
            << Files{{"help.txt/", ""}, {sys, "Shipped\r\n"}} << QStringList{"Shipped"};
        QTest::newRow("the user's data folder before the system's")
            << Files{{home, "Home\r\n"}, {sys, "Shipped\r\n"}} << QStringList{"Home"};
        QTest::newRow("the next system folder when the first has none readable")
            << Files{{sys, "/"}, {sys2, "Other\r\n"}} << QStringList{"Other"};
        QTest::newRow("shipped in another folder name only")
            << Files{{"xdg/system/Pairwick2/help.txt", "No\r\n"}} << QStringList{};
        QTest::newRow("only folders named help.txt")
            << Files{{sys, "/"}, {"help.txt/", ""}} << QStringList{};
    }
    void helpFromTheInstallation() {
        QFETCH(Files, files);
        QFETCH(QStringList, lines);
        qputenv("XDG_DATA_DIRS", QFile::encodeName(work_->filePath("xdg/system") + ":" +
                                                   work_->filePath("xdg/other")));
        for (const auto& [name, bytes] : files) {
            if (name.endsWith('/') || bytes == "/") {
                QVERIFY(QDir().mkpath(bytes == "/" ? name : name.chopped(1)));
            } else {
                QVERIFY(QDir().mkpath(QFileInfo(name).path()));
                WriteFile(name, bytes);
            }
        }
        // Built by hand: Window would put an empty help.txt into the working folder.
        ModalAnswerer boxes;
        testsupport::RecordingSoundPlayer sound;
        testsupport::RecordingEditorLauncher editor;
        TfrmLottery form(sound, editor);
        TForm1 help(&form);
        if (lines.isEmpty()) {
            QCOMPARE(boxes.seen, QStringList{kTitle + "|Cannot open file help.txt."});
            QCOMPARE(Lines(help.RichEdit1), kBuiltIn);
        } else {
            QCOMPARE(boxes.seen, QStringList());
            QCOMPARE(Lines(help.RichEdit1), lines);
        }
    }

    // The help.txt Pairwick ships, as an installation finds it: read as rich text, with its
    // headings and emphasis, and about this program on this desktop.
    void shippedHelpIsFormatted() {
        const QByteArray source = qgetenv("PAIRWICK_SOURCE_DIR");
        if (source.isEmpty()) QSKIP("PAIRWICK_SOURCE_DIR names no source folder");
        QVERIFY(QDir().mkpath("xdg/system/pairwick"));
        QVERIFY(QFile::copy(QFile::decodeName(source) + "/data/help.txt",
                            "xdg/system/pairwick/help.txt"));
        ModalAnswerer boxes;
        testsupport::RecordingSoundPlayer sound;
        testsupport::RecordingEditorLauncher editor;
        TfrmLottery form(sound, editor);
        TForm1 help(&form);
        QTextEdit* const box = help.RichEdit1;
        QCOMPARE(boxes.seen, QStringList());
        const QStringList lines = Lines(box);
        QCOMPARE(lines.first(), QStringLiteral("Pairwick"));
        for (const char* heading : {"Cup draws", "Lottery numbers", "Weekly league fixtures"}) {
            QVERIFY2(lines.contains(heading), heading);
            QVERIFY(FormatOfWord(box, heading).fontPointSize() > 12);
        }
        QCOMPARE(FormatOfWord(box, "Save to File").fontWeight(), int(QFont::Bold));
        QVERIFY(FormatOfWord(box, "overwritten").fontUnderline());
        const QString text = lines.join('\n');
        QVERIFY(!text.contains("{") && !text.contains("\\"));  // no RTF shows through
        QVERIFY(text.contains("text editor"));
        QVERIFY(!text.contains("Notepad"));
        QVERIFY(text.contains("Pairwick folder in your documents folder"));
    }

    void withoutHelpFile_data() {
        QTest::addColumn<bool>("directory");
        QTest::newRow("missing") << false;
        QTest::newRow("a folder in its place") << true;
    }
    void withoutHelpFile() {
        QFETCH(bool, directory);
        if (directory) QVERIFY(QDir().mkdir("help.txt"));
        ModalAnswerer boxes;
        testsupport::RecordingSoundPlayer sound;
        testsupport::RecordingEditorLauncher editor;
        TfrmLottery form(sound, editor);
        TForm1 help(&form);
        QCOMPARE(boxes.seen, QStringList{kTitle + "|Cannot open file help.txt."});
        QCOMPARE(Lines(help.RichEdit1), kBuiltIn);
        QCOMPARE(help.RichEdit1->document()->blockCount(), 33);
        QVERIFY(!help.isVisible());
    }

    void plainHelpFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("last");
        // Single-byte text, any line ends, found whatever the case of its name.
        QTest::newRow("windows-1252")
            << QByteArray("First line\r\n  indented  \nthird\rcaf\xe9\r\n")
            << QString::fromUtf8("café");
        // As this system's editors write it.
        QTest::newRow("UTF-8") << QByteArray(
                                      "First line\n  indented  \nthird\n\xc2\xa3"
                                      "5 caf\xc3\xa9\n")
                               << QString::fromUtf8("£5 café");
    }
    void plainHelpFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, last);
        WriteFile("HELP.TXT", bytes);
        ModalAnswerer boxes;
        Window w;
        QCOMPARE(boxes.seen, QStringList());
        QCOMPARE(Lines(w.help->RichEdit1),
                 (QStringList{"First line", "  indented  ", "third", last}));
    }

    void rtfHelpFile() {
        WriteFile("help.txt",
                  R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}{\colortbl;\red0\green0\blue255;})"
                  R"(Use the {\b Generate} button.\par {\cf1 Blue} note, {\i caf\'e9}.})");
        ModalAnswerer boxes;
        Window w;
        QCOMPARE(boxes.seen, QStringList());
        QCOMPARE(Lines(w.help->RichEdit1),
                 (QStringList{"Use the Generate button.", QString::fromUtf8("Blue note, café.")}));
        QCOMPARE(FormatOfWord(w.help->RichEdit1, "Generate").fontWeight(), int(QFont::Bold));
        QCOMPARE(FormatOfWord(w.help->RichEdit1, "button").fontWeight(), int(QFont::Normal));
        QCOMPARE(FormatOfWord(w.help->RichEdit1, "Blue").foreground().color(), QColor(0, 0, 255));
        QVERIFY(FormatOfWord(w.help->RichEdit1, QString::fromUtf8("café")).fontItalic());
    }

    void helpFileReadOnceAtCreation() {
        WriteFile("help.txt", "Before\r\n");
        Window w;
        WriteFile("help.txt", "After\r\n");
        PressHelp(w, [] {});
        QCOMPARE(Lines(w.help->RichEdit1), QStringList{"Before"});
    }

    void placeSizeAndLook() {
        WriteFile("help.txt", "Short\r\n");
        Window w;
        w->move(300, 220);  // wherever the main window is
        bool ran = false;
        PressHelp(w, [&] {
            ran = true;
            TForm1& h = *w.help;
            QCOMPARE(h.objectName(), QStringLiteral("Form1"));
            QCOMPARE(h.pos(), QPoint(113, 75));
            QCOMPARE(h.size(), QSize(798, 574));
            QCOMPARE(h.minimumSize(), h.maximumSize());
            QCOMPARE(h.windowTitle(), QString(12, QLatin1Char(' ')));
            const Qt::WindowFlags flags = h.windowFlags();
            QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            QCOMPARE(h.RichEdit1->objectName(), QStringLiteral("RichEdit1"));
            QCOMPARE(h.RichEdit1->geometry(), QRect(0, 0, 798, 574));
            QVERIFY(h.RichEdit1->isReadOnly());
            QCOMPARE(h.RichEdit1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            QVERIFY(h.RichEdit1->verticalScrollBar()->isVisible());
            QCOMPARE(h.RichEdit1->font().family(), QStringLiteral("Verdana"));
            QCOMPARE(h.RichEdit1->font().pixelSize(), 19);
            QVERIFY(!h.RichEdit1->font().bold());
            QCOMPARE(h.RichEdit1->palette().color(QPalette::Base), kBackground);
            const QImage shot = h.RichEdit1->viewport()->grab().toImage();
            QCOMPARE(shot.pixelColor(shot.width() / 2, shot.height() / 2).rgb(), kBackground.rgb());
            // The focus moves into the window as the platform activates it, which on a loaded
            // machine comes a while after it shows.
            QTRY_COMPARE(QApplication::activeWindow(), w.help.get());
            QCOMPARE(QApplication::focusWidget(), h.RichEdit1);
        });
        QVERIFY(ran);
    }

    void backgroundSetAtEveryShow() {
        Window w;
        PressHelp(w, [] {});
        QPalette other = w.help->RichEdit1->palette();
        other.setColor(QPalette::Base, Qt::white);
        w.help->RichEdit1->setPalette(other);
        QColor shown;
        PressHelp(w, [&] { shown = w.help->RichEdit1->palette().color(QPalette::Base); });
        QCOMPARE(shown, kBackground);
    }

    void modalHoldsTheCommand() {
        Window w;
        bool ranWhileWaiting = false;
        bool modal = false;
        bool exitIgnored = false;
        PressHelp(
            w,
            [&] {
                modal = QApplication::activeModalWidget() == w.help.get() && w.help->isModal();
                // Clicks on the main window go nowhere while the help is up.
                QTest::mouseClick(w->CheckBox1, Qt::LeftButton);
                QTest::mouseClick(w->ColorButton1, Qt::LeftButton);
                // Whatever the clicks posted is delivered before a marker posted after them.
                bool delivered = false;
                QMetaObject::invokeMethod(
                    qApp, [&] { delivered = true; }, Qt::QueuedConnection);
                QTRY_VERIFY_WITH_TIMEOUT(delivered, 30000);
                exitIgnored = w->isVisible() && !toolkit::Application::Terminated() &&
                              w->CheckBox1->isChecked();
                QTest::keyClick(w.help->RichEdit1, Qt::Key_Escape);
            },
            &ranWhileWaiting);
        QVERIFY(ranWhileWaiting);
        QVERIFY(modal);
        QVERIFY(exitIgnored);
        QVERIFY(!w.help->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), w.form.get());
        QVERIFY(!toolkit::Application::Terminated());
        // And once it has gone the main window takes input again.
        QTest::mouseClick(w->CheckBox1, Qt::LeftButton);
        QVERIFY(!w->CheckBox1->isChecked());
    }

    void runningCommandWaits() {
        // A command that pumps messages between its steps, as a draw does, presses Help in
        // the middle: no further step runs until the help window has been closed.
        Window w;
        int steps = 0;
        int stepsWhenShown = -1;
        int stepsWhenClosed = -1;
        QTimer::singleShot(10, w.form.get(), [&] { w->ColorButton2Click(w->ColorButton2); });
        QTimer watcher;
        int polls = 0;
        QObject::connect(&watcher, &QTimer::timeout, &watcher, [&] {
            if (!w.help->isVisible()) return;
            if (stepsWhenShown < 0) stepsWhenShown = steps;
            if (++polls < 10) return;
            stepsWhenClosed = steps;
            watcher.stop();
            QTest::keyClick(w.help->RichEdit1, Qt::Key_Escape);
        });
        watcher.start(5);
        QElapsedTimer guard;  // only against a hang; the test does not measure time
        guard.start();
        while ((stepsWhenClosed < 0 || steps < stepsWhenClosed + 3) && guard.elapsed() < 20'000) {
            toolkit::Application::ProcessMessages();
            QTest::qSleep(1);
            ++steps;
        }
        QVERIFY(stepsWhenShown >= 0);
        QCOMPARE(stepsWhenClosed, stepsWhenShown);
        QVERIFY(steps > stepsWhenClosed);
        QVERIFY(!w.help->isVisible());
    }

    void runningDrawWaits() {
        // Help pressed in the middle of a draw: no number is drawn while the help is up, and
        // the draw finishes once it has gone.
        Window w;
        TfrmLottery& f = *w.form;
        Turbo(f);
        f.Timer1->setInterval(24 * 60 * 60 * 1000);
        auto filled = [&f] {
            int count = 0;
            for (int k = 1; k <= TfrmLottery::kSlotCount; ++k) {
                if (f.Slot(k)->Caption() != QLatin1String("0")) ++count;
            }
            return count;
        };
        int filledWhenShown = -1;
        int filledWhenClosed = -1;
        QTimer pressHelp;  // every time the draw pumps messages
        QObject::connect(&pressHelp, &QTimer::timeout, &pressHelp, [&] {
            if (filled() < 10) return;
            pressHelp.stop();
            f.ColorButton2Click(f.ColorButton2);
        });
        QTimer closer;
        int polls = 0;
        QObject::connect(&closer, &QTimer::timeout, &closer, [&] {
            if (!w.help->isVisible()) return;
            if (filledWhenShown < 0) filledWhenShown = filled();
            if (++polls < 10) return;
            closer.stop();
            filledWhenClosed = filled();
            QTest::keyClick(w.help->RichEdit1, Qt::Key_Escape);
        });
        pressHelp.start(0);
        closer.start(5);
        f.Button1Click(f.button1);
        QVERIFY(filledWhenShown >= 10);
        QVERIFY(filledWhenShown < 128);
        QCOMPARE(filledWhenClosed, filledWhenShown);
        QCOMPARE(filled(), 128);
        QCOMPARE(f.windowTitle(), QStringLiteral("64 Matches created"));
        QVERIFY(!w.help->isVisible());
    }

    void escapeClosesOtherKeysBrowse() {
        WriteFile("help.txt", kThreeLines);
        Window w;
        QString textAfterTyping;
        int caretAfterDown = -1;
        bool selected = false;
        bool stillShown = false;
        PressHelp(w, [&] {
            QTest::keyClick(w.help->RichEdit1, Qt::Key_X);
            textAfterTyping = w.help->RichEdit1->toPlainText();
            QTest::keyClick(w.help->RichEdit1, Qt::Key_Down);
            caretAfterDown = w.help->RichEdit1->textCursor().position();
            QTest::keyClick(w.help->RichEdit1, Qt::Key_Down, Qt::ShiftModifier);
            selected = w.help->RichEdit1->textCursor().hasSelection();
            stillShown = w.help->isVisible();
            QTest::keyClick(w.help->RichEdit1, Qt::Key_Escape);
        });
        QCOMPARE(textAfterTyping, QStringLiteral("Line one\nLine two\nLine three"));
        QVERIFY(caretAfterDown > 0);
        QVERIFY(selected);
        QVERIFY(stillShown);
        QVERIFY(!w.help->isVisible());
        QVERIFY(w->isVisible());
        QVERIFY(!toolkit::Application::Terminated());
    }

    void caretAtStartOnFocus() {
        WriteFile("help.txt", kThreeLines);
        Window w;
        PressHelp(w, [&] {
            QTest::keyClick(w.help->RichEdit1, Qt::Key_End,
                            Qt::ControlModifier | Qt::ShiftModifier);
        });
        int position = -1;
        bool selection = true;
        PressHelp(w, [&] {
            position = w.help->RichEdit1->textCursor().position();
            selection = w.help->RichEdit1->textCursor().hasSelection();
        });
        QCOMPARE(position, 0);
        QVERIFY(!selection);
    }

    void rightClickClosesOnceTheMenuHasGone_data() {
        QTest::addColumn<bool>("pick");
        QTest::newRow("Close picked") << true;
        QTest::newRow("menu dismissed") << false;
    }
    void rightClickClosesOnceTheMenuHasGone() {
        QFETCH(bool, pick);
        Window w;
        QString menuName;
        QStringList items;
        QStringList itemNames;
        bool shownWithMenu = false;
        bool shownAfterMenu = true;
        PressHelp(w, [&] {
            QTimer menuAnswerer;
            QObject::connect(&menuAnswerer, &QTimer::timeout, &menuAnswerer, [&] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (menu == nullptr) return;
                menuAnswerer.stop();
                menuName = menu->objectName();
                for (QAction* a : menu->actions()) {
                    items << a->text();
                    itemNames << a->objectName();
                }
                shownWithMenu = w.help->isVisible();
                if (pick && !menu->actions().isEmpty()) {
                    QTest::mouseClick(menu, Qt::LeftButton, {},
                                      menu->actionGeometry(menu->actions().first()).center());
                } else {
                    QTest::keyClick(menu, Qt::Key_Escape);
                }
            });
            menuAnswerer.start(5);
            QTest::mouseClick(w.help->RichEdit1->viewport(), Qt::RightButton, {}, QPoint(60, 40));
            shownAfterMenu = w.help->isVisible();
        });
        QCOMPARE(menuName, QStringLiteral("mwpop"));
        QCOMPARE(items, QStringList{"Close"});
        QCOMPARE(itemNames, QStringList{"Close1"});
        QVERIFY(shownWithMenu);
        QVERIFY(!shownAfterMenu);
        QVERIFY(!w.help->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), w.form.get());
    }

private:
    std::unique_ptr<TempWorkDir> work_;
};

PAIRWICK_TEST_MAIN(TestHelp)
#include "window-help.moc"
