// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/window/Accessible.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QWidget>

#include "toolkit/controls/TGraphics.h"
#include "toolkit/controls/TLMDLabel.h"
#include "toolkit/controls/TLabel.h"
#include "toolkit/window/StatusAnnouncer.h"

namespace toolkit {

namespace {

const char* const kKeptOut = "toolkitKeptOutOfAccessibility";

// Bevels, shapes and pictures only frame and colour the window; they carry nothing to say.
bool IsDecoration(const QWidget* w) {
    return qobject_cast<const TBevel*>(w) || qobject_cast<const TShape*>(w) ||
           qobject_cast<const TImage*>(w);
}

// A widget whose name and description come from the toolkit's own rules: the description is
// the hint unless one is set.
class ToolkitAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? Name() : name;
        }
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            return widget()->toolTip();
        return QAccessibleWidget::text(t);
    }

protected:
    virtual QString Name() const { return {}; }
};

// A page or window: its children less those kept out and the decoration.
class ContainerAccessible : public ToolkitAccessible {
public:
    using ToolkitAccessible::ToolkitAccessible;

    int childCount() const override { return Children().size(); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> kids = Children();
        if (index < 0 || index >= kids.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(kids.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr || !child->object() || !child->object()->isWidgetType()) return -1;
        return Children().indexOf(static_cast<QWidget*>(child->object()));
    }

protected:
    QString Name() const override {
        // A window is named by its caption, which carries its status.
        return widget()->isWindow() ? widget()->windowTitle() : QString();
    }

private:
    QList<QWidget*> Children() const {
        QList<QWidget*> kids;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w == nullptr || w->isWindow() || KeptOutOfAccessibility(w) || IsDecoration(w))
                continue;
            kids.append(w);
        }
        return kids;
    }
};

// A plain label: a static text named by its caption or by its place; a caption label also
// names the control it labels (its buddy).
class LabelAccessible : public ToolkitAccessible {
public:
    explicit LabelAccessible(TLabel* label) : ToolkitAccessible(label, QAccessible::StaticText) {}

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        auto rels = ToolkitAccessible::relations(match);
        QWidget* buddy = static_cast<TLabel*>(widget())->buddy();
        if ((match & QAccessible::Labelled) && buddy != nullptr)
            rels.append({QAccessible::queryAccessibleInterface(buddy), QAccessible::Labelled});
        return rels;
    }

protected:
    QString Name() const override { return static_cast<TLabel*>(widget())->SpokenName(); }
};

class EffectLabelAccessible : public ToolkitAccessible {
public:
    explicit EffectLabelAccessible(TLMDLabel* label)
        : ToolkitAccessible(label, QAccessible::StaticText) {}

protected:
    QString Name() const override { return static_cast<TLMDLabel*>(widget())->SpokenName(); }
};

class ShadowLabelAccessible : public ToolkitAccessible {
public:
    explicit ShadowLabelAccessible(TRxLabel* label)
        : ToolkitAccessible(label, QAccessible::StaticText) {}

protected:
    QString Name() const override { return static_cast<TRxLabel*>(widget())->Caption(); }
};

// The window's spoken status: a notification named by the last status announced.
class AnnouncerAccessible : public ToolkitAccessible {
public:
    explicit AnnouncerAccessible(StatusAnnouncer* announcer)
        : ToolkitAccessible(announcer, QAccessible::Notification) {}

protected:
    QString Name() const override { return static_cast<StatusAnnouncer*>(widget())->Text(); }
};

// Qt asks the factories class by class, from the most derived up, so these names win over
// Qt's own interfaces for QLabel and QWidget.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    if (className == QLatin1String("toolkit::TLabel"))
        return new LabelAccessible(static_cast<TLabel*>(object));
    if (className == QLatin1String("toolkit::TLMDLabel"))
        return new EffectLabelAccessible(static_cast<TLMDLabel*>(object));
    if (className == QLatin1String("toolkit::TRxLabel"))
        return new ShadowLabelAccessible(static_cast<TRxLabel*>(object));
    if (className == QLatin1String("toolkit::StatusAnnouncer"))
        return new AnnouncerAccessible(static_cast<StatusAnnouncer*>(object));
    if (className == QLatin1String("toolkit::TPanel"))
        return new ContainerAccessible(static_cast<QWidget*>(object), QAccessible::Pane);
    return nullptr;
}

// Installed as the application object is made, before any control exists: Qt keeps the
// first interface it makes for an object, and a label's first caption already asks for one.
void InstallFactory() {
    QAccessible::installFactory(Factory);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFactory)

QString SpokenPlace::NameFor(const QString& caption) const {
    if (place.isEmpty()) return caption;
    return place + QStringLiteral(": ") +
           (caption == emptyCaption ? QStringLiteral("empty") : caption);
}

void KeepOutOfAccessibility(QWidget* widget) {
    widget->setProperty(kKeptOut, true);
}

bool KeptOutOfAccessibility(const QWidget* widget) {
    return widget->property(kKeptOut).toBool();
}

QAccessibleInterface* NewWindowAccessible(QWidget* window) {
    return new ContainerAccessible(window, QAccessible::Window);
}

void AnnounceNameChange(QObject* object) {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(object, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace toolkit
