#pragma once

#include <QString>

namespace pylo {

// How two file paths are compared, so that two written forms of one file count as one.
// The host record picks the rule for the file system it runs on; nobody else decides it.
enum class PathKeys {
  exact,    // the path unchanged (case-sensitive file systems)
  windows,  // "/" as "\", then lower-cased
  apple,    // canonically composed, then lower-cased
};

QString keyOf(PathKeys rule, const QString& path);
QString appleKeyOf(const QString& path);

// A light canonical composition: adjacent pairs only (Hangul jamo, and letters followed by a
// combining diacritic U+0300..U+036F other than the overlay U+0338); nothing is decomposed or
// reordered first. Enough for the decomposed names some file systems store.
QString composeNfc(const QString& text);

}  // namespace pylo
