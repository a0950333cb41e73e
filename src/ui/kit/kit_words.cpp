#include "ui/kit/kit_words.h"

#include <QQmlEngine>

#include "l10n/lookup.h"
#include "ui/kit/engine_objects.h"

namespace pylo {

KitWords::KitWords(QObject* parent) : QObject(parent), words_(std::make_unique<L>(L::of())) {}

KitWords::~KitWords() = default;

KitWords* KitWords::create(QQmlEngine* engine, QJSEngine*) {
  return EngineObjects::forSingleton<KitWords>(engine, "KitWords");
}

void KitWords::install(const L& catalogue) {
  words_ = std::make_unique<L>(catalogue);
  emit changed();
}

QString KitWords::loading() const { return words_->setLoading(); }

QString KitWords::back() const { return words_->pcBack(); }

QString KitWords::more() const { return words_->cmnMore(); }

QString KitWords::shuffleWhat(const QString& title) const { return words_->a11yShuffleWhat(title); }

QString KitWords::withShortcut(const QString& label, const QString& keyLabel) const {
  return keyLabel.isEmpty() ? label : words_->kbWithShortcut(label, keyLabel);
}

}  // namespace pylo
