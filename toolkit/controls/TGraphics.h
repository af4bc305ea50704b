// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include "toolkit/controls/DevicePixels.h"

class QPainter;

namespace toolkit {

// A bevel: a rule line along its top or left edge, or a frame round its whole rect. It has an
// outer and an inner ring, each raised or lowered (or absent), `bevelWidth` pixels wide, with
// `borderWidth` pixels between them. A rule's ring is two bands along the line (light then
// dark when raised: a ridge; dark then light when lowered: a groove).
class TBevel : public QWidget {
    Q_OBJECT
public:
    enum class Shape { Frame, TopLine, LeftLine };
    enum class Ring { None, Lowered, Raised };

    explicit TBevel(QWidget* parent);
    void SetLook(Shape shape, Ring inner, Ring outer, int bevelWidth, int borderWidth);
    Shape BevelShape() const { return shape_; }
    Ring Inner() const { return inner_; }
    Ring Outer() const { return outer_; }
    int BevelWidth() const { return bevelWidth_; }
    int BorderWidth() const { return borderWidth_; }
    // Pixels across a rule line, or across one side of a frame.
    int Thickness() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The part of the rect the rings cover; the rest stays clear.
    QRegion Drawn() const;
    void UpdateMask();

    Shape shape_ = Shape::Frame;
    Ring inner_ = Ring::None;
    Ring outer_ = Ring::Lowered;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
};

// A filled rectangle or rounded rectangle with an outline.
class TShape : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Rectangle, RoundRect };
    explicit TShape(QWidget* parent);
    void SetLook(Kind kind, const QColor& fill, const QColor& pen, int penWidth);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Draw(QPainter& painter) const;

    Kind kind_ = Kind::Rectangle;
    QColor fill_{Qt::white};
    QColor pen_{Qt::black};
    int penWidth_ = 1;
    // A rectangle in opaque colours covers its whole rect: it is drawn once into this picture
    // at its size, from which a paint of a part of it copies that part; at the device pixels of
    // the surface it was painted for.
    bool covers_ = false;
    QImage picture_;
    QSize pictureSize_;
    DevicePlace pictureAt_;
};

// A picture stretched over the item.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent);
    void SetPicture(const QImage& image);
    const QImage& Picture() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintPlainRows(const QRect& exposed);

    QImage image_;
    QImage drawn_;      // image_ in the format the painter draws from directly
    QImage stretched_;  // drawn_ stretched to the item's size, at the device's pixels
    QSize stretchedSize_;
    DevicePlace stretchedAt_;
    // A picture of plain rows (the band textures) without transparency: its first column,
    // and that column stretched to the item's height, whose rows are painted as fills.
    QImage column_;
    QImage stretchedColumn_;
    int stretchedColumnHeight_ = -1;
    QRect stretchedColumns_;  // on a scaled screen, the device pixels the stretch covers
    DevicePlace stretchedColumnAt_;
};

// A plain panel: a page, or an empty cover.
class TPanel : public QWidget {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent);
    void SetColor(const QColor& color);
};

}  // namespace toolkit
