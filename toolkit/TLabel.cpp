// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/TLabel.h"

#include <QMouseEvent>
#include <QPainter>

#include "toolkit/Fonts.h"

namespace toolkit {

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_MacShowFocusRect, false);
}

void TLabel::SetCaption(const QString& caption) {
    if (caption == text()) return;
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
    update();
}

void TLabel::paintEvent(QPaintEvent* event) {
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
    setFont(f);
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
    if (autoSize_) resize(sizeHint());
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
