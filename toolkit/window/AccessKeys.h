// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace toolkit {

// The letter after the first single "&" of a caption ("&&" is a literal "&"), in lower case,
// or a null character when the caption marks none.
QChar AccessKeyOf(const QString& caption);

// Whether the focused control keeps Escape for itself rather than let it press the window's
// cancel button: a memo or rich text box, or a drop-down list whose list is open.
bool TakesEscape(const QWidget* focused);

// A window's access keys and its cancel button.
//
// Qt hands Alt+letter to a button whose caption marks that letter, but cannot choose between
// two such buttons and cycles the focus between them instead; here the window's pages decide.
// The pages are tried in the order given, a shown page's buttons in the order of its
// children, and a button belongs to the first page that holds it; the first visible, enabled
// button whose caption marks the letter is pressed. The letter alone does the same while the
// focus is on a control that takes no typing (the window passes it its unhandled keys), and
// Escape presses the cancel button unless the focused control takes Escape.
class AccessKeys : public QObject {
public:
    // Watches every button below `window` that exists now; make it once the window is built.
    AccessKeys(QWidget* window, QList<QWidget*> pages, QAbstractButton* cancel);

    // Presses the button whose access key is `letter`; false when there is none to press.
    bool Press(QChar letter) const;
    // For the window's keyPressEvent: true when the key pressed a button.
    bool KeyPressed(const QKeyEvent* event) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QPointer<QWidget>> pages_;
    QPointer<QAbstractButton> cancel_;
};

}  // namespace toolkit
