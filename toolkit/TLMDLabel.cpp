/*
 * Paints two kinds of caption: one that can be turned, given depth and clicked, and a simpler one
 * with a one-pixel shadow. Setters store a value and ask for a repaint; paintEvent then builds the
 * look by drawing the caption several times, with the text colour last. Mouse presses and releases
 * are paired through pressed_ to make clicks.
 */
#include "toolkit/TLMDLabel.h"

#include <QMouseEvent>
#include <QPainter>

namespace toolkit {

TLMDLabel::TLMDLabel(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void TLMDLabel::SetCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    FitToText();
    update();
}

void TLMDLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    FitToText();
}

void TLMDLabel::FitToText() {
    if (!autoSize_) return;
    const QFontMetrics metrics(font());
    // Room for the copies drawn around the text: a depth of 2 reaches 2 pixels down and right, and
    // the first colour 1 pixel up and left, so 3 are added.
    const int extra = style_ == Style::Flat ? 0 : depth_ + 1;
    resize(metrics.horizontalAdvance(caption_) + offset_.x() + extra,
           metrics.height() + offset_.y() + extra);
}

void TLMDLabel::SetAngle(int degrees) {
    angle_ = degrees;
    update();
}

void TLMDLabel::SetFontColor(const QColor& color) {
    fontColor_ = color;
    update();
}

void TLMDLabel::SetStyle(Style style, int depth) {
    style_ = style;
    depth_ = depth;
    update();
}

void TLMDLabel::SetLightShadow(const QColor& light, const QColor& shadow) {
    light_ = light;
    shadow_ = shadow;
    update();
}

void TLMDLabel::SetTextOffset(QPoint offset) {
    offset_ = offset;
    update();
}

void TLMDLabel::SetTransparent(bool transparent) {
    transparent_ = transparent;
    update();
}

void TLMDLabel::SetColor(const QColor& color) {
    color_ = color;
    update();
}

void TLMDLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!transparent_) painter.fillRect(rect(), color_);
    if (caption_.isEmpty()) return;
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font());

    // Angles above 360 draw as the angle less 360.
    int angle = angle_ % 360;
    // The remainder keeps the sign in C++: -90 stays -90 and becomes 270 here, while 450 is
    // already 90.
    if (angle < 0) angle += 360;
    // Shifting before rotating makes the text turn about the offset point rather than the widget's
    // corner.
    painter.translate(offset_);
    painter.rotate(-angle);  // the design counts its angles counter-clockwise
    const int ascent = QFontMetrics(font()).ascent();
    const QPoint base(0, angle == 0 ? ascent : ascent);

    if (style_ != Style::Flat) {
        const QColor first = style_ == Style::Raised ? light_ : shadow_;
        const QColor second = style_ == Style::Raised ? shadow_ : light_;
        // These offsets are in the rotated system, so the depth turns with the text.
        for (int d = depth_; d >= 1; --d) {
            painter.setPen(second);
            painter.drawText(base + QPoint(d, d), caption_);
        }
        painter.setPen(first);
        painter.drawText(base - QPoint(1, 1), caption_);
    }
    painter.setPen(fontColor_);
    painter.drawText(base, caption_);
}

void TLMDLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
}

void TLMDLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs a left press that began here and a release inside the label; dragging off
    // before letting go cancels it.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) Q_EMIT Click();
}

void TLMDLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // Qt sends the second press of a double click here instead of to mousePressEvent, so it
        // must be noted here for its release to give a Click too.
        pressed_ = true;
        Q_EMIT DblClick();
    }
}

TRxLabel::TRxLabel(QWidget* parent) : QWidget(parent) {}

void TRxLabel::SetCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void TRxLabel::SetColors(const QColor& text, const QColor& shadow) {
    text_ = text;
    shadow_ = shadow;
    update();
}

void TRxLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    const int ascent = QFontMetrics(font()).ascent();
    painter.setPen(shadow_);
    // drawText takes the baseline, so the ascent brings the top of the text to the widget's top
    // edge.
    painter.drawText(QPoint(1, ascent + 1), caption_);
    painter.setPen(text_);
    painter.drawText(QPoint(0, ascent), caption_);
}

}  // namespace toolkit
