// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

namespace toolkit {

// Where a widget's painting lands on the surface its painter draws on (the window's backing
// store, or the picture of a grab). On a screen scaled by the desktop (a device pixel ratio
// of 2, or of 1.25 or 1.5) a widget's pixel is `ratio` device pixels across, and its origin
// may lie between two device pixels: `origin` is the device pixel at or before it and
// `phase` the fraction of a device pixel beyond that. A picture kept to be copied to the
// surface later must be painted at the device's pixels with the same ratio and phase, or the
// copy is scaled up (blurred) or shifted.
struct DevicePlace {
    qreal ratio = 1;
    QPoint origin;
    QPointF phase;

    bool operator==(const DevicePlace&) const = default;
    // Whether the surface's pixels are the widget's, up to a whole-pixel shift.
    bool Plain() const { return ratio == 1 && phase.isNull(); }
    // The painting's look on the surface: its ratio and phase (a shift by whole device
    // pixels changes nothing of what is painted).
    bool SameLook(const DevicePlace& other) const {
        return ratio == other.ratio && phase == other.phase;
    }
};

// The place of what `painter` paints, from its transform to the device's pixels (the
// widget's own transform must still be the identity).
DevicePlace PlaceOf(const QPainter& painter);

// The device pixels of the surface that `exposed` (in the widget's pixels) covers, relative
// to the place's origin.
QRect DeviceRect(const DevicePlace& place, const QRect& exposed);

// A picture of `size` pixels of a widget painted at `place`: as many device pixels as the
// widget's rect covers there, in `format`, filled with `fill`, then painted by `paint` with a
// QPainter that draws in the widget's pixels at the place's ratio and phase, as the widget's
// own painter does. At a plain place it is a picture of `size` pixels painted as it is.
template <typename Paint>
QImage DevicePicture(const QSize& size, const DevicePlace& place, QImage::Format format,
                     const QColor& fill, Paint&& paint) {
    QImage picture(DeviceRect(place, QRect(QPoint(), size)).size(), format);
    picture.fill(fill);
    picture.setDevicePixelRatio(place.ratio);
    {
        QPainter painter(&picture);
        painter.translate(place.phase / place.ratio);
        paint(painter);
    }
    // Copied pixel for pixel from here on.
    picture.setDevicePixelRatio(1);
    return picture;
}

// The format of a picture painted for `place`, to be copied to a surface in `plainFormat`,
// and what it is filled with first. Where a widget starts between two device pixels, or its
// pixels are fractions of the device's, the device pixels along its edges are partly its
// own: its painting covers some of them, as it would on the surface, and the rest is left
// see-through, so that the copy keeps what the surface holds there.
inline QImage::Format PictureFormat(const DevicePlace& place, QImage::Format plainFormat) {
    return place.Plain() ? plainFormat : QImage::Format_ARGB32_Premultiplied;
}
inline QColor PictureFill(const DevicePlace& place, const QColor& plainFill) {
    return place.Plain() ? plainFill : QColor(Qt::transparent);
}

// Copies the part of `picture` (made by `DevicePicture` for `place`) that covers `exposed`
// (in the widget's pixels) to the surface, pixel for pixel.
void CopyDevicePicture(QPainter& painter, const DevicePlace& place, const QImage& picture,
                       const QRect& exposed);

// Switches `painter` to draw in the surface's own pixels, relative to the place's origin;
// undone by `painter.restore()`.
void PaintInDevicePixels(QPainter& painter, const DevicePlace& place);

}  // namespace toolkit
