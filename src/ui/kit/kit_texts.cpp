#include "ui/kit/kit_texts.h"

#include <QQmlEngine>

#include "l10n/messages.h"
#include "ui/kit/engine_objects.h"

namespace pylo {

KitTexts* KitTexts::create(QQmlEngine* engine, QJSEngine*) {
  return EngineObjects::forSingleton<KitTexts>(engine, "KitTexts");
}

QString KitTexts::text(const QString& key) const { return L::of().textOf(key); }

void KitTexts::catalogueReplaced() {
  ++revision_;
  emit catalogueChanged();
}

}  // namespace pylo
