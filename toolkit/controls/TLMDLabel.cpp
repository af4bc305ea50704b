// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/controls/TLMDLabel.h"

#include <QCache>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <optional>

#include "toolkit/controls/WidgetSize.h"

namespace toolkit {

namespace {

// What a caption in a font measures and the glyphs it lays out to, each found when first
// asked for. The number display shows each number of a draw once, and the same numbers again
// in every later draw.
struct TextLayout {
    std::optional<int> width;  // as the font's metrics measure the caption
    std::optional<QList<QGlyphRun>> glyphs;
};

struct LayoutKey {
    QFont font;
    QString caption;
    bool operator==(const LayoutKey&) const = default;
};

size_t qHash(const LayoutKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.font, key.caption);
}

// Bounded by count: a few hundred captions (every number of the largest draw, the titles and
// statuses) of a few hundred bytes each.
constexpr qsizetype kLayoutCacheEntries = 512;

TextLayout& LayoutOf(const QFont& font, const QString& caption) {
    static QCache<LayoutKey, TextLayout> layouts(kLayoutCacheEntries);
    LayoutKey key{font, caption};
    if (TextLayout* layout = layouts.object(key)) return *layout;
    auto* layout = new TextLayout;
    layouts.insert(std::move(key), layout, 1);
    return *layout;
}

}  // namespace

TLMDLabel::TLMDLabel(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void TLMDLabel::SetCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    glyphsValid_ = false;
    FitToText();
    update();
    if (accessibleName().isEmpty()) AnnounceNameChange(this);
}

void TLMDLabel::SetSpokenPlace(const QString& place, const QString& emptyCaption) {
    spoken_ = {place, emptyCaption};
    AnnounceNameChange(this);
}

const QList<QGlyphRun>& TLMDLabel::Glyphs() {
    if (glyphsValid_) return glyphs_;
    TextLayout& cached = LayoutOf(font(), caption_);
    if (!cached.glyphs) {
        // Laid out as a single unbroken line, as drawing the text at a point lays it out; the
        // places are moved so that the baseline's start is the origin.
        QTextLayout layout(caption_, font());
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        QList<QGlyphRun> glyphs = layout.glyphRuns();
        const qreal ascent = line.isValid() ? line.ascent() : 0;
        for (QGlyphRun& run : glyphs) {
            QList<QPointF> places = run.positions();
            for (QPointF& place : places) place.ry() -= ascent;
            run.setPositions(places);
        }
        cached.glyphs = std::move(glyphs);
    }
    glyphs_ = *cached.glyphs;
    glyphsValid_ = true;
    return glyphs_;
}

void TLMDLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    FitToText();
}

void TLMDLabel::FitToText() {
    if (!autoSize_) return;
    // Sized to the unturned text at its offset, with room for the 3-D edges. An empty caption
    // is as high as the label's first font and needs no other: asked without font merging, Qt
    // does not look up the fonts that would stand in for missing characters (the hidden
    // number display, empty from start-up until a draw, would pay that at every start).
    QFont measured = font();
    if (caption_.isEmpty()) {
        measured.setStyleStrategy(
            QFont::StyleStrategy(measured.styleStrategy() | QFont::NoFontMerging));
    }
    const QFontMetrics metrics(measured);
    const int extra = style_ == Style::Flat ? 0 : depth_ + 1;
    TextLayout& cached = LayoutOf(font(), caption_);
    if (!cached.width) cached.width = metrics.horizontalAdvance(caption_);
    const QSize fitted(*cached.width + offset_.x() + extra, metrics.height() + offset_.y() + extra);
    Resize(*this, fitted);
}

int TLMDLabel::DrawnAngle(int degrees) {
    int angle = degrees % 360;
    if (angle < 0) angle += 360;
    return angle;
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
    FitToText();
    update();
}

void TLMDLabel::SetLightShadow(const QColor& light, const QColor& shadow) {
    light_ = light;
    shadow_ = shadow;
    update();
}

void TLMDLabel::SetTextOffset(QPoint offset) {
    offset_ = offset;
    FitToText();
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
    const int ascent = QFontMetrics(font()).ascent();
    const int angle = DrawnAngle(angle_);
    // Underlined or struck-out text is drawn whole: its lines follow the text.
    const QFont& f = font();
    const bool decorated = f.underline() || f.overline() || f.strikeOut();
    static const QList<QGlyphRun> kNone;
    const QList<QGlyphRun>& glyphs = decorated ? kNone : Glyphs();

    // The text's top-left corner sits at the text offset; the text turns about that corner,
    // counter-clockwise. The 3-D edges are cast on the screen, whatever the angle: light from
    // the top left, so raised text has its light edge above and left and its shadow `depth`
    // pixels below and right; sunken text the other way round.
    auto layer = [&](QPoint shift, const QColor& colour) {
        painter.save();
        painter.translate(offset_ + shift);
        painter.rotate(-angle);
        painter.setPen(colour);
        if (decorated) {
            painter.drawText(QPoint(0, ascent), caption_);
        } else {
            for (const QGlyphRun& run : glyphs) painter.drawGlyphRun(QPointF(0, ascent), run);
        }
        painter.restore();
    };
    if (style_ == Style::Raised) {
        for (int d = depth_; d >= 1; --d) layer({d, d}, shadow_);
        layer({-1, -1}, light_);
    } else if (style_ == Style::Sunken) {
        for (int d = depth_; d >= 1; --d) layer({-d, -d}, shadow_);
        layer({1, 1}, light_);
    }
    layer({0, 0}, fontColor_);
}

void TLMDLabel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        glyphsValid_ = false;
        FitToText();
    }
}

void TLMDLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
}

void TLMDLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) Q_EMIT Click();
}

void TLMDLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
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
    painter.drawText(QPoint(1, ascent + 1), caption_);
    painter.setPen(text_);
    painter.drawText(QPoint(0, ascent), caption_);
}

}  // namespace toolkit
