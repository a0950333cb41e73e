#include "ui/layout/fold_layout.h"

#include <algorithm>

namespace pylo {
namespace {

bool isHorizontal(const QRectF& r) { return r.width() > r.height(); }

QString rectText(const QRectF& r) {
  auto n = [](qreal v) { return QString::number(v, 'f', 1); };
  return QStringLiteral("Rect.fromLTRB(%1, %2, %3, %4)")
      .arg(n(r.left()), n(r.top()), n(r.right()), n(r.bottom()));
}

QString postureText(FoldPosture p) {
  switch (p) {
    case FoldPosture::none: return QStringLiteral("FoldPosture.none");
    case FoldPosture::flat: return QStringLiteral("FoldPosture.flat");
    case FoldPosture::book: return QStringLiteral("FoldPosture.book");
    case FoldPosture::tabletop: return QStringLiteral("FoldPosture.tabletop");
  }
  return {};
}

// Zeroes the sides of `m` that do not touch the window's edges.
QMarginsF keepWindowEdges(QMarginsF m, const QRectF& pane, QSizeF window) {
  if (pane.left() > 0) m.setLeft(0);
  if (pane.top() > 0) m.setTop(0);
  if (pane.right() < window.width()) m.setRight(0);
  if (pane.bottom() < window.height()) m.setBottom(0);
  return m;
}

// Unlike QRectF::intersected, keeps features of zero width or height.
QRectF clip(const QRectF& r, const QRectF& to) {
  return QRectF(QPointF(std::max(r.left(), to.left()), std::max(r.top(), to.top())),
                QPointF(std::min(r.right(), to.right()), std::min(r.bottom(), to.bottom())));
}

}  // namespace

FoldInfo FoldInfo::from(const std::vector<DisplayFeature>& features, QSizeF window) {
  const QRectF r(QPointF(0, 0), window);
  for (const DisplayFeature& f : features) {
    if (f.type != DisplayFeature::Type::fold && f.type != DisplayFeature::Type::hinge) continue;
    if (f.bounds.width() == 0 && f.bounds.height() == 0) continue;
    const bool horizontal = isHorizontal(f.bounds);
    const QPointF c = f.bounds.center();
    const bool cuts = horizontal ? (c.y() > r.top() && c.y() < r.bottom())
                                 : (c.x() > r.left() && c.x() < r.right());
    if (!cuts) continue;
    const QRectF grown = r.adjusted(-0.5, -0.5, 0.5, 0.5);
    if (!(c.x() >= grown.left() && c.x() < grown.right() && c.y() >= grown.top() &&
          c.y() < grown.bottom())) {
      continue;
    }
    const bool halfOpened = f.state == DisplayFeature::State::postureHalfOpened;
    FoldInfo info;
    info.posture = halfOpened ? (horizontal ? FoldPosture::tabletop : FoldPosture::book)
                              : FoldPosture::flat;
    info.bounds = f.bounds;
    info.separating = f.type == DisplayFeature::Type::hinge ||
                      (f.bounds.width() > 0 && f.bounds.height() > 0) || halfOpened;
    return info;
  }
  return {};
}

QString FoldInfo::toString() const {
  return QStringLiteral("FoldInfo(") + postureText(posture) + QStringLiteral(", ") +
         (bounds ? rectText(*bounds) : QStringLiteral("null")) +
         (separating ? QStringLiteral(", separating") : QString()) + QStringLiteral(")");
}

ShellPlan ShellPlan::decide(const FoldInfo&, QSizeF window) {
  return ShellPlan{ShellMode::single, QRectF(QPointF(0, 0), window), std::nullopt};
}

QString ShellPlan::toString() const {
  return QStringLiteral("ShellPlan(ShellMode.single, pages: ") + rectText(pages) +
         QStringLiteral(", player: ") + (player ? rectText(*player) : QStringLiteral("null")) +
         QStringLiteral(")");
}

MediaQueryData paneMediaQuery(const MediaQueryData& data, const QRectF& pane) {
  const QRectF window(QPointF(0, 0), data.size);
  if (pane == window) return data;
  const QRectF clipped(QPointF(std::max(pane.left(), 0.0), std::max(pane.top(), 0.0)),
                       QPointF(std::min(pane.right(), data.size.width()),
                               std::min(pane.bottom(), data.size.height())));
  MediaQueryData out = data;
  out.padding = keepWindowEdges(data.padding, clipped, data.size);
  out.viewPadding = keepWindowEdges(data.viewPadding, clipped, data.size);
  out.viewInsets = keepWindowEdges(data.viewInsets, clipped, data.size);
  out.size = clipped.size();
  out.displayFeatures.clear();
  for (const DisplayFeature& f : data.displayFeatures) {
    const QPointF c = f.bounds.center();
    const bool divides =
        isHorizontal(f.bounds)
            ? (c.y() > clipped.top() && c.y() < clipped.bottom() &&
               f.bounds.left() < clipped.right() && f.bounds.right() > clipped.left())
            : (c.x() > clipped.left() && c.x() < clipped.right() &&
               f.bounds.top() < clipped.bottom() && f.bounds.bottom() > clipped.top());
    if (!divides) continue;
    DisplayFeature kept = f;
    kept.bounds = clip(f.bounds, clipped).translated(-clipped.topLeft());
    out.displayFeatures.push_back(kept);
  }
  return out;
}

}  // namespace pylo
