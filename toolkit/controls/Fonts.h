// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

namespace toolkit {

// The design names its fonts by the families of the platform it was drawn on. They are
// mapped onto free fonts of matching width and weight: a family and its stand-ins, best first.
struct FontStandIns {
    QString family;
    QStringList substitutes;
};
void InstallFontSubstitutions(const QList<FontStandIns>& standIns);

// Adds font files that the program carries (resources, say) to the application's fonts;
// returns those that could not be loaded.
QStringList AddFonts(const QStringList& files);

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
