// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DesignFonts.h"

#include <QStringList>
#include <QtGlobal>
#include <initializer_list>

#include "toolkit/controls/Fonts.h"

namespace app {

namespace {

// Metric-compatible where Debian has one (Liberation for Arial and Times New Roman), the
// closest in shape and width otherwise: DejaVu Sans is drawn on Verdana's proportions, Inter
// Black is as heavy as Arial Black (and the toolkit widens it to its width), EB Garamond
// follows the Garamond cut. "ariel" is how the draw spells the slots' font; the platform the
// design was drawn on fell back to Arial for it.
//
// The digits come from the figure fonts built with the program (scripts/derive-fonts), and
// every other character from the font after them: Garamond's figures are lining, which EB
// Garamond's bold lacks; Arial Black's are all one width, two of them 26 pixels at 20 pixels
// as in the 26-pixel fixture slots, where Inter's are proportional and wider.
QList<toolkit::FontStandIns> StandIns() {
    const auto s = [](const char* family, std::initializer_list<const char*> substitutes) {
        toolkit::FontStandIns standIns{QString::fromLatin1(family), {}};
        for (const char* substitute : substitutes) {
            standIns.substitutes.append(QString::fromLatin1(substitute));
        }
        return standIns;
    };
    return {
        s("Verdana", {"DejaVu Sans", "Liberation Sans"}),
        s("Arial", {"Liberation Sans", "Arimo", "DejaVu Sans"}),
        s("ariel", {"Liberation Sans", "Arimo", "DejaVu Sans"}),
        s("Arial Black", {"Pairwick Black Figures", "Inter", "DejaVu Sans", "Liberation Sans"}),
        s("Garamond",
          {"Pairwick Garamond Figures", "EB Garamond", "EB Garamond 12", "Liberation Serif"}),
        s("Times New Roman", {"Liberation Serif", "Tinos", "DejaVu Serif"}),
    };
}

// The figure fonts, built into the program.
void AddFigureFonts() {
    static const bool added = [] {
        const QStringList failed =
            toolkit::AddFonts({QStringLiteral(":/fonts/PairwickGaramondFigures.otf"),
                               QStringLiteral(":/fonts/PairwickBlackFigures.otf")});
        for (const QString& file : failed) {
            qWarning("Pairwick: the figure font %s could not be loaded", qPrintable(file));
        }
        return true;
    }();
    Q_UNUSED(added);
}

}  // namespace

void InstallDesignFonts() {
    AddFigureFonts();
    toolkit::InstallFontSubstitutions(StandIns());
}

}  // namespace app
