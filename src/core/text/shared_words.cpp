#include "core/text/shared_words.h"

#include "core/text/app_lines.h"
#include "core/text/app_words.h"
#include "core/text/formatting.h"
#include "l10n/lookup.h"

namespace pylo {

void installSharedWords(const L& catalogue) {
  L::setActive(catalogue);
  setCounts(Counts::of(catalogue));
  setAppLines(AppLines::of(catalogue));
  setAppWords(AppWords::of(catalogue));
}

}  // namespace pylo
