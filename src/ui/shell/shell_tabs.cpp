#include "ui/shell/shell_tabs.h"

#include <QEasingCurve>
#include <algorithm>
#include <cmath>

namespace pylo {
namespace {

QEasingCurve cubic(QPointF c1, QPointF c2) {
  QEasingCurve curve(QEasingCurve::BezierSpline);
  curve.addCubicBezierSegment(c1, c2, QPointF(1, 1));
  return curve;
}

double clamp01(double t) { return std::isfinite(t) ? std::clamp(t, 0.0, 1.0) : 1.0; }

}  // namespace

ShellTabs::ShellTabs(QObject* parent) : QAbstractListModel(parent) {
  connect(this, &ShellTabs::fadeChanged, this, &ShellTabs::refresh);
  connect(this, &ShellTabs::layersChanged, this, &ShellTabs::refresh);
}

int ShellTabs::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : navTabCount; }

QVariant ShellTabs::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const QString tab = nameOf(NavTab(index.row()));
  switch (role) {
    case TabRole: return tab;
    case VisitedRole: return visited(tab);
    case ActiveRole: return active(tab);
    case ShownRole: return shown(tab);
    case LayerOpacityRole: return opacityOf(tab);
    case AnimatesRole: return animates(tab);
    default: return {};
  }
}

QHash<int, QByteArray> ShellTabs::roleNames() const {
  return {{TabRole, "tab"},       {VisitedRole, "visited"},           {ActiveRole, "active"},
          {ShownRole, "shown"},   {LayerOpacityRole, "layerOpacity"}, {AnimatesRole, "animates"}};
}

void ShellTabs::refresh() { emit dataChanged(index(0), index(navTabCount - 1)); }

void ShellTabs::setNav(NavController* nav) {
  if (nav == nav_) return;
  disconnect(listening_);
  nav_ = nav;
  shownTab_ = nav_ ? std::optional(nav_->tab()) : std::nullopt;
  leaving_.reset();
  entering_.reset();
  if (nav_) listening_ = connect(nav_, &NavController::changed, this, &ShellTabs::tabMoved);
  emit navChanged();
  emit layersChanged();
}

void ShellTabs::setFade(double fade) {
  const double value = clamp01(fade);
  if (value == fade_) return;
  fade_ = value;
  emit fadeChanged();
}

QString ShellTabs::current() const { return shownTab_ ? nameOf(*shownTab_) : QString(); }

double ShellTabs::outOpacity(double fade) {
  static const QEasingCurve easeIn = cubic({0.42, 0}, {1, 1});
  const double t = clamp01(fade);
  return t >= 0.4 ? 0 : 1 - easeIn.valueForProgress(t / 0.4);
}

double ShellTabs::inOpacity(double fade) {
  static const QEasingCurve easeOut = cubic({0, 0}, {0.58, 1});
  const double t = clamp01(fade);
  return t <= 0.45 ? 0 : easeOut.valueForProgress((t - 0.45) / 0.55);
}

void ShellTabs::tabMoved() {
  if (!nav_) return;
  const NavTab now = nav_->tab();
  if (shownTab_ == now) {
    refresh();  // a tab visited for the first time gets its layer
    return;
  }
  leaving_ = shownTab_;
  entering_ = now;
  shownTab_ = now;
  fade_ = 0;
  emit fadeChanged();
  emit layersChanged();
  emit fadeStarted();
}

void ShellTabs::fadeDone() {
  if (!leaving_ && !entering_) return;
  leaving_.reset();
  entering_.reset();
  fade_ = 1;
  emit fadeChanged();
  emit layersChanged();
}

bool ShellTabs::visited(const QString& tab) const {
  const std::optional<NavTab> named = navTabNamed(tab);
  return nav_ && named && nav_->stackOf(*named).has_value();
}

bool ShellTabs::active(const QString& tab) const { return shownTab_ && navTabNamed(tab) == shownTab_; }

bool ShellTabs::shown(const QString& tab) const {
  const std::optional<NavTab> named = navTabNamed(tab);
  return named && (named == shownTab_ || named == leaving_);
}

double ShellTabs::opacityOf(const QString& tab) const {
  const std::optional<NavTab> named = navTabNamed(tab);
  if (!named) return 0;
  if (named == leaving_) return outOpacity(fade_);
  if (named == shownTab_ && entering_) return inOpacity(fade_);
  return 1;
}

bool ShellTabs::animates(const QString& tab) const {
  const std::optional<NavTab> named = navTabNamed(tab);
  if (!named) return false;
  return named == leaving_ || (named == shownTab_ && named != entering_);
}

}  // namespace pylo
