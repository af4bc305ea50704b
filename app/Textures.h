// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace app {

// The window's two pictures, 80 × 60 with a 256-colour palette, stretched by whoever shows
// them: a light grey band pattern for the page backgrounds (the images), a darker one for the
// picture and shadow buttons.
namespace Textures {
constexpr int kWidth = 80;
constexpr int kHeight = 60;
const QImage& Background();
const QImage& Button();
}  // namespace Textures

}  // namespace app
