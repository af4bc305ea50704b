// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QDialog>
#include <QStringList>

class QAction;
class QMenu;
class QTextEdit;

// The help window, Form1: the user instructions in a read-only rich text box, created hidden
// at start-up and shown modally by the Help commands.
//
// The text comes from help.txt, read once at creation from the working folder or, when it has
// none, from the installation's data folder (RTF with its formatting, anything else as plain
// lines); without a readable one the built-in text stays. Escape in the text, or a
// right click once its popup menu has gone, closes the window and so ends the modal showing.
class TForm1 : public QDialog {
    Q_OBJECT
public:
    // Creates the window hidden and runs FormCreate; no help.txt anywhere shows the open error.
    explicit TForm1(QWidget* parent = nullptr);

    void FormCreate(QObject* Sender);
    void FormShow(QObject* Sender);
    void RichEdit1Enter(QObject* Sender);
    void RichEdit1KeyPress(QObject* Sender, QChar& Key);
    void mwpopPopup(QObject* Sender);

    // Shows the window modally; returns when it has been closed. The window that was active
    // before (the main window) takes no input meanwhile and is active again afterwards.
    int ShowModal();
    // Closes the window, which ends its modal showing with the result cancel. While the popup
    // menu is up the close waits until the menu has gone.
    void Close();

    QTextEdit* RichEdit1 = nullptr;
    QMenu* mwpop = nullptr;
    QAction* Close1 = nullptr;

    // The built-in help text, one entry per line.
    static const QStringList& BuiltInText();
    // The window's place on the screen and its client size.
    static constexpr int kLeft = 113;
    static constexpr int kTop = 75;
    static constexpr int kClientWidth = 798;
    static constexpr int kClientHeight = 574;

protected:
    void showEvent(QShowEvent* event) override;

private:
    class RichEditBox;
    void PopupAt(const QPoint& globalPos);

    bool inPopup_ = false;
    bool closePending_ = false;
};

namespace app {

// The Help commands of both pages: shows `help` modally, and nothing without a help window.
void ShowHelp(TForm1* help);

}  // namespace app
