#include "ui/theme/pylo_theme_scope_item.h"

#include "core/theme/pylo_themes.h"
#include "ui/kit/engine_objects.h"
#include "ui/theme/current_theme_qml.h"

namespace pylo {

void PyloScopeAccentQml::setAccent(const PyloScopeAccent& accent) {
  if (accent == accent_) return;
  accent_ = accent;
  emit changed();
}

PyloThemeScopeAttached::PyloThemeScopeAttached(QObject* attachee)
    : QObject(attachee),
      item_(qobject_cast<QQuickItem*>(attachee)),
      engineColours_(EngineObjects::find<PyloColorsQml>(qmlEngine(attachee))) {
  track();
}

void PyloThemeScopeAttached::track() {
  for (const auto& watch : std::as_const(watches_)) disconnect(watch);
  watches_.clear();
  for (QQuickItem* up = item_; up; up = up->parentItem()) {
    watches_ << connect(up, &QQuickItem::parentChanged, this, &PyloThemeScopeAttached::track);
  }
  PyloThemeScopeItem* nearest = PyloThemeScopeItem::nearest(item_);
  if (nearest == scope_) return;
  scope_ = nearest;
  emit scopeChanged();
}

PaintColours* PyloThemeScopeAttached::colours() const {
  return scope_ ? scope_->colours() : engineColours_.data();
}

PyloScopeAccentQml* PyloThemeScopeAttached::accent() const { return scope_ ? scope_->accent() : nullptr; }

PyloThemeScopeItem::PyloThemeScopeItem(QQuickItem* parent)
    : QQuickItem(parent),
      theme_(PyloThemes::slate()),
      colours_(new PaintColours(this)),
      accent_(new PyloScopeAccentQml(this)) {
  connect(PyloColors::notifier(), &PyloColorsSignals::changed, this, &PyloThemeScopeItem::resolve);
  resolve();
}

void PyloThemeScopeItem::setTheme(const QVariant& theme) {
  if (theme.canConvert<PyloTheme>()) setTheme(theme.value<PyloTheme>());
}

void PyloThemeScopeItem::setTheme(const PyloTheme& theme) {
  if (theme == theme_) return;
  theme_ = theme;
  resolve();
  emit themeChanged();
}

void PyloThemeScopeItem::setLight(bool light) {
  const Brightness b = light ? Brightness::light : Brightness::dark;
  if (b == brightness_) return;
  brightness_ = b;
  resolve();
  emit lightChanged();
}

void PyloThemeScopeItem::setFallbackAccent(const QColor& accent) {
  if (argbOf(accent) == fallbackAccent_) return;
  fallbackAccent_ = argbOf(accent);
  resolve();
  emit fallbackAccentChanged();
}

void PyloThemeScopeItem::resolve() {
  if (!resolver_.resolve(theme_, brightness_, fallbackAccent_)) {
    colours_->refresh();
    return;
  }
  colours_->setPaint(resolver_.paint());
  accent_->setAccent(resolver_.accent());
}

PyloThemeScopeAttached* PyloThemeScopeItem::qmlAttachedProperties(QObject* object) {
  return new PyloThemeScopeAttached(object);
}

PyloThemeScopeItem* PyloThemeScopeItem::nearest(const QQuickItem* item) {
  for (QQuickItem* up = item ? item->parentItem() : nullptr; up; up = up->parentItem()) {
    if (auto* scope = qobject_cast<PyloThemeScopeItem*>(up)) return scope;
  }
  return nullptr;
}

std::shared_ptr<const PyloPaint> PyloThemeScopeItem::paintOf(const QQuickItem* item) {
  const PyloThemeScopeItem* scope = nearest(item);
  return scope ? scope->resolver_.paint() : PyloColors::sharedPaint();
}

std::optional<PyloScopeAccent> PyloThemeScopeItem::accentOf(const QQuickItem* item) {
  const PyloThemeScopeItem* scope = nearest(item);
  if (!scope) return std::nullopt;
  return scope->resolver_.accent();
}

}  // namespace pylo
