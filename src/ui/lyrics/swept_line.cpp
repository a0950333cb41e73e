#include "ui/lyrics/swept_line.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <algorithm>
#include <memory>

namespace pylo {

namespace {

QTextOption optionFor(bool rightToLeft) {
  QTextOption option(Qt::AlignHCenter);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
  return option;
}

struct LaidOut {
  std::unique_ptr<QTextLayout> layout;
  qreal height = 0;
};

// Lays the words out at `width`, each line `lineHeight` times its own height tall, the words in
// its middle.
LaidOut layOut(const QString& text, const QFont& font, bool rightToLeft, qreal width, double lineHeight) {
  LaidOut out{std::make_unique<QTextLayout>(text, font), 0};
  out.layout->setTextOption(optionFor(rightToLeft));
  out.layout->beginLayout();
  for (QTextLine line = out.layout->createLine(); line.isValid(); line = out.layout->createLine()) {
    line.setLineWidth(std::max<qreal>(width, 1));
    const qreal extra = line.height() * (lineHeight - 1);
    line.setPosition(QPointF(0, out.height + extra / 2));
    out.height += line.height() + extra;
  }
  out.layout->endLayout();
  return out;
}

QList<SweptVisualLine> linesOf(const QTextLayout& layout) {
  QList<SweptVisualLine> lines;
  for (int i = 0; i < layout.lineCount(); ++i) {
    const QTextLine line = layout.lineAt(i);
    const QRectF words = line.naturalTextRect();
    lines.append({words.left(), words.width(), line.y(), line.y() + line.ascent() + line.descent()});
  }
  return lines;
}

}  // namespace

QList<QRectF> sweepClip(const QList<SweptVisualLine>& lines, double sweep, bool rightToLeft) {
  qreal total = 0;
  for (const SweptVisualLine& line : lines) total += line.width;
  qreal remaining = total * std::clamp(sweep, 0.0, 1.0);
  QList<QRectF> clip;
  for (const SweptVisualLine& line : lines) {
    if (remaining <= 0) break;
    const qreal w = std::min(remaining, line.width);
    const qreal left = rightToLeft ? line.left + line.width - w : line.left;
    clip.append(QRectF(left, line.top, w, line.bottom - line.top));
    remaining -= w;
  }
  return clip;
}

SweptLine::SweptLine(QQuickItem* parent) : LooksPainter(parent) { setAntialiasing(true); }

bool SweptLine::rightToLeft() const {
  for (const QChar c : text_) {
    switch (c.direction()) {
      case QChar::DirL: return false;
      case QChar::DirR:
      case QChar::DirAL: return true;
      default: break;
    }
  }
  return mirrored_;
}

QList<SweptVisualLine> SweptLine::visualLines() const {
  return linesOf(*layOut(text_, font_, rightToLeft(), width(), lineHeight_).layout);
}

void SweptLine::relayout() { setImplicitHeight(layOut(text_, font_, rightToLeft(), width(), lineHeight_).height); }

void SweptLine::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  LooksPainter::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.width() != oldGeometry.width()) relayout();
}

void SweptLine::paint(QPainter* painter) {
  if (text_.isEmpty() || width() <= 0) return;
  const bool rtl = rightToLeft();
  const LaidOut laid = layOut(text_, font_, rtl, width(), lineHeight_);
  painter->setPen(unsung_);
  laid.layout->draw(painter, QPointF(0, 0));
  if (sweep_ <= 0) return;
  // Glyphs reach past their line's box (bearings, marks): the sung part runs out to the item's
  // edge on the side where singing started, over the whole width once a line is sung, and up
  // and down to halfway between lines.
  const QList<SweptVisualLine> lines = linesOf(*laid.layout);
  const QList<QRectF> clip = sweepClip(lines, sweep_, rtl);
  QPainterPath sungPart;
  for (qsizetype i = 0; i < clip.size(); ++i) {
    QRectF rect = clip[i];
    const bool whole = rect.width() >= lines[i].width;
    if (whole || !rtl) rect.setLeft(0);
    if (whole || rtl) rect.setRight(width());
    rect.setTop(i == 0 ? 0 : (lines[i - 1].bottom + lines[i].top) / 2);
    rect.setBottom(i + 1 == lines.size() ? std::max(height(), implicitHeight()) : (lines[i].bottom + lines[i + 1].top) / 2);
    sungPart.addRect(rect);
  }
  painter->save();
  painter->setClipPath(sungPart);
  painter->setPen(sung_);
  laid.layout->draw(painter, QPointF(0, 0));
  painter->restore();
}

}  // namespace pylo
