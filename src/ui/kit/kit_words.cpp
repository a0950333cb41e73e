#include "ui/kit/kit_words.h"

#include <QQmlEngine>

#include "l10n/lookup.h"

namespace pylo {

KitWords::KitWords() : words_(std::make_unique<L>(L::of())) {}

KitWords::~KitWords() = default;

KitWords& KitWords::instance() {
  static KitWords words;
  return words;
}

KitWords* KitWords::create(QQmlEngine*, QJSEngine*) {
  QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
  return &instance();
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
