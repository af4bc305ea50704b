#pragma once

#include <QFont>
#include <QStringList>
#include <QString>

namespace toolkit {

// The design names its fonts by the families of the platform it was drawn on. They are
// mapped onto free fonts that Debian ships, of matching width and weight.
void InstallFontSubstitutions();

// Points to pixels at the design's 96 dots per inch, and back.
int PointsToPixels(int points);
int PixelsToPoints(int pixels);

// A font of the design: family, character height in pixels, weight and underline.
QFont DesignFont(const QString& family, int pixelHeight, bool bold = false,
                 bool underline = false);

}  // namespace toolkit
