// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/controls/DevicePixels.h"

#include <QTransform>
#include <cmath>

namespace toolkit {

namespace {

// How far from a whole device pixel a place still counts as on it: the transforms are sums
// and products of the ratio and whole widget pixels, exact but for rounding.
constexpr qreal kNearlyWhole = 1e-6;

// `at` split into the whole device pixel at or before it and the fraction beyond.
std::pair<int, qreal> Split(qreal at) {
    qreal whole = std::floor(at);
    qreal fraction = at - whole;
    if (fraction < kNearlyWhole) {
        fraction = 0;
    } else if (fraction > 1 - kNearlyWhole) {
        whole += 1;
        fraction = 0;
    }
    return {int(whole), fraction};
}

}  // namespace

DevicePlace PlaceOf(const QPainter& painter) {
    const QTransform toDevice = painter.deviceTransform();
    DevicePlace place;
    place.ratio = toDevice.m11();
    const auto [x, phaseX] = Split(toDevice.dx());
    const auto [y, phaseY] = Split(toDevice.dy());
    place.origin = {x, y};
    place.phase = {phaseX, phaseY};
    return place;
}

QRect DeviceRect(const DevicePlace& place, const QRect& exposed) {
    if (place.Plain()) return exposed;
    const qreal r = place.ratio;
    const QRectF device(exposed.x() * r + place.phase.x(), exposed.y() * r + place.phase.y(),
                        exposed.width() * r, exposed.height() * r);
    // The pixels the rect covers, leaving out a last one it reaches only by rounding.
    const int left = int(std::floor(device.left() + kNearlyWhole));
    const int top = int(std::floor(device.top() + kNearlyWhole));
    const int right = int(std::ceil(device.right() - kNearlyWhole));
    const int bottom = int(std::ceil(device.bottom() - kNearlyWhole));
    return {left, top, right - left, bottom - top};
}

void PaintInDevicePixels(QPainter& painter, const DevicePlace& place) {
    painter.save();
    // The world transform that makes the whole transform to the device a shift to the
    // place's origin.
    painter.setWorldTransform(QTransform::fromTranslate(place.origin.x(), place.origin.y()) *
                              painter.deviceTransform().inverted() * painter.worldTransform());
}

void CopyDevicePicture(QPainter& painter, const DevicePlace& place, const QImage& picture,
                       const QRect& exposed) {
    if (place.Plain()) {
        painter.drawImage(exposed.topLeft(), picture, exposed);
        return;
    }
    const QRect part = DeviceRect(place, exposed) & picture.rect();
    PaintInDevicePixels(painter, place);
    painter.drawImage(part.topLeft(), picture, part);
    painter.restore();
}

}  // namespace toolkit
