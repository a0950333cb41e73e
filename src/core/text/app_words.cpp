#include "core/text/app_words.h"

#include "core/text/shared_holder.h"
#include "l10n/lookup.h"

namespace pylo {

namespace {

SharedWords<AppWords>& current() {
  static SharedWords<AppWords> holder(AppWords::english());
  return holder;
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

std::shared_ptr<const AppWords> appWords() { return current().get(); }

void setAppWords(AppWords words) { current().set(std::move(words)); }

}  // namespace pylo
