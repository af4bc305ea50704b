// SPDX-License-Identifier: GPL-3.0-or-later
// The RTF reader of the help file: text and formatting of small documents, documents that are
// not RTF, and hostile documents that must finish with bounded output.

#include <QRandomGenerator>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <limits>

#include "SuiteSupport.h"
#include "toolkit/files/RtfReader.h"

namespace Rtf = toolkit::Rtf;

namespace {

// Gives the plain text, or the marker "<not RTF>" when the reader turns the input down, so one
// expected string covers both outcomes. toPlainText turns paragraph and line separators into \n
// and a non-breaking space into a plain blank, which is why the \line and \~ rows expect ordinary
// characters.
QString Read(const QByteArray& rtf, QTextDocument& doc) {
    if (!Rtf::Read(rtf, doc)) return QStringLiteral("<not RTF>");
    return doc.toPlainText();
}

QByteArray Repeat(const QByteArray& piece, int times) {
    return piece.repeated(times);
}

}  // namespace

// A slot ending in _data fills the table for the slot of the same name, which Qt Test then runs
// once per row. The QFETCH and QTEST names must match the column names exactly, because they are
// looked up at run time.
class TestRtf : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A row gives the text of the whole document and one word in it whose format is checked.
    // Several rows share one RTF string and differ in the word, so a format is seen both where it
    // holds and where it must have ended.
    void formatting_data() {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<QString>("color");   // empty: the box's own colour
        QTest::addColumn<double>("points");   // 0: the box's own size
        QTest::addColumn<QString>("family");  // empty: the box's own font

        // The blank after \b ends the control word and is not text, while the blank before the
        // brace is: "plain " + "bold" + " after".
        const QByteArray group = R"({\rtf1 plain {\b bold} after})";
        QTest::newRow("bold word") << group << "plain bold after"
                                   << "bold" << true << false << false << "" << 0.0 << "";
        QTest::newRow("bold ends with its group")
            << group << "plain bold after"
            << "after" << false << false << false << "" << 0.0 << "";
        // Two blanks follow \b0: the first ends the control word, the second is the one seen in
        // "on off".
        const QByteArray toggled = R"({\rtf1 \b on\b0  off})";
        QTest::newRow("\\b on") << toggled << "on off"
                                << "on" << true << false << false << "" << 0.0 << "";
        QTest::newRow("\\b0 off") << toggled << "on off"
                                  << "off" << false << false << false << "" << 0.0 << "";
        QTest::newRow("italic") << QByteArray(R"({\rtf1 a {\i slanted} b})") << "a slanted b"
                                << "slanted" << false << true << false << "" << 0.0 << "";
        const QByteArray under = R"({\rtf1 \ul under\ulnone  over \ul0 gone})";
        QTest::newRow("\\ul") << under << "under over gone"
                              << "under" << false << false << true << "" << 0.0 << "";
        QTest::newRow("\\ulnone") << under << "under over gone"
                                  << "over" << false << false << false << "" << 0.0 << "";
        // The table opens with a bare semicolon, so entry 0 is empty and stands for the automatic
        // colour; entry 1 is red and entry 2 blue. \cf9 points past the end and must leave the
        // text without a colour, as \cf0 does.
        const QByteArray colours =
            R"({\rtf1{\colortbl;\red255\green0\blue0;\red0\green0\blue255;}\cf2 blue \cf1 red\cf0  auto \cf9 none})";
        QTest::newRow("\\cf2") << colours << "blue red auto none"
                               << "blue" << false << false << false << "#0000ff" << 0.0 << "";
        QTest::newRow("\\cf1") << colours << "blue red auto none"
                               << "red" << false << false << false << "#ff0000" << 0.0 << "";
        QTest::newRow("\\cf0 automatic") << colours << "blue red auto none"
                                         << "auto" << false << false << false << "" << 0.0 << "";
        QTest::newRow("\\cf beyond the table")
            << colours << "blue red auto none"
            << "none" << false << false << false << "" << 0.0 << "";
        // \fs counts half points, so 48 is 24 points.
        QTest::newRow("\\fs48") << QByteArray(R"({\rtf1 \fs48 big})") << "big"
                                << "big" << false << false << false << "" << 24.0 << "";
        // 100000 half points would be 50,000 points; the reader holds the size at 144.
        QTest::newRow("\\fs huge clamped")
            << QByteArray(R"({\rtf1 \fs100000 huge})") << "huge"
            << "huge" << false << false << false << "" << 144.0 << "";
        // The smallest size is 1 point. The column can't hold 0 for this row, since 0 there means
        // that no size is set.
        QTest::newRow("\\fs tiny clamped") << QByteArray(R"({\rtf1 \fs0 tiny})") << "tiny"
                                           << "tiny" << false << false << false << "" << 1.0 << "";
        // The entry for \f1 has a nested \panose group before its name. Its digits must stay out
        // of the name, and so must the blank that follows the group.
        const QByteArray fonts =
            R"({\rtf1\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1\froman{\*\panose 02020603050405020304} Times New Roman;}}\f1 serif \f0 sans})";
        QTest::newRow("font table, \\f1")
            << fonts << "serif sans"
            << "serif" << false << false << false << "" << 0.0 << "Times New Roman";
        QTest::newRow("font table, \\f0")
            << fonts << "serif sans"
            << "sans" << false << false << false << "" << 0.0 << "Arial";
        // Without braces around the entries, the semicolon alone parts one font from the next. The
        // text has no \f of its own, so \deff1, read before the table exists, has to find Garamond
        // once the table is known.
        QTest::newRow("font table without groups, \\deff")
            << QByteArray(R"({\rtf1\deff1{\fonttbl\f0\fnil Arial;\f1\fnil Garamond;}text})")
            << "text"
            << "text" << false << false << false << "" << 0.0 << "Garamond";
        QTest::newRow("\\plain resets")
            << QByteArray(
                   R"({\rtf1{\colortbl;\red1\green2\blue3;}\b\i\ul\cf1\fs40 x\plain  reset})")
            << "x reset"
            << "reset" << false << false << false << "" << 0.0 << "";
        QTest::newRow("everything at once")
            << QByteArray(
                   R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red0\green128\blue0;}{\b\i\ul\cf1\fs30\f0 all}})")
            << "all"
            << "all" << true << true << true << "#008000" << 15.0 << "Arial";
    }

    void formatting() {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        QFETCH(QString, word);
        QTextDocument doc;
        QCOMPARE(Read(rtf, doc), text);
        // This finds the first occurrence, so a word in the table must not turn up earlier in its
        // text, not even inside another word.
        const QTextCursor found = doc.find(word, 0, QTextDocument::FindCaseSensitively);
        QVERIFY2(!found.isNull(), qPrintable(word));
        for (int pos = found.selectionStart(); pos < found.selectionEnd(); ++pos) {
            QTextCursor at(&doc);
            // A cursor's charFormat is that of the character before it, hence the + 1. In "plain
            // bold after" the word covers characters 6 to 9, read from positions 7 to 10.
            at.setPosition(pos + 1);
            const QTextCharFormat f = at.charFormat();
            QTEST(f.fontWeight() >= QFont::Bold, "bold");
            QTEST(f.fontItalic(), "italic");
            QTEST(f.fontUnderline(), "underline");
            QFETCH(QString, color);
            if (color.isEmpty()) {
                // The property must be absent, not just set to the usual colour: text with no
                // colour of its own follows the palette of the box that shows it. Size and family
                // below are held to the same rule.
                QVERIFY(!f.hasProperty(QTextFormat::ForegroundBrush));
            } else {
                QCOMPARE(f.foreground().color(), QColor(color));
            }
            QFETCH(double, points);
            if (points == 0) {
                QVERIFY(!f.hasProperty(QTextFormat::FontPointSize));
            } else {
                QCOMPARE(f.fontPointSize(), points);
            }
            QFETCH(QString, family);
            if (family.isEmpty()) {
                QVERIFY(!f.fontFamilies().isValid() || f.fontFamilies().toStringList().isEmpty());
            } else {
                QCOMPARE(f.fontFamilies().toStringList(), QStringList{family});
            }
        }
    }

    void text_data() {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");

        QTest::newRow("\\'e9 in windows-1252")
            << QByteArray(R"({\rtf1\ansi caf\'e9})") << QString::fromUtf8("café");
        QTest::newRow("\\'80 is the euro in windows-1252")
            << QByteArray(R"({\rtf1 \'80 5})") << QString::fromUtf8("€ 5");
        QTest::newRow("\\ansicpg1251")
            << QByteArray(R"({\rtf1\ansi\ansicpg1251 \'c4\'e0})") << QString::fromUtf8("Да");
        // Neither byte of a pair is a character by itself, so the bytes of successive \' escapes
        // have to be collected before they are decoded: 82 a0 gives the first kana, 82 a2 the
        // second.
        QTest::newRow("\\ansicpg932, two bytes to a character")
            << QByteArray(R"({\rtf1\ansi\ansicpg932 \'82\'a0\'82\'a2})")
            << QString::fromUtf8("あい");
        QTest::newRow("\\mac") << QByteArray(R"({\rtf1\mac \'8e})") << QString::fromUtf8("é");
        // The two pages disagree on byte c4: it is Д in 1251 and Ä in 1252, so the result shows
        // which one was used.
        QTest::newRow("the first \\ansicpg counts")
            << QByteArray(R"({\rtf1\ansi\ansicpg1251\ansicpg1252 \'c4})") << QString::fromUtf8("Д");
        QTest::newRow("unknown code page: windows-1252")
            << QByteArray(R"({\rtf1\ansicpg999999 \'e9})") << QString::fromUtf8("é");
        QTest::newRow("raw byte through the code page")
            << QByteArray("{\\rtf1 na\xefve}") << QString::fromUtf8("naïve");
        QTest::newRow("\\u8364?") << QByteArray(R"({\rtf1 price \u8364?5})")
                                  << QString::fromUtf8("price €5");
        QTest::newRow("\\uc scoped to its group")
            << QByteArray(R"({\rtf1 {\uc2 \u8364 EU} \u8364?x})") << QString::fromUtf8("€ €x");
        QTest::newRow("\\uc0") << QByteArray(R"({\rtf1\uc0 \u233 x})") << QString::fromUtf8("éx");
        QTest::newRow("fallback \\'hh counts as one")
            << QByteArray(R"({\rtf1 \u233\'e9 x})") << QString::fromUtf8("é x");
        QTest::newRow("negative \\u, surrogate pair")
            << QByteArray(R"({\rtf1 \u-10179?\u-8704?})") << QString::fromUtf8("😀");
        QTest::newRow("lone surrogate replaced")
            << QByteArray(R"({\rtf1 a\u-10179?b})") << QString::fromUtf8("a\uFFFDb");
        // The four bytes after the delimiting blank are x, }, { and a backslash. Had the braces or
        // the backslash been read as RTF, the document would have ended or the text would differ.
        QTest::newRow("\\bin skips exactly its bytes")
            << QByteArray(R"({\rtf1 before\bin4 x}{\ after})") << "before after";
        QTest::newRow("\\bin negative skips nothing") << QByteArray(R"({\rtf1 a\bin-5 x})") << "ax";
        QTest::newRow("{\\*\\destination} skipped")
            << QByteArray(R"({\rtf1 shown{\*\unknowndest hidden {\b deeper}} too})") << "shown too";
        QTest::newRow("known destinations skipped")
            << QByteArray(
                   R"({\rtf1{\info{\title T}{\author A}}{\stylesheet{\s0 Normal;}}{\pict\pngblip 89504e47}{\header H}body})")
            << "body";
        QTest::newRow("field shows its result")
            << QByteArray(R"({\rtf1 see {\field{\*\fldinst HYPERLINK "x"}{\fldrslt here}}})")
            << "see here";
        QTest::newRow("escapes") << QByteArray(R"({\rtf1 a\\b \{c\}})") << "a\\b {c}";
        QTest::newRow("\\par \\line \\tab")
            << QByteArray(R"({\rtf1 one\par two\line three\tab four})") << "one\ntwo\nthree\tfour";
        // The carriage return and line feed after the backslash make one paragraph break, not two.
        QTest::newRow("backslash before a line end is \\par")
            << QByteArray("{\\rtf1 a\\\r\nb}") << "a\nb";
        QTest::newRow("raw line ends ignored") << QByteArray("{\\rtf1 a\r\nb\nc}") << "abc";
        QTest::newRow("special characters")
            << QByteArray(
                   R"({\rtf1 a\emdash b\endash c\lquote d\rquote e\ldblquote f\rdblquote\bullet})")
            << QString::fromUtf8("a—b–c‘d’e“f”•");
        QTest::newRow("non-breaking space") << QByteArray(R"({\rtf1 a\~b})") << "a b";
        QTest::newRow("text after the document ignored") << QByteArray(R"({\rtf1 in} out)") << "in";
        QTest::newRow("leading white space") << QByteArray("  \r\n{\\rtf1 x}") << "x";
        QTest::newRow("not RTF: plain text") << QByteArray("Plain help\r\n") << "<not RTF>";
        // White space may come before the opening brace, as in the row above, but not between the
        // brace and \rtf.
        QTest::newRow("not RTF: blank inside the mark")
            << QByteArray(R"({ \rtf1 x})") << "<not RTF>";
        QTest::newRow("not RTF: empty") << QByteArray() << "<not RTF>";
    }

    void text() {
        QFETCH(QByteArray, rtf);
        QTextDocument doc;
        QTEST(Read(rtf, doc), "text");
    }

    void paragraphsAndAlignment() {
        QTextDocument doc;
        // A paragraph takes the alignment in force at its \par, not the one its text began with.
        // Three \par make four blocks, the last one empty.
        QVERIFY(Rtf::Read(R"({\rtf1 \qc centred\par\pard left\par{\qr right}\par})", doc));
        QCOMPARE(doc.blockCount(), 4);
        QCOMPARE(doc.findBlockByNumber(0).text(), QStringLiteral("centred"));
        QCOMPARE(doc.findBlockByNumber(0).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignHCenter);
        QCOMPARE(doc.findBlockByNumber(1).text(), QStringLiteral("left"));
        QCOMPARE(doc.findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignLeft);
        QCOMPARE(doc.findBlockByNumber(2).text(), QStringLiteral("right"));
        QCOMPARE(doc.findBlockByNumber(2).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignLeft);  // \qr ended with its group before the \par
    }

    // A refused input must leave the text already there untouched, so that a caller can keep it as
    // a default. An accepted one replaces it rather than adding to it.
    void notRtfLeavesTheDocument() {
        QTextDocument doc;
        doc.setPlainText(QStringLiteral("built-in"));
        QVERIFY(!Rtf::Read("just text", doc));
        QCOMPARE(doc.toPlainText(), QStringLiteral("built-in"));
        QVERIFY(Rtf::Read("{\\rtf1 new}", doc));
        QCOMPARE(doc.toPlainText(), QStringLiteral("new"));
    }

    void hostile_data() {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");

        QTest::newRow("a million opening braces")
            << QByteArray(R"({\rtf1 start)") + Repeat("{", 1'000'000) + "lost"
            << "start";
        // The text inside is too deep to be kept, yet the levels still have to be counted: the
        // 100,000 closing braces must lead back to the outer group for "b" to be read there.
        QTest::newRow("deep nesting then closing")
            << QByteArray(R"({\rtf1 a)") + Repeat("{", 100'000) + "deep" + Repeat("}", 100'000) +
                   "b}"
            << "ab";
        QTest::newRow("nesting below the limit is read")
            << QByteArray(R"({\rtf1 a)") + Repeat("{\\b ", 200) + "mid" + Repeat("}", 200) + "b}"
            << "amidb";
        // The first closing brace matches the opening one and ends the document; the rest is
        // ignored, including the balanced {c}.
        QTest::newRow("unbalanced closing braces") << QByteArray(R"({\rtf1 a}}}}}}b{c})") << "a";
        QTest::newRow("closing braces first") << QByteArray(R"({\rtf1 {x}}}}}{\b y})") << "x";
        QTest::newRow("huge \\bin count")
            << QByteArray(R"({\rtf1 a\bin99999999999999999999 rest of the file})") << "a";
        QTest::newRow("\\bin past the end") << QByteArray(R"({\rtf1 a\bin2147483647 x)") << "a";
        QTest::newRow("\\' at the end") << QByteArray(R"({\rtf1 a\')") << "a";
        QTest::newRow("\\' with one digit at the end") << QByteArray(R"({\rtf1 a\'4)") << "a";
        // Without hex digits just the \' is dropped, and both z are read as text.
        QTest::newRow("\\' with no hex digits") << QByteArray(R"({\rtf1 a\'zzb})") << "azzb";
        QTest::newRow("backslash at the end") << QByteArray(R"({\rtf1 a\)") << "a";
        QTest::newRow("\\u without a number at the end") << QByteArray(R"({\rtf1 a\u)") << "a";
        // The number gives no character, but the x after it is still skipped as its fallback.
        QTest::newRow("\\u out of range") << QByteArray(R"({\rtf1 a\u99999999999x})") << "a";
        // The count covers far more than there is: abc goes as fallback, and the skipping must
        // stop with the input.
        QTest::newRow("huge \\uc")
            << QByteArray(R"({\rtf1 \uc99999999 \u8364 abc} tail)") << QString::fromUtf8("€");
        QByteArray fonts = R"({\rtf1{\fonttbl)";
        for (int i = 0; i < 40'000; ++i)
            fonts += "{\\f" + QByteArray::number(i) + " Font" + QByteArray::number(i) + ";}";
        fonts += R"(}\f39999 last \f5 five})";
        QTest::newRow("40,000 font entries") << fonts << "last five";
        QByteArray colours = R"({\rtf1{\colortbl;)";
        for (int i = 0; i < 40'000; ++i) colours += "\\red1\\green2\\blue3;";
        colours += R"(}\cf39999 x})";
        QTest::newRow("40,000 colours") << colours << "x";
        QTest::newRow("a font name without end")
            << QByteArray(R"({\rtf1{\fonttbl{\f0 )") + Repeat("N", 200'000) + "}}\\f0 x}"
            << "x";
        QTest::newRow("a control word without end")
            << QByteArray(R"({\rtf1 \)") + Repeat("a", 100'000) + " x}"
            << "x";
        QTest::newRow("a number without end")
            << QByteArray(R"({\rtf1 \fs)") + Repeat("9", 100'000) + " x}"
            << "x";
        // The length is passed because the data holds a NUL, at which a plain C string would end.
        // The literal is split so that the b isn't taken as a further hex digit of \x7f. NUL and
        // \x01 are dropped, \x7f is kept.
        QTest::newRow("control bytes") << QByteArray(
                                              "{\\rtf1 a\0\x01\x7f"
                                              "b}",
                                              13)
                                       << "a\x7f"
                                          "b";
        QTest::newRow("a run of code page words")
            << QByteArray(R"({\rtf1)") + Repeat("\\mac\\pc\\ansicpg1251\\ansicpg932", 50'000) +
                   " x}"
            << "x";
        QTest::newRow("only the mark") << QByteArray(R"({\rtf)") << "";
    }

    void hostile() {
        QFETCH(QByteArray, rtf);
        QTextDocument doc;
        QTEST(Read(rtf, doc), "text");
        // An empty document already counts one character, its closing paragraph separator, and one
        // block; that is the + 1. Beyond it, a byte of input may give at most one character.
        QVERIFY(doc.characterCount() <= rtf.size() + 1);
        QVERIFY(doc.blockCount() <= rtf.size() + 1);
    }

    // A file read a piece at a time gives the document the whole file gives, however the
    // pieces cut its words, escapes, parameters and binary data.
    void readInPieces_data() {
        // The hostile rows serve again, with their columns. The expected text goes unused here, as
        // the comparison is with the whole read in one go.
        hostile_data();
        QTest::newRow("formatting, escapes and \\bin data")
            << QByteArray(R"({\rtf1\ansi{\fonttbl{\f1 Verdana;}}{\colortbl;\red200\green0\blue0;})"
                          R"({\b\f1\fs40 Cup} \cf1 caf\'e9 \u8364? {\i draw}\bin6 {}{}{}x\par )"
                          R"(\qc centred\line next\tab\emdash end})")
            << QString::fromUtf8("Cup café € drawx\ncentred\u2028next\t\u2014 end");
        // A word too long to know, whose negative parameter's sign may end a piece.
        for (const int letters : {61, 62, 70, 146}) {
            // The text before the letters is 12 bytes, so with 61 letters the minus sign is byte
            // 74 and ends a piece of two bytes; with 62 it is byte 75 and ends a piece of three.
            QTest::addRow("a word of %d letters with a negative parameter", letters)
                << "{\\rtf1 cup \\" + QByteArray(letters, 'm') + "-0 draw}"
                << QStringLiteral("cup draw");
        }
    }
    void readInPieces() {
        QFETCH(QByteArray, rtf);
        QTextDocument whole;
        QVERIFY(Rtf::Read(rtf, whole));
        for (const qsizetype size : {1, 2, 3, 7, 63, 64, 65, 4096}) {
            QTextDocument document;
            {
                // The scope ends the reader before the documents are compared. Finish is not
                // called here, so bytes still held back for an unfinished token have to be dealt
                // with when the reader is destroyed.
                Rtf::StreamReader reader(document, std::numeric_limits<qsizetype>::max());
                for (qsizetype at = 0; at < rtf.size(); at += size) {
                    if (!reader.Feed(
                            QByteArrayView(rtf).sliced(at, std::min(size, rtf.size() - at))))
                        break;
                }
            }
            // HTML carries the formatting too, which a comparison of plain text would miss.
            QVERIFY2(document.toHtml() == whole.toHtml(),
                     qPrintable(QStringLiteral("pieces of %1 bytes").arg(size)));
        }
    }

    // The reader stops once the document holds what is asked for: the rest is never read.
    void stopsAtItsBound() {
        QTextDocument document;
        Rtf::StreamReader reader(document, 1000);
        // These 18 bytes give nine characters: "Cup draw" and the paragraph break.
        const QByteArray paragraph = "{\\b Cup} draw\\par ";
        QVERIFY(reader.Feed("{\\rtf1 "));
        // Counts the bytes of accepted pieces, not those of the piece that is refused. The cap in
        // the loop makes a reader that never stops fail the check below instead of running on for
        // ever.
        qsizetype fed = 0;
        while (reader.Feed(paragraph) && fed < 100000) fed += paragraph.size();
        // 1,000 characters are 112 paragraphs of nine; the reader waits for a few dozen bytes
        // more before it reads a token.
        QVERIFY2(fed <= 112 * paragraph.size() + 64, qPrintable(QString::number(fed)));
        reader.Finish();
        // The 1,000 characters asked for and the closing separator. 111 paragraphs make 999, so
        // the text is cut after the first letter of the next one: the bound holds inside a run of
        // text, and Finish may not go past it.
        QCOMPARE(document.characterCount(), 1001);
        QVERIFY(document.toPlainText().startsWith(QStringLiteral("Cup draw\nCup draw\n")));
    }

    void hostileFontTableIsBounded() {
        // Fonts past the table's limit are not kept: the last of 40,000 names no font.
        QByteArray fonts = R"({\rtf1{\fonttbl)";
        for (int i = 0; i < 40'000; ++i)
            fonts += "{\\f" + QByteArray::number(i) + " Font" + QByteArray::number(i) + ";}";
        fonts += R"(}\f5 five \f39999 last})";
        QTextDocument doc;
        QVERIFY(Rtf::Read(fonts, doc));
        QTextCursor at(&doc);
        // Position 2 reads the format of the i in "five".
        at.setPosition(2);
        QCOMPARE(at.charFormat().fontFamilies().toStringList(), QStringList{"Font5"});
        // "five last" counts ten characters with the closing separator, so this is position 8,
        // just after the s of "last".
        at.setPosition(doc.characterCount() - 2);
        QVERIFY(at.charFormat().fontFamilies().toStringList().isEmpty());
    }

    void randomBytesAfterTheMark() {
        // Arbitrary input made of the characters that steer the reader: it must end, and
        // produce no more text than it was given.
        static const char kAlphabet[] = "{}\\'*abfinrstuvx0123456789- ;\r\n\x80\xe9";
        // The fixed seed gives the same input on every run, so a failure can be repeated.
        QRandomGenerator random(20'241'220);
        for (int round = 0; round < 20; ++round) {
            QByteArray rtf = "{\\rtf1 ";
            for (int i = 0; i < 20'000; ++i) {
                // The - 1 leaves out the NUL that ends the literal; bounded never returns its
                // upper limit.
                rtf += kAlphabet[random.bounded(int(sizeof kAlphabet) - 1)];
            }
            QTextDocument doc;
            // The mark at the start is enough for the input to count as RTF, whatever follows it,
            // so the result must be true in all rounds.
            QVERIFY(Rtf::Read(rtf, doc));
            QVERIFY(doc.characterCount() <= rtf.size() + 1);
        }
    }
};

// The class has Q_OBJECT in a source file, so the moc output has to be included here, after its
// definition.
PAIRWICK_TEST_MAIN(TestRtf)
#include "unit-rtf.moc"
