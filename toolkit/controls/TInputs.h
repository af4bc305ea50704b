// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

namespace toolkit {

// A radio button of a group (the buttons sharing a parent). Click is signalled only when the
// button becomes checked, by the mouse, the keyboard or the program; DblClick on a double click.
// Of a group with a checked button only that button is a stop of the Tab key, both ways.
class TRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit TRadioButton(QWidget* parent);
    QString Caption() const { return text(); }
    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }

Q_SIGNALS:
    void Click();
    void DblClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // Qt makes the button that last had the focus the group's Tab stop; here it is the checked one.
    void FixTabStops();
};

class TCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit TCheckBox(QWidget* parent) : QCheckBox(parent) {}
    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }
};

// A drop-down list. Without an edit field its text is the chosen item, empty when nothing is
// chosen; with one, the text of the edit field, which the user may type freely. Click is
// signalled whenever the user picks an item.
class TComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TComboBox(QWidget* parent, bool withEditField = false);

    QString Text() const;
    void SetText(const QString& text);
    QStringList Items() const;
    void SetItems(const QStringList& items);  // leaves nothing chosen
    void ClearItems();
    void AddItem(const QString& item);
    void showPopup() override;

Q_SIGNALS:
    void Click();
};

}  // namespace toolkit
