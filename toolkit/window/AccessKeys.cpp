// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/window/AccessKeys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QShortcutEvent>
#include <QTextEdit>

namespace toolkit {

QChar AccessKeyOf(const QString& caption) {
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&')) continue;
        if (caption.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption.at(i + 1).toLower();
    }
    return {};
}

bool TakesEscape(const QWidget* focused) {
    for (const QWidget* w = focused; w != nullptr; w = w->parentWidget()) {
        if (qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w))
            return true;
        if (const auto* list = qobject_cast<const QComboBox*>(w);
            list && list->view()->isVisible()) {
            return true;
        }
        if (w->isWindow()) break;
    }
    return false;
}

AccessKeys::AccessKeys(QWidget* window, QList<QWidget*> pages, QAbstractButton* cancel)
    : QObject(window), cancel_(cancel) {
    for (QWidget* page : pages) pages_.append(page);
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        button->installEventFilter(this);
}

bool AccessKeys::Press(QChar letter) const {
    letter = letter.toLower();
    QList<QAbstractButton*> candidates;
    for (qsizetype i = 0; i < pages_.size(); ++i) {
        const QWidget* page = pages_[i];
        if (page == nullptr || !page->isVisible()) continue;
        for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
            bool earlier = false;
            for (qsizetype j = 0; j < i && !earlier; ++j) {
                earlier = pages_[j] != nullptr && pages_[j]->isAncestorOf(button);
            }
            if (!earlier) candidates.append(button);
        }
    }
    for (QAbstractButton* button : candidates) {
        if (!button->isVisible() || !button->isEnabled()) continue;
        if (AccessKeyOf(button->text()) != letter) continue;
        button->click();
        return true;
    }
    return false;
}

bool AccessKeys::KeyPressed(const QKeyEvent* event) const {
    // Keys reach the window only when the focused control did not take them: buttons, radio
    // buttons and the check box take no typing; memos and lists do.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Escape && mods == Qt::NoModifier) {
        // A memo takes Escape for itself; everywhere else it presses the cancel button.
        if (!TakesEscape(QApplication::focusWidget()) && cancel_ != nullptr) {
            cancel_->click();
            return true;
        }
    }
    // An access key typed alone.
    if ((mods == Qt::NoModifier || mods == Qt::ShiftModifier) && event->text().size() == 1 &&
        event->text().at(0).isLetter()) {
        if (Press(event->text().at(0))) return true;
    }
    return false;
}

bool AccessKeys::eventFilter(QObject* watched, QEvent* event) {
    // The access-key events Qt sends to the window's buttons.
    if (event->type() != QEvent::Shortcut) return QObject::eventFilter(watched, event);
    const QKeySequence key = static_cast<QShortcutEvent*>(event)->key();
    if (key.count() != 1 || key[0].keyboardModifiers() != Qt::AltModifier) return false;
    const int code = key[0].key();
    if (code < Qt::Key_A || code > Qt::Key_Z) return false;
    Press(QChar(code));
    return true;  // pressed here, or by nobody: never Qt's focus cycling between twins
}

}  // namespace toolkit
