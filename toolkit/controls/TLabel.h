// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLabel>

#include "toolkit/window/Accessible.h"

namespace toolkit {

// A plain text label: caption, font (name, size in points, style, colour), background
// colour or transparency, and an optional size that follows the text. Clicks are signalled.
class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);

    QColor FontColor() const;
    void SetFontColor(const QColor& color);
    QColor Color() const;
    void SetColor(const QColor& color);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

    int FontSize() const;  // points
    void SetFontSize(int points);
    QString FontName() const { return font().family(); }
    void SetFontName(const QString& family);
    bool Bold() const { return font().bold(); }
    bool Underline() const { return font().underline(); }
    void SetFontStyle(bool bold, bool underline);

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    // Sets the width in pixels, keeping the height.
    void SetWidth(int width);

    // What a screen reader calls the label: its caption, or "place: caption" ("Slot 17: 102",
    // "Slot 17: empty" while the caption is `emptyCaption`) once a place is given.
    void SetSpokenPlace(const QString& place, const QString& emptyCaption);
    QString SpokenName() const { return spoken_.NameFor(text()); }

Q_SIGNALS:
    void Click();
    void DblClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void ApplyBackground();
    void PaintFace(QPaintEvent* event);
    void FitToText();

    QColor color_{Qt::transparent};
    bool transparent_ = false;
    bool filled_ = false;  // the background is painted
    bool opaque_ = false;  // the background is painted in an opaque colour
    bool autoSize_ = false;
    bool pressed_ = false;
    SpokenPlace spoken_;
};

}  // namespace toolkit
