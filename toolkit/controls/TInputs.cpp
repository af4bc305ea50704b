// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/controls/TInputs.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCompleter>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyleOptionComboBox>
#include <algorithm>

#include "toolkit/controls/Palette.h"

namespace toolkit {

TRadioButton::TRadioButton(QWidget* parent) : QRadioButton(parent) {
    connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        if (!checked) return;
        FixTabStops();
        Q_EMIT Click();
    });
}

void TRadioButton::focusInEvent(QFocusEvent* event) {
    QRadioButton::focusInEvent(event);
    FixTabStops();
}

void TRadioButton::FixTabStops() {
    QList<QAbstractButton*> members;
    if (group() != nullptr) {
        members = group()->buttons();
    } else if (autoExclusive() && parentWidget() != nullptr) {
        for (auto* b : parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
            if (b->autoExclusive() && b->group() == nullptr) members.append(b);
        }
    }
    const bool anyChecked =
        std::any_of(members.begin(), members.end(), [](auto* b) { return b->isChecked(); });
    if (!anyChecked) return;
    for (QAbstractButton* b : members) {
        if (!b->isCheckable()) continue;
        const int policy =
            b->isChecked() ? (b->focusPolicy() | Qt::TabFocus) : (b->focusPolicy() & ~Qt::TabFocus);
        b->setFocusPolicy(static_cast<Qt::FocusPolicy>(policy));
    }
}

void TRadioButton::mouseDoubleClickEvent(QMouseEvent* event) {
    QRadioButton::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton) return;
    // The first click of the pair has checked the button already; make sure, then signal.
    if (!isChecked()) setChecked(true);
    Q_EMIT DblClick();
}

TComboBox::TComboBox(QWidget* parent, bool withEditField) : QComboBox(parent) {
    setEditable(withEditField);
    if (withEditField) {
        setInsertPolicy(QComboBox::NoInsert);
        // Texts are compared with letter case: leaving the field must not turn a typed
        // "slowest" into the item "Slowest", as Qt's default, case-blind completer does.
        if (QCompleter* completer = this->completer())
            completer->setCaseSensitivity(Qt::CaseSensitive);
    }
    connect(this, &QComboBox::activated, this, [this](int) { Q_EMIT Click(); });
}

void TComboBox::showPopup() {
    // Where the style draws the list as a menu, Qt gives it the desktop's menu colours each
    // time the list's own change, and draws its items in them unless the list view has
    // colours of its own: both take the standard ones, like the window around them.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    if (style()->styleHint(QStyle::SH_ComboBox_Popup, &option, this)) {
        view()->window()->setPalette(StandardPalette());
        view()->setPalette(StandardPalette());
    }
    QComboBox::showPopup();
}

QString TComboBox::Text() const {
    if (isEditable()) return currentText();
    return currentIndex() >= 0 ? itemText(currentIndex()) : QString();
}

void TComboBox::SetText(const QString& text) {
    if (isEditable()) {
        setEditText(text);
        return;
    }
    setCurrentIndex(findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

QStringList TComboBox::Items() const {
    QStringList items;
    for (int i = 0; i < count(); ++i) items.append(itemText(i));
    return items;
}

void TComboBox::SetItems(const QStringList& items) {
    ClearItems();
    addItems(items);
    setCurrentIndex(-1);
}

void TComboBox::ClearItems() {
    const QString edit = isEditable() ? currentText() : QString();
    clear();
    if (isEditable()) setEditText(edit);
}

void TComboBox::AddItem(const QString& item) {
    const int index = currentIndex();
    const QString edit = isEditable() ? currentText() : QString();
    addItem(item);
    // Appending never chooses an item.
    setCurrentIndex(index);
    if (isEditable()) setEditText(edit);
}

}  // namespace toolkit
