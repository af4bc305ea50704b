#include "app/genhelp.h"

#include <QTextEdit>

#include "app/LottryU2.h"

TForm1::TForm1(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString(12, QLatin1Char(' ')));
    setFixedSize(798, 574);
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setGeometry(0, 0, 798, 574);
    RichEdit1->setReadOnly(true);
    RichEdit1->setPlainText(BuiltInText().join(QLatin1Char('\n')));
}

const QStringList& TForm1::BuiltInText() {
    static const QStringList lines = {};
    return lines;
}

void TForm1::FormCreate(QObject*) {}

void TForm1::FormShow(QObject*) {}

int TForm1::ShowModal() { return exec(); }

void TfrmLottery::ColorButton2Click(QObject*) {
    if (Form1 != nullptr) Form1->ShowModal();
}
