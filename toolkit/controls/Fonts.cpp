// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/controls/Fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

struct Mapping {
    const char* family;
    const char* substitutes[4];
};

// Metric-compatible where Debian has one (Liberation for Arial and Times New Roman), the
// closest in shape and width otherwise: DejaVu Sans is drawn on Verdana's proportions, Inter
// Black is as heavy as Arial Black (and is widened to its width below), EB Garamond follows
// the Garamond cut. "ariel" is how the draw spells the slots' font; the platform the design
// was drawn on fell back to Arial for it.
//
// The digits come from the figure fonts built with the program (scripts/derive-fonts), and
// every other character from the font after them: Garamond's figures are lining, which EB
// Garamond's bold lacks; Arial Black's are all one width, two of them 26 pixels at 20 pixels
// as in the 26-pixel fixture slots, where Inter's are proportional and wider.
constexpr Mapping kMappings[] = {
    {"Verdana", {"DejaVu Sans", "Liberation Sans", nullptr, nullptr}},
    {"Arial", {"Liberation Sans", "Arimo", "DejaVu Sans", nullptr}},
    {"ariel", {"Liberation Sans", "Arimo", "DejaVu Sans", nullptr}},
    {"Arial Black", {"Pairwick Black Figures", "Inter", "DejaVu Sans", "Liberation Sans"}},
    {"Garamond",
     {"Pairwick Garamond Figures", "EB Garamond", "EB Garamond 12", "Liberation Serif"}},
    {"Times New Roman", {"Liberation Serif", "Tinos", "DejaVu Serif", nullptr}},
};

// The figure fonts, built into the program.
void AddFigureFonts() {
    static const bool added = [] {
        for (const char* file :
             {":/fonts/PairwickGaramondFigures.otf", ":/fonts/PairwickBlackFigures.otf"}) {
            if (QFontDatabase::addApplicationFont(QString::fromLatin1(file)) < 0) {
                qWarning("Pairwick: the figure font %s could not be loaded", file);
            }
        }
        return true;
    }();
    Q_UNUSED(added);
}

bool IsBlackFamily(const QString& family) {
    return family.compare(QLatin1String("Arial Black"), Qt::CaseInsensitive) == 0;
}

// Arial Black sets "128 Numbers" 7.195 em wide (digits and lower case 0.667 em, N 0.833 em,
// m 1 em, r 0.444 em, s 0.584 em, blank 0.333 em). Whatever stands in for it is widened or
// narrowed to that width, so that captions fill the places the design gave them.
int BlackStretch() {
    static const int stretch = [] {
        QFont probe(QStringLiteral("Arial Black"));
        probe.setPixelSize(200);
        probe.setWeight(QFont::Black);
        const qreal em =
            QFontMetricsF(probe).horizontalAdvance(QStringLiteral("128 Numbers")) / 200.0;
        if (em <= 0) return 100;
        return std::clamp(static_cast<int>(std::lround(100.0 * 7.195 / em)), 85, 125);
    }();
    return stretch;
}

}  // namespace

void InstallFontSubstitutions() {
    AddFigureFonts();
    for (const Mapping& m : kMappings) {
        QFont::insertSubstitutions(QString::fromLatin1(m.family),
                                   SubstitutesOf(QString::fromLatin1(m.family)));
    }
}

QStringList SubstitutesOf(const QString& family) {
    QStringList substitutes;
    for (const Mapping& m : kMappings) {
        if (family.compare(QLatin1String(m.family), Qt::CaseInsensitive) != 0) continue;
        for (const char* s : m.substitutes) {
            if (s != nullptr) substitutes.append(QString::fromLatin1(s));
        }
    }
    return substitutes;
}

int PointsToPixels(int points) {
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

int PixelsToPoints(int pixels) {
    return static_cast<int>(std::lround(pixels * 72.0 / 96.0));
}

void SetDesignFamily(QFont& font, const QString& family) {
    const bool bold = font.bold();
    font.setFamily(family);
    if (IsBlackFamily(family)) {
        font.setWeight(QFont::Black);
        font.setStretch(BlackStretch());
    } else {
        font.setBold(bold);
        font.setStretch(QFont::AnyStretch);
    }
}

void SetDesignWeight(QFont& font, bool bold) {
    if (IsBlackFamily(font.family())) {
        font.setWeight(QFont::Black);
    } else {
        font.setBold(bold);
    }
}

QFont DesignFont(const QString& family, int pixelHeight, bool bold, bool underline) {
    QFont font;
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    SetDesignFamily(font, family);
    font.setUnderline(underline);
    return font;
}

}  // namespace toolkit
