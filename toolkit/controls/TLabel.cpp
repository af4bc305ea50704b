// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/controls/TLabel.h"

#include <QCache>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <memory>

#include "toolkit/controls/DevicePixels.h"
#include "toolkit/controls/Fonts.h"
#include "toolkit/controls/WidgetSize.h"

namespace toolkit {

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_MacShowFocusRect, false);
}

void TLabel::SetCaption(const QString& caption) {
    if (caption == text()) return;
    // A label filled with an opaque colour covers its whole rect, so Qt need not paint what
    // lies below it (on the main page the texture) when its caption changes: a spin step
    // paints the slot alone. It is marked so once its caption changes while it is shown; in
    // the first paint of the window everything is painted anyway, and Qt's bookkeeping of
    // 150 opaque labels there raised start-up's peak memory by 1 MiB.
    if (opaque_ && isVisible()) setAttribute(Qt::WA_OpaquePaintEvent, true);
    setText(caption);
    FitToText();
}

QColor TLabel::FontColor() const {
    return palette().color(QPalette::WindowText);
}

void TLabel::SetFontColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    // Setting the palette a label has already is a no-op that still costs Qt a look-up of the
    // label's inherited palette; the first show gives all 162 labels their colour this way.
    if (p == palette() && p.resolveMask() == palette().resolveMask()) return;
    setPalette(p);
}

QColor TLabel::Color() const {
    return color_;
}

void TLabel::SetColor(const QColor& color) {
    color_ = color;
    ApplyBackground();
}

void TLabel::SetTransparent(bool transparent) {
    transparent_ = transparent;
    ApplyBackground();
}

void TLabel::ApplyBackground() {
    // The label fills its own background rather than let Qt do it: Qt keeps a region of the
    // opaque widgets of a page and rebuilds it, one rectangle at a time, after every palette
    // or geometry change of any of them; with 150 filled labels on the main page that rebuild
    // cost more than all the drawing of a draw.
    filled_ = !transparent_ && color_.alpha() > 0;
    opaque_ = filled_ && color_.alpha() == 255;
    if (!opaque_) setAttribute(Qt::WA_OpaquePaintEvent, false);
    update();
}

namespace {

// Everything the face of a plain label depends on.
struct FaceKey {
    QSize size;
    // The ratio and phase of the device pixels it is painted at.
    qreal ratio;
    QPointF phase;
    QRgb fill;
    QRgb text;
    int group;
    int alignment;
    int format;
    QFont font;
    QString caption;
    bool operator==(const FaceKey&) const = default;
};

size_t qHash(const FaceKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.size.width(), key.size.height(), key.ratio, key.phase.x(),
                      key.phase.y(), key.fill, key.text, key.group, key.alignment, key.format,
                      key.font, key.caption);
}

// The faces of opaque labels, shared by every label: a spin step shows one of three
// characters in a slot of one look, so its paint is one copy of a face painted before. The
// cache is bounded in bytes (a slot's face is about 2 KiB) and drops the least recently
// painted faces first, so the first paint of the whole window keeps no more than this.
constexpr qsizetype kFaceCacheBytes = 64 * 1024;

// On a scaled screen a face has `ratio` squared as many pixels, and where the ratio is a
// fraction a slot's face may be painted at two phases: the bound grows to keep as many faces.
QCache<FaceKey, QImage>& Faces(qreal ratio) {
    static QCache<FaceKey, QImage> faces(kFaceCacheBytes);
    if (ratio != 1) {
        const auto bytes = qsizetype(kFaceCacheBytes * ratio * ratio * 2);
        if (bytes > faces.maxCost()) faces.setMaxCost(bytes);
    }
    return faces;
}

}  // namespace

void TLabel::PaintFace(QPaintEvent* event) {
    // The face is painted in the format and at the device pixels of the surface it is copied
    // to (the window's backing store, or the picture a grab paints), so that the copy is exact.
    QPainter painter(this);
    const DevicePlace place = PlaceOf(painter);
    QImage::Format format = QImage::Format_RGB32;
    if (const QPaintDevice* device = painter.paintEngine()->paintDevice();
        device && device->devType() == QInternal::Image) {
        format = static_cast<const QImage*>(device)->format();
    }
    // The text colour as the style reads it: of the disabled, inactive or active group.
    const QPalette::ColorGroup group = !isEnabled()        ? QPalette::Disabled
                                       : !isActiveWindow() ? QPalette::Inactive
                                                           : QPalette::Active;
    const FaceKey key{size(),
                      place.ratio,
                      place.phase,
                      color_.rgba(),
                      palette().color(group, foregroundRole()).rgba(),
                      int(group),
                      int(alignment()),
                      int(format),
                      font(),
                      text()};
    const QImage* face = Faces(place.ratio).object(key);
    std::unique_ptr<QImage> painted;
    if (face == nullptr) {
        // Painted as the plain label paints itself: its background, then its caption by the
        // style within its rect, aligned, in its text colour.
        const QRect area = contentsRect();
        painted = std::make_unique<QImage>(DevicePicture(
            size(), place, PictureFormat(place, format), PictureFill(place, color_),
            [&](QPainter& facePainter) {
                if (!place.Plain()) facePainter.fillRect(rect(), color_);
                facePainter.setFont(font());
                QStyleOption option;
                option.initFrom(this);
                const Qt::LayoutDirection direction =
                    text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
                const int flags = int(QStyle::visualAlignment(direction, alignment())) |
                                  (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight
                                                                : Qt::TextForceRightToLeft);
                style()->drawItemText(&facePainter, area, flags, option.palette, isEnabled(),
                                      text(), foregroundRole());
            }));
        face = painted.get();
    }
    CopyDevicePicture(painter, place, *face, event->rect());
    painter.end();
    if (painted) {
        const qsizetype bytes = painted->sizeInBytes();
        // A face larger than the whole cache is not kept (the cache would drop it at once).
        QCache<FaceKey, QImage>& faces = Faces(place.ratio);
        if (bytes <= faces.maxCost()) faces.insert(key, painted.release(), bytes);
    }
}

void TLabel::paintEvent(QPaintEvent* event) {
    // A plain label in an opaque colour looks the same whenever its caption and look are the
    // same: it is painted once and copied after.
    // (Only the simplest labels: no frame, margin or indent, no picture, no access key, and a
    // font sized in pixels, which reads the same on any surface.)
    if (opaque_ && frameShape() == QFrame::NoFrame && margin() == 0 && indent() < 0 &&
        pixmap().isNull() && !text().contains(QLatin1Char('&')) && font().pixelSize() > 0 &&
        !wordWrap()) {
        PaintFace(event);
        return;
    }
    if (filled_) {
        QPainter painter(this);
        painter.fillRect(rect(), color_);
    }
    QLabel::paintEvent(event);
}

int TLabel::FontSize() const {
    const QFont f = font();
    return f.pixelSize() > 0 ? PixelsToPoints(f.pixelSize()) : f.pointSize();
}

void TLabel::SetFontSize(int points) {
    QFont f = font();
    f.setPixelSize(PointsToPixels(points));
    // As with the colour: most labels have this size already.
    if (f != font() || f.resolveMask() != font().resolveMask()) setFont(f);
    FitToText();
}

void TLabel::SetFontName(const QString& family) {
    QFont f = font();
    SetDesignFamily(f, family);
    setFont(f);
    FitToText();
}

void TLabel::SetFontStyle(bool bold, bool underline) {
    QFont f = font();
    SetDesignWeight(f, bold);
    f.setUnderline(underline);
    setFont(f);
    FitToText();
}

void TLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    FitToText();
}

void TLabel::SetSpokenPlace(const QString& place, const QString& emptyCaption) {
    spoken_ = {place, emptyCaption};
    AnnounceNameChange(this);
}

void TLabel::FitToText() {
    if (autoSize_) Resize(*this, sizeHint());
}

void TLabel::SetWidth(int width) {
    Resize(*this, {width, height()});
}

void TLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
    QLabel::mousePressEvent(event);
}

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click) Q_EMIT Click();
}

void TLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        Q_EMIT DblClick();
    }
    QLabel::mouseDoubleClickEvent(event);
}

}  // namespace toolkit
