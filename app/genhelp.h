#pragma once

#include <QDialog>

class QTextEdit;

// The help window, Form1: the user instructions in a read-only rich text box, created hidden
// at start-up and shown modally by the Help commands.
class TForm1 : public QDialog {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    void FormCreate(QObject* Sender);
    void FormShow(QObject* Sender);
    // Shows the window modally; returns when it has been closed.
    int ShowModal();

    QTextEdit* RichEdit1 = nullptr;

    // The built-in help text, one entry per line.
    static const QStringList& BuiltInText();
};
