// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Accessibility.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QHash>
#include <QLabel>
#include <QTextEdit>

#include "app/Design.h"
#include "app/genhelp.h"
#include "toolkit/controls/TLMDLabel.h"
#include "toolkit/controls/TLabel.h"
#include "toolkit/window/Accessible.h"
#include "toolkit/window/StatusAnnouncer.h"

namespace {

// The main window leaves out the covered labels lying under its main page.
QAccessibleInterface* WindowFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TfrmLottery") && object != nullptr && object->isWidgetType())
        return toolkit::NewWindowAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

void InstallWindowFactory() {
    QAccessible::installFactory(WindowFactory);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallWindowFactory)

toolkit::StatusAnnouncer* DescribeForAssistiveTechnology(QWidget& form) {
    // What the design says of each item: its spoken name or place, its description, the
    // list it labels, and whether it is kept out.
    QHash<QString, QWidget*> byName;
    for (QWidget* widget : form.findChildren<QWidget*>())
        byName.insert(widget->objectName(), widget);
    for (const design::Item& item : design::Items()) {
        QWidget* widget = byName.value(item.name);
        Q_ASSERT_X(widget, "DescribeForAssistiveTechnology", qPrintable(item.name));
        if (!item.spoken.isEmpty()) {
            // A label stands for a place and reads its caption; an empty one reads its text.
            if (auto* label = qobject_cast<toolkit::TLabel*>(widget)) {
                label->SetSpokenPlace(item.spoken, item.text);
            } else if (auto* effectLabel = qobject_cast<toolkit::TLMDLabel*>(widget)) {
                effectLabel->SetSpokenPlace(item.spoken, item.text);
            } else {
                widget->setAccessibleName(item.spoken);
            }
        }
        if (!item.spokenDescription.isEmpty()) {
            widget->setAccessibleDescription(item.spokenDescription);
        }
        if (!item.labels.isEmpty()) {
            static_cast<QLabel*>(widget)->setBuddy(byName.value(item.labels));
        }
        if (item.unseen) toolkit::KeepOutOfAccessibility(widget);
    }
    // The speed list has no caption on screen, and a screen reader takes a list's name from
    // the label that labels it (its own name is its text, "Default"): a hidden caption, kept
    // out of the tree, labels it.
    QWidget* speeder = byName.value(QStringLiteral("Speeder"));
    auto* speedCaption = new QLabel(speeder->accessibleName(), speeder->parentWidget());
    speedCaption->setObjectName(QStringLiteral("speedCaption"));
    speedCaption->hide();
    speedCaption->setBuddy(speeder);
    toolkit::KeepOutOfAccessibility(speedCaption);

    // The window's caption is its status ("64 Matches created"): its name follows it.
    QObject::connect(&form, &QWidget::windowTitleChanged, &form,
                     [&form] { toolkit::AnnounceNameChange(&form); });
    return new toolkit::StatusAnnouncer(&form);
}

void DescribeForAssistiveTechnology(TForm1& help) {
    help.setAccessibleName(QStringLiteral("Help"));
    help.RichEdit1->setAccessibleName(QStringLiteral("Help text"));
}
