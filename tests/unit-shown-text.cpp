// SPDX-License-Identifier: GPL-3.0-or-later
// What a text box shows of a file: everything of an ordinary file, and of a huge one a
// bounded part, in paragraphs that Qt can lay out quickly, nothing of the shown part lost.

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "SuiteSupport.h"
#include "toolkit/files/RtfReader.h"
#include "toolkit/files/ShownText.h"

using namespace toolkit;
using ShownText::kShownCharacters;
using ShownText::kShownParagraph;

namespace {

qsizetype LongestParagraph(const QString& text) {
    qsizetype longest = 0;
    for (const QStringView p : QStringView(text).split(QLatin1Char('\n'))) {
        longest = std::max(longest, p.size());
    }
    return longest;
}

}  // namespace

class TestShownText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void plainLines_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("paragraphs");
        QTest::newRow("ordinary lines, shown as they are")
            << QStringList{"Help", "", "  indented  ", "last"} << 4;
        QTest::newRow("a line just at the bound")
            << QStringList{QString(kShownParagraph, 'a')} << 1;
        QTest::newRow("a long line of words, broken after blanks")
            << QStringList{QStringLiteral("draw the cup ").repeated(2000)} << 7;
        QTest::newRow("a long line without a blank, broken at the bound")
            << QStringList{QString(10000, 'x'), "next"} << 4;
    }
    void plainLines() {
        QFETCH(QStringList, lines);
        QFETCH(int, paragraphs);
        const QString shown = ShownText::FromLines(lines);
        QCOMPARE(shown.count(QLatin1Char('\n')) + 1, paragraphs);
        QVERIFY(LongestParagraph(shown) <= kShownParagraph);
        // Every character is shown, in order: only paragraph ends were added.
        QString joined = lines.join(QString());
        QString unbroken = shown;
        unbroken.remove(QLatin1Char('\n'));
        QCOMPARE(unbroken, joined);
    }

    void hugeTextShowsItsBeginningOnly() {
        const QStringList lines(3 << 10, QString(1000, 'y'));  // 3 million characters
        const QString shown = ShownText::FromLines(lines);
        QCOMPARE(shown.size(), kShownCharacters);
        QVERIFY(shown.startsWith(lines.first() + QLatin1Char('\n') + lines.first()));
    }

    void richTextKeepsItsFormattingWithinTheBounds() {
        QTextDocument document;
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
        QVERIFY(total > kShownCharacters - 1000);
        QVERIFY(document.firstBlock().text().startsWith(QStringLiteral("Bold word word")));
        QTextCursor bold(&document);
        bold.setPosition(2);
        QCOMPARE(bold.charFormat().fontWeight(), int(QFont::Bold));
        // The words' paragraph (15,005 characters) went into four, broken after blanks.
        for (QTextBlock b = document.begin(); b.isValid() && !b.text().startsWith('z');
             b = b.next()) {
            QVERIFY(b.text().endsWith(QLatin1Char(' ')) || b.next().text().startsWith('z'));
        }
    }
};

PAIRWICK_TEST_MAIN(TestShownText)
#include "unit-shown-text.moc"
