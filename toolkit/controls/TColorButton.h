// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPushButton>

namespace toolkit {

// A picture button: its picture stretched over its face, the caption centred (several lines
// allowed) in its caption colour, a focus rectangle while focused, an access key from the "&"
// in its caption. A disabled button ignores clicks and its access key.
class TColorButton : public QPushButton {
    Q_OBJECT
public:
    explicit TColorButton(QWidget* parent);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    void SetCaptionColor(const QColor& color);
    QColor CaptionColor() const { return captionColor_; }
    // What the face shows under the caption; none at first.
    void SetPicture(const QImage& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor captionColor_{Qt::yellow};
    QImage picture_;
};

// A shadow button: a face with a shadow cast down and right by the shadow offset, a border,
// a picture inside the border and a coloured caption with an access key.
class TShadowButton : public QPushButton {
    Q_OBJECT
public:
    explicit TShadowButton(QWidget* parent);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    void SetColors(const QColor& face, const QColor& shadow, const QColor& border);
    void SetCaptionColor(const QColor& color);
    QColor CaptionColor() const { return captionColor_; }
    void SetShadowOffset(int offset);
    int ShadowOffset() const { return offset_; }
    QColor FaceColor() const { return face_; }
    QColor ShadowColor() const { return shadow_; }
    QColor BorderColor() const { return border_; }
    // What the face shows inside its border; none at first.
    void SetPicture(const QImage& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor face_{Qt::black};
    QColor shadow_{Qt::black};
    QColor border_{192, 192, 192};
    QColor captionColor_{Qt::yellow};
    int offset_ = 4;
    QImage picture_;
};

}  // namespace toolkit
