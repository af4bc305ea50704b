// SPDX-License-Identifier: GPL-3.0-or-later
// What a text box shows of a file: everything of an ordinary file, and of a huge one a
// bounded part, in paragraphs that Qt can lay out quickly, nothing of the shown part lost.

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <string_view>

#include "SuiteSupport.h"
#include "toolkit/files/RtfReader.h"
#include "toolkit/files/ShownText.h"

using namespace toolkit;
using ShownText::kShownCharacters;
using ShownText::kShownParagraph;

namespace {

// Counts UTF-16 units between line feeds. The split keeps empty parts, so an empty text still
// yields one part and gives 0.
qsizetype LongestParagraph(const QString& text) {
    qsizetype longest = 0;
    for (const QStringView p : QStringView(text).split(QLatin1Char('\n'))) {
        longest = std::max(longest, p.size());
    }
    return longest;
}

}  // namespace

// Qt Test runs the private slots. A slot named with _data fills the rows for the slot of the same
// name, and each QFETCH there must match a column's name and type.
class TestShownText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void plainLines_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("paragraphs");
        QTest::newRow("ordinary lines, shown as they are")
            << QStringList{"Help", "", "  indented  ", "last"} << 4;
        // The bound is inclusive: a line of exactly kShownParagraph characters stays in one piece.
        QTest::newRow("a line just at the bound")
            << QStringList{QString(kShownParagraph, 'a')} << 1;
        // 13 characters times 2000 is 26,000. This count and the one in the next row depend on the
        // value of kShownParagraph, so changing that constant means working them out again.
        QTest::newRow("a long line of words, broken after blanks")
            << QStringList{QStringLiteral("draw the cup ").repeated(2000)} << 7;
        // The 10,000 characters take three paragraphs, which holds for a bound from 3,334 to
        // 4,999; "next" is the fourth.
        QTest::newRow("a long line without a blank, broken at the bound")
            << QStringList{QString(10000, 'x'), "next"} << 4;
    }
    void plainLines() {
        QFETCH(QStringList, lines);
        QFETCH(int, paragraphs);
        const QString shown = ShownText::FromLines(lines);
        // Line feeds stand between paragraphs, not after the last, hence the one added.
        QCOMPARE(shown.count(QLatin1Char('\n')) + 1, paragraphs);
        QVERIFY(LongestParagraph(shown) <= kShownParagraph);
        // Every character is shown, in order: only paragraph ends were added.
        QString joined = lines.join(QString());
        // Removing the line feeds undoes both the line ends and the added breaks. This works
        // because no row has a line feed inside a line. A blank swallowed at a break would show up
        // as a difference.
        QString unbroken = shown;
        unbroken.remove(QLatin1Char('\n'));
        QCOMPARE(unbroken, joined);
    }

    // A help file written on this system is UTF-8; one from Windows is windows-1252 or, saved
    // as "Unicode" by Notepad, UTF-16 with a byte order mark. Each shows its own characters.
    void plainBytes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("whole");
        const auto u = [](const char* text) { return QString::fromUtf8(text); };
        // Built from a plain literal, the view stops at the first zero byte, so rows that contain
        // zeros need the sv suffix.
        const auto b = [](std::string_view bytes) {
            return QByteArray(bytes.data(), qsizetype(bytes.size()));
        };
        using namespace std::string_view_literals;
        // No bytes give no lines, while a lone line end gives one empty line: an end closes a line
        // and does not open another.
        QTest::newRow("nothing") << QByteArray() << QStringList{} << true;
        QTest::newRow("ASCII, every line end")
            << b("one\r\ntwo\nthree\rfour") << QStringList{"one", "two", "three", "four"} << true;
        QTest::newRow("a line end alone") << b("\r\n") << QStringList{""} << true;
        // The literals are split because a hex escape takes in every hex digit after it: \xa3
        // followed directly by 5 would be read as one escape.
        QTest::newRow("UTF-8") << b("Entry \xc2\xa3"
                                    "5 \xe2\x80\x93 caf\xc3\xa9\r\n"
                                    "\xc5\x81\xc3\xb3"
                                    "d\xc5\xba\n")
                               << QStringList{u("Entry £5 – café"), u("Łódź")} << true;
        QTest::newRow("UTF-8 with a byte order mark") << b("\xef\xbb\xbf"
                                                           "caf\xc3\xa9\r\n")
                                                      << QStringList{u("café")} << true;
        QTest::newRow("UTF-8: a byte order mark that begins a later line is a character")
            << b("a\r\n\xef\xbb\xbf"
                 "b")
            << QStringList{u("a"), QChar(0xFEFF) + QStringLiteral("b")} << true;
        // E2 82 begins a three-byte character. With whole false the incomplete tail is dropped and
        // the rest is still read as UTF-8.
        QTest::newRow("the start of a file, cut inside its last character")
            << b("caf\xc3\xa9 \xe2\x82") << QStringList{u("café ")} << false;
        // Bytes 80 to 9F tell windows-1252 from Latin-1, where they are control characters: 80
        // must give €, and 93 and 94 the curly quotes.
        QTest::newRow("windows-1252") << b("\x80 5 \x93quoted\x94 caf\xe9\r\n\x85\x99")
                                      << QStringList{u("€ 5 “quoted” café"), u("…™")} << true;
        QTest::newRow("windows-1252: an unassigned byte") << b("a\x81"
                                                               "b")
                                                          << QStringList{u("a\uFFFD"
                                                                           "b")}
                                                          << true;
        // The same bytes as in the cut row, but as a whole file they are not valid UTF-8, so each
        // byte becomes a character: C3 A9 gives Ã©.
        QTest::newRow("a whole file whose last character is incomplete: windows-1252")
            << b("caf\xc3\xa9 \xe2\x82") << QStringList{u("cafÃ© â‚")} << true;
        // The encoding is chosen for all the bytes at once. The final E9 is invalid as UTF-8, so
        // the valid pair C3 A9 before it is read as two characters too.
        QTest::newRow("UTF-8 with one stray single byte: all windows-1252")
            << b("caf\xc3\xa9 caf\xe9") << QStringList{u("cafÃ© café")} << true;
        // Each pair is low byte first: 41 01 is U+0141, Ł. The carriage return and line feed are
        // two units but one line end.
        QTest::newRow("UTF-16, little end first") << b("\xff\xfe"
                                                       "c\0a\0f\0\xe9\0\r\0\n\0\x41\x01\n\0"sv)
                                                  << QStringList{u("café"), u("Ł")} << true;
        QTest::newRow("UTF-16, big end first") << b("\xfe\xff"
                                                    "\0c\0\xe9\0\r\x01\x41"sv)
                                               << QStringList{u("cé"), u("Ł")} << true;
    }
    void plainBytes() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QFETCH(bool, whole);
        QCOMPARE(ShownText::PlainLines(bytes, whole), lines);
    }

    void hugeTextShowsItsBeginningOnly() {
        const QStringList lines(3 << 10, QString(1000, 'y'));  // 3 million characters
        const QString shown = ShownText::FromLines(lines);
        // The line feeds count towards this bound, as size() includes them.
        QCOMPARE(shown.size(), kShownCharacters);
        QVERIFY(shown.startsWith(lines.first() + QLatin1Char('\n') + lines.first()));
    }

    void richTextKeepsItsFormattingWithinTheBounds() {
        QTextDocument document;
        // The blank after the bold group is text, while the one after \par only ends the control
        // word. The words therefore come to 5 + 15,000 characters, and the z run carries the text
        // past the bound.
        const QByteArray rtf = "{\\rtf1 {\\b Bold} " + QByteArray("word ").repeated(3000) +
                               "\\par " + QByteArray(3 << 20, 'z') + "}";
        QVERIFY(Rtf::Read(rtf, document));
        ShownText::Bound(document);
        qsizetype total = 0;
        for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
            QVERIFY(b.text().size() <= kShownParagraph);
            total += b.text().size();
        }
        // The file's text as far as the bound, paragraph ends aside.
        QVERIFY(total <= kShownCharacters);
        // A block's text leaves out its paragraph end, so the total may fall short of the bound by
        // about one per block; the 1000 allows for that.
        QVERIFY(total > kShownCharacters - 1000);
        QVERIFY(document.firstBlock().text().startsWith(QStringLiteral("Bold word word")));
        QTextCursor bold(&document);
        // The cursor reports the format of the character before it, here the "o" of "Bold".
        bold.setPosition(2);
        QCOMPARE(bold.charFormat().fontWeight(), int(QFont::Bold));
        // The words' paragraph (15,005 characters) went into four, broken after blanks.
        for (QTextBlock b = document.begin(); b.isValid() && !b.text().startsWith('z');
             b = b.next()) {
            // The second condition lets the last block of words end without a blank, since the
            // paragraph itself ends there.
            QVERIFY(b.text().endsWith(QLatin1Char(' ')) || b.next().text().startsWith('z'));
        }
    }
};

PAIRWICK_TEST_MAIN(TestShownText)
#include "unit-shown-text.moc"
