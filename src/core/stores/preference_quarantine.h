#pragma once

#include <QString>

#include "core/stores/stored_value_error.h"

namespace pylo {

class Preferences;

// Sets an unreadable stored value aside: the first bad copy is kept under key + ".corrupt",
// the key is removed and, when `tell` holds, the user is told once through the quarantine
// notice; a non-fatal crash report names the key. The caller carries on with an empty value.
void quarantineCorruptPref(Preferences& preferences, const QString& key, const QString& rawText,
                           const StoredValueError& error, bool tell = true);

}  // namespace pylo
