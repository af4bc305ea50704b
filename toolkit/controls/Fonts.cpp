// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/controls/Fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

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

QStringList AddFonts(const QStringList& files) {
    QStringList failed;
    for (const QString& file : files) {
        if (QFontDatabase::addApplicationFont(file) < 0) failed.append(file);
    }
    return failed;
}

void InstallFontSubstitutions(const QList<FontStandIns>& standIns) {
    for (const FontStandIns& s : standIns) QFont::insertSubstitutions(s.family, s.substitutes);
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
