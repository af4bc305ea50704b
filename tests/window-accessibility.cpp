// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as assistive technology sees it through Qt's accessibility interfaces: the
// names and roles of the controls, names that follow the captions, the tree without what no
// one can see or reach, the captions labelling their lists, and the status as the window's
// name when a draw ends. (The change events need a screen reader's bus: e2e-accessibility.)

#include <QAbstractButton>
#include <QAccessible>
#include <QTest>
#include <memory>

#include "TestSupport.h"
#include "app/genhelp.h"
#include "toolkit/window/StatusAnnouncer.h"

using namespace testsupport;

namespace {

QAccessibleInterface* Iface(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (iface == nullptr)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

// A control by its design name; the slots by theirs compared without regard to case.
QObject* Named(TfrmLottery& form, const QString& name) {
    QObject* object = name.startsWith(QLatin1String("lblno"), Qt::CaseInsensitive)
                          ? form.FindSlot(name)
                          : form.findChild<QObject*>(name);
    if (object == nullptr) qFatal("no control %s", qPrintable(name));
    return object;
}

// The controls of the window and its pages as the tree lists them, depth first; a child
// must name its container as its parent and be found at its own index.
void Walk(QAccessibleInterface* root, QList<QAccessibleInterface*>& out) {
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        QVERIFY2(child != nullptr && child->object() != nullptr,
                 qPrintable(root->object()->objectName()));
        QCOMPARE(root->indexOfChild(child), i);
        QCOMPARE(child->parent()->object(), root->object());
        out.append(child);
        if (qobject_cast<toolkit::TPanel*>(child->object())) Walk(child, out);
        if (QTest::currentTestFailed()) return;
    }
}

}  // namespace

class WindowAccessibility : public QObject {
    Q_OBJECT

    std::unique_ptr<TempWorkDir> work_;

private Q_SLOTS:
    void init() {
        work_ = std::make_unique<TempWorkDir>();
        WriteFile(QStringLiteral("lottnum.txt"), "03 11 17 25 38 44\r\n");
        WriteFile(QStringLiteral("help.txt"), "Help\r\n");
    }
    void cleanup() { work_.reset(); }

    // What a screen reader announces for each kind of control at first show.
    void namesAndRoles_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        const int text = QAccessible::StaticText;
        QTest::newRow("number slot") << "lblNo17" << text << "Slot 17: empty"
                                     << "";
        QTest::newRow("last number slot") << "lblno128" << text << "Slot 128: empty"
                                          << "";
        QTest::newRow("lottery label") << "lott3" << text << "Lottery number 3: empty"
                                       << "";
        QTest::newRow("fixture slot") << "L16" << text << "Fixture slot 16: empty"
                                      << "";
        QTest::newRow("number display") << "LMDLabel2" << text << "Number display: empty"
                                        << "";
        QTest::newRow("winner text")
            << "LMDLabel1" << text << "Winner is"
            << "DoubleClick  here to Erase all Lottery\nNumbers.  Use with Care ";
        QTest::newRow("file label") << "showfile" << text << "Matches.txt"
                                    << "Click to view Files";
        QTest::newRow("teams caption") << "Label11" << text << "Teams"
                                       << "";
        const int edit = QAccessible::EditableText;
        QTest::newRow("draw output") << "Memo1" << edit << "Match list"
                                     << "";
        QTest::newRow("history") << "Memo2" << edit << "Lottery history"
                                 << "";
        QTest::newRow("notice board") << "Fixmem" << edit << "Notice board"
                                      << "";
        const int list = QAccessible::ComboBox;
        QTest::newRow("league size") << "Teams" << list << "Teams"
                                     << "Select Number\nof Teams\nin League";
        QTest::newRow("week") << "Weeksbox" << list << "Week"
                              << "Choose Week to\nGenerate Fixtures for";
        const int push = QAccessible::Button;
        QTest::newRow("picture button") << "button1" << push << "Generate"
                                        << "Generates Random Numbers\nto create Matches";
        QTest::newRow("picture button, no hint") << "ColorButton2" << push << "Help"
                                                 << "";
        QTest::newRow("shadow button") << "fix" << push << "Weekly"
                                       << "Weekly\nFixtures Page";
        QTest::newRow("fixtures shadow button") << "CopytoMem" << push << "Next Week"
                                                << "Next Week\nFixtures";
        QTest::newRow("size button, aligning blanks")
            << "R8" << int(QAccessible::RadioButton) << "8 Numbers"
            << "";
        QTest::newRow("Sound box") << "CheckBox1" << int(QAccessible::CheckBox) << "Sound"
                                   << "";
        // The cancel button, off the window but a Tab stop, says what Space does there.
        QTest::newRow("cancel button") << "Button2" << push << "Quit"
                                       << "Ends Pairwick at once, as Escape does";
    }
    void namesAndRoles() {
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        Window w;
        QAccessibleInterface* iface = Iface(Named(*w.form, control));
        QCOMPARE(int(iface->role()), role);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QCOMPARE(iface->text(QAccessible::Description), description);
    }

    // A name follows its control's caption.
    void namesFollowCaptions_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        QTest::newRow("slot drawn") << "lblNo17"
                                    << "102"
                                    << "Slot 17: 102";
        QTest::newRow("slot spinning") << "lblNo17"
                                       << "|"
                                       << "Slot 17: |";
        QTest::newRow("lottery number") << "lott1"
                                        << "07"
                                        << "Lottery number 1: 07";
        QTest::newRow("fixture team") << "L3"
                                      << "05"
                                      << "Fixture slot 3: 05";
        QTest::newRow("fixture slot, \"0\" is a team text") << "L3"
                                                            << "0"
                                                            << "Fixture slot 3: 0";
        QTest::newRow("number display") << "LMDLabel2"
                                        << "17"
                                        << "Number display: 17";
        QTest::newRow("file label") << "showfile"
                                    << "Lottnum.txt"
                                    << "Lottnum.txt";
    }
    void namesFollowCaptions() {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        QFETCH(QString, name);
        Window w;
        QObject* object = Named(*w.form, control);
        if (auto* label = qobject_cast<toolkit::TLabel*>(object)) {
            const QString empty = label->Caption();
            label->SetCaption(caption);
            QCOMPARE(Iface(object)->text(QAccessible::Name), name);
            // Back to the empty caption: the slot reads empty again.
            label->SetCaption(empty);
            QVERIFY(Iface(object)->text(QAccessible::Name).endsWith(QLatin1String(": empty")));
        } else {
            auto* effect = qobject_cast<toolkit::TLMDLabel*>(object);
            QVERIFY(effect);
            effect->SetCaption(caption);
            QCOMPARE(Iface(object)->text(QAccessible::Name), name);
        }
    }

    // The Generate button's name follows its caption when the Lottery button is checked.
    void generateNameFollowsTheDrawKind() {
        Window w;
        QTest::mouseClick(w->lotpick, Qt::LeftButton, {}, QPoint(8, w->lotpick->height() / 2));
        QVERIFY(w->lotpick->Checked());
        QCOMPARE(Iface(w->button1)->text(QAccessible::Name), QStringLiteral("Lottery"));
        QTest::mouseClick(w->R32, Qt::LeftButton, {}, QPoint(8, w->R32->height() / 2));
        QCOMPARE(Iface(w->button1)->text(QAccessible::Name), QStringLiteral("Generate"));
    }

    // The tree holds every control a user can meet, in the window's order, and nothing that
    // no one can see or reach; the bevels, shapes and pictures say nothing and are left out.
    void treeLeavesOutWhatNoOneMeets() {
        Window w;
        QList<QAccessibleInterface*> all;
        Walk(Iface(w.form.get()), all);
        if (QTest::currentTestFailed()) return;
        QStringList names;
        for (QAccessibleInterface* iface : all) names.append(iface->object()->objectName());
        for (const char* kept :
             {"speedCaption", "fooler", "hider", "Label1", "Label10", "RxLabel1", "Image1",
              "Image2", "ktMultiBevel3", "ktMultiBevel15", "Shape1", "Shape4"}) {
            QVERIFY2(!names.contains(kept), qPrintable(kept));
        }
        QStringList slotsInOrder;
        for (const QString& name : names) {
            if (name.startsWith(QLatin1String("lblNo"), Qt::CaseInsensitive))
                slotsInOrder.append(name);
        }
        QCOMPARE(slotsInOrder.size(), TfrmLottery::kSlotCount);
        for (int k = 1; k <= TfrmLottery::kSlotCount; ++k)
            QCOMPARE(slotsInOrder.at(k - 1).toLower(), QStringLiteral("lblno%1").arg(k));
        for (const char* shown :
             {"pnlDisplay", "fixpanel",  "Memo1",     "Memo2",     "Fixmem",   "Speeder",
              "Teams",      "Weeksbox",  "button1",   "fix",       "Panclose", "lotpick",
              "CheckBox1",  "LMDLabel1", "LMDLabel2", "LMDLabel3", "turner",   "showfile",
              "lott6",      "L16",       "Label11",   "Label12",   "Button2"}) {
            QVERIFY2(names.contains(shown), qPrintable(shown));
        }
        // The kept-out controls still exist for the keyboard: Escape presses the cancel button.
        QVERIFY(w->Button2->isEnabled());
    }

    // The captions over the two lists label them, both ways.
    void captionsLabelTheirLists_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("list");
        QTest::newRow("Teams") << "Label11"
                               << "Teams";
        QTest::newRow("Weeks") << "Label12"
                               << "Weeksbox";
        // The speed list's caption is not on screen: a hidden one names it.
        QTest::newRow("Speed") << "speedCaption"
                               << "Speeder";
    }
    void captionsLabelTheirLists() {
        QFETCH(QString, caption);
        QFETCH(QString, list);
        Window w;
        QObject* captionObject = Named(*w.form, caption);
        QObject* listObject = Named(*w.form, list);
        auto objects = [](const auto& relations) {
            QList<QObject*> out;
            for (const auto& [iface, relation] : relations) out.append(iface->object());
            return out;
        };
        QCOMPARE(objects(Iface(listObject)->relations(QAccessible::Label)),
                 QList<QObject*>{captionObject});
        QCOMPARE(objects(Iface(captionObject)->relations(QAccessible::Labelled)),
                 QList<QObject*>{listObject});
    }

    // The help window's caption is blank; it and its text are named for what they are.
    void helpWindowNamed() {
        Window w;
        QVERIFY(w.help);
        QAccessibleInterface* window = Iface(w.help.get());
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Help"));
        QCOMPARE(w.help->windowTitle(), QString(12, QLatin1Char(' ')));
        QAccessibleInterface* text = Iface(w.help->RichEdit1);
        QCOMPARE(text->text(QAccessible::Name), QStringLiteral("Help text"));
        QCOMPARE(text->parent()->object(), w.help.get());
    }

    // A draw ends with its status in the window's caption, and the window's name follows.
    void statusAnnounced() {
        Window w;
        Turbo(*w.form);
        QTest::mouseClick(w->R4, Qt::LeftButton, {}, QPoint(8, w->R4->height() / 2));
        w->button1->click();
        QTRY_COMPARE(w->windowTitle(), QStringLiteral("2 Matches created"));
        QCOMPARE(Iface(w.form.get())->text(QAccessible::Name), QStringLiteral("2 Matches created"));
        // The slots read their numbers.
        for (int k = 1; k <= 4; ++k) {
            QCOMPARE(Iface(w->Slot(k))->text(QAccessible::Name),
                     QStringLiteral("Slot %1: %2").arg(k).arg(w->Slot(k)->Caption()));
            QVERIFY(w->Slot(k)->Caption() != QLatin1String("0"));
        }
    }

    // Each draw's status reaches a screen reader as a notification, announced as the draw
    // ends, after the caption reads it: also a second draw whose status the caption already
    // shows, as a screen reader hears no change of the caption then. (The notification's
    // show event needs a screen reader's bus: e2e-orca hears it spoken.)
    void drawAnnouncesItsStatus_data() {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("status");
        QTest::newRow("4 numbers") << "R4"
                                   << "2 Matches created";
        QTest::newRow("lottery") << "lotpick"
                                 << "Lottery Numbers";
    }
    void drawAnnouncesItsStatus() {
        QFETCH(QString, size);
        QFETCH(QString, status);
        Window w;
        Turbo(*w.form);
        auto* announcer = w.form->findChild<toolkit::StatusAnnouncer*>();
        QVERIFY(announcer != nullptr);
        QAccessibleInterface* notification = Iface(announcer);
        QCOMPARE(notification->role(), QAccessible::Notification);
        QCOMPARE(notification->parent()->object(), w.form.get());
        QVERIFY(notification->parent()->indexOfChild(notification) >= 0);
        QStringList heard;  // each announcement, with the caption as it is made
        QObject::connect(announcer, &toolkit::StatusAnnouncer::Announced, announcer,
                         [&](const QString& text) {
                             heard.append(text + QStringLiteral(" | ") + w->windowTitle());
                         });
        auto* button = static_cast<QAbstractButton*>(Named(*w.form, size));
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
        QVERIFY(heard.isEmpty());
        w->button1->click();
        const QString shown = status + QStringLiteral(" | ") + status;
        QTRY_COMPARE(heard, QStringList{shown});
        QCOMPARE(notification->text(QAccessible::Name), status);
        // Slot 3 starts another draw; the caption reads the status already.
        QTest::mouseClick(w->Slot(3), Qt::LeftButton);
        QTRY_COMPARE(heard, (QStringList{shown, shown}));
    }
};

PAIRWICK_TEST_MAIN(WindowAccessibility)
#include "window-accessibility.moc"
