// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/controls/Palette.h"

#include <QColor>

namespace toolkit {

// Builds the palette from one window grey: the bevel shades are scaled from it, then roles are set
// for all groups, then overridden per group, and a last pass marks each role as set.
QPalette StandardPalette() {
    const QColor window(239, 239, 239);
    // Scaling 239 by 1.5 overshoots 255, so this ends up pure white.
    const QColor light = window.lighter(150);
    const QColor mid = window.darker(130);
    const QColor dark = window.darker(150);
    const QColor shadow = dark.darker(135);
    QPalette palette(Qt::black, window, light, dark, mid, Qt::black, Qt::white);
    palette.setBrush(QPalette::Midlight, mid.lighter(110));
    palette.setBrush(QPalette::Button, window);
    palette.setBrush(QPalette::Shadow, shadow);
    palette.setBrush(QPalette::HighlightedText, Qt::white);

    // The two-argument setBrush writes all groups, so these disabled overrides must follow it; put
    // earlier, the Shadow one would be overwritten.
    const QColor disabledText(190, 190, 190);
    palette.setBrush(QPalette::Disabled, QPalette::Text, disabledText);
    palette.setBrush(QPalette::Disabled, QPalette::WindowText, disabledText);
    palette.setBrush(QPalette::Disabled, QPalette::ButtonText, disabledText);
    palette.setBrush(QPalette::Disabled, QPalette::Base, window);
    // 209 / 1.1 gives 190, the same grey as the disabled text.
    palette.setBrush(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
    palette.setBrush(QPalette::Disabled, QPalette::Shadow, shadow.lighter(150));

    const QColor selection(48, 140, 198);
    palette.setBrush(QPalette::Active, QPalette::Highlight, selection);
    // Sharing the active blue keeps a selection's colour when its window loses focus.
    palette.setBrush(QPalette::Inactive, QPalette::Highlight, selection);
    palette.setBrush(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));

    QColor placeholder(Qt::black);
    placeholder.setAlpha(128);
    palette.setBrush(QPalette::PlaceholderText, placeholder);
    // Every role counts as set, so that a widget given this palette takes none of its
    // colours from the desktop's.
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            // Writing a brush back changes no colour, but sets the role's bit in the mask QPalette
            // consults when merging with an inherited palette.
            palette.setBrush(g, r, palette.brush(g, r));
        }
    }
    return palette;
}

}  // namespace toolkit
