// SPDX-License-Identifier: GPL-3.0-or-later
// Save to File, Print File, the file label and Clear on the real main window.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <memory>

#include "TestSupport.h"
#include "app/Common.h"
#include "app/HistoryFile.h"
#include "results/ResultFiles.h"
#include "toolkit/files/TextFile.h"
#include "toolkit/window/Application.h"

using namespace testsupport;

namespace {

const QString kTitle = QStringLiteral("         Generator");
QString Box(const QString& text) {
    return kTitle + QLatin1Char('|') + text;
}

QList<TfrmLottery::TRadioButton*> SizeGroup(TfrmLottery& f) {
    return {f.R128, f.R64, f.R32, f.R16, f.R8, f.R4, f.lotpick};
}

void Click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// A click or a double click where a radio button takes it: on its indicator.
void ClickRadio(QWidget* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}
void DoubleClickRadio(QWidget* button) {
    QTest::mouseDClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// A real draw at Turbo speed with `size` checked, started by the Generate button.
void Generate(TfrmLottery& f, TfrmLottery::TRadioButton* size) {
    Turbo(f);
    size->SetChecked(true);
    QVERIFY(f.button1->isEnabled());
    Click(f.button1);
    QVERIFY(f.Saver->isEnabled());
}

QString LotteryLineOfBoard(const TfrmLottery& f) {
    QStringList six;
    for (int i = 1; i <= 6; ++i) six.append(f.lott[i]->Caption());
    return six.join(QLatin1Char(' '));
}

// Types text at the end of a memo in view, as a user would.
void TypeInto(QWidget* memo, const QString& text) {
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(memo, text);
    QTest::keyClick(memo, Qt::Key_Return);
}

// Everything Clear sets, as text, to compare two boards.
QStringList BoardState(const TfrmLottery& f) {
    QStringList s;
    s << f.windowTitle() << f.turner->Caption() << QString::number(f.turner->Angle())
      << QString::number(f.turner->x()) + QLatin1Char(',') + QString::number(f.turner->y());
    for (auto* label : f.PlainLabels()) {
        s << label->objectName() + QLatin1Char('=') + label->Caption() + QLatin1Char(' ') +
                 label->FontColor().name() + QLatin1Char(' ') + QString::number(label->FontSize()) +
                 (label->Bold() ? QStringLiteral(" b") : QString()) +
                 (label->Underline() ? QStringLiteral(" u") : QString());
    }
    for (QWidget* w : std::initializer_list<QWidget*>{f.R128, f.R64, f.R32, f.R16, f.R8, f.R4,
                                                      f.lotpick, f.Memo1, f.Memo2, f.LMDLabel1,
                                                      f.LMDLabel2, f.Saver, f.clears, f.button1}) {
        s << w->objectName() + QStringLiteral(" visible=%1 enabled=%2 x=%3")
                                   .arg(w->isVisible())
                                   .arg(w->isEnabled())
                                   .arg(w->x());
    }
    s << f.Memo1->Lines().join(QLatin1Char('/')) << QString::number(f.ClearPending);
    return s;
}

// The files of the working folder that keep a version of the history beside it.
QStringList BesideFiles() {
    return QDir().entryList(
        {QStringLiteral("lottnum (Pairwick *).txt"), QStringLiteral("Lottnum (Pairwick *).txt")},
        QDir::Files);
}

mode_t ModeOf(const QString& name) {
    struct stat st {};
    return ::stat(QFile::encodeName(name).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Lowers the largest file this process may write, so that a write of more than `bytes`
// fails even for root; the old limit comes back when it goes.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = old_;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit old_{};
    void (*previousHandler_)(int) = nullptr;
};

}  // namespace

class WindowResults : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        dir_ = std::make_unique<TempWorkDir>();
        WriteFile(QStringLiteral("lottnum.txt"), "01 02 03 04 05 06\r\n");
        boxes_ = std::make_unique<ModalAnswerer>();
    }
    void cleanup() {
        boxes_.reset();
        dir_.reset();
    }

    void lotteryLineFormat_data();
    void lotteryLineFormat();
    void saveCupDraw_data();
    void saveCupDraw();
    void secondDrawWithoutClearSavesBothLists();
    void saveLottery_data();
    void saveLottery();
    void saveLotteryWithoutADrawAddsNoLine();
    void saveLotteryDropsHandLinesOfTheHistoryMemo();
    void printFile();
    void printFileInLotteryModeWritesTheHistoryFirst();
    void fileLabelReplacesUnsavedMatchList();
    void fileLabelInLotteryMode();
    void clearAfterFullCupDraw();
    void clearTwice();
    void clearInLotteryMode();
    void soundRequests_data();
    void soundRequests();
    void failures_data();
    void failures();
    void saveLotteryWhenTheHistoryCannotBeWritten();
    void clearWhenTheHistoryCannotBeWritten();
    void historyEditedElsewhere_data();
    void historyEditedElsewhere();
    void eraseKeepsLinesWrittenElsewhere();
    void historyEditedInPlaceAtTheSameSize_data();
    void historyEditedInPlaceAtTheSameSize();
    void writeProtectedFilesAreNotWritten_data();
    void writeProtectedFilesAreNotWritten();

private:
    std::unique_ptr<TempWorkDir> dir_;
    std::unique_ptr<ModalAnswerer> boxes_;
};

void WindowResults::lotteryLineFormat_data() {
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("drawShown");
    QTest::newRow("drawn") << QStringList{"03", "11", "19", "27", "38", "46"} << "03 11 19 27 38 46"
                           << true;
    QTest::newRow("leading zero 01")
        << QStringList{"01", "02", "03", "04", "05", "49"} << "01 02 03 04 05 49" << true;
    QTest::newRow("cleared") << QStringList{"0", "0", "0", "0", "0", "0"} << "0 0 0 0 0 0" << false;
    QTest::newRow("not a number") << QStringList{"x", "0", "0", "0", "0", "0"} << "x 0 0 0 0 0"
                                  << false;
}

void WindowResults::lotteryLineFormat() {
    QFETCH(QStringList, captions);
    QFETCH(QString, line);
    QFETCH(bool, drawShown);
    QCOMPARE(results::LotteryLine(captions), line);
    QCOMPARE(results::LotteryDrawShown(captions.first()), drawShown);
}

void WindowResults::saveCupDraw_data() {
    QTest::addColumn<QString>("existing");  // a Matches.txt already on disk, by its spelling
    QTest::addColumn<QString>("expectedName");
    QTest::newRow("no file yet") << QString() << "Matches.txt";
    QTest::newRow("old matches.txt kept its spelling") << "matches.txt"
                                                       << "matches.txt";
    QTest::newRow("old MATCHES.TXT kept its spelling") << "MATCHES.TXT"
                                                       << "MATCHES.TXT";
}

// A 4-number draw gives exactly two CR LF lines, "a v b" for slots 1–2 and 3–4; saving again
// writes the identical file.
void WindowResults::saveCupDraw() {
    QFETCH(QString, existing);
    QFETCH(QString, expectedName);
    if (!existing.isEmpty()) WriteFile(existing, "1 v 2\r\n3 v 4\r\n5 v 6\r\n7 v 8\r\n");
    Window w;
    auto& f = *w.form;
    Generate(f, f.R4);
    QVERIFY(f.Timer2->Enabled());
    w.sound.requests.clear();
    const QStringList lines = MatchLinesOfSlots(f, 4);
    QList<int> drawn;
    for (int k = 1; k <= 4; ++k) drawn.append(f.Slot(k)->Caption().toInt());
    std::sort(drawn.begin(), drawn.end());
    QCOMPARE(drawn, QList<int>({1, 2, 3, 4}));

    Click(f.Saver);
    const QByteArray expected =
        (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
    QCOMPARE(ReadFile(expectedName), expected);
    QCOMPARE(QDir().entryList({QStringLiteral("matches.txt")}, QDir::Files).size(), 1);
    QVERIFY(!f.Timer2->Enabled());
    QVERIFY(f.clears->isEnabled());
    QVERIFY(f.clears->hasFocus());
    QVERIFY(f.Saver->isEnabled());

    Click(f.Saver);
    QCOMPARE(ReadFile(expectedName), expected);
    QCOMPARE(w.sound.requests, QStringList({"once camera.wav", "once camera.wav"}));
    QVERIFY(boxes_->seen.isEmpty());
}

// Without Clear a second draw appends its lines; Save writes both lists, typing included.
void WindowResults::secondDrawWithoutClearSavesBothLists() {
    Window w;
    auto& f = *w.form;
    Generate(f, f.R4);
    const QStringList first = MatchLinesOfSlots(f, 4);
    // Slot 3 starts a new draw although Generate is disabled.
    Click(f.Slot(3));
    const QStringList second = MatchLinesOfSlots(f, 4);
    QCOMPARE(f.Memo1->Lines(), first + second);
    TypeInto(f.Memo1, QStringLiteral("Final at noon"));

    Click(f.Saver);
    QCOMPARE(toolkit::TextFile::SplitLines(ReadFile(QStringLiteral("Matches.txt"))),
             first + second + QStringList{"Final at noon"});
    QVERIFY(boxes_->seen.isEmpty());
}

void WindowResults::saveLottery_data() {
    QTest::addColumn<QByteArray>("history");  // lottnum.txt on disk when Save is pressed
    QTest::addColumn<QStringList>("before");  // its lines
    QTest::newRow("empty history") << QByteArray() << QStringList();
    QTest::newRow("CR LF") << QByteArray("01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n")
                           << QStringList{"01 02 03 04 05 06", "07 08 09 10 11 12"};
    QTest::newRow("LF, no end on the last line")
        << QByteArray("01 02 03 04 05 06\n07 08 09 10 11 12")
        << QStringList{"01 02 03 04 05 06", "07 08 09 10 11 12"};
    QTest::newRow("lone CR") << QByteArray("01 02 03 04 05 06\r07 08 09 10 11 12\r")
                             << QStringList{"01 02 03 04 05 06", "07 08 09 10 11 12"};
}

// A lottery save adds one 17-character line to the history as it stands on disk.
void WindowResults::saveLottery() {
    QFETCH(QByteArray, history);
    QFETCH(QStringList, before);
    Window w;
    auto& f = *w.form;
    Generate(f, f.lotpick);
    WriteFile(QStringLiteral("Lottnum.txt"), history);
    QFile::remove(QStringLiteral("lottnum.txt"));
    const QString line = LotteryLineOfBoard(f);
    QCOMPARE(line.size(), 17);
    // Save brings the history into view wherever it stood (outside, during a later draw).
    f.Memo2->move(app::kMemoOutOfView, f.Memo2->y());

    Click(f.Saver);
    QByteArray expected;
    for (const QString& l : before + QStringList{line}) expected += l.toLatin1() + "\r\n";
    QCOMPARE(ReadFile(QStringLiteral("Lottnum.txt")), expected);
    QCOMPARE(f.Memo2->Lines(), before + QStringList{line});
    QCOMPARE(f.Memo2->x(), app::kMemoInView);
    QVERIFY(!f.Saver->isEnabled());
    QVERIFY(f.clears->isEnabled());
    QVERIFY(f.clears->hasFocus());
    QVERIFY(boxes_->seen.isEmpty());
}

// Lottery mode with no draw on the board (the lottery labels read "0"): Save reloads and
// rewrites the history but adds no line, and still disables itself and enables Clear.
void WindowResults::saveLotteryWithoutADrawAddsNoLine() {
    Window w;
    auto& f = *w.form;
    f.lotpick->SetChecked(true);
    f.Saver->setEnabled(true);
    WriteFile(QStringLiteral("lottnum.txt"), "01 02 03 04 05 06\n07 08 09 10 11 12");
    TypeInto(f.Memo2, QStringLiteral("typed"));

    Click(f.Saver);
    QCOMPARE(f.Memo2->Lines(), QStringList({"01 02 03 04 05 06", "07 08 09 10 11 12"}));
    QCOMPARE(ReadFile(QStringLiteral("lottnum.txt")),
             QByteArray("01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n"));
    QVERIFY(!f.Saver->isEnabled());
    QVERIFY(f.clears->isEnabled());
    QVERIFY(boxes_->seen.isEmpty());
}

void WindowResults::saveLotteryDropsHandLinesOfTheHistoryMemo() {
    Window w;
    auto& f = *w.form;
    Generate(f, f.lotpick);
    WriteFile(QStringLiteral("lottnum.txt"), "01 02 03 04 05 06\r\n");
    TypeInto(f.Memo2, QStringLiteral("44 45 46 47 48 49"));
    QVERIFY(f.Memo2->Lines().contains(QStringLiteral("44 45 46 47 48 49")));

    Click(f.Saver);
    const QStringList expected{"01 02 03 04 05 06", LotteryLineOfBoard(f)};
    QCOMPARE(f.Memo2->Lines(), expected);
    QCOMPARE(toolkit::TextFile::SplitLines(ReadFile(QStringLiteral("lottnum.txt"))), expected);
}

// Print File opens the file of the mode; in cup mode nothing is written and nothing changes.
void WindowResults::printFile() {
    WriteFile(QStringLiteral("Matches.txt"), "9 v 3\r\n");
    Window w;
    auto& f = *w.form;
    Generate(f, f.R4);
    const QStringList state = BoardState(f);
    w.sound.requests.clear();

    Click(f.ColorButton3);
    QCOMPARE(w.editor.opened, QStringList{"matches.txt"});
    QCOMPARE(ReadFile(QStringLiteral("Matches.txt")), QByteArray("9 v 3\r\n"));
    QCOMPARE(BoardState(f), state);
    QVERIFY(w.sound.requests.isEmpty());
    QVERIFY(boxes_->seen.isEmpty());
}

void WindowResults::printFileInLotteryModeWritesTheHistoryFirst() {
    Window w;
    auto& f = *w.form;
    Generate(f, f.lotpick);
    TypeInto(f.Memo2, QStringLiteral("typed by hand"));
    Click(f.ColorButton3);
    QCOMPARE(w.editor.opened, QStringList{"lottnum.txt"});
    QCOMPARE(ReadFile(QStringLiteral("lottnum.txt")),
             QByteArray("01 02 03 04 05 06\r\ntyped by hand\r\n"));

    // An empty history gives an empty file.
    f.Memo2->Clear();
    Click(f.ColorButton3);
    QVERIFY(Exists(QStringLiteral("lottnum.txt")));
    QCOMPARE(QFileInfo(QStringLiteral("lottnum.txt")).size(), 0);
    QCOMPARE(w.editor.opened, QStringList({"lottnum.txt", "lottnum.txt"}));
    QVERIFY(boxes_->seen.isEmpty());
}

// The file label in cup mode puts the saved list back in place of an unsaved draw's lines.
void WindowResults::fileLabelReplacesUnsavedMatchList() {
    WriteFile(QStringLiteral("Matches.txt"), "17 v 102\r\n5 v 6\n7 v 8");
    Window w;
    auto& f = *w.form;
    Generate(f, f.R4);
    const QStringList slots = MatchLinesOfSlots(f, 4);
    f.Memo2->move(app::kMemoInView, f.Memo2->y());
    f.Memo1->move(app::kMemoOutOfView, f.Memo1->y());
    f.ClearPending = false;

    Click(f.showfile);
    QCOMPARE(f.Memo1->Lines(), QStringList({"17 v 102", "5 v 6", "7 v 8"}));
    QCOMPARE(MatchLinesOfSlots(f, 4), slots);
    QCOMPARE(f.Memo1->x(), app::kMemoInView);
    QCOMPARE(f.Memo2->x(), app::kMemoOutOfView);
    QCOMPARE(f.showfile->Caption(), QStringLiteral("Matches.txt"));
    QVERIFY(f.clears->isEnabled());
    QVERIFY(f.ClearPending);
    QVERIFY(f.Memo1->isVisible());
    QVERIFY(boxes_->seen.isEmpty());
}

void WindowResults::fileLabelInLotteryMode() {
    Window w;
    auto& f = *w.form;
    f.lotpick->SetChecked(true);
    WriteFile(QStringLiteral("lottnum.txt"), "11 12 13 14 15 16\r\n21 22 23 24 25 26\r\n");
    f.showfile->SetCaption(QStringLiteral("File"));
    f.ClearPending = false;

    Click(f.showfile);
    QCOMPARE(f.Memo2->Lines(), QStringList({"11 12 13 14 15 16", "21 22 23 24 25 26"}));
    QCOMPARE(f.Memo2->x(), app::kMemoInView);
    QCOMPARE(f.showfile->Caption(), QStringLiteral("Lottnum.txt"));
    QVERIFY(f.clears->isEnabled());
    QVERIFY(f.ClearPending);
    // The label moves memos but shows none: before a draw the history stays hidden.
    QVERIFY(!f.Memo2->isVisible());
    QVERIFY(boxes_->seen.isEmpty());
}

// After a 128 draw and Save, Clear gives the ready board of first show.
void WindowResults::clearAfterFullCupDraw() {
    Window w;
    auto& f = *w.form;
    Generate(f, f.R128);
    // The title timers have turned the title label and moved it up and left.
    f.Timer1Timer(f.Timer1);
    f.Timer2Timer(f.Timer2);
    QVERIFY(f.turner->Angle() != 320);
    QVERIFY(f.turner->pos() != QPoint(42, 72));
    Click(f.Saver);
    QFile::remove(QStringLiteral("lottnum.txt"));
    w.sound.requests.clear();

    Click(f.clears);
    QCOMPARE(w.sound.requests, QStringList{"once Zump.wav"});
    QCOMPARE(f.windowTitle(), QStringLiteral("Pairwick"));
    QCOMPARE(f.turner->Caption(), QStringLiteral("Pairwick"));
    QCOMPARE(f.turner->Angle(), 320);
    QCOMPARE(f.turner->pos(), QPoint(42, 72));
    for (int k = 1; k <= TfrmLottery::kSlotCount; ++k) {
        QCOMPARE(f.Slot(k)->Caption(), QStringLiteral("0"));
        QCOMPARE(f.Slot(k)->FontColor(), QColor(Qt::yellow));
    }
    for (int k : {4, 8, 16, 32, 49, 64, 128}) {
        QVERIFY(f.Slot(k)->Bold());
        QVERIFY(!f.Slot(k)->Underline());
    }
    for (int i = 1; i <= 6; ++i) {
        QCOMPARE(f.lott[i]->Caption(), QStringLiteral("0"));
        QCOMPARE(f.lott[i]->FontColor(), QColor(Qt::yellow));
        QVERIFY(f.lott[i]->Bold());
    }
    for (auto* label : f.PlainLabels()) QCOMPARE(label->FontSize(), 15);
    QCOMPARE(f.Label[11]->FontColor(), QColor(Qt::black));
    QCOMPARE(f.Label[12]->FontColor(), QColor(Qt::black));
    QCOMPARE(f.L[1]->FontColor(), QColor(Qt::yellow));
    for (auto* b : SizeGroup(f)) QVERIFY2(b->isVisible(), qPrintable(b->objectName()));
    QVERIFY(f.R128->Checked());
    QVERIFY(f.Memo1->Lines().isEmpty());
    QVERIFY(!f.Memo1->isVisible());
    QCOMPARE(f.Memo1->x(), app::kMemoOutOfView);
    QCOMPARE(f.Memo2->x(), app::kMemoOutOfView);
    QVERIFY(!f.LMDLabel1->isVisible());
    QVERIFY(!f.LMDLabel2->isVisible());
    QVERIFY(f.button1->isEnabled());
    QVERIFY(f.button1->hasFocus());
    QVERIFY(!f.Saver->isEnabled());
    QVERIFY(f.clears->isEnabled());
    QVERIFY(!f.ClearPending);
    // The history memo went back to its file.
    QCOMPARE(ReadFile(QStringLiteral("lottnum.txt")), QByteArray("01 02 03 04 05 06\r\n"));
    // The saved draw stays on disk.
    QCOMPARE(toolkit::TextFile::ReadLines(QStringLiteral("Matches.txt")).size(), 64);
    QVERIFY(boxes_->seen.isEmpty());
}

// A second Clear is silent and leaves the same board; it writes the history again.
void WindowResults::clearTwice() {
    Window w;
    auto& f = *w.form;
    Generate(f, f.R8);
    Click(f.Saver);
    Click(f.clears);
    const QStringList once = BoardState(f);
    w.sound.requests.clear();
    // Gone from disk, the history comes back from the memo: the second Clear writes it too.
    QVERIFY(QFile::remove(QStringLiteral("lottnum.txt")));

    Click(f.clears);
    QVERIFY(w.sound.requests.isEmpty());
    QCOMPARE(BoardState(f), once);
    QCOMPARE(ReadFile(QStringLiteral("lottnum.txt")), QByteArray("01 02 03 04 05 06\r\n"));
    QVERIFY(boxes_->seen.isEmpty());
}

void WindowResults::clearInLotteryMode() {
    Window w;
    auto& f = *w.form;
    Generate(f, f.lotpick);
    Click(f.Saver);
    const QString saved = f.Memo2->Lines().last();

    Click(f.clears);
    QCOMPARE(f.windowTitle(), QStringLiteral("Lottery Numbers"));
    QCOMPARE(f.turner->Caption(), QStringLiteral("Lottery Numbers"));
    for (int i = 1; i <= 6; ++i) QCOMPARE(f.lott[i]->Caption(), QStringLiteral("0"));
    QVERIFY(!f.Slot(49)->Underline());
    QVERIFY(f.lotpick->Checked());
    for (auto* b : SizeGroup(f)) QVERIFY(b->isVisible());
    QCOMPARE(f.Memo2->x(), app::kMemoOutOfView);
    QVERIFY(f.button1->isEnabled());
    QCOMPARE(toolkit::TextFile::ReadLines(QStringLiteral("lottnum.txt")),
             QStringList({"01 02 03 04 05 06", saved}));
    QVERIFY(boxes_->seen.isEmpty());
}

void WindowResults::soundRequests_data() {
    QTest::addColumn<QString>("steps");  // commands in order; "mute" unticks Sound
    QTest::addColumn<QStringList>("requests");
    QTest::newRow("save") << "save" << QStringList{"once camera.wav"};
    QTest::newRow("save muted") << "mute save" << QStringList();
    QTest::newRow("file label") << "label" << QStringList{"once camera.wav"};
    QTest::newRow("print") << "print" << QStringList();
    QTest::newRow("first clear") << "clear" << QStringList{"once Zump.wav"};
    QTest::newRow("clear muted") << "mute clear" << QStringList();
    QTest::newRow("clear clear") << "clear clear" << QStringList{"once Zump.wav"};
    QTest::newRow("file label sets ClearPending again")
        << "clear clear label clear"
        << QStringList{"once Zump.wav", "once camera.wav", "once Zump.wav"};
    QTest::newRow("save does not set ClearPending")
        << "clear save clear" << QStringList{"once Zump.wav", "once camera.wav"};
}

void WindowResults::soundRequests() {
    QFETCH(QString, steps);
    QFETCH(QStringList, requests);
    WriteFile(QStringLiteral("Matches.txt"), "1 v 2\r\n");
    Window w;
    auto& f = *w.form;
    f.Saver->setEnabled(true);
    f.clears->setEnabled(true);
    w.sound.requests.clear();
    for (const QString& step : steps.split(QLatin1Char(' '))) {
        if (step == QLatin1String("mute")) f.CheckBox1->SetChecked(false);
        if (step == QLatin1String("save")) f.SaverClick(f.Saver);
        if (step == QLatin1String("label")) Click(f.showfile);
        if (step == QLatin1String("print")) Click(f.ColorButton3);
        if (step == QLatin1String("clear")) Click(f.clears);
    }
    QCOMPARE(w.sound.requests, requests);
    QVERIFY(boxes_->seen.isEmpty());
}

void WindowResults::failures_data() {
    QTest::addColumn<bool>("lottery");
    QTest::addColumn<bool>("drawn");        // a draw is on the board
    QTest::addColumn<QString>("obstacle");  // "dir NAME": a folder in its place; "missing NAME"
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("saverAfter");
    QTest::addColumn<int>("historyMemoBefore");
    QTest::addColumn<int>("historyMemoLeft");

    const int in = app::kMemoInView, out = app::kMemoOutOfView;
    QTest::newRow("save cup, Matches.txt a folder")
        << false << true << "dir Matches.txt"
        << "save"
        << "Cannot create file Matches.txt." << true << out << out;
    QTest::newRow("save lottery, history missing")
        << true << true << "missing lottnum.txt"
        << "save"
        << "Cannot open file lottnum.txt." << true << out << out;
    QTest::newRow("save lottery, history a folder")
        << true << true << "dir lottnum.txt"
        << "save"
        << "Cannot open file lottnum.txt." << true << out << out;
    QTest::newRow("file label cup, nothing saved yet")
        << false << false << "missing matches.txt"
        << "label"
        << "Cannot open file matches.txt." << false << in << out;
    QTest::newRow("file label lottery, history missing")
        << true << false << "missing lottnum.txt"
        << "label"
        << "Cannot open file Lottnum.txt." << false << out << in;
    QTest::newRow("print lottery, history a folder")
        << true << true << "dir lottnum.txt"
        << "print"
        << "Cannot create file lottnum.txt." << true << out << out;
}

// Each command ends at its failing step: one box, the steps before it done, none after.
void WindowResults::failures() {
    QFETCH(bool, lottery);
    QFETCH(bool, drawn);
    QFETCH(QString, obstacle);
    QFETCH(QString, command);
    QFETCH(QString, box);
    QFETCH(bool, saverAfter);
    QFETCH(int, historyMemoBefore);
    QFETCH(int, historyMemoLeft);

    Window w;
    auto& f = *w.form;
    if (drawn) {
        Generate(f, lottery ? f.lotpick : f.R4);
    } else {
        (lottery ? f.lotpick : f.R4)->SetChecked(true);
    }
    f.Memo2->move(historyMemoBefore, f.Memo2->y());
    f.showfile->SetCaption(QStringLiteral("File"));
    f.ClearPending = false;
    f.Timer2->SetEnabled(true);
    const QStringList memo1 = f.Memo1->Lines();
    const QStringList memo2 = f.Memo2->Lines();
    const QString name = obstacle.section(QLatin1Char(' '), 1);
    QFile::remove(QStringLiteral("lottnum.txt"));
    if (obstacle.startsWith(QLatin1String("dir"))) {
        QVERIFY(QDir().mkdir(name));
    } else if (name != QLatin1String("lottnum.txt")) {
        WriteFile(QStringLiteral("lottnum.txt"), "01 02 03 04 05 06\r\n");
    }
    w.sound.requests.clear();

    if (command == QLatin1String("save")) Click(f.Saver);
    if (command == QLatin1String("label")) Click(f.showfile);
    if (command == QLatin1String("print")) Click(f.ColorButton3);

    QCOMPARE(boxes_->seen, QStringList{Box(box)});
    QVERIFY(!f.clears->isEnabled());
    QCOMPARE(f.Saver->isEnabled(), saverAfter);
    QCOMPARE(f.Memo2->x(), historyMemoLeft);
    QCOMPARE(f.Memo1->Lines(), memo1);
    QCOMPARE(f.Memo2->Lines(), memo2);
    QCOMPARE(f.showfile->Caption(), QStringLiteral("File"));
    QVERIFY(w.editor.opened.isEmpty());
    if (command == QLatin1String("print")) {
        QVERIFY(w.sound.requests.isEmpty());
    } else {
        // Sound and the timer stop come before any file is touched.
        QCOMPARE(w.sound.requests, QStringList{"once camera.wav"});
    }
    if (command == QLatin1String("save")) QVERIFY(!f.Timer2->Enabled());
    QCOMPARE(f.ClearPending, command == QLatin1String("label"));
    // Nothing was written in place of the obstacle.
    if (obstacle.startsWith(QLatin1String("dir"))) QVERIFY(QFileInfo(name).isDir());
    if (name == QLatin1String("lottnum.txt") && obstacle.startsWith(QLatin1String("missing"))) {
        QVERIFY(!Exists(name));
    }
    if (name == QLatin1String("matches.txt")) {
        QVERIFY(QDir().entryList({QStringLiteral("matches.txt")}).isEmpty());
    }
}

// Read succeeds, write fails: the line is in the memo and Save is already disabled, but Clear
// is not enabled and the history file keeps its old content.
void WindowResults::saveLotteryWhenTheHistoryCannotBeWritten() {
    Window w;
    auto& f = *w.form;
    Generate(f, f.lotpick);
    QByteArray history;
    for (int i = 0; i < 2000; ++i) history += "01 02 03 04 05 06\r\n";
    WriteFile(QStringLiteral("lottnum.txt"), history);
    const QString line = LotteryLineOfBoard(f);
    {
        FileSizeLimit limit(history.size() + 5);
        Click(f.Saver);
    }
    QCOMPARE(boxes_->seen, QStringList{Box("Cannot create file lottnum.txt.")});
    QCOMPARE(f.Memo2->Lines().size(), 2001);
    QCOMPARE(f.Memo2->Lines().last(), line);
    QVERIFY(!f.Saver->isEnabled());
    QVERIFY(!f.clears->isEnabled());
    QCOMPARE(ReadFile(QStringLiteral("lottnum.txt")), history);
    // No half-written temporary file is left beside it.
    QVERIFY(
        QDir().entryList({QStringLiteral(".lottnum.txt*")}, QDir::Files | QDir::Hidden).isEmpty());
}

// Clear stops at the history write: the board reads black on black, Generate stays off, and
// a second press once the way is free finishes the job (with its sound: still pending).
void WindowResults::clearWhenTheHistoryCannotBeWritten() {
    Window w;
    auto& f = *w.form;
    Generate(f, f.R16);
    Click(f.Saver);
    QFile::remove(QStringLiteral("lottnum.txt"));
    QVERIFY(QDir().mkdir(QStringLiteral("lottnum.txt")));
    const QStringList slots = MatchLinesOfSlots(f, 16);
    w.sound.requests.clear();

    Click(f.clears);
    QCOMPARE(boxes_->seen, QStringList{Box("Cannot create file lottnum.txt.")});
    // Steps up to the write took effect.
    QCOMPARE(f.windowTitle(), QStringLiteral("Pairwick"));
    QCOMPARE(f.turner->Caption(), QStringLiteral("Pairwick"));
    QVERIFY(f.Memo1->Lines().isEmpty());
    for (auto* b : SizeGroup(f)) QVERIFY(b->isVisible());
    for (auto* label : f.PlainLabels()) {
        QVERIFY2(label->FontColor() == QColor(Qt::black), qPrintable(label->objectName()));
    }
    QVERIFY(!f.LMDLabel2->isVisible());
    QCOMPARE(w.sound.requests, QStringList{"once Zump.wav"});
    // The steps after it did not.
    QCOMPARE(MatchLinesOfSlots(f, 16), slots);
    QVERIFY(f.Slot(16)->Underline());
    QVERIFY(f.Memo1->isVisible());
    QVERIFY(f.LMDLabel1->isVisible());
    QVERIFY(!f.button1->isEnabled());
    QVERIFY(f.Saver->isEnabled());
    QVERIFY(f.ClearPending);

    QVERIFY(QDir().rmdir(QStringLiteral("lottnum.txt")));
    Click(f.clears);
    QCOMPARE(boxes_->seen.size(), 1);
    QCOMPARE(w.sound.requests, QStringList({"once Zump.wav", "once Zump.wav"}));
    QCOMPARE(f.Slot(1)->Caption(), QStringLiteral("0"));
    QCOMPARE(f.Slot(1)->FontColor(), QColor(Qt::yellow));
    QVERIFY(f.button1->isEnabled());
    QVERIFY(!f.ClearPending);
    QCOMPARE(ReadFile(QStringLiteral("lottnum.txt")), QByteArray("01 02 03 04 05 06\r\n"));
}

// The history changed by another program (the editor Print File opened, here written as a
// Linux editor saves it, LF only) while the window runs. Every write of the memo that
// follows leaves the file's lines in place; when the memo was edited too, its lines go to a
// file beside the history and the user is told once. The shutdown row is where Escape, the
// window's close and the end signals all lead.
void WindowResults::historyEditedElsewhere_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("typed");  // the memo was edited by hand as well
    for (const bool typed : {false, true}) {
        const char* memo = typed ? ", memo edited too" : "";
        QTest::addRow("Escape and shutdown%s", memo) << "escape" << typed;
        QTest::addRow("Clear%s", memo) << "clear" << typed;
        QTest::addRow("Print File again%s", memo) << "print" << typed;
    }
    QTest::newRow("the window closed, and shutdown") << "close" << false;
    QTest::newRow("Lottery chosen again") << "lottery" << false;
}

void WindowResults::historyEditedElsewhere() {
    QFETCH(QString, command);
    QFETCH(bool, typed);
    Window w;
    auto& f = *w.form;
    Generate(f, f.lotpick);
    Click(f.Saver);
    Click(f.ColorButton3);
    QCOMPARE(w.editor.opened, QStringList{"lottnum.txt"});
    if (command == QLatin1String("lottery")) {
        Click(f.clears);
        ClickRadio(f.R4);
        QVERIFY(f.R4->Checked());
    }
    const QStringList saved = f.Memo2->Lines();
    QCOMPARE(saved.size(), 2);

    const QByteArray edited =
        ReadFile(QStringLiteral("lottnum.txt")).replace("\r\n", "\n") + "07 08 09 10 11 12\n";
    WriteFile(QStringLiteral("lottnum.txt"), edited);
    const QStringList editedLines = toolkit::TextFile::SplitLines(edited);
    QStringList memo = saved;
    if (typed) {
        TypeInto(f.Memo2, QStringLiteral("44 45 46 47 48 49"));
        memo.append(QStringLiteral("44 45 46 47 48 49"));
        QCOMPARE(f.Memo2->Lines(), memo);
    }

    if (command == QLatin1String("escape") || command == QLatin1String("close")) {
        if (command == QLatin1String("escape")) f.Button2->click();
        if (command == QLatin1String("close")) QVERIFY(f.close());
        QVERIFY(toolkit::Application::Terminated());
        w.Shutdown();
    }
    if (command == QLatin1String("clear")) Click(f.clears);
    if (command == QLatin1String("print")) Click(f.ColorButton3);
    if (command == QLatin1String("lottery")) ClickRadio(f.lotpick);

    // The other program's lines stand as it wrote them.
    QCOMPARE(ReadFile(QStringLiteral("lottnum.txt")), edited);
    if (w.form) {
        // The command itself ran, and the memo shows the file from now on.
        QCOMPARE(f.Memo2->Lines(), editedLines);
        if (command == QLatin1String("clear")) QVERIFY(f.button1->isEnabled());
        if (command == QLatin1String("print")) QCOMPARE(w.editor.opened.size(), 2);
        if (command == QLatin1String("lottery")) QCOMPARE(f.button1->text(), "&Lottery");
    }
    const QStringList beside = BesideFiles();
    if (!typed) {
        QVERIFY(beside.isEmpty());
        QVERIFY(boxes_->seen.isEmpty());
        return;
    }
    // The memo's lines, hand edit included, are in one file beside the history ...
    QCOMPARE(beside.size(), 1);
    QVERIFY2(QRegularExpression(
                 QStringLiteral(R"(^lottnum \(Pairwick \d{4}-\d\d-\d\d \d\d-\d\d-\d\d\)\.txt$)"))
                 .match(beside.first())
                 .hasMatch(),
             qPrintable(beside.first()));
    QCOMPARE(toolkit::TextFile::SplitLines(ReadFile(beside.first())), memo);
    // ... and the user was told so, once, by name.
    QCOMPARE(boxes_->seen.size(), 1);
    QVERIFY2(boxes_->seen.first().startsWith(kTitle + QLatin1Char('|')) &&
                 boxes_->seen.first().contains(beside.first()),
             qPrintable(boxes_->seen.first()));
    // Nothing more to tell: the memo and the file agree again.
    if (w.form) {
        Click(f.ColorButton3);
        QCOMPARE(boxes_->seen.size(), 1);
        QCOMPARE(BesideFiles().size(), 1);
    }
}

// The erase empties the history as asked, but lines that another program added since the
// window last read or wrote the file are kept beside it, and the user is told.
void WindowResults::eraseKeepsLinesWrittenElsewhere() {
    Window w;
    auto& f = *w.form;
    // Lottery already chosen: the double click's first click reads and writes nothing.
    ClickRadio(f.lotpick);
    QVERIFY(f.lotpick->Checked());
    const QByteArray edited = "01 02 03 04 05 06\n07 08 09 10 11 12\n";
    WriteFile(QStringLiteral("lottnum.txt"), edited);

    DoubleClickRadio(f.lotpick);
    QVERIFY(f.lotpick->Checked());
    QVERIFY(f.Memo2->Lines().isEmpty());
    QVERIFY(Exists(QStringLiteral("lottnum.txt")));
    QCOMPARE(ReadFile(QStringLiteral("lottnum.txt")), QByteArray());
    const QStringList beside = BesideFiles();
    QCOMPARE(beside.size(), 1);
    QVERIFY2(beside.first().startsWith(QLatin1String("Lottnum (Pairwick ")),
             qPrintable(beside.first()));
    QCOMPARE(ReadFile(beside.first()), edited);
    QCOMPARE(boxes_->seen.size(), 1);
    QVERIFY(boxes_->seen.first().contains(beside.first()));

    // Erased again with nothing new on disk: nothing more is kept or told.
    DoubleClickRadio(f.lotpick);
    QCOMPARE(BesideFiles().size(), 1);
    QCOMPARE(boxes_->seen.size(), 1);
}

// The history changed in place by another program to lines of the same size, with its
// modification time put back: the window still sees the change when it writes at shutdown,
// whether it read the file right after the file's last change or long after.
void WindowResults::historyEditedInPlaceAtTheSameSize_data() {
    QTest::addColumn<bool>("readLongAfter");
    QTest::newRow("read right after the file's change") << false;
    QTest::newRow("read long after the file's change") << true;
}

void WindowResults::historyEditedInPlaceAtTheSameSize() {
    QFETCH(bool, readLongAfter);
    const QByteArray path = QFile::encodeName(QStringLiteral("lottnum.txt"));
    const auto statOf = [&path] {
        struct stat st {};
        if (::stat(path.constData(), &st) != 0) qFatal("no lottnum.txt");
        return st;
    };
    if (readLongAfter) {
        // Until the file's times are older than any tick of file times.
        const auto age = [&statOf] {
            timespec now{};
            ::clock_gettime(CLOCK_REALTIME, &now);
            return now.tv_sec - statOf().st_ctim.tv_sec;
        };
        QTRY_VERIFY_WITH_TIMEOUT(age() > app::HistoryFile::kTrustedAge,
                                 (app::HistoryFile::kTrustedAge + 10) * 1000);
    }
    const struct stat before = statOf();
    Window w;
    auto& f = *w.form;
    QCOMPARE(f.Memo2->Lines(), QStringList{"01 02 03 04 05 06"});

    const QByteArray edited = "41 42 43 44 45 46\r\n";
    {
        QFile file(QStringLiteral("lottnum.txt"));
        QVERIFY(file.open(QIODevice::ReadWrite));  // in place: no truncation, the same inode
        QCOMPARE(file.write(edited), qint64(edited.size()));
    }
    const timespec times[2] = {{0, UTIME_OMIT}, before.st_mtim};
    QCOMPARE(::utimensat(AT_FDCWD, path.constData(), times, 0), 0);
    const struct stat after = statOf();
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_size, before.st_size);
    QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);

    w.Shutdown();
    QCOMPARE(ReadFile(QStringLiteral("lottnum.txt")), edited);
    QVERIFY(BesideFiles().isEmpty());
    QVERIFY(boxes_->seen.isEmpty());
}

// A file whose owner took away its write bit is not replaced by any command, root or not;
// the create error says so, and the file keeps its bytes and its mode.
void WindowResults::writeProtectedFilesAreNotWritten_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("box");
    QTest::newRow("Save, lottery") << "save lottery"
                                   << "lottnum.txt"
                                   << "Cannot create file lottnum.txt.";
    QTest::newRow("Save, cup") << "save cup"
                               << "Matches.txt"
                               << "Cannot create file Matches.txt.";
    QTest::newRow("Clear") << "clear"
                           << "lottnum.txt"
                           << "Cannot create file lottnum.txt.";
    QTest::newRow("shutdown") << "shutdown"
                              << "lottnum.txt"
                              << "Cannot create file lottnum.txt.";
    QTest::newRow("the erase") << "erase"
                               << "lottnum.txt"
                               << "Cannot create file Lottnum.txt.";
    QTest::newRow("Print File, lottery") << "print lottery"
                                         << "lottnum.txt"
                                         << "Cannot create file lottnum.txt.";
    QTest::newRow("the fixtures page's Print") << "print fixtures"
                                               << "Fixtures.txt"
                                               << "Cannot create file Fixtures.txt.";
}

void WindowResults::writeProtectedFilesAreNotWritten() {
    QFETCH(QString, command);
    QFETCH(QString, file);
    QFETCH(QString, box);
    Window w;
    auto& f = *w.form;
    if (command == QLatin1String("save lottery") || command == QLatin1String("print lottery")) {
        Generate(f, f.lotpick);
    }
    if (command == QLatin1String("save cup")) Generate(f, f.R4);
    if (command == QLatin1String("erase")) ClickRadio(f.lotpick);
    if (command == QLatin1String("clear")) {
        Generate(f, f.R4);
        Click(f.Saver);
        QVERIFY(f.clears->isEnabled());
    }
    // The history as the window read it; the other files as a user left them.
    if (file != QLatin1String("lottnum.txt")) WriteFile(file, "kept as it is\r\n");
    const QByteArray kept = ReadFile(file);
    QVERIFY(!kept.isEmpty());
    QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0444), 0);

    if (command.startsWith(QLatin1String("save"))) Click(f.Saver);
    if (command == QLatin1String("clear")) Click(f.clears);
    if (command == QLatin1String("shutdown")) w.Shutdown();
    if (command == QLatin1String("erase")) {
        DoubleClickRadio(f.lotpick);
    }
    if (command == QLatin1String("print lottery")) Click(f.ColorButton3);
    if (command == QLatin1String("print fixtures")) {
        f.Guarded([&f] { f.PrintfixClick(f.Printfix); });
    }

    QCOMPARE(boxes_->seen, QStringList{Box(box)});
    QCOMPARE(ReadFile(file), kept);
    QCOMPARE(ModeOf(file), mode_t(0444));
    QVERIFY(w.editor.opened.isEmpty());
    // The command ended at its failing write: Clear left the board as it was.
    if (command == QLatin1String("clear")) QVERIFY(!f.button1->isEnabled());
    if (command == QLatin1String("save lottery")) QVERIFY(!f.clears->isEnabled());
}

PAIRWICK_TEST_MAIN(WindowResults)
#include "window-results.moc"
