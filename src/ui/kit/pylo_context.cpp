#include "ui/kit/pylo_context.h"

#include <QQmlEngine>

#include "core/theme/pylo_colors.h"
#include "ui/kit/engine_objects.h"
#include "ui/theme/pylo_theme_scope_item.h"

namespace pylo {

AccentsInEffect accentsInEffect(const std::optional<PyloScopeAccent>& scope, const AppAccentValues& app,
                                const PyloPaint& paint) {
  AccentsInEffect out{};
  if (scope) {
    out = {scope->adjusted, scope->text, scope->picked, scope->picked, 0};
  } else {
    out = {app.adjusted, app.text, app.picked, app.ownPicked, 0};
  }
  out.glyph = paint.accentGlyph(out.accent);
  return out;
}

AppAccents* AppAccents::create(QQmlEngine* engine, QJSEngine*) {
  return EngineObjects::forSingleton<AppAccents>(engine, "AppAccents");
}

void AppAccents::setValues(const AppAccentValues& values) {
  if (values == values_) return;
  values_ = values;
  emit changed();
}

PyloContextAttached::PyloContextAttached(QObject* attachee)
    : QObject(attachee),
      item_(qobject_cast<QQuickItem*>(attachee)),
      accents_(EngineObjects::find<AppAccents>(qmlEngine(attachee))) {
  if (accents_) connect(accents_, &AppAccents::changed, this, &PyloContextAttached::recompute);
  connect(PyloColors::notifier(), &PyloColorsSignals::changed, this, &PyloContextAttached::recompute);
  if (item_) {
    auto* scope = qobject_cast<PyloThemeScopeAttached*>(qmlAttachedPropertiesObject<PyloThemeScopeItem>(item_));
    if (scope) connect(scope, &PyloThemeScopeAttached::scopeChanged, this, &PyloContextAttached::watchScope);
  }
  watchScope();
}

void PyloContextAttached::watchScope() {
  disconnect(scopeWatch_);
  PyloThemeScopeItem* scope = item_ ? PyloThemeScopeItem::nearest(item_) : nullptr;
  if (scope) scopeWatch_ = connect(scope->accent(), &PyloScopeAccentQml::changed, this, &PyloContextAttached::recompute);
  recompute();
}

void PyloContextAttached::recompute() {
  const auto scope = item_ ? PyloThemeScopeItem::accentOf(item_) : std::nullopt;
  const auto paint = item_ ? PyloThemeScopeItem::paintOf(item_) : nullptr;
  const AccentsInEffect next =
      accentsInEffect(scope, accents_ ? accents_->values() : AppAccentValues{}, paint ? *paint : PyloColors::paint());
  if (next == now_) return;
  now_ = next;
  emit changed();
}

}  // namespace pylo
