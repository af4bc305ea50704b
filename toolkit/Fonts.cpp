#include "toolkit/Fonts.h"

#include <cmath>

namespace toolkit {

void InstallFontSubstitutions() {
    // Metric-compatible where Debian has one (Liberation), the closest in shape otherwise.
    struct Mapping {
        const char* family;
        const char* substitutes[3];
    };
    // Substitutes stand in order of preference, the first one installed winning.
    static constexpr Mapping kMappings[] = {
        {"Verdana", {"DejaVu Sans", "Liberation Sans", nullptr}},
        {"Arial", {"Liberation Sans", "Arimo", "DejaVu Sans"}},
        {"Arial Black", {"Archivo Black", "DejaVu Sans", "Liberation Sans"}},
        {"Garamond", {"EB Garamond", "EB Garamond 12", "Liberation Serif"}},
        {"Times New Roman", {"Liberation Serif", "Tinos", "DejaVu Serif"}},
    };
    for (const Mapping& m : kMappings) {
        QStringList substitutes;
        for (const char* s : m.substitutes) {
            // Skips the null that pads Verdana's shorter row, which would otherwise add an empty
            // family name.
            if (s != nullptr) substitutes.append(QString::fromLatin1(s));
        }
        QFont::insertSubstitutions(QString::fromLatin1(m.family), substitutes);
    }
}

int PointsToPixels(int points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

// Rounding loses the way back: 14 pixels give 10.5, so 11 points, which PointsToPixels turns into
// 15.
int PixelsToPoints(int pixels) { return static_cast<int>(std::lround(pixels * 72.0 / 96.0)); }

QFont DesignFont(const QString& family, int pixelHeight, bool bold, bool underline) {
    QFont font(family);
    // A pixel size keeps the height independent of the screen's DPI; it must be above zero.
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

}  // namespace toolkit
