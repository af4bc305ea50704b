// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Textures.h"

#include <cmath>

namespace app::Textures {

namespace {

// Horizontal bands, lightest at the top and bottom edges and darkest across the middle,
// stepping every three rows with a faint ripple inside each band.
QImage MakeBands(int edgeGrey, int middleGrey) {
    QImage image(kWidth, kHeight, QImage::Format_Indexed8);
    image.setColorCount(256);
    for (int i = 0; i < 256; ++i) image.setColor(i, qRgb(i, i, i));
    const double half = (kHeight - 1) / 2.0;
    for (int y = 0; y < kHeight; ++y) {
        const double band = std::floor(y / 3.0) * 3.0 + 1.0;
        const double t = std::abs(band - half) / half;  // 1 at the edges, 0 in the middle
        const double ripple = (y % 3 == 1) ? 3.0 : 0.0;
        const int grey = static_cast<int>(
            std::lround(middleGrey + (edgeGrey - middleGrey) * std::pow(t, 1.5) + ripple));
        uchar* row = image.scanLine(y);
        for (int x = 0; x < kWidth; ++x) row[x] = static_cast<uchar>(std::clamp(grey, 0, 255));
    }
    return image;
}

}  // namespace

const QImage& Background() {
    static const QImage image = MakeBands(250, 128);
    return image;
}

const QImage& Button() {
    static const QImage image = MakeBands(150, 40);
    return image;
}

}  // namespace app::Textures
