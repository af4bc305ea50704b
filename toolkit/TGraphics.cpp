/*
 * Draws bevels, shapes, stretched pictures and coloured panels as Qt widgets. Most setters store
 * the look and call update(), so the drawing happens later, in paintEvent, from the stored fields.
 * TPanel instead puts its colour in the palette and lets Qt fill the background.
 */
#include "toolkit/TGraphics.h"

#include <QPainter>

namespace toolkit {

namespace {

const QColor kHighlight(255, 255, 255);
const QColor kShadow(128, 128, 128);

// One ring of `width` pixels round `r`, light above and left when raised.
void DrawRing(QPainter& painter, QRect r, TBevel::Ring ring, int width) {
    // Nothing is drawn, but paintEvent still steps inward by the ring's width, so the inner ring
    // keeps its place.
    if (ring == TBevel::Ring::None) return;
    const QColor topLeft = ring == TBevel::Ring::Raised ? kHighlight : kShadow;
    const QColor bottomRight = ring == TBevel::Ring::Raised ? kShadow : kHighlight;
    for (int i = 0; i < width; ++i) {
        painter.setPen(topLeft);
        painter.drawLine(r.left(), r.top(), r.right(), r.top());
        painter.drawLine(r.left(), r.top(), r.left(), r.bottom());
        // Drawn second, so the top right and bottom left corner pixels, which both colours reach,
        // take this one.
        painter.setPen(bottomRight);
        painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
        r.adjust(1, 1, -1, -1);
    }
}

}  // namespace

TBevel::TBevel(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void TBevel::SetLook(Shape shape, Ring inner, Ring outer, int bevelWidth, int borderWidth) {
    shape_ = shape;
    inner_ = inner;
    outer_ = outer;
    bevelWidth_ = bevelWidth;
    borderWidth_ = borderWidth;
    update();
}

void TBevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int ringWidth = std::max(1, bevelWidth_);
    QRect r = rect();
    switch (shape_) {
        case Shape::TopLine:
            // With ring width 1 and border 0 the height is 4: the outer ring takes rows 0 and 3,
            // the inner one rows 1 and 2.
            r.setHeight(2 * ringWidth * 2 + borderWidth_);
            break;
        case Shape::LeftLine:
            r.setWidth(2 * ringWidth * 2 + borderWidth_);
            break;
        case Shape::Frame:
            break;
    }
    DrawRing(painter, r, outer_, ringWidth);
    r.adjust(ringWidth + borderWidth_, ringWidth + borderWidth_, -ringWidth - borderWidth_,
             -ringWidth - borderWidth_);
    DrawRing(painter, r, inner_, ringWidth);
}

TShape::TShape(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void TShape::SetLook(Kind kind, const QColor& fill, const QColor& pen, int penWidth) {
    kind_ = kind;
    fill_ = fill;
    pen_ = pen;
    penWidth_ = penWidth;
    update();
}

void TShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, kind_ == Kind::RoundRect);
    painter.setBrush(fill_);
    painter.setPen(QPen(pen_, penWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // Keeps the stroke inside the widget. At 10 pixels wide, a pen of 1 gives a rect 9 wide with
    // lines on columns 0 and 9; a pen of 2 gives inset 1 and width 8, covering columns 0-1 and
    // 8-9.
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
    update();
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), image_);
}

TPanel::TPanel(QWidget* parent) : QWidget(parent) {}

void TPanel::SetColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    // Without this a child widget shows its parent's background, and the palette colour would not
    // appear.
    setAutoFillBackground(true);
}

}  // namespace toolkit
