#include "core/text/app_words.h"

#include "l10n/lookup.h"

namespace pylo {

namespace {

AppWords& current() {
  static AppWords words = AppWords::english();
  return words;
}

}  // namespace

AppWords AppWords::of(const L& catalogue) {
  AppWords words;
#define PYLO_APP_WORD_COPY(name) words.name = catalogue.name();
  PYLO_APP_WORDS(PYLO_APP_WORD_COPY)
#undef PYLO_APP_WORD_COPY
  return words;
}

const AppWords& AppWords::english() {
  static const AppWords words = AppWords::of(L(l10n::Language::en));
  return words;
}

const AppWords& appWords() { return current(); }

void setAppWords(AppWords words) { current() = std::move(words); }

}  // namespace pylo
