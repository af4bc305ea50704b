// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace toolkit {

// The design names its fonts by the families of the platform it was drawn on. They are
// mapped onto free fonts that Debian ships, of matching width and weight.
void InstallFontSubstitutions();

// The free fonts that stand in for a design family, best first.
QStringList SubstitutesOf(const QString& family);

// Points to pixels at the design's 96 dots per inch, and back.
int PointsToPixels(int points);
int PixelsToPoints(int pixels);

// A font of the design: family, character height in pixels, weight and underline.
QFont DesignFont(const QString& family, int pixelHeight, bool bold = false, bool underline = false);

// Gives `font` a design family together with the weight and width that the family implies:
// Arial Black is always black, and its stand-in is widened to Arial Black's width.
void SetDesignFamily(QFont& font, const QString& family);
// Bold or regular, except that a black family stays black.
void SetDesignWeight(QFont& font, bool bold);

}  // namespace toolkit
