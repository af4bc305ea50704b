// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/genhelp.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <optional>

#include "app/Accessibility.h"
#include "app/Common.h"
#include "app/DataFolders.h"
#include "toolkit/controls/Fonts.h"
#include "toolkit/controls/Palette.h"
#include "toolkit/files/DataFiles.h"
#include "toolkit/files/FileError.h"
#include "toolkit/files/RtfReader.h"
#include "toolkit/files/ShownText.h"
#include "toolkit/window/ErrorBox.h"

namespace {

// The text box's background, a colour value written as decimal text: its low byte is red,
// then green, then blue (223, 198, 93); the high byte plays no part.
constexpr auto kBackgroundColour = "73254623";

}  // namespace

// The rich text box: passes focus, typed keys and the popup request to the window's handlers.
class TForm1::RichEditBox : public QTextEdit {
public:
    RichEditBox(TForm1* form) : QTextEdit(form), form_(form) {}

protected:
    void focusInEvent(QFocusEvent* event) override {
        QTextEdit::focusInEvent(event);
        form_->RichEdit1Enter(this);
    }

    void keyPressEvent(QKeyEvent* event) override {
        QChar key = event->key() == Qt::Key_Escape ? QChar(27)
                    : event->text().size() == 1    ? event->text().at(0)
                                                   : QChar();
        if (!key.isNull()) {
            form_->RichEdit1KeyPress(this, key);
            if (key.isNull()) {  // the handler dealt with the key
                event->accept();
                return;
            }
        }
        QTextEdit::keyPressEvent(event);
    }

    void contextMenuEvent(QContextMenuEvent* event) override {
        event->accept();
        form_->PopupAt(event->globalPos());
    }

private:
    TForm1* form_;
};

TForm1::TForm1(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString(12, QLatin1Char(' ')));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(kClientWidth, kClientHeight);
    setSizeGripEnabled(false);
    // The text box's background is fixed, and so is everything drawn with it: the text in
    // the light standard colours, whatever the desktop's theme.
    setPalette(toolkit::StandardPalette());
    // An explicit place, so that showing does not centre the window over the main window.
    move(kLeft, kTop);

    auto* box = new RichEditBox(this);
    RichEdit1 = box;
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setGeometry(0, 0, kClientWidth, kClientHeight);
    RichEdit1->setReadOnly(true);
    // Read-only, yet the keyboard still moves the caret and selects, as in any text viewer.
    RichEdit1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setFont(toolkit::DesignFont(QStringLiteral("Verdana"), 19));
    RichEdit1->setPlainText(BuiltInText().join(QLatin1Char('\n')));

    mwpop = new QMenu(this);
    mwpop->setObjectName(QStringLiteral("mwpop"));
    Close1 = mwpop->addAction(QStringLiteral("Close"));
    Close1->setObjectName(QStringLiteral("Close1"));
    connect(mwpop, &QMenu::aboutToShow, this, [this] { mwpopPopup(mwpop); });
    DescribeForAssistiveTechnology(*this);

    // The handler boundary of creation: a missing help file is reported and the built-in
    // text stays.
    try {
        FormCreate(this);
    } catch (const toolkit::FileError& error) {
        QWidget* owner = parentWidget();
        toolkit::ShowErrorBox(owner != nullptr && owner->isVisible() ? owner : nullptr,
                              error.message());
    }
}

const QStringList& TForm1::BuiltInText() {
    static const QStringList lines = {
        QStringLiteral("            A Program for Fixture Secretaries to create Cup draws etc."),
        QString(),
        QStringLiteral(
            "Choosing 128 numbers will generate 64 matches and so on right down to four "),
        QStringLiteral("numbers for the two semi finals."),
        QStringLiteral("Each draw can be saved to  a file named Matches.txt and printed out in "),
        QStringLiteral("Notepad."),
        QStringLiteral(
            "The Matches.txt file gets overwritten each time it is saved to-  so use Save as "),
        QStringLiteral(
            "from the Notepad File Menu if you need to save different draws to disk under "),
        QStringLiteral("different names."),
        QString(),
        QStringLiteral("For Weekly Fixtures click on the Weekly Button."),
        QString(),
        QStringLiteral("Use the Teams Dropdown List to select the Number of teams in League."),
        QStringLiteral("Next, click on the Generate Button.  The Week One Button soon becomes "),
        QStringLiteral("enabled."),
        QStringLiteral("Click on it to place the First Week's fixtures on the Memoboard."),
        QString(),
        QStringLiteral("Choose Print to copy these Fixtures to the Fixtures.txt file in Notepad."),
        QStringLiteral("Where they can be Printed out or Saved to Disk by choosing Save as from"),
        QStringLiteral("the File Menu."),
        QStringLiteral("Exit Notepad and return to the Pairwick Program."),
        QStringLiteral("Click on  the Clear Button to empty the Memoboard etc."),
        QStringLiteral("Now choose Week02 from the Weeks dropdown List, then click on the Next"),
        QStringLiteral("Week Button.  The Second Weeks Matches are Generated and Copied to the"),
        QStringLiteral("Memoboard.  Follow the same procedure as before to Print etc."),
        QString(),
        QString(),
        QStringLiteral("The last number generated in each draw can, perhaps, be used as a method "),
        QStringLiteral("for raising funds for the Sports organisation."),
        QString(),
        QStringLiteral("The Program also Generates 6 Random Lottery Numbers.  Good Luck."),
        QStringLiteral("These numbers are saved to a file name Lottnum.txt"),
        QString(),
    };
    return lines;
}

void TForm1::FormCreate(QObject*) {
    // The working folder's help.txt, else the one an installation ships. Rich text keeps its
    // formatting; anything else is plain text, line by line (UTF-8, UTF-16 or windows-1252). Only a
    // regular file is read: a named pipe would block start-up, a device never end. The file is read
    // a piece at a time and only as far as it is shown, whatever size it reports, so that no file
    // can freeze the window or exhaust its memory.
    using namespace toolkit::ShownText;
    QTextDocument& document = *RichEdit1->document();
    std::optional<toolkit::Rtf::StreamReader> rich;
    QByteArray plain;
    bool first = true;
    toolkit::DataFiles::ReadPieces(
        app::kHelpFile, app::HelpFolders(), kReadRichBytes, [&](QByteArrayView piece) {
            if (first) {
                first = false;
                if (toolkit::Rtf::IsRtf(piece)) rich.emplace(document, kShownRichCharacters);
            }
            if (rich) return rich->Feed(piece);
            plain.append(piece.first(std::min(piece.size(), kReadPlainBytes - plain.size())));
            return plain.size() < kReadPlainBytes;
        });
    if (rich) {
        rich.reset();
        Bound(document);
    } else {
        RichEdit1->setPlainText(FromLines(PlainLines(plain, plain.size() < kReadPlainBytes)));
    }
}

void TForm1::FormShow(QObject*) {
    const int value = QString::fromLatin1(kBackgroundColour).toInt();
    QPalette palette = RichEdit1->palette();
    palette.setColor(QPalette::Base,
                     QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF));
    RichEdit1->setPalette(palette);
}

void TForm1::RichEdit1Enter(QObject*) {
    QTextCursor caret = RichEdit1->textCursor();
    caret.setPosition(RichEdit1->document()->firstBlock().position());
    RichEdit1->setTextCursor(caret);
}

void TForm1::RichEdit1KeyPress(QObject*, QChar& Key) {
    if (Key == QChar(27)) {
        Close();
        Key = QChar();
    }
}

void TForm1::mwpopPopup(QObject*) {
    Close();
}

void TForm1::Close() {
    // A close asked for while the menu is up takes effect once the menu has gone.
    if (inPopup_) {
        closePending_ = true;
        return;
    }
    done(QDialog::Rejected);
}

void TForm1::PopupAt(const QPoint& globalPos) {
    inPopup_ = true;
    closePending_ = false;
    mwpop->exec(globalPos);
    inPopup_ = false;
    if (closePending_) {
        closePending_ = false;
        done(QDialog::Rejected);
    }
}

int TForm1::ShowModal() {
    const QPointer<QWidget> previous =
        QApplication::activeWindow() != nullptr ? QApplication::activeWindow() : parentWidget();
    move(kLeft, kTop);
    const int result = exec();
    // A quit request ends every event loop, this one included, with the window still up.
    if (isVisible()) hide();
    // The window that showed the help is active again, as a desktop would make it.
    if (previous != nullptr && previous->isVisible()) {
        previous->raise();
        previous->activateWindow();
    }
    return result;
}

void TForm1::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    FormShow(this);
    // The only control takes the focus; without a window manager nobody activates the window.
    raise();
    activateWindow();
    RichEdit1->setFocus(Qt::ActiveWindowFocusReason);
}

void app::ShowHelp(TForm1* help) {
    if (help != nullptr) help->ShowModal();
}
