#include "ui/kit/kit_texts.h"

#include <QQmlEngine>

#include "l10n/messages.h"

namespace pylo {

KitTexts& KitTexts::instance() {
  static KitTexts* texts = new KitTexts;
  return *texts;
}

KitTexts* KitTexts::create(QQmlEngine*, QJSEngine*) {
  QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
  return &instance();
}

QString KitTexts::text(const QString& key) const { return L::of().textOf(key); }

void KitTexts::catalogueReplaced() {
  ++revision_;
  emit catalogueChanged();
}

}  // namespace pylo
