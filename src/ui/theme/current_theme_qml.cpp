#include "ui/theme/current_theme_qml.h"

#include <QJSEngine>

#include "core/theme/pylo_metrics.h"
#include "ui/kit/engine_objects.h"

namespace pylo {

namespace {

QVariant fontValue(const PyloTextStyle& style) { return QVariant::fromValue(style.font()); }

const PaintView::Readers& typeReaders() {
  static const PaintView::Readers all = {
      {"title", [](const PyloPaint& p) { return fontValue(p.titleStyle()); }},
      {"display", [](const PyloPaint& p) { return fontValue(p.displayStyle()); }},
      {"headline", [](const PyloPaint& p) { return fontValue(p.headlineStyle()); }},
      {"row", [](const PyloPaint& p) { return fontValue(p.rowStyle()); }},
      {"eyebrow", [](const PyloPaint& p) { return fontValue(p.eyebrow()); }},
      {"body", [](const PyloPaint& p) { return fontValue(p.bodyStyle()); }},
      {"caption", [](const PyloPaint& p) { return fontValue(p.captionStyle()); }},
      {"brand", [](const PyloPaint& p) { return QVariant(p.headingFamily().value_or(QString())); }},
  };
  return all;
}

const PaintView::Readers& radiusReaders() {
  static const PaintView::Readers all = {
      {"chip", [](const PyloPaint& p) { return QVariant(p.theme().radii.chip); }},
      {"thumb", [](const PyloPaint& p) { return QVariant(p.theme().radii.thumb); }},
      {"control", [](const PyloPaint& p) { return QVariant(p.theme().radii.control); }},
      {"tile", [](const PyloPaint& p) { return QVariant(p.theme().radii.tile); }},
      {"card", [](const PyloPaint& p) { return QVariant(p.theme().radii.card); }},
      {"sheet", [](const PyloPaint& p) { return QVariant(p.theme().radii.sheet); }},
  };
  return all;
}

}  // namespace

void followCurrentPaint(PaintView* view) {
  view->setPaint(PyloColors::sharedPaint());
  QObject::connect(PyloColors::notifier(), &PyloColorsSignals::changed, view, [view] {
    const auto paint = PyloColors::sharedPaint();
    if (paint == view->sharedPaint()) view->refresh();
    else view->setPaint(paint);
  });
}

PyloColorsQml::PyloColorsQml(QObject* parent) : PaintColours(parent) { followCurrentPaint(this); }

PyloColorsQml* PyloColorsQml::create(QQmlEngine* engine, QJSEngine*) {
  return EngineObjects::forSingleton<PyloColorsQml>(engine, "PyloColors");
}

PyloTypeQml::PyloTypeQml(QObject* parent) : PaintView(typeReaders(), parent) { followCurrentPaint(this); }

PyloRadiusQml::PyloRadiusQml(QObject* parent) : PaintView(radiusReaders(), parent) { followCurrentPaint(this); }

double PyloRadiusQml::mark(double size) const { return PyloRadius::mark(size); }

QVariantMap PyloSpaceQml::header(double topInset, double bottom) const {
  const QMarginsF m = PyloSpace::header({1, Qt::LeftToRight, topInset}, bottom);
  return {{"left", m.left()}, {"top", m.top()}, {"right", m.right()}, {"bottom", m.bottom()}};
}

QColor PyloOnDarkQml::dim(double alpha) const { return qcolour(PyloOnDark::dim(alpha)); }

QColor PyloOnDarkQml::accentText(const QColor& c) const { return qcolour(PyloOnDark::accentText(argbOf(c))); }

}  // namespace pylo
