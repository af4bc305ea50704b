// SPDX-License-Identifier: GPL-3.0-or-later
// The league schedule tables, the row operations and the texts of the fixtures page,
// without a window.

#include <QTest>
#include <QWidget>
#include <memory>

#include "SuiteSupport.h"
#include "app/Common.h"
#include "fixtures/FixtureText.h"
#include "fixtures/LeagueSchedule.h"

namespace {

// "1 v 2, 3 v 7, …" from a row of the tables.
QString Matches(const QList<int>& row) {
    QStringList matches;
    // Steps by pairs: the even index holds the team named first, the next one its opponent. The
    // bound k + 1 keeps a row of odd length from being read past its end; its last number would be
    // left out.
    for (int k = 0; k + 1 < row.size(); k += 2) {
        matches.append(QStringLiteral("%1 v %2").arg(row[k]).arg(row[k + 1]));
    }
    return matches.join(QStringLiteral(", "));
}

// Returns a pointer into the caller's list, so that a test can change the table in place. It stays
// valid only while the list itself is not resized or copied over. The callers use the result
// without a check, so they have to ask for a size that exists.
fixtures::Table* Find(QList<fixtures::Table>& tables, const QString& size) {
    for (auto& table : tables) {
        if (table.leagueSize == size) return &table;
    }
    return nullptr;
}

// Sixteen slot labels, each starting with a marker caption "m1" … "m16" so that a slot the
// operation must not touch shows it.
struct Slots {
    // Owns the labels made below and deletes them along with itself.
    QWidget parent;
    // Slots are counted from 1 as on the page; index 0 is never filled here, and loops over the
    // slots have to start at 1.
    fixtures::FixtureSlots slots{};
    Slots() {
        for (int i = 1; i <= 16; ++i) {
            slots[i] = new toolkit::TLabel(&parent);
            slots[i]->SetCaption(QStringLiteral("m%1").arg(i));
        }
    }
    // Joins the sixteen captions into one line, so that a single comparison covers both the slots
    // an operation wrote and those it had to leave alone.
    QString Captions() const {
        QStringList captions;
        for (int i = 1; i <= 16; ++i) captions.append(slots[i]->Caption());
        return captions.join(QLatin1Char(' '));
    }
};

// What Captions() gives for fresh Slots; the rows below use it where a call must change nothing.
const QString kUntouched = QStringLiteral("m1 m2 m3 m4 m5 m6 m7 m8 m9 m10 m11 m12 m13 m14 m15 m16");

}  // namespace

class TestFixturesUnit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tablesKeepTheirInvariants() {
        // An empty list means no problem was found. Called without an argument, the check runs on
        // the program's own tables; the corruption cases pass it a damaged copy.
        QCOMPARE(fixtures::CheckInvariants(), QStringList());
        QStringList sizes;
        for (const auto& table : fixtures::Tables()) sizes.append(table.leagueSize);
        // The sizes are text keys padded to two digits, in rising order. Lookups elsewhere go by
        // exactly this spelling, so "8" finds nothing.
        QCOMPARE(sizes, (QStringList{"08", "10", "12", "14", "16"}));
    }

    // The first column names a way to damage the tables, the second a message the check must then
    // report. A new kind of damage needs a branch in the test below, otherwise the tables stay
    // intact and the row fails.
    void invariantCheckCatchesCorruption_data() {
        QTest::addColumn<QString>("corruption");
        QTest::addColumn<QString>("expected");
        QTest::newRow("team twice in a week")
            << "duplicate"
            << R"(league "08" Week02 is not a permutation of 1 … 8)";
        QTest::newRow("pairing repeated") << "repeat"
                                          << R"(league "08" Week02 repeats 1 v 2)";
        // Same damage as the row above, second symptom. Eight teams make 8 × 7 / 2 = 28 pairings.
        // After the swap, 1 v 2 repeats Week01 and 3 v 8 repeats Week04, while 1 v 3 and 2 v 8 are
        // lost: 28 - 2 = 26.
        QTest::newRow("pairings missing") << "repeat"
                                          << R"(league "08" has 26 distinct pairings, not 28)";
        QTest::newRow("week one opening") << "opening"
                                          << R"(league "10" Week01 does not open with 1 v 2)";
        QTest::newRow("week missing") << "drop"
                                      << R"(league "12" has 10 weeks, not 11)";
        // Fourteen teams play 13 weeks, so 13 means that team 1 is named first in the whole
        // season.
        QTest::newRow("team always first") << "home"
                                           << R"(league "14": team 1 is named first 13 times)";
    }
    void invariantCheckCatchesCorruption() {
        QFETCH(QString, corruption);
        QFETCH(QString, expected);
        // A copy to damage. QList detaches on the first write, so the program's tables stay intact
        // for the other cases.
        QList<fixtures::Table> tables = fixtures::Tables();
        if (corruption == "duplicate") {
            // Index 1 is Week02, as rows count from 0 and weeks from 1. Team 3 drops out of the
            // week and team 1 stands in it twice.
            Find(tables, "08")->rows[1][1] = 1;  // 1 3 2 8 … becomes 1 1 2 8 …
        } else if (corruption == "repeat") {
            // Exchanges two teams within the week, so the row is still a permutation of 1 … 8 and
            // the pairing rules have to catch the damage.
            std::swap(Find(tables, "08")->rows[1][1],
                      Find(tables, "08")->rows[1][2]);  // 1 v 2, 3 v 8
        } else if (corruption == "opening") {
            // Moves whole pairs, so no pairing is lost or repeated and no team changes sides; only
            // the rule about the opening match is broken.
            auto& row = Find(tables, "10")->rows[0];
            std::swap(row[0], row[2]);
            std::swap(row[1], row[3]);  // 3 v 9 first, then 1 v 2
        } else if (corruption == "drop") {
            Find(tables, "12")->rows.removeLast();
        } else if (corruption == "home") {
            // Turns round the matches in which team 1 is named second. The pairings stay the same,
            // so only the balance between first and second place suffers: from 7 and 6 to 13 and
            // 0.
            for (auto& row : Find(tables, "14")->rows) {
                for (int k = 0; k + 1 < row.size(); k += 2) {
                    if (row[k + 1] == 1) std::swap(row[k], row[k + 1]);
                }
            }
        }
        const QStringList problems = fixtures::CheckInvariants(tables);
        // Looks for the expected message among the problems instead of comparing the whole list,
        // because one change can break several rules at once. On failure the full list is printed.
        QVERIFY2(problems.contains(expected), qPrintable(problems.join(QStringLiteral("\n"))));
    }

    // Writes out the complete schedule, 55 weeks over five sizes, as a second record to hold the
    // tables against. The order within a pair counts too: "2 v 1" would not pass for "1 v 2".
    void rowsAsPrinted_data() {
        QTest::addColumn<QString>("leagueSize");
        QTest::addColumn<QString>("week");
        QTest::addColumn<QString>("matches");
        // Builds the row's name from size and week, such as "08 Week01", so that a failure names
        // the week at fault.
        const auto Row = [](const char* size, const char* week, const char* matches) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(size, week)))
                << QString::fromLatin1(size) << QString::fromLatin1(week)
                << QString::fromUtf8(matches);
        };
        // For 8, 10 and 12 teams the rows can be checked by sums. Leave out the highest team; in
        // week w the other pairs add up to w + 2, give or take multiples of (size - 1). Here 1 + 2
        // = 3 and 3 + 7 = 10 = 3 + 7. The team left over meets the highest one: 5 v 8, as 5 + 5 =
        // 10.
        Row("08", "Week01", "1 v 2, 3 v 7, 4 v 6, 5 v 8");
        Row("08", "Week02", "1 v 3, 2 v 8, 6 v 5, 7 v 4");
        Row("08", "Week03", "3 v 2, 4 v 1, 5 v 7, 8 v 6");
        Row("08", "Week04", "1 v 5, 2 v 4, 3 v 8, 7 v 6");
        Row("08", "Week05", "4 v 3, 5 v 2, 6 v 1, 8 v 7");
        Row("08", "Week06", "1 v 7, 2 v 6, 3 v 5, 4 v 8");
        Row("08", "Week07", "5 v 4, 6 v 3, 7 v 2, 8 v 1");
        Row("10", "Week01", "1 v 2, 3 v 9, 4 v 8, 5 v 7, 10 v 6");
        Row("10", "Week02", "1 v 3, 2 v 10, 7 v 6, 8 v 5, 9 v 4");
        Row("10", "Week03", "3 v 2, 4 v 1, 5 v 9, 6 v 8, 10 v 7");
        Row("10", "Week04", "1 v 5, 2 v 4, 3 v 10, 8 v 7, 9 v 6");
        Row("10", "Week05", "4 v 3, 5 v 2, 6 v 1, 7 v 9, 10 v 8");
        Row("10", "Week06", "1 v 7, 2 v 6, 3 v 5, 4 v 10, 9 v 8");
        Row("10", "Week07", "5 v 4, 6 v 3, 7 v 2, 8 v 1, 10 v 9");
        Row("10", "Week08", "1 v 9, 2 v 8, 3 v 7, 4 v 6, 5 v 10");
        Row("10", "Week09", "6 v 5, 7 v 4, 8 v 3, 9 v 2, 10 v 1");
        Row("12", "Week01", "1 v 2, 3 v 11, 4 v 10, 5 v 9, 6 v 8, 12 v 7");
        Row("12", "Week02", "1 v 3, 2 v 12, 8 v 7, 9 v 6, 10 v 5, 11 v 4");
        Row("12", "Week03", "3 v 2, 4 v 1, 5 v 11, 6 v 10, 7 v 9, 12 v 8");
        Row("12", "Week04", "1 v 5, 2 v 4, 3 v 12, 9 v 8, 10 v 7, 11 v 6");
        Row("12", "Week05", "4 v 3, 5 v 2, 6 v 1, 7 v 11, 8 v 10, 12 v 9");
        Row("12", "Week06", "1 v 7, 2 v 6, 3 v 5, 4 v 12, 10 v 9, 11 v 8");
        Row("12", "Week07", "5 v 4, 6 v 3, 7 v 2, 8 v 1, 9 v 11, 12 v 10");
        Row("12", "Week08", "1 v 9, 2 v 8, 3 v 7, 4 v 6, 5 v 12, 11 v 10");
        Row("12", "Week09", "6 v 5, 7 v 4, 8 v 3, 9 v 2, 10 v 1, 12 v 11");
        Row("12", "Week10", "1 v 11, 2 v 10, 3 v 9, 4 v 8, 5 v 7, 6 v 12");
        Row("12", "Week11", "7 v 6, 8 v 5, 9 v 4, 10 v 3, 11 v 2, 12 v 1");
        // The same sums hold modulo 13 with other numbering: team 9 is the one left out, and teams
        // 10 to 14 count as 9 to 13. So 3 v 14 counts as 3 + 13 = 16 = 3 + 13, and 8 (8 + 8 = 16)
        // meets team 9.
        Row("14", "Week01", "1 v 2, 3 v 14, 4 v 13, 5 v 12, 6 v 11, 7 v 10, 9 v 8");
        Row("14", "Week02", "1 v 3, 2 v 9, 10 v 8, 11 v 7, 12 v 6, 13 v 5, 14 v 4");
        Row("14", "Week03", "3 v 2, 4 v 1, 5 v 14, 6 v 13, 7 v 12, 8 v 11, 9 v 10");
        Row("14", "Week04", "1 v 5, 2 v 4, 3 v 9, 11 v 10, 12 v 8, 13 v 7, 14 v 6");
        Row("14", "Week05", "4 v 3, 5 v 2, 6 v 1, 7 v 14, 8 v 13, 10 v 12, 9 v 11");
        Row("14", "Week06", "1 v 7, 2 v 6, 3 v 5, 4 v 9, 12 v 11, 13 v 10, 14 v 8");
        Row("14", "Week07", "5 v 4, 6 v 3, 7 v 2, 8 v 1, 10 v 14, 11 v 13, 9 v 12");
        Row("14", "Week08", "1 v 10, 2 v 8, 3 v 7, 4 v 6, 5 v 9, 13 v 12, 14 v 11");
        Row("14", "Week09", "6 v 5, 7 v 4, 8 v 3, 10 v 2, 11 v 1, 12 v 14, 9 v 13");
        Row("14", "Week10", "1 v 12, 2 v 11, 3 v 10, 4 v 8, 5 v 7, 6 v 9, 14 v 13");
        Row("14", "Week11", "7 v 6, 8 v 5, 10 v 4, 11 v 3, 12 v 2, 13 v 1, 9 v 14");
        Row("14", "Week12", "1 v 14, 2 v 13, 3 v 12, 4 v 11, 5 v 10, 6 v 8, 7 v 9");
        Row("14", "Week13", "8 v 7, 10 v 6, 11 v 5, 12 v 4, 13 v 3, 14 v 2, 9 v 1");
        // Modulo 15, with team 16 left out, 10 to 14 counting as 9 to 13, and 9 counting as 14. So
        // 4 v 9 counts as 4 + 14 = 18 = 3 + 15, and 10 (9 + 9 = 18) meets team 16.
        Row("16", "Week01", "1 v 2, 3 v 15, 4 v 9, 5 v 14, 6 v 13, 7 v 12, 8 v 11, 16 v 10");
        Row("16", "Week02", "1 v 3, 2 v 16, 11 v 10, 12 v 8, 13 v 7, 14 v 6, 9 v 5, 15 v 4");
        Row("16", "Week03", "3 v 2, 4 v 1, 5 v 15, 6 v 9, 7 v 14, 8 v 13, 10 v 12, 16 v 11");
        Row("16", "Week04", "1 v 5, 2 v 4, 3 v 16, 12 v 11, 13 v 10, 14 v 8, 9 v 7, 15 v 6");
        Row("16", "Week05", "4 v 3, 5 v 2, 6 v 1, 7 v 15, 8 v 9, 10 v 14, 11 v 13, 16 v 12");
        Row("16", "Week06", "1 v 7, 2 v 6, 3 v 5, 4 v 16, 13 v 12, 14 v 11, 9 v 10, 15 v 8");
        Row("16", "Week07", "5 v 4, 6 v 3, 7 v 2, 8 v 1, 10 v 15, 11 v 9, 12 v 14, 16 v 13");
        Row("16", "Week08", "1 v 10, 2 v 8, 3 v 7, 4 v 6, 5 v 16, 14 v 13, 9 v 12, 15 v 11");
        Row("16", "Week09", "6 v 5, 7 v 4, 8 v 3, 10 v 2, 11 v 1, 12 v 15, 13 v 9, 16 v 14");
        Row("16", "Week10", "1 v 12, 2 v 11, 3 v 10, 4 v 8, 5 v 7, 6 v 16, 9 v 14, 15 v 13");
        Row("16", "Week11", "7 v 6, 8 v 5, 10 v 4, 11 v 3, 12 v 2, 13 v 1, 14 v 15, 16 v 9");
        Row("16", "Week12", "1 v 14, 2 v 13, 3 v 12, 4 v 11, 5 v 10, 6 v 8, 7 v 16, 15 v 9");
        Row("16", "Week13", "8 v 7, 10 v 6, 11 v 5, 12 v 4, 13 v 3, 14 v 2, 9 v 1, 16 v 15");
        Row("16", "Week14", "1 v 15, 2 v 9, 3 v 14, 4 v 13, 5 v 12, 6 v 11, 7 v 10, 8 v 16");
        Row("16", "Week15", "10 v 8, 11 v 7, 12 v 6, 13 v 5, 14 v 4, 9 v 3, 15 v 2, 16 v 1");
    }
    void rowsAsPrinted() {
        QFETCH(QString, leagueSize);
        QFETCH(QString, week);
        QFETCH(QString, matches);
        // Week01 is looked up through a function of its own, and neither function answers for the
        // other's weeks, so the test has to choose by week.
        const QList<int>* row = week == QLatin1String("Week01")
                                    ? fixtures::WeekOneRow(leagueSize, week)
                                    : fixtures::LaterWeekRow(leagueSize, week);
        // Ends the case when the row is not found; the next line dereferences the pointer.
        QVERIFY(row != nullptr);
        QCOMPARE(Matches(*row), matches);
    }

    // A row fills as many slots as the league has teams, from slot 1 up, and the markers above
    // them must survive: with "08", slots 9 to 16 still read m9 … m16.
    void applyRow_data() {
        QTest::addColumn<bool>("weekOne");
        QTest::addColumn<QString>("leagueSize");
        QTest::addColumn<QString>("week");
        QTest::addColumn<QString>("captions");
        QTest::newRow("08 week one") << true << "08"
                                     << "Week01"
                                     << "1 2 3 7 4 6 5 8 m9 m10 m11 m12 m13 m14 m15 m16";
        QTest::newRow("10 week one") << true << "10"
                                     << "Week01"
                                     << "1 2 3 9 4 8 5 7 10 6 m11 m12 m13 m14 m15 m16";
        QTest::newRow("12 week one") << true << "12"
                                     << "Week01"
                                     << "1 2 3 11 4 10 5 9 6 8 12 7 m13 m14 m15 m16";
        QTest::newRow("14 week one") << true << "14"
                                     << "Week01"
                                     << "1 2 3 14 4 13 5 12 6 11 7 10 9 8 m15 m16";
        QTest::newRow("16 week one") << true << "16"
                                     << "Week01"
                                     << "1 2 3 15 4 9 5 14 6 13 7 12 8 11 16 10";
        QTest::newRow("08 Week02") << false << "08"
                                   << "Week02"
                                   << "1 3 2 8 6 5 7 4 m9 m10 m11 m12 m13 m14 m15 m16";
        QTest::newRow("16 Week15") << false << "16"
                                   << "Week15"
                                   << "10 8 11 7 12 6 13 5 14 4 9 3 15 2 16 1";
        // From here on nothing may be written. Size and week are valid by themselves here, but
        // belong to the other function.
        QTest::newRow("week one group has no Week02") << true << "08"
                                                      << "Week02" << kUntouched;
        QTest::newRow("later group has no Week01") << false << "16"
                                                   << "Week01" << kUntouched;
        // Leagues have one week fewer than teams, so "08" ends at Week07 and "14" at Week13.
        QTest::newRow("08 has no Week09") << false << "08"
                                          << "Week09" << kUntouched;
        QTest::newRow("14 has no Week14") << false << "14"
                                          << "Week14" << kUntouched;
        QTest::newRow("no Week16") << false << "16"
                                   << "Week16" << kUntouched;
        // Keys are matched to the letter: a missing zero, a blank or a small letter makes them
        // unknown, and an unknown key is ignored without touching a slot.
        QTest::newRow("size without leading zero") << true << "8"
                                                   << "Week01" << kUntouched;
        QTest::newRow("size with trailing blank") << false << "10 "
                                                  << "Week02" << kUntouched;
        QTest::newRow("empty size, week one") << true << ""
                                              << "Week01" << kUntouched;
        QTest::newRow("empty size, later week") << false << ""
                                                << "Week05" << kUntouched;
        QTest::newRow("week in small letters") << false << "12"
                                               << "week03" << kUntouched;
        QTest::newRow("week with one digit") << false << "12"
                                             << "Week3" << kUntouched;
        QTest::newRow("week with trailing blank") << true << "12"
                                                  << "Week01 " << kUntouched;
        QTest::newRow("empty week") << true << "12"
                                    << "" << kUntouched;
    }
    void applyRow() {
        QFETCH(bool, weekOne);
        QFETCH(QString, leagueSize);
        QFETCH(QString, week);
        QFETCH(QString, captions);
        Slots s;
        // Both functions must keep the same signature, or the conditional expression would have no
        // common pointer type.
        const auto apply = weekOne ? &fixtures::ApplyWeekOneRow : &fixtures::ApplyLaterWeekRow;
        apply(s.slots, leagueSize, week);
        QCOMPARE(s.Captions(), captions);
        // The same row again leaves the same captions.
        apply(s.slots, leagueSize, week);
        QCOMPARE(s.Captions(), captions);
    }

    void smallerLeagueKeepsCaptionsAboveIt() {
        Slots s;
        fixtures::ApplyLaterWeekRow(s.slots, "16", "Week15");
        fixtures::ApplyLaterWeekRow(s.slots, "08", "Week02");
        // The second call overwrites slots 1 to 8 only, and slots 9 to 16 still show the larger
        // league. Team 4 therefore stands twice, in slot 8 from the new row and in slot 10 from
        // the old one.
        QCOMPARE(s.Captions(), QStringLiteral("1 3 2 8 6 5 7 4 14 4 9 3 15 2 16 1"));
    }

    // The result depends on the slot as well as the caption, and the dividing line runs between
    // slots 7 and 8, so both sides of it are covered.
    void normalisedCaption_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one digit, L1") << "3" << 1 << "03";
        QTest::newRow("one digit, L7") << "9" << 7 << "09";
        QTest::newRow("one digit, L8") << "1" << 8 << "01";
        QTest::newRow("one digit, L16") << "7" << 16 << "07";
        QTest::newRow("two digits, L1") << "10" << 1 << "10";
        QTest::newRow("two digits, L16") << "16" << 16 << "16";
        // "00" stands for an empty slot and stays as it is on both sides of the line.
        QTest::newRow("empty slot, L2") << "00" << 2 << "00";
        QTest::newRow("empty slot, L12") << "00" << 12 << "00";
        // Running it again is not neutral. In the lower slots one more zero is put in front on
        // each pass: "3", "03", "003", "0003".
        QTest::newRow("normalised again, L1") << "03" << 1 << "003";
        QTest::newRow("normalised again, L7") << "01" << 7 << "001";
        // From slot 8 on, a second pass turns a padded one-digit team into the empty slot's "00",
        // so the team number is lost. Two-digit teams come through unchanged.
        QTest::newRow("normalised again, L8") << "03" << 8 << "00";
        QTest::newRow("normalised again, L16") << "09" << 16 << "00";
        QTest::newRow("third time, L4") << "003" << 4 << "0003";
        QTest::newRow("two-digit team again, L9") << "12" << 9 << "12";
    }
    void normalisedCaption() {
        QFETCH(QString, caption);
        QFETCH(int, slot);
        QFETCH(QString, expected);
        QCOMPARE(fixtures::NormalisedCaption(caption, slot), expected);
    }

    void leagueTexts_data() {
        QTest::addColumn<QString>("leagueSize");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("caption");
        QTest::newRow("08") << "08"
                            << "Eight Teams"
                            << "Fixtures Generator-Eight Teams";
        QTest::newRow("10") << "10"
                            << "Ten Teams"
                            << "Fixtures Generator-Ten Teams";
        QTest::newRow("12") << "12"
                            << "Twelve Teams"
                            << "Fixtures Generator-Twelve Teams";
        QTest::newRow("14") << "14"
                            << "Fourteen Teams"
                            << "Fixtures Generator-Fourteen Teams";
        QTest::newRow("16") << "16"
                            << "Sixteen Teams"
                            << "Fixtures Generator-Sixteen Teams";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
        // An unknown size gives empty texts, not an error, even where it reads as a sensible
        // number.
        QTest::newRow("8") << "8"
                           << ""
                           << "";
        QTest::newRow("16 with blank") << "16 "
                                       << ""
                                       << "";
    }
    void leagueTexts() {
        QFETCH(QString, leagueSize);
        QFETCH(QString, line);
        QFETCH(QString, caption);
        QCOMPARE(fixtures::LeagueLine(leagueSize), line);
        QCOMPARE(fixtures::LeagueCaption(leagueSize), caption);
        // Expects 0 teams wherever the line is empty. That matters for "8", which toInt() would
        // turn into 8 although no such key exists.
        QCOMPARE(fixtures::TeamsOf(leagueSize), line.isEmpty() ? 0 : leagueSize.toInt());
    }

    void weekHeadings_data() {
        QTest::addColumn<QString>("week");
        QTest::addColumn<QString>("heading");
        const char* names[] = {"Two",    "Three",    "Four",     "Five",   "Six",
                               "Seven",  "Eight",    "Nine",     "Ten",    "Eleven",
                               "Twelve", "Thirteen", "Fourteen", "Fifteen"};
        for (int w = 2; w <= 15; ++w) {
            // Pads the number to two digits, base 10, so 2 becomes "Week02".
            const QString week = QStringLiteral("Week%1").arg(w, 2, 10, QLatin1Char('0'));
            // The names begin with "Two", hence w - 2: week 2 reads index 0 and week 15 reads
            // index 13, the last.
            QTest::newRow(qPrintable(week)) << week << QStringLiteral("Week ") + names[w - 2];
        }
        // The first week is not a later week, so this function gives it an empty heading, just as
        // it does for an unknown one.
        QTest::newRow("Week01 has none here") << "Week01"
                                              << "";
        QTest::newRow("Week16") << "Week16"
                                << "";
        QTest::newRow("small letters") << "week02"
                                       << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void weekHeadings() {
        QFETCH(QString, week);
        QFETCH(QString, heading);
        QCOMPARE(fixtures::LaterWeekHeading(week), heading);
    }

    void fixtureLineKeepsCaptionsAsTheyStand() {
        QCOMPARE(app::MatchLine("03", "07"), QStringLiteral("03 v 07"));
        // Captions that went through normalising twice are joined as they are: the line neither
        // trims zeros nor treats "00" as an empty slot.
        QCOMPARE(app::MatchLine("003", "00"), QStringLiteral("003 v 00"));
    }
};

PAIRWICK_TEST_MAIN(TestFixturesUnit)
#include "unit-fixtures.moc"
