// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rules of the draw that need no window: the spin characters, the two speed tables,
// the status text, the two-digit lottery caption and the caption sort.
// Generate, the spin and the lottery steps are written on top of these.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace toolkit {
class TLabel;
}

namespace draw {

// The characters a slot runs through while its number spins into place.
inline const QString kSpinCharacters = QStringLiteral("}{}?}{}?}{}");
// The number of spin steps before each drawn number settles.
constexpr int kSpinSteps = 15;

// The character shown at step i (1, 2, …) of a spin: position i mod 11 of the spin text.
QChar SpinCharacter(int step);

// The speed text that "Fastest" turns into at its first spin step; it pauses nowhere.
inline const QString kTurboSpeed = QStringLiteral("Turbo");

// What one spin step does for a speed text. The texts are compared whole and with case, in
// the order Default, Faster, Fastest, Slower, Slowest; "Fastest" first becomes "Turbo",
// which matches none of the later ones, so a step pauses at most once.
struct SpinPause {
    int milliseconds = 0;
    bool becomesTurbo = false;
};
SpinPause SpinStepPause(const QString& speed);

// The pause before a draw begins, by the speed text; it never changes the text.
int PreDrawPauseMs(const QString& speed);

// The status text that ends a draw: "64 Matches created" … "2 Matches created" for a cup draw
// of drawSize numbers, "Lottery Numbers" for the lottery.
QString StatusText(int drawSize, bool lottery);

// The lottery labels take their numbers from these slots, lott1 … lott6 in order.
constexpr std::array<int, 6> kLotterySourceSlots = {6, 16, 22, 29, 37, 47};

// The decimal value of a caption; leading zeros are allowed ("07" is 7).
int CaptionValue(const QString& caption);

// A lottery caption: "0" in front of a value of 1 … 9, anything else as it is.
QString TwoDigit(const QString& caption);

// Orders captions by value with the exchange sort of the lottery labels: for each position i
// and each later position j, the two captions change places when the first is strictly
// greater. Equal values never change places; texts move as they are.
void SortCaptions(QStringList& captions);
// The same on labels: only their captions move.
void SortCaptions(const QList<toolkit::TLabel*>& labels);

}  // namespace draw
