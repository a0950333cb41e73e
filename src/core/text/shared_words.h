#pragma once

namespace pylo {

class L;

// Installs the language-dependent globals of code outside the screens from one catalogue:
// the active catalogue (`L::of`), the count texts, `appLines` and `appWords`. Run by the
// language wiring at start and on every change of the active language, and by the root shell
// when its locale changes.
void installSharedWords(const L& catalogue);

}  // namespace pylo
