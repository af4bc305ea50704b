// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/controls/TColorButton.h"

#include <QPainter>

namespace toolkit {

namespace {

void DrawCaption(QPainter& painter, const QRect& area, const QString& text, const QColor& color,
                 bool enabled) {
    // Centred, line by line; a disabled caption is dimmed, and so is its access key.
    painter.setPen(enabled ? color : color.darker(170));
    painter.drawText(area, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap, text);
}

// The dotted focus rectangle, in the caption's colour so that it shows on the dark texture.
void DrawFocus(QPainter& painter, const QRect& area, const QColor& color) {
    painter.save();
    QPen pen(color, 1, Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.restore();
}

// The button's picture stretched over `area`. Qt blends a stretch of more than 95 rows on
// threads it starts for the purpose (two for the Weekly button, which then stay for the
// whole run); drawn in strips of fewer rows, each pixel still comes from where the whole
// stretch takes it, and no thread is needed.
void DrawPicture(QPainter& painter, const QRect& area, const QImage& picture) {
    if (picture.isNull()) return;
    constexpr int kStripRows = 64;
    if (area.height() <= kStripRows) {
        painter.drawImage(area, picture);
        return;
    }
    painter.save();
    for (int top = area.top(); top <= area.bottom(); top += kStripRows) {
        painter.setClipRect(QRect(area.left(), top, area.width(), kStripRows) & area);
        painter.drawImage(area, picture);
    }
    painter.restore();
}

}  // namespace

TColorButton::TColorButton(QWidget* parent) : QPushButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
}

void TColorButton::SetCaptionColor(const QColor& color) {
    captionColor_ = color;
    update();
}

void TColorButton::SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void TColorButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect face = rect();
    DrawPicture(painter, face, picture_);
    const bool down = isDown();
    // A raised edge that sinks while pressed.
    painter.setPen(down ? QColor(40, 40, 40) : QColor(230, 230, 230));
    painter.drawLine(face.topLeft(), face.topRight());
    painter.drawLine(face.topLeft(), face.bottomLeft());
    painter.setPen(down ? QColor(230, 230, 230) : QColor(20, 20, 20));
    painter.drawLine(face.bottomLeft(), face.bottomRight());
    painter.drawLine(face.topRight(), face.bottomRight());
    painter.setFont(font());
    DrawCaption(painter, face.adjusted(2, 2, -2, -2).translated(down ? 1 : 0, down ? 1 : 0), text(),
                captionColor_, isEnabled());
    if (hasFocus()) DrawFocus(painter, face.adjusted(4, 4, -4, -4), captionColor_);
}

TShadowButton::TShadowButton(QWidget* parent) : QPushButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
}

void TShadowButton::SetColors(const QColor& face, const QColor& shadow, const QColor& border) {
    face_ = face;
    shadow_ = shadow;
    border_ = border;
    update();
}

void TShadowButton::SetCaptionColor(const QColor& color) {
    captionColor_ = color;
    update();
}

void TShadowButton::SetShadowOffset(int offset) {
    offset_ = offset;
    update();
}

void TShadowButton::SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void TShadowButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int shift = isDown() ? offset_ : 0;
    const QRect face = rect().adjusted(0, 0, -offset_, -offset_).translated(shift, shift);
    if (!isDown()) painter.fillRect(rect().adjusted(offset_, offset_, 0, 0), shadow_);
    painter.fillRect(face, face_);
    DrawPicture(painter, face.adjusted(2, 2, -2, -2), picture_);
    painter.setPen(QPen(border_, 2));
    painter.drawRect(face.adjusted(1, 1, -1, -1));
    painter.setFont(font());
    DrawCaption(painter, face, text(), captionColor_, isEnabled());
    if (hasFocus()) DrawFocus(painter, face.adjusted(4, 4, -4, -4), captionColor_);
}

}  // namespace toolkit
