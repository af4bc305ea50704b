// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QGlyphRun>
#include <QList>
#include <QPoint>
#include <QWidget>

#include "toolkit/window/Accessible.h"

namespace toolkit {

// A label with 3-D text: raised or sunken by a depth in light and shadow colours, drawn at a
// text offset and turned by a text angle in degrees (counter-clockwise; 270 reads downwards;
// an angle above 360 draws as the angle less 360). Transparent labels show what lies below.
class TLMDLabel : public QWidget {
    Q_OBJECT
public:
    enum class Style { Flat, Raised, Sunken };

    explicit TLMDLabel(QWidget* parent);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

    int Angle() const { return angle_; }
    void SetAngle(int degrees);
    QColor FontColor() const { return fontColor_; }
    void SetFontColor(const QColor& color);
    void SetStyle(Style style, int depth);
    Style TextStyle() const { return style_; }
    int Depth() const { return depth_; }
    void SetLightShadow(const QColor& light, const QColor& shadow);
    QColor LightColor() const { return light_; }
    QColor ShadowColor() const { return shadow_; }
    void SetTextOffset(QPoint offset);
    QPoint TextOffset() const { return offset_; }
    void SetTransparent(bool transparent);
    bool Transparent() const { return transparent_; }
    void SetColor(const QColor& color);
    QColor Color() const { return color_; }
    // Whether the label sizes itself to its text (unturned labels only).
    void SetAutoSize(bool autoSize);
    bool AutoSize() const { return autoSize_; }
    // What a screen reader calls the label: its caption, or "place: caption" once a place is
    // given ("Number display: 17", "Number display: empty").
    void SetSpokenPlace(const QString& place, const QString& emptyCaption);
    QString SpokenName() const { return spoken_.NameFor(caption_); }
    // The angle at which `degrees` is drawn: 0 … 359 (450 draws as 90).
    static int DrawnAngle(int degrees);

Q_SIGNALS:
    void Click();
    void DblClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString caption_;
    int angle_ = 0;
    QColor fontColor_{Qt::black};
    Style style_ = Style::Flat;
    int depth_ = 1;
    QColor light_{Qt::white};
    QColor shadow_{Qt::gray};
    QPoint offset_;
    bool transparent_ = true;
    QColor color_{Qt::lightGray};
    bool pressed_ = false;
    bool autoSize_ = false;
    SpokenPlace spoken_;
    // The caption's glyphs with their places from the baseline's start, drawn once for every
    // layer of the 3-D text. They come from a layout kept for each caption and font, shared by
    // all 3-D labels, so a caption shown before is not laid out again.
    QList<QGlyphRun> glyphs_;
    bool glyphsValid_ = false;
    void FitToText();
    const QList<QGlyphRun>& Glyphs();
};

// A label whose text casts a shadow.
class TRxLabel : public QWidget {
    Q_OBJECT
public:
    explicit TRxLabel(QWidget* parent);
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    void SetColors(const QColor& text, const QColor& shadow);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    QColor text_{Qt::cyan};
    QColor shadow_{Qt::blue};
};

}  // namespace toolkit
