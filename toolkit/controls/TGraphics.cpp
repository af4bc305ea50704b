// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/controls/TGraphics.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "toolkit/controls/DevicePixels.h"

namespace toolkit {

namespace {

const QColor kHighlight(255, 255, 255);
const QColor kShadow(128, 128, 128);
const QColor kFace(192, 192, 192);

// The colour of the top-left edges and of the bottom-right edges of a ring.
std::pair<QColor, QColor> RingColors(TBevel::Ring ring) {
    if (ring == TBevel::Ring::Raised) return {kHighlight, kShadow};
    return {kShadow, kHighlight};
}

// Whether every row of `image` is of one colour.
bool HasPlainRows(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const QRgb first = image.pixel(0, y);
        for (int x = 1; x < image.width(); ++x) {
            if (image.pixel(x, y) != first) return false;
        }
    }
    return image.width() > 0 && image.height() > 0;
}

// A one-pixel line from `from` to `to`, both ends included, as a one-pixel pen draws it. A
// line across or down is a row or column of pixels, which filling paints the same far more
// cheaply than stroking does (a stroke is clipped to the exposed region line by line).
void DrawLine(QPainter& painter, QPoint from, QPoint to, const QColor& colour) {
    if (to.x() >= from.x() && to.y() >= from.y()) {
        painter.fillRect(QRect(from, to), colour);
        return;
    }
    painter.setPen(colour);
    painter.drawLine(from, to);
}

// One ring `width` pixels wide just inside `r`: light above and left when raised, dark there
// when lowered.
void DrawRing(QPainter& painter, const QRect& r, TBevel::Ring ring, int width) {
    if (ring == TBevel::Ring::None || width <= 0) return;
    const auto [topLeft, bottomRight] = RingColors(ring);
    for (int i = 0; i < width && r.width() > 2 * i && r.height() > 2 * i; ++i) {
        const QRect e = r.adjusted(i, i, -i, -i);
        DrawLine(painter, e.topLeft(), {e.right() - 1, e.top()}, topLeft);
        DrawLine(painter, e.topLeft(), {e.left(), e.bottom() - 1}, topLeft);
        DrawLine(painter, e.bottomLeft(), e.bottomRight(), bottomRight);
        DrawLine(painter, e.topRight(), e.bottomRight(), bottomRight);
    }
}

// A rule line's ring: `width` pixels of its first colour, then `width` of its second, laid
// across the rule starting `at` pixels from the edge. Returns where the ring ends.
int DrawRuleRing(QPainter& painter, const QRect& r, bool horizontal, int at, TBevel::Ring ring,
                 int width) {
    if (ring == TBevel::Ring::None || width <= 0) return at;
    const auto [first, second] = RingColors(ring);
    for (const QColor& colour : {first, second}) {
        const QRect band = horizontal ? QRect(r.left(), r.top() + at, r.width(), width)
                                      : QRect(r.left() + at, r.top(), width, r.height());
        painter.fillRect(band, colour);
        at += width;
    }
    return at;
}

}  // namespace

TBevel::TBevel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::SetLook(Shape shape, Ring inner, Ring outer, int bevelWidth, int borderWidth) {
    shape_ = shape;
    inner_ = inner;
    outer_ = outer;
    bevelWidth_ = bevelWidth;
    borderWidth_ = borderWidth;
    UpdateMask();
    update();
}

int TBevel::Thickness() const {
    const auto ring = [this](Ring r) { return r == Ring::None ? 0 : bevelWidth_; };
    if (shape_ == Shape::Frame) return ring(outer_) + borderWidth_ + ring(inner_);
    return 2 * ring(outer_) + borderWidth_ + 2 * ring(inner_);
}

QRegion TBevel::Drawn() const {
    const int t = Thickness();
    if (shape_ == Shape::Frame) return QRegion(rect()).subtracted(rect().adjusted(t, t, -t, -t));
    return shape_ == Shape::TopLine ? QRegion(0, 0, width(), t) : QRegion(0, 0, t, height());
}

void TBevel::UpdateMask() {
    // The widened rules lie over the whole grid of number slots, so every spin step exposes
    // part of them. Masked to its rings, a bevel is left out of the paint of what lies in its
    // clear part: Qt sends it no paint event there at all. (No mask where nothing is drawn:
    // an empty mask would mean the whole rect.)
    // Frames stay unmasked: they lie round other items, not over the slots, and a ring-shaped
    // clip would slow the drawing of their rings at the first paint.
    const QRegion drawn = Drawn();
    if (shape_ == Shape::Frame || drawn.isEmpty()) {
        clearMask();
    } else {
        setMask(drawn);
    }
}

void TBevel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    UpdateMask();
}

void TBevel::paintEvent(QPaintEvent* event) {
    // A bevel draws only its rings; most of its rect is clear: a paint that exposes only the
    // clear part draws nothing and needs no painter.
    if (!event->region().intersects(Drawn())) return;
    QPainter painter(this);
    const QRect r = rect();
    if (shape_ == Shape::Frame) {
        // Outer ring, the border between the rings in the face colour, inner ring; the middle
        // stays clear, so the frame shows what lies inside it.
        DrawRing(painter, r, outer_, outer_ == Ring::None ? 0 : bevelWidth_);
        const int outerWidth = outer_ == Ring::None ? 0 : bevelWidth_;
        const QRect inside = r.adjusted(outerWidth, outerWidth, -outerWidth, -outerWidth);
        for (int i = 0; i < borderWidth_; ++i) {
            painter.setPen(kFace);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(inside.adjusted(i, i, -i - 1, -i - 1));
        }
        DrawRing(painter, inside.adjusted(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_),
                 inner_, bevelWidth_);
        return;
    }
    // A rule: the outer ring's two bands along the edge, the border, then the inner ring's.
    const bool horizontal = shape_ == Shape::TopLine;
    int at = DrawRuleRing(painter, r, horizontal, 0, outer_, bevelWidth_);
    if (borderWidth_ > 0) {
        painter.fillRect(horizontal ? QRect(r.left(), r.top() + at, r.width(), borderWidth_)
                                    : QRect(r.left() + at, r.top(), borderWidth_, r.height()),
                         kFace);
        at += borderWidth_;
    }
    DrawRuleRing(painter, r, horizontal, at, inner_, bevelWidth_);
}

TShape::TShape(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::SetLook(Kind kind, const QColor& fill, const QColor& pen, int penWidth) {
    kind_ = kind;
    fill_ = fill;
    pen_ = pen;
    penWidth_ = penWidth;
    // The number display lies over the rectangle beside it and is painted at every number,
    // and with it the part of the rectangle below: a rectangle that covers its rect in opaque
    // colours hides what lies below it, and copies the part from its picture.
    covers_ =
        kind_ == Kind::Rectangle && fill_.alpha() == 255 && pen_.alpha() == 255 && penWidth_ >= 1;
    setAttribute(Qt::WA_OpaquePaintEvent, covers_);
    picture_ = QImage();
    pictureSize_ = QSize();
    update();
}

void TShape::paintEvent(QPaintEvent* event) {
    const QRect exposed = event->rect();
    // The first paint of the whole shape draws it directly and keeps no picture.
    if (!covers_ || exposed == rect()) {
        QPainter painter(this);
        Draw(painter);
        return;
    }
    QPainter painter(this);
    // Kept at the device pixels of the surface it is copied to.
    const DevicePlace place = PlaceOf(painter);
    if (pictureSize_ != size() || !pictureAt_.SameLook(place)) {
        picture_ = DevicePicture(size(), place, PictureFormat(place, QImage::Format_RGB32),
                                 PictureFill(place, fill_),
                                 [this](QPainter& picturePainter) { Draw(picturePainter); });
        pictureSize_ = size();
        pictureAt_ = place;
    }
    CopyDevicePicture(painter, place, picture_, exposed);
}

void TShape::Draw(QPainter& painter) const {
    // A rectangle's outline is `penWidth` pixels wide inside its rect. Stroked on a surface
    // whose pixels are not the widget's, the stroke follows the line through the middle of the
    // outline and leaves a strip of device pixels along the right and bottom edges unpainted
    // (which, the rectangle being opaque, then show whatever was there before): there it is
    // filled as two rectangles, which cover every device pixel of the rect.
    if (kind_ == Kind::Rectangle && penWidth_ >= 1 && !PlaceOf(painter).Plain()) {
        painter.fillRect(rect(), pen_);
        painter.fillRect(rect().adjusted(penWidth_, penWidth_, -penWidth_, -penWidth_), fill_);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing, kind_ == Kind::RoundRect);
    painter.setBrush(fill_);
    painter.setPen(QPen(pen_, penWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const int inset = penWidth_ / 2;
    const QRect r = rect().adjusted(inset, inset, -inset - (penWidth_ % 2 == 0 ? 0 : 1),
                                    -inset - (penWidth_ % 2 == 0 ? 0 : 1));
    if (kind_ == Kind::RoundRect) {
        const int radius = std::min(width(), height()) / 4;
        painter.drawRoundedRect(r, radius, radius);
    } else {
        painter.drawRect(r);
    }
}

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::SetPicture(const QImage& image) {
    image_ = image;
    // Painting converts a 256-colour picture to true colour first, at every paint; the page
    // repaints the part of it behind a number at every spin step, so it is converted once.
    stretched_ = QImage();
    stretchedSize_ = QSize();
    stretchedColumn_ = QImage();
    stretchedColumnHeight_ = -1;
    drawn_ = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                           : QImage::Format_RGB32);
    column_ = !drawn_.hasAlphaChannel() && HasPlainRows(drawn_)
                  ? drawn_.copy(0, 0, 1, drawn_.height())
                  : QImage();
    // A picture without transparency covers the item, so what lies below needs no painting.
    setAttribute(Qt::WA_OpaquePaintEvent, !drawn_.hasAlphaChannel() && !drawn_.isNull());
    update();
}

void TImage::paintEvent(QPaintEvent* event) {
    if (!column_.isNull()) {
        PaintPlainRows(event->rect());
        return;
    }
    // Stretched pixel by pixel, as the design's platform stretched its pictures: the bands
    // keep their edges. The page repaints the part behind a number at every spin step, so
    // the stretched picture is kept at the item's size (at the device pixels of the surface
    // it is copied to) and only the exposed part is copied.
    QPainter painter(this);
    const DevicePlace place = PlaceOf(painter);
    if ((stretchedSize_ != size() || !stretchedAt_.SameLook(place)) && !drawn_.isNull()) {
        stretched_ = DevicePicture(
            size(), place,
            PictureFormat(place, drawn_.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                          : QImage::Format_RGB32),
            Qt::transparent, [this](QPainter& stretch) { stretch.drawImage(rect(), drawn_); });
        stretchedSize_ = size();
        stretchedAt_ = place;
    }
    CopyDevicePicture(painter, place, stretched_, event->rect());
}

void TImage::PaintPlainRows(const QRect& exposed) {
    // Stretching is done along each axis on its own, so the rows of the stretched picture are
    // those of its first column stretched: each run of rows of one colour is one fill, which
    // puts the same pixels on the screen as copying the stretched picture would, without
    // stretching and keeping a picture the size of the page.
    // On a scaled screen the column is stretched to the device's rows and the runs are filled
    // in its pixels, over the device pixels the stretch itself would cover.
    QPainter painter(this);
    const DevicePlace place = PlaceOf(painter);
    if (stretchedColumnHeight_ != height() || !stretchedColumnAt_.SameLook(place)) {
        const DevicePlace down{place.ratio, place.origin, {0, place.phase.y()}};
        stretchedColumn_ = DevicePicture(
            {1, height()}, down, PictureFormat(down, QImage::Format_RGB32),
            PictureFill(down, Qt::transparent),
            [this](QPainter& stretch) { stretch.drawImage(QRect(0, 0, 1, height()), column_); });
        stretchedColumnHeight_ = height();
        stretchedColumnAt_ = place;
        stretchedColumns_ = {};
        if (!place.Plain()) {
            // The device columns a stretch over the item's width covers: one row of it.
            const DevicePlace across{place.ratio, place.origin, {place.phase.x(), 0}};
            const QImage row =
                DevicePicture({width(), 1}, across, QImage::Format_ARGB32_Premultiplied,
                              Qt::transparent, [this](QPainter& stretch) {
                                  stretch.drawImage(QRect(0, 0, width(), 1), drawn_,
                                                    QRect(0, 0, drawn_.width(), 1));
                              });
            int first = 0;
            while (first < row.width() && qAlpha(row.pixel(first, 0)) == 0) ++first;
            int last = row.width() - 1;
            while (last >= first && qAlpha(row.pixel(last, 0)) == 0) --last;
            stretchedColumns_ = {first, 0, last - first + 1, stretchedColumn_.height()};
        }
    }
    QRect device = DeviceRect(place, exposed);
    if (!place.Plain()) {
        device &= stretchedColumns_;
        PaintInDevicePixels(painter, place);
    }
    const int last = std::min(device.bottom(), stretchedColumn_.height() - 1);
    for (int y = std::max(device.top(), 0); y <= last;) {
        const QRgb colour = stretchedColumn_.pixel(0, y);
        int end = y + 1;
        while (end <= last && stretchedColumn_.pixel(0, end) == colour) ++end;
        // Rows the stretch does not reach stay clear.
        if (place.Plain() || qAlpha(colour) != 0) {
            painter.fillRect(QRect(device.left(), y, device.width(), end - y), QColor(colour));
        }
        y = end;
    }
    if (!place.Plain()) painter.restore();
}

TPanel::TPanel(QWidget* parent) : QWidget(parent) {}

void TPanel::SetColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    setAutoFillBackground(true);
}

}  // namespace toolkit
