// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>

#include "app/LottryU2.h"
#include "app/genhelp.h"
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

// A caption as spoken: without its access-key marker and the blanks that align it. Of "&&",
// which shows one "&", the second is dropped, as of every "&" that no "&" follows.
QString Spoken(const QString& caption) {
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const bool marker = caption.at(i) == QLatin1Char('&') &&
                            (i + 1 == caption.size() || caption.at(i + 1) != QLatin1Char('&'));
        if (!marker) text.append(caption.at(i));
    }
    return text.simplified();
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallWindowFactory)

void DescribeForAssistiveTechnology(TfrmLottery& form) {
    for (int k = 1; k <= TfrmLottery::kSlotCount; ++k)
        form.lblNo[k]->SetSpokenPlace(QStringLiteral("Slot %1").arg(k), QStringLiteral("0"));
    for (int i = 1; i <= 6; ++i) {
        form.lott[i]->SetSpokenPlace(QStringLiteral("Lottery number %1").arg(i),
                                     QStringLiteral("0"));
    }
    for (int i = 1; i <= TfrmLottery::kFixtureSlotCount; ++i)
        form.L[i]->SetSpokenPlace(QStringLiteral("Fixture slot %1").arg(i), QStringLiteral("00"));
    form.LMDLabel2->SetSpokenPlace(QStringLiteral("Number display"), QString());

    form.Memo1->setAccessibleName(QStringLiteral("Match list"));
    form.Memo2->setAccessibleName(QStringLiteral("Lottery history"));
    form.Fixmem->setAccessibleName(QStringLiteral("Notice board"));
    form.Speeder->setAccessibleName(QStringLiteral("Speed"));
    form.Teams->setAccessibleName(QStringLiteral("Teams"));
    form.Weeksbox->setAccessibleName(QStringLiteral("Week"));
    // The captions over the two lists label them; neither caption has an access key, so the
    // buddy adds no shortcut.
    form.Label[11]->setBuddy(form.Teams);
    form.Label[12]->setBuddy(form.Weeksbox);
    // The speed list has no caption on screen, and a screen reader takes a list's name from
    // the label that labels it (its own name is its text, "Default"): a hidden caption, kept
    // out of the tree, labels it.
    auto* speedCaption = new QLabel(QStringLiteral("Speed"), form.Speeder->parentWidget());
    speedCaption->setObjectName(QStringLiteral("speedCaption"));
    speedCaption->hide();
    speedCaption->setBuddy(form.Speeder);
    toolkit::KeepOutOfAccessibility(speedCaption);
    form.fixpanel->setAccessibleName(QStringLiteral("Fixtures page"));

    // The size buttons and the Sound box keep their captions, which never change.
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(form.R128), static_cast<QAbstractButton*>(form.R64),
          static_cast<QAbstractButton*>(form.R32), static_cast<QAbstractButton*>(form.R16),
          static_cast<QAbstractButton*>(form.R8), static_cast<QAbstractButton*>(form.R4),
          static_cast<QAbstractButton*>(form.lotpick),
          static_cast<QAbstractButton*>(form.CheckBox1)}) {
        button->setAccessibleName(Spoken(button->text()));
    }

    // The cancel button lies outside the window, where no one sees it, but it is a stop of
    // the Tab key (after the speed list) and Space there ends the program as Escape does: a
    // screen reader says so.
    form.Button2->setAccessibleName(QStringLiteral("Quit"));
    form.Button2->setAccessibleDescription(QStringLiteral("Ends Pairwick at once, as Escape does"));

    // No one sees or reaches these: the stand-in and the cover stay hidden, and the ten labels
    // and the shadow label lie under the main page.
    toolkit::KeepOutOfAccessibility(form.fooler);
    toolkit::KeepOutOfAccessibility(form.hider);
    for (int i = 1; i <= 10; ++i) toolkit::KeepOutOfAccessibility(form.Label[i]);
    toolkit::KeepOutOfAccessibility(form.RxLabel1);

    // The window's caption is its status ("64 Matches created"): its name follows it. A
    // screen reader speaks the status of each draw as it ends, wherever the focus is.
    QObject::connect(&form, &QWidget::windowTitleChanged, &form,
                     [&form] { toolkit::AnnounceNameChange(&form); });
    auto* status = new toolkit::StatusAnnouncer(&form);
    QObject::connect(&form, &TfrmLottery::DrawFinished, status,
                     &toolkit::StatusAnnouncer::Announce);
}

void DescribeForAssistiveTechnology(TForm1& help) {
    help.setAccessibleName(QStringLiteral("Help"));
    help.RichEdit1->setAccessibleName(QStringLiteral("Help text"));
}
