#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <vector>

namespace pylo {

// The product mark, drawn from a few cubic curves in a 1024 × 1024 space (y down) and filled
// as one non-zero path: two mirrored tapering stems with side branches and an oval at the foot.
namespace ProductMark {

struct Segment {
  QPointF c1, c2, end;
};
struct Contour {
  QPointF start;
  std::vector<Segment> segments;
};

struct Form {
  double width = 1024;
  double height = 1024;
  std::vector<Contour> contours;
  QRectF bounds;
  QPainterPath path;
};

// The drawing before fitting: compact (thicker, fewer branches) or full.
std::vector<Contour> drawing(bool compact);
// Every segment sampled at 17 points, start included.
QRectF boundsOf(const std::vector<Contour>& contours);

// The square forms (86 % of the square, centred a little above the middle) and the letter
// form that begins the logotype; computed once.
const Form& full();
const Form& compact();
const Form& letter();

// The form a square mark of this size draws.
const Form& formFor(double size);

}  // namespace ProductMark

}  // namespace pylo
