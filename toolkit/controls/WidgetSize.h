// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace toolkit {

// Gives `widget` the size `size`. Qt counts every resize, even to the size a widget has, as a
// change of the page's region of opaque widgets, which it then rebuilds before the next paint;
// a draw sets each slot's width and fits the number display at every number, mostly to the
// size they have. So a widget is resized only when its size changes.
// (A resize also marks the widget as sized by its program, which Qt reads at its first show:
// that mark is set either way.)
inline void Resize(QWidget& widget, QSize size) {
    if (size != widget.size()) {
        widget.resize(size);
    } else {
        widget.setAttribute(Qt::WA_Resized);
    }
}

}  // namespace toolkit
