// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw/DrawRules.h"

#include "toolkit/controls/TLabel.h"

namespace draw {

// Step 1 gives "{" from index 1, and step 11 wraps to index 0; a negative step would index out of
// range.
QChar SpinCharacter(int step) {
    return kSpinCharacters.at(step % kSpinCharacters.size());
}

// Turbo and unknown texts fall through to no pause. Since SpinCaption then stores Turbo, the 1 ms
// of Fastest is spent on one step only.
SpinPause SpinStepPause(const QString& speed) {
    if (speed == QLatin1String("Default")) return {15, false};
    if (speed == QLatin1String("Faster")) return {7, false};
    if (speed == QLatin1String("Fastest")) return {1, true};
    if (speed == QLatin1String("Slower")) return {31, false};
    if (speed == QLatin1String("Slowest")) return {240, false};
    return {};
}

// Slowest waits 45 ms here, not the 240 ms of a spin step.
int PreDrawPauseMs(const QString& speed) {
    if (speed == QLatin1String("Default")) return 15;
    if (speed == QLatin1String("Faster")) return 7;
    if (speed == QLatin1String("Fastest")) return 1;
    if (speed == QLatin1String("Slower")) return 31;
    if (speed == QLatin1String("Slowest")) return 45;
    return 0;
}

QString StatusText(int drawSize, bool lottery) {
    if (lottery) return QStringLiteral("Lottery Numbers");
    return QStringLiteral("%1 Matches created").arg(drawSize / 2);
}

// Text that is not a number, such as an empty caption or a spin character, counts as 0.
int CaptionValue(const QString& caption) {
    return caption.toInt(nullptr, 10);
}

// Not repeatable: "7" gives "07", but "07" gives "007", so LotteryCopy takes fresh slot captions
// first.
QString TwoDigit(const QString& caption) {
    const int value = CaptionValue(caption);
    if (value >= 1 && value <= 9) return QStringLiteral("0") + caption;
    return caption;
}

void SortCaptions(QStringList& captions) {
    const auto n = captions.size();
    for (qsizetype i = 0; i + 1 < n; ++i) {
        for (qsizetype j = i + 1; j < n; ++j) {
            if (CaptionValue(captions[i]) > CaptionValue(captions[j])) captions.swapItemsAt(i, j);
        }
    }
}

// All captions are read before any is written back, so no label's text is lost.
void SortCaptions(const QList<toolkit::TLabel*>& labels) {
    QStringList captions;
    for (const toolkit::TLabel* label : labels) captions.append(label->Caption());
    SortCaptions(captions);
    for (qsizetype i = 0; i < labels.size(); ++i) labels[i]->SetCaption(captions[i]);
}

}  // namespace draw
