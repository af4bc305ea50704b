// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;
class QWidget;

namespace toolkit {

// How assistive technology (a screen reader through AT-SPI) sees the toolkit's controls.
//
// Nothing here changes what is drawn. The toolkit's labels are static texts named by their
// caption, or by their place and caption ("Slot 17: 102", "Slot 17: empty") once a place is
// given; pages and windows leave out of the accessibility tree the children kept out of it
// (controls no one can see or reach: an off-screen cancel button, a hidden stand-in, covered
// labels). The interfaces are chosen by a factory that the toolkit installs as the
// application object is made, before any control exists.

// A spoken place for a control whose caption alone says little: the name is "place: caption",
// or "place: empty" while the caption is the empty one ("0", "00", nothing).
struct SpokenPlace {
    QString place;
    QString emptyCaption;
    QString NameFor(const QString& caption) const;
};

// Leaves `widget` out of the accessibility tree of its page or window (it keeps its place in
// the focus chain). Its parent must be a toolkit page, or a window built with
// NewWindowAccessible.
void KeepOutOfAccessibility(QWidget* widget);
bool KeptOutOfAccessibility(const QWidget* widget);

// The interface of a top-level window whose children may be kept out: a window named by its
// caption. For an application's own window factory (see QAccessible::installFactory).
QAccessibleInterface* NewWindowAccessible(QWidget* window);

// Tells assistive technology that the name of `object` changed (its caption, a window's
// caption); cheap when none listens.
void AnnounceNameChange(QObject* object);

}  // namespace toolkit
