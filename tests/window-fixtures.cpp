// SPDX-License-Identifier: GPL-3.0-or-later
// The fixtures page on the real window: opening and closing it, the two lists, Clear, Help,
// Generate, Week One, Print and Next Week, with the sound cues they request.

#include <QApplication>
#include <QDir>
#include <QTest>

#include "TestSupport.h"
#include "app/genhelp.h"
#include "toolkit/files/TextFile.h"

using namespace testsupport;

namespace {

// The leading spaces belong to the title. printFailsToCreateTheFile compares the whole string,
// joined by a bar to the message text, so trimming them makes that test fail.
const QString kTitle = QStringLiteral("         Generator");
// Cues are compared as whole strings, so the leading "once" counts too. Opening the page,
// Generate, Week One and Next Week ask for this one; Clear and Close ask for the other.
const QString kCamera = QStringLiteral("once camera.wav");
const QString kZump = QStringLiteral("once zump.wav");

// Picks the item `text` of a drop-down list as a user does: the list takes the item and
// signals the pick.
void Click(QAbstractButton* button) {
    // QVERIFY2 returns from this helper only. A hidden button therefore marks the test as failed
    // and is not pressed, but the calling test goes on to its next line.
    QVERIFY2(button->isVisible(), qPrintable(button->objectName()));
    QTest::mouseClick(button, Qt::LeftButton);
}

// "c1 c2 … c16", the captions of L1 … L16.
QString Captions(const TfrmLottery& f) {
    // L is read from index 1, and all sixteen slots are taken whether they show or not. Tests can
    // therefore see what a smaller league leaves behind in the hidden slots.
    QStringList captions;
    for (int i = 1; i <= 16; ++i) captions.append(f.L[i]->Caption());
    return captions.join(QLatin1Char(' '));
}

// isVisible() is also false for a widget whose parent is hidden, so the answer says something
// about the league size only while the page is open. With no slot showing the result is an empty
// string.
QString VisibleSlots(const TfrmLottery& f) {
    QStringList shown;
    for (int i = 1; i <= 16; ++i) {
        if (f.L[i]->isVisible()) shown.append(QStringLiteral("L%1").arg(i));
    }
    return shown.join(QLatin1Char(' '));
}

// The number is padded to two digits to match the list's items: Weeks(11) runs from "Week01" to
// "Week11". Callers pass the number of teams less one, since that is how many weeks the list
// offers.
QStringList Weeks(int last) {
    QStringList weeks;
    for (int w = 1; w <= last; ++w)
        weeks.append(QStringLiteral("Week%1").arg(w, 2, 10, QLatin1Char('0')));
    return weeks;
}

// Builds the same text as VisibleSlots, so the two can be compared directly: Slots(1, 3) is "L1 L2
// L3".
QString Slots(int from, int to) {
    QStringList names;
    for (int i = from; i <= to; ++i) names.append(QStringLiteral("L%1").arg(i));
    return names.join(QLatin1Char(' '));
}

}  // namespace

class TestFixturesWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TempWorkDir> work_;
    // Declared after work_ and so destroyed before it, which keeps the directory in place for as
    // long as the window lives. cleanup() follows the same order.
    std::unique_ptr<Window> w_;

    TfrmLottery& f() { return *w_->form; }
    // Returns the recorder's own list by reference, so clear() on the result really forgets the
    // requests.
    QStringList& sounds() { return w_->sound.requests; }

    // Opens the page and chooses a league size and a week; forgets the sounds so far.
    void Open(const QString& leagueSize = QString(), const QString& week = QString()) {
        // The league has to be picked before the week, because a league pick refills the week list
        // and leaves it without a choice. The tests are for null, not for empty: leaving an
        // argument out skips that pick, while "" would pick the empty item. Clearing last drops
        // the camera cue of opening the page, so a test's expected list starts with its own first
        // press.
        Click(f().fix);
        if (!leagueSize.isNull()) Pick(f().Teams, leagueSize);
        if (!week.isNull()) Pick(f().Weeksbox, week);
        sounds().clear();
    }

private Q_SLOTS:
    void init() {
        // The directory comes first, then the file, then the window, so the window starts with
        // lottnum.txt already there. Clearing the sounds afterwards keeps anything requested while
        // the window was made out of the tests' lists.
        work_ = std::make_unique<TempWorkDir>();
        WriteFile("lottnum.txt", "");
        w_ = std::make_unique<Window>();
        sounds().clear();
    }
    void cleanup() {
        w_.reset();
        work_.reset();
    }

    // --- opening, closing, the two lists -------------------------------------------------

    void weeklyBeforeAnyLeagueSize() {
        // Started by hand so that the later check means something: the timer is known to have been
        // on, and opening the page is what stopped it.
        f().Timer2->SetEnabled(true);
        Click(f().fix);
        QCOMPARE(sounds(), QStringList{kCamera});
        QVERIFY(f().fixpanel->isVisible());
        QCOMPARE(f().windowTitle(), QString());
        QCOMPARE(VisibleSlots(f()), QString());
        QCOMPARE(f().Weeksbox->count(), 0);
        QCOMPARE(f().Weeksbox->Text(), QString());
        QVERIFY(!f().Fixmem->isVisible());
        QVERIFY(!f().Timer2->isActive());
        QCOMPARE(QApplication::focusWidget(), f().Teams);
    }

    // The team count gives both expectations of a row. For 08 they are slots L1 to L8 and weeks
    // Week01 to Week07, for 16 slots L1 to L16 and weeks Week01 to Week15.
    void leagueSizeChosen_data() {
        QTest::addColumn<QString>("leagueSize");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("teams");
        QTest::newRow("08") << "08"
                            << "Fixtures Generator-Eight Teams" << 8;
        QTest::newRow("10") << "10"
                            << "Fixtures Generator-Ten Teams" << 10;
        QTest::newRow("12") << "12"
                            << "Fixtures Generator-Twelve Teams" << 12;
        QTest::newRow("14") << "14"
                            << "Fixtures Generator-Fourteen Teams" << 14;
        QTest::newRow("16") << "16"
                            << "Fixtures Generator-Sixteen Teams" << 16;
    }
    void leagueSizeChosen() {
        QFETCH(QString, leagueSize);
        QFETCH(QString, caption);
        QFETCH(int, teams);
        Open(leagueSize);
        QCOMPARE(f().windowTitle(), caption);
        QCOMPARE(VisibleSlots(f()), Slots(1, teams));
        QCOMPARE(f().Weeksbox->Items(), Weeks(teams - 1));
        // A new league leaves no week chosen, so Generate, Week One and Next Week have nothing to
        // work on until a week is picked.
        QCOMPARE(f().Weeksbox->Text(), QString());
        QCOMPARE(sounds(), QStringList());
        // Closing and opening again names the league from the list.
        Click(f().Panclose);
        // Closing puts a caption of the main window in the title, so the league name seen after
        // this click was set again by the opening, from the choice the list kept.
        Click(f().fix);
        QCOMPARE(f().windowTitle(), caption);
        QCOMPARE(VisibleSlots(f()), Slots(1, teams));
    }

    void leagueSizeByKeyboard() {
        Open();
        f().Teams->setFocus();
        // One step down from the untouched list reaches "08". The change made by key alone must
        // set the title and fill the weeks, just as a pick does.
        QTest::keyClick(f().Teams, Qt::Key_Down);
        QCOMPARE(f().Teams->Text(), QStringLiteral("08"));
        QCOMPARE(f().windowTitle(), QStringLiteral("Fixtures Generator-Eight Teams"));
        QCOMPARE(f().Weeksbox->Items(), Weeks(7));
    }

    void smallerLeagueHidesSlotsKeepingCaptions() {
        Open("16", "Week01");
        Click(f().Clonegen);
        const QString sixteen = Captions(f());
        // Week12 does not exist for eight teams, whose list ends at Week07, so this choice cannot
        // survive the next pick. The sixteen captions do survive: the smaller league only hides L9
        // to L16, and going back to sixteen shows their old numbers again.
        Pick(f().Weeksbox, "Week12");
        Pick(f().Teams, "08");
        QCOMPARE(f().windowTitle(), QStringLiteral("Fixtures Generator-Eight Teams"));
        QCOMPARE(VisibleSlots(f()), Slots(1, 8));
        QCOMPARE(Captions(f()), sixteen);
        QCOMPARE(f().Weeksbox->Items(), Weeks(7));
        QCOMPARE(f().Weeksbox->Text(), QString());
        Pick(f().Teams, "16");
        QCOMPARE(VisibleSlots(f()), Slots(1, 16));
        QCOMPARE(Captions(f()), sixteen);
    }

    // The empty item blanks the list's own text and nothing else, so the page still shows twelve
    // teams and Week03 while no league is selected. Several later tests use this state. Reopening
    // takes the title from the list's text, not from what the page last showed, hence the empty
    // title.
    void emptyLeagueItemChangesNothing() {
        Open("12", "Week03");
        Pick(f().Teams, "");
        QCOMPARE(f().Teams->Text(), QString());
        QCOMPARE(f().windowTitle(), QStringLiteral("Fixtures Generator-Twelve Teams"));
        QCOMPARE(VisibleSlots(f()), Slots(1, 12));
        QCOMPARE(f().Weeksbox->Items(), Weeks(11));
        QCOMPARE(f().Weeksbox->Text(), QStringLiteral("Week03"));
        // Reopened with no league size, the caption stays empty.
        Click(f().Panclose);
        Click(f().fix);
        QCOMPARE(f().windowTitle(), QString());
    }

    // The mode is the object name of a radio button, and "0" as first slot stands for a board not
    // yet drawn. A drawn cup reports half its size as matches, so R32 gives 16. The lottery
    // caption is the same before and after a draw.
    void closeCaption_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("firstSlot");
        QTest::addColumn<QString>("caption");
        QTest::newRow("cup 32, drawn") << "R32"
                                       << "17"
                                       << "16 Matches Created";
        QTest::newRow("cup 128, drawn") << "R128"
                                        << "5"
                                        << "64 Matches Created";
        QTest::newRow("cup 64, drawn") << "R64"
                                       << "5"
                                       << "32 Matches Created";
        QTest::newRow("cup 16, drawn") << "R16"
                                       << "5"
                                       << "8 Matches Created";
        QTest::newRow("cup 8, drawn") << "R8"
                                      << "5"
                                      << "4 Matches Created";
        QTest::newRow("cup 4, drawn") << "R4"
                                      << "3"
                                      << "2 Matches Created";
        QTest::newRow("cup, before a draw") << "R32"
                                            << "0"
                                            << "Pairwick";
        QTest::newRow("lottery, slots drawn") << "lotpick"
                                              << "17"
                                              << "Lottery Numbers";
        QTest::newRow("lottery, before a draw") << "lotpick"
                                                << "0"
                                                << "Lottery Numbers";
    }
    void closeCaption() {
        QFETCH(QString, mode);
        QFETCH(QString, firstSlot);
        QFETCH(QString, caption);
        // A drawn board shows its first number in lblNo1.
        f().findChild<toolkit::TRadioButton*>(mode)->SetChecked(true);
        // Writing the caption stands in for running a draw. It comes after the mode is checked, so
        // whatever the mode change puts in this label is replaced. closeAfterARealDraw covers the
        // same path with a true draw.
        f().lblNo[1]->SetCaption(firstSlot);
        Open("10");
        Click(f().Panclose);
        QCOMPARE(sounds(), QStringList{kZump});
        QVERIFY(!f().fixpanel->isVisible());
        QCOMPARE(f().windowTitle(), caption);
        // Close leaves the title timer stopped, so the caption stays.
        QVERIFY(!f().Timer2->isActive());
        QCOMPARE(f().Teams->Text(), QStringLiteral("10"));
    }

    void closeAfterARealDraw() {
        Turbo(f());
        Click(f().R32);
        Click(f().button1);
        // QTRY_VERIFY keeps the event loop running while it waits, which lets the draw's timed
        // steps finish. Only then is the first label sure to hold a drawn number when the page is
        // closed.
        QTRY_VERIFY(!DrawInProgress);
        QVERIFY(f().lblNo[1]->Caption() != QLatin1String("0"));
        Open();
        Click(f().Panclose);
        QCOMPARE(f().windowTitle(), QStringLiteral("16 Matches Created"));
    }

    // --- the page's Clear and Help --------------------------------------------------------

    void clearEmptiesBoardAndEverySlot() {
        // The file is there to show that Clear leaves it alone. Generating for sixteen teams first
        // puts numbers in L9 to L16, which the later pick of eight hides, so the all "00" result
        // proves that hidden slots are emptied as well. League, week and title stay as chosen.
        WriteFile("Fixtures.txt", "kept\r\n");
        Open("16", "Week01");
        Click(f().Clonegen);
        Pick(f().Teams, "08");
        Pick(f().Weeksbox, "Week01");
        Click(f().WeekOne);
        sounds().clear();
        Click(f().Fixclear);
        QCOMPARE(sounds(), QStringList{kZump});
        QCOMPARE(f().Fixmem->Lines(), QStringList());
        QVERIFY(f().Fixmem->isVisible());
        QCOMPARE(Captions(f()), QStringList(16, "00").join(' '));
        QCOMPARE(VisibleSlots(f()), Slots(1, 8));
        QCOMPARE(f().Teams->Text(), QStringLiteral("08"));
        QCOMPARE(f().Weeksbox->Text(), QStringLiteral("Week01"));
        QCOMPARE(f().windowTitle(), QStringLiteral("Fixtures Generator-Eight Teams"));
        QCOMPARE(ReadFile("Fixtures.txt"), QByteArray("kept\r\n"));
        // Again on an empty page: the cue still plays.
        Click(f().Fixclear);
        QCOMPARE(sounds(), (QStringList{kZump, kZump}));
    }

    void clearKeepsHiddenBoardHidden() {
        Open("10", "Week02");
        // Next Week with no league selected writes its heading without showing the board. That
        // gives Clear a hidden board with text on it, which it must empty without bringing it into
        // view.
        Pick(f().Teams, "");
        Click(f().CopytoMem);  // a heading on the hidden board
        QVERIFY(!f().Fixmem->isVisible());
        Click(f().Fixclear);
        QVERIFY(!f().Fixmem->isVisible());
        QCOMPARE(f().Fixmem->Lines(), QStringList());
    }

    void helpShowsTheHelpWindowModally() {
        Open();
        bool seenModal = false;
        // The click on Help does not return until the help window is closed, so the check and the
        // closing have to be queued before it. They run inside the dialog's own event loop.
        // seenModal stays false if they never run or if some other window is the modal one.
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
            seenModal = QApplication::activeModalWidget() == w_->help.get();
            w_->help->reject();
        });
        Click(f().Helpem);
        QVERIFY(seenModal);
        QVERIFY(!w_->help->isVisible());
    }

    // --- Generate -------------------------------------------------------------------------

    void generateGivesWeekOne_data() {
        // Captions are read in pairs, one match to each pair: for 08 they are 01 v 02, 03 v 07, 04
        // v 06 and 05 v 08. Each team of the league appears once, and slots beyond the league size
        // keep "00".
        QTest::addColumn<QString>("leagueSize");
        QTest::addColumn<QString>("captions");
        QTest::newRow("08") << "08"
                            << "01 02 03 07 04 06 05 08 00 00 00 00 00 00 00 00";
        QTest::newRow("10") << "10"
                            << "01 02 03 09 04 08 05 07 10 06 00 00 00 00 00 00";
        QTest::newRow("12") << "12"
                            << "01 02 03 11 04 10 05 09 06 08 12 07 00 00 00 00";
        QTest::newRow("14") << "14"
                            << "01 02 03 14 04 13 05 12 06 11 07 10 09 08 00 00";
        QTest::newRow("16") << "16"
                            << "01 02 03 15 04 09 05 14 06 13 07 12 08 11 16 10";
    }
    void generateGivesWeekOne() {
        QFETCH(QString, leagueSize);
        QFETCH(QString, captions);
        Open(leagueSize, "Week01");
        const QString caption = f().windowTitle();
        Click(f().Clonegen);
        QCOMPARE(Captions(f()), captions);
        QCOMPARE(sounds(), QStringList{kCamera});
        // Twice is the same as once.
        Click(f().Clonegen);
        QCOMPARE(Captions(f()), captions);
        QCOMPARE(sounds(), (QStringList{kCamera, kCamera}));
        // Generate only fills the slots.
        QVERIFY(!f().Fixmem->isVisible());
        QCOMPARE(f().Fixmem->Lines(), QStringList());
        QCOMPARE(f().windowTitle(), caption);
    }

    void generateNeedsWeekOne_data() {
        QTest::addColumn<QString>("week");
        // A null string makes Open skip the pick, so the list is left with no week at all. This
        // row and the later weeks must both leave every slot at "00" and ask for no cue.
        QTest::newRow("no week") << QString();
        QTest::newRow("Week02") << "Week02";
        QTest::newRow("Week07") << "Week07";
    }
    void generateNeedsWeekOne() {
        QFETCH(QString, week);
        Open("08", week);
        Click(f().Clonegen);
        QCOMPARE(Captions(f()), QStringList(16, "00").join(' '));
        QCOMPARE(sounds(), QStringList());
    }

    void generateKeepsListedLines() {
        Open("08", "Week01");
        Click(f().Clonegen);
        Click(f().WeekOne);
        const QStringList listed = f().Fixmem->Lines();
        Click(f().Clonegen);
        QCOMPARE(f().Fixmem->Lines(), listed);
    }

    void generateNormalisesSlotsNoRowWrote() {
        // Sixteen teams first, then eight without Clear: the hidden slots are normalised too.
        Open("16", "Week01");
        Click(f().Clonegen);
        Pick(f().Teams, "08");
        Pick(f().Weeksbox, "Week01");
        Click(f().Clonegen);
        // The eight-team rows write L1 to L8 only. L9 to L16 still held 06 13 07 12 08 11 16 10,
        // and there the values below ten become "00" while two-digit ones stay: L9 goes from "06"
        // to "00", L10 keeps "13".
        QCOMPARE(Captions(f()), QStringLiteral("01 02 03 07 04 06 05 08 00 13 00 12 00 11 16 10"));
        // With the empty league item no row is written: one more "0" in front of L1 … L7
        // each time, and L8 … L16 with one digit become "00".
        Pick(f().Teams, "");
        sounds().clear();
        Click(f().Clonegen);
        QCOMPARE(sounds(), QStringList{kCamera});
        QCOMPARE(Captions(f()),
                 QStringLiteral("001 002 003 007 004 006 005 00 00 13 00 12 00 11 16 10"));
        // The zeros add up with each press: L1 goes from "01" to "001" and then "0001". L8 lost
        // its "08" to "00" on the first press and stays there.
        Click(f().Clonegen);
        QCOMPARE(Captions(f()),
                 QStringLiteral("0001 0002 0003 0007 0004 0006 0005 00 00 13 00 12 00 11 16 10"));
        Pick(f().Teams, "16");
        QCOMPARE(VisibleSlots(f()), Slots(1, 16));
    }

    // --- Week One -------------------------------------------------------------------------

    void weekOneListsTheBlock_data() {
        QTest::addColumn<QString>("leagueSize");
        QTest::addColumn<bool>("generate");
        QTest::addColumn<QStringList>("block");
        // A block is the league heading, the week heading and one line per pair of slots, so eight
        // teams give 2 + 4 = 6 lines and sixteen give 2 + 8 = 10. The row without Generate shows
        // that the slots are listed as they stand, even when all are "00".
        QTest::newRow("08") << "08" << true << QStringList{"Eight Teams", "Week One", "01 v 02",
                                                           "03 v 07",     "04 v 06",  "05 v 08"};
        QTest::newRow("16") << "16" << true
                            << QStringList{"Sixteen Teams", "Week One", "01 v 02", "03 v 15",
                                           "04 v 09",       "05 v 14",  "06 v 13", "07 v 12",
                                           "08 v 11",       "16 v 10"};
        QTest::newRow("10 before Generate")
            << "10" << false << QStringList{"Ten Teams", "Week One", "00 v 00", "00 v 00",
                                            "00 v 00",   "00 v 00",  "00 v 00"};
    }
    void weekOneListsTheBlock() {
        QFETCH(QString, leagueSize);
        QFETCH(bool, generate);
        QFETCH(QStringList, block);
        Open(leagueSize, "Week01");
        if (generate) Click(f().Clonegen);
        const QString captions = Captions(f());
        sounds().clear();
        Click(f().WeekOne);
        QVERIFY(f().Fixmem->isVisible());
        QCOMPARE(f().Fixmem->Lines(), block);
        QCOMPARE(sounds(), QStringList{kCamera});
        // Pressed again, the whole block is appended again.
        Click(f().WeekOne);
        QCOMPARE(f().Fixmem->Lines(), block + block);
        QCOMPARE(Captions(f()), captions);
    }

    // With a later week the press shows the board but writes nothing and asks for no cue. The
    // empty league item in the next test gives the reverse: the cue is asked for, yet the board
    // stays hidden and empty.
    void weekOneWithALaterWeek() {
        Open("08", "Week03");
        Click(f().WeekOne);
        QVERIFY(f().Fixmem->isVisible());
        QCOMPARE(f().Fixmem->Lines(), QStringList());
        QCOMPARE(sounds(), QStringList());
    }

    void weekOneWithTheEmptyLeagueItem() {
        Open("08", "Week01");
        Pick(f().Teams, "");
        Click(f().WeekOne);
        QVERIFY(!f().Fixmem->isVisible());
        QCOMPARE(f().Fixmem->Lines(), QStringList());
        QCOMPARE(sounds(), QStringList{kCamera});
    }

    // --- Print ----------------------------------------------------------------------------

    void weekOneThenNextWeekPrinted() {
        Open("08", "Week01");
        Click(f().Clonegen);
        Click(f().WeekOne);
        Pick(f().Weeksbox, "Week02");
        Click(f().CopytoMem);
        QCOMPARE(Captions(f()), QStringLiteral("01 03 02 08 06 05 07 04 00 00 00 00 00 00 00 00"));
        Click(f().Printfix);
        QCOMPARE(
            ReadFile("Fixtures.txt"),
            QByteArray("Eight Teams\r\nWeek One\r\n01 v 02\r\n03 v 07\r\n04 v 06\r\n05 v 08\r\n"
                       "Week Two\r\n01 v 03\r\n02 v 08\r\n06 v 05\r\n07 v 04\r\n"));
        QCOMPARE(w_->editor.opened, QStringList{"Fixtures.txt"});
        // Six lines come from Week One and five from Week Two, whose block has no league heading.
        // Printing leaves them all on the board.
        QCOMPARE(f().Fixmem->LineCount(), 11);
    }

    void printWritesWhatWasTyped() {
        Open("08", "Week01");
        Click(f().Clonegen);
        Click(f().WeekOne);
        // Typing at the end gives a line of its own, not words joined to "05 v 08", so a listing
        // ends with the cursor position on a fresh line. The file is written from the board's
        // text, which is why the typed words reach it.
        f().Fixmem->moveCursor(QTextCursor::End);
        QTest::keyClicks(f().Fixmem, "At the park");
        Click(f().Printfix);
        QCOMPARE(
            ReadFile("Fixtures.txt"),
            QByteArray("Eight Teams\r\nWeek One\r\n01 v 02\r\n03 v 07\r\n04 v 06\r\n05 v 08\r\n"
                       "At the park\r\n"));
    }

    void printEmptyBoard() {
        // The old content shows that an empty board is still printed: the file is cut to zero
        // bytes and opened in the editor, not skipped.
        WriteFile("Fixtures.txt", "Eight Teams\r\nWeek One\r\n");
        Open();
        Click(f().Printfix);
        QVERIFY(Exists("Fixtures.txt"));
        QCOMPARE(ReadFile("Fixtures.txt").size(), 0);
        QCOMPARE(w_->editor.opened, QStringList{"Fixtures.txt"});
    }

    void printReplacesAFileSpelledOtherwise() {
        WriteFile("FIXTURES.TXT", "old\r\n");
        Open("08", "Week01");
        Click(f().WeekOne);
        Click(f().Printfix);
        // Name filters of QDir ignore case unless told otherwise, so this would list a second file
        // spelled "Fixtures.txt" too. A single entry with the old spelling shows that the existing
        // file was written over.
        QCOMPARE(QDir().entryList({"fixtures.txt"}, QDir::Files | QDir::Hidden),
                 QStringList{"FIXTURES.TXT"});
        QVERIFY(ReadFile("FIXTURES.TXT").startsWith("Eight Teams\r\nWeek One\r\n00 v 00\r\n"));
    }

    void printFailsToCreateTheFile() {
        // A directory of that name makes creating the file fail. ModalAnswerer has to exist before
        // the click, because the message box holds up the click until it is answered. After the
        // failure the editor is not opened and the board keeps its lines.
        QVERIFY(QDir().mkdir("Fixtures.txt"));
        Open("08", "Week01");
        Click(f().Clonegen);
        Click(f().WeekOne);
        const QStringList lines = f().Fixmem->Lines();
        ModalAnswerer boxes;
        Click(f().Printfix);
        QCOMPARE(boxes.seen, QStringList{kTitle + "|Cannot create file Fixtures.txt."});
        QCOMPARE(w_->editor.opened, QStringList());
        QCOMPARE(f().Fixmem->Lines(), lines);
        QVERIFY(QFileInfo("Fixtures.txt").isDir());
    }

    // --- Next Week ------------------------------------------------------------------------

    void nextWeekListsALaterWeek_data() {
        // Next Week needs no Generate before it: it fills the slots for the chosen week itself and
        // lists them under a week heading. The captions are the block's pairs written in a row, so
        // "01 v 03" and "02 v 08" begin "01 03 02 08". Week15 and Week11 are the last weeks of
        // their leagues.
        QTest::addColumn<QString>("leagueSize");
        QTest::addColumn<QString>("week");
        QTest::addColumn<QStringList>("block");
        QTest::addColumn<QString>("captions");
        QTest::newRow("08 Week02")
            << "08"
            << "Week02" << QStringList{"Week Two", "01 v 03", "02 v 08", "06 v 05", "07 v 04"}
            << "01 03 02 08 06 05 07 04 00 00 00 00 00 00 00 00";
        QTest::newRow("16 Week15")
            << "16"
            << "Week15" << QStringList{"Week Fifteen", "10 v 08", "11 v 07", "12 v 06", "13 v 05",
                                       "14 v 04",      "09 v 03", "15 v 02", "16 v 01"}
            << "10 08 11 07 12 06 13 05 14 04 09 03 15 02 16 01";
        QTest::newRow("12 Week11")
            << "12"
            << "Week11" << QStringList{"Week Eleven", "07 v 06", "08 v 05", "09 v 04",
                                       "10 v 03",     "11 v 02", "12 v 01"}
            << "07 06 08 05 09 04 10 03 11 02 12 01 00 00 00 00";
    }
    void nextWeekListsALaterWeek() {
        QFETCH(QString, leagueSize);
        QFETCH(QString, week);
        QFETCH(QStringList, block);
        QFETCH(QString, captions);
        Open(leagueSize, week);
        Click(f().CopytoMem);
        QVERIFY(f().Fixmem->isVisible());
        QCOMPARE(f().Fixmem->Lines(), block);
        QCOMPARE(Captions(f()), captions);
        QCOMPARE(sounds(), QStringList{kCamera});
        // Twice: the block again, the same slots.
        Click(f().CopytoMem);
        QCOMPARE(f().Fixmem->Lines(), block + block);
        QCOMPARE(Captions(f()), captions);
    }

    void nextWeekWithoutAWeek() {
        Open("08");
        Click(f().CopytoMem);
        QVERIFY(!f().Fixmem->isVisible());
        QCOMPARE(f().Fixmem->Lines(), QStringList());
        QCOMPARE(sounds(), QStringList());
    }

    // Week One's matches are not listed by this command. The board is shown, unlike with no week
    // chosen, but it stays empty, the slots keep their numbers and no cue is asked for.
    void nextWeekWithWeekOne() {
        Open("10", "Week01");
        Click(f().Clonegen);
        const QString captions = Captions(f());
        sounds().clear();
        Click(f().CopytoMem);
        QVERIFY(f().Fixmem->isVisible());
        QCOMPARE(f().Fixmem->Lines(), QStringList());
        QCOMPARE(Captions(f()), captions);
        QCOMPARE(sounds(), QStringList());
    }

    void nextWeekWithTheEmptyLeagueItemAfterAListing() {
        Open("08", "Week03");
        Click(f().CopytoMem);
        QCOMPARE(Captions(f()), QStringLiteral("03 02 04 01 05 07 08 06 00 00 00 00 00 00 00 00"));
        const QStringList listed = f().Fixmem->Lines();
        Pick(f().Teams, "");
        sounds().clear();
        Click(f().CopytoMem);
        QCOMPARE(sounds(), QStringList{kCamera});
        QCOMPARE(f().Fixmem->Lines(), listed + QStringList{"Week Three"});
        // Without a league only the heading is added, and the slots change as they do with
        // Generate: L1 goes from "03" to "003", and L8 from "06" to "00".
        QCOMPARE(Captions(f()),
                 QStringLiteral("003 002 004 001 005 007 008 00 00 00 00 00 00 00 00 00"));
    }

    void nextWeekWithTheEmptyLeagueItemKeepsBoardHidden() {
        Open("14", "Week13");
        Pick(f().Teams, "");
        Click(f().CopytoMem);
        QVERIFY(!f().Fixmem->isVisible());
        QCOMPARE(f().Fixmem->Lines(), QStringList{"Week Thirteen"});
        // Slots that hold "00" stay as they are; the extra zero in front appears only on slots
        // holding a team number.
        QCOMPARE(Captions(f()), QStringList(16, "00").join(' '));
    }

    void nextWeekAfterClear() {
        Open("08", "Week02");
        Click(f().CopytoMem);
        Click(f().Fixclear);
        Pick(f().Weeksbox, "Week04");
        Click(f().CopytoMem);
        QCOMPARE(f().Fixmem->Lines(),
                 (QStringList{"Week Four", "01 v 05", "02 v 04", "03 v 08", "07 v 06"}));
    }

    // --- sound cues -----------------------------------------------------------------------

    void noCueWithSoundUnticked() {
        f().CheckBox1->SetChecked(false);
        Click(f().fix);
        Pick(f().Teams, "08");
        Pick(f().Weeksbox, "Week01");
        Click(f().Clonegen);
        Click(f().WeekOne);
        Pick(f().Weeksbox, "Week02");
        Click(f().CopytoMem);
        Click(f().Printfix);
        Click(f().Fixclear);
        Click(f().Panclose);
        QCOMPARE(sounds(), QStringList());
        // The commands still did their work.
        QCOMPARE(ReadFile("Fixtures.txt").count("\r\n"), 11);
    }

    void cuesOfAWeeksWork() {
        Click(f().fix);
        Pick(f().Teams, "08");
        Pick(f().Weeksbox, "Week01");
        Click(f().Clonegen);
        Click(f().WeekOne);
        Click(f().CopytoMem);  // Week01: no cue
        Click(f().Printfix);   // Print has no cue
        Click(f().Fixclear);
        Pick(f().Weeksbox, "Week02");
        Click(f().Clonegen);  // not week one: no cue
        Click(f().WeekOne);   // not week one: no cue
        Click(f().CopytoMem);
        Click(f().Panclose);
        // The page is opened here without Open, so its camera cue is counted. Ten presses give six
        // cues: opening, Generate and Week One, then Clear, then Next Week for Week02, then Close.
        QCOMPARE(sounds(), (QStringList{kCamera, kCamera, kCamera, kZump, kCamera, kZump}));
    }
};

PAIRWICK_TEST_MAIN(TestFixturesWindow)
#include "window-fixtures.moc"
