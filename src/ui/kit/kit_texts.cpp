#include "ui/kit/kit_texts.h"

#include <QQmlEngine>

#include "l10n/messages.h"
#include "ui/kit/engine_objects.h"
#include "ui/pictures/text_pictures.h"

namespace pylo {

KitTexts* KitTexts::create(QQmlEngine* engine, QJSEngine*) {
  return EngineObjects::forSingleton<KitTexts>(engine, "KitTexts");
}

QString KitTexts::text(const QString& key) const { return L::of().textOf(key); }

QString KitTexts::withPictures(const QString& text, const QColor& ink, int px) const {
  return withTextPictures(text, ink, px);
}

void KitTexts::catalogueReplaced() {
  ++revision_;
  emit catalogueChanged();
}

}  // namespace pylo
