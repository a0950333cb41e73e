#include "ui/mark/product_mark.h"

#include <cmath>

namespace pylo::ProductMark {

namespace {

constexpr double kappa = 0.5522847498;

struct Cubic {
  QPointF p0, p1, p2, p3;
};

QPointF at(const Cubic& c, double t) {
  const double u = 1 - t;
  return u * u * u * c.p0 + 3 * u * u * t * c.p1 + 3 * u * t * t * c.p2 + t * t * t * c.p3;
}

QPointF slope(const Cubic& c, double t) {
  const double u = 1 - t;
  return 3 * u * u * (c.p1 - c.p0) + 6 * u * t * (c.p2 - c.p1) + 3 * t * t * (c.p3 - c.p2);
}

QPointF unit(QPointF v) { return v / std::hypot(v.x(), v.y()); }
QPointF normal(QPointF v) { return {v.y(), -v.x()}; }
QPointF mirrored(QPointF p) { return {1024 - p.x(), p.y()}; }
Cubic mirror(const Cubic& c) { return {mirrored(c.p0), mirrored(c.p1), mirrored(c.p2), mirrored(c.p3)}; }

Cubic branch(const Cubic& stem, QPointF c2, QPointF end, double t, double length) {
  const QPointF from = at(stem, t);
  return {from, from + unit(slope(stem, t)) * length, c2, end};
}

// The filled outline of a stroke whose width changes linearly along the cubic; flat at its
// start, round at its end.
Contour stroke(const Cubic& c, double w0, double w1, int pieces) {
  auto half = [&](double t) { return (w0 + (w1 - w0) * t) / 2; };
  auto side = [&](double t, double s) { return at(c, t) + normal(unit(slope(c, t))) * s * half(t); };
  auto sideSlope = [&](double t, double s) {
    const double lo = std::max(0.0, t - 0.0001);
    const double hi = std::min(1.0, t + 0.0001);
    return (side(hi, s) - side(lo, s)) / (hi - lo);
  };
  auto edge = [&](double s) {
    std::vector<Segment> out;
    for (int i = 0; i < pieces; ++i) {
      const double t0 = double(i) / pieces;
      const double t1 = double(i + 1) / pieces;
      const double d = (t1 - t0) / 3;
      out.push_back({side(t0, s) + sideSlope(t0, s) * d, side(t1, s) - sideSlope(t1, s) * d, side(t1, s)});
    }
    return out;
  };
  Contour contour{side(0, 1), edge(1)};
  const QPointF e = at(c, 1);
  const QPointF t = unit(slope(c, 1));
  const QPointF n = normal(t);
  const double r = w1 / 2;
  const double k = kappa * r;
  contour.segments.push_back({e + n * r + t * k, e + t * r + n * k, e + t * r});
  contour.segments.push_back({e + t * r - n * k, e - n * r + t * k, e - n * r});
  const std::vector<Segment> back = edge(-1);
  for (int i = pieces - 1; i >= 0; --i) {
    const QPointF start = i == 0 ? side(0, -1) : back[size_t(i - 1)].end;
    contour.segments.push_back({back[size_t(i)].c2, back[size_t(i)].c1, start});
  }
  const QPointF a = side(0, -1);
  const QPointF b = side(0, 1);
  contour.segments.push_back({a + (b - a) / 3, a + (b - a) * 2 / 3, b});
  return contour;
}

Contour ellipse(QPointF centre, double a, double b) {
  const double angle = -0.4363323129985824;
  auto rotate = [&](QPointF v) {
    return QPointF(v.x() * std::cos(angle) - v.y() * std::sin(angle), v.x() * std::sin(angle) + v.y() * std::cos(angle));
  };
  const QPointF anchors[4] = {centre + rotate({-a, 0}), centre + rotate({0, -b}), centre + rotate({a, 0}),
                              centre + rotate({0, b})};
  const QPointF handles[4] = {rotate({0, -kappa * b}), rotate({kappa * a, 0}), rotate({0, kappa * b}),
                              rotate({-kappa * a, 0})};
  Contour contour{anchors[0], {}};
  for (int i = 0; i < 4; ++i) {
    const int next = (i + 1) % 4;
    contour.segments.push_back({anchors[i] + handles[i], anchors[next] - handles[next], anchors[next]});
  }
  return contour;
}

struct BranchSpec {
  double t, length;
  QPointF c2, end;
  double w0, w1;
};

QPointF mapped(QPointF p, QPointF origin, double scale, QPointF to) { return (p - origin) * scale + to; }

std::vector<Contour> mapContours(const std::vector<Contour>& contours, QPointF origin, double scale, QPointF to) {
  std::vector<Contour> out;
  for (const auto& contour : contours) {
    Contour m{mapped(contour.start, origin, scale, to), {}};
    for (const auto& s : contour.segments) {
      m.segments.push_back({mapped(s.c1, origin, scale, to), mapped(s.c2, origin, scale, to),
                            mapped(s.end, origin, scale, to)});
    }
    out.push_back(std::move(m));
  }
  return out;
}

QPainterPath pathOf(const std::vector<Contour>& contours) {
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  for (const auto& contour : contours) {
    path.moveTo(contour.start);
    for (const auto& s : contour.segments) path.cubicTo(s.c1, s.c2, s.end);
    path.closeSubpath();
  }
  return path;
}

Form finish(double width, std::vector<Contour> contours) {
  Form form;
  form.width = width;
  form.contours = std::move(contours);
  form.bounds = boundsOf(form.contours);
  form.path = pathOf(form.contours);
  return form;
}

Form square(bool compactForm) {
  const auto contours = drawing(compactForm);
  const QRectF b = boundsOf(contours);
  const double scale = 880.64 / std::max(b.width(), b.height());
  return finish(1024, mapContours(contours, b.center(), scale, QPointF(512, 500)));
}

}  // namespace

std::vector<Contour> drawing(bool compactForm) {
  const Cubic stem{{512, 808}, {500, 664}, {392, 476}, {300, 252}};
  const double foot = compactForm ? 92 : 60;
  const double tip = compactForm ? 58 : 28;
  std::vector<BranchSpec> branches;
  if (compactForm) {
    branches = {{0.5, 80, {404, 340}, {446, 262}, 52, 36}};
  } else {
    branches = {{0.58, 64, {388, 330}, {424, 252}, 26, 12}, {0.76, 44, {256, 316}, {190, 306}, 22, 11}};
  }
  std::vector<Contour> out;
  for (bool right : {false, true}) {
    const Cubic s = right ? mirror(stem) : stem;
    out.push_back(stroke(s, foot, tip, 6));
    for (const auto& b : branches) {
      const QPointF c2 = right ? mirrored(b.c2) : b.c2;
      const QPointF end = right ? mirrored(b.end) : b.end;
      out.push_back(stroke(branch(s, c2, end, b.t, b.length), b.w0, b.w1, 4));
    }
  }
  const double a = (compactForm ? 3.0 : 2.7) * foot / 2;
  const double b = 0.68 * a;
  const double tilt = 25 * M_PI / 180;
  const double hw = std::hypot(a * std::cos(tilt), b * std::sin(tilt));
  const double hh = std::hypot(a * std::sin(tilt), b * std::cos(tilt));
  out.push_back(ellipse({512 + foot / 2 - hw + 0.15 * foot, 808 + 0.27 * hh}, a, b));
  return out;
}

QRectF boundsOf(const std::vector<Contour>& contours) {
  double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  for (const auto& contour : contours) {
    QPointF from = contour.start;
    for (const auto& s : contour.segments) {
      const Cubic c{from, s.c1, s.c2, s.end};
      for (int k = 0; k <= 16; ++k) {
        const QPointF p = at(c, k / 16.0);
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
      }
      from = s.end;
    }
  }
  return QRectF(QPointF(left, top), QPointF(right, bottom));
}

const Form& full() {
  static const Form form = square(false);
  return form;
}

const Form& compact() {
  static const Form form = square(true);
  return form;
}

const Form& letter() {
  static const Form form = [] {
    const auto contours = drawing(true);
    const QRectF b = boundsOf(contours);
    const double scale = 1024 / b.height();
    return finish(std::round(b.width() * scale), mapContours(contours, b.topLeft(), scale, QPointF(0, 0)));
  }();
  return form;
}

const Form& formFor(double size) { return 0.86 * size >= 40 ? full() : compact(); }

}  // namespace pylo::ProductMark
