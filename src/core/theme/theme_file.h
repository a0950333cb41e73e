#pragma once

#include <QList>
#include <QString>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/theme/pylo_theme.h"

namespace pylo {

class ThemeFonts;

// Whether a font's licence lets it travel inside a theme file.
enum class FontEmbedding { allowed, restricted, bitmapOnly, notAFont, noOs2 };

FontEmbedding embeddingOf(const QByteArray& bytes);

struct ThemeFileRead {
  std::optional<PyloTheme> theme;
  QStringList missing;  // families of the theme's imported fonts the store still lacks
};

struct ThemeFontLeftOut {
  std::optional<FontEmbedding> verdict;  // none: not in the store, or too large
  PyloFontRef ref;
  bool operator==(const ThemeFontLeftOut&) const = default;
};

struct ThemeFileBuilt {
  QString json;
  QList<PyloFontRef> embedded;
  QList<ThemeFontLeftOut> leftOut;
};

namespace ThemeFile {
inline constexpr qsizetype maxBytes = 16777216;
inline constexpr auto format = "pylo.themefile";
inline constexpr auto extension = "pylotheme";
}  // namespace ThemeFile

// The theme file of a theme: its document and, with `embed`, the imported fonts whose
// licences allow it.
QCoro::Task<ThemeFileBuilt> buildThemeFile(PyloTheme theme, ThemeFonts& fonts, bool embed);

// Reads a theme file or a bare theme document. The theme is decoded first; only a usable
// theme brings its fonts into the store. The theme takes the given id.
QCoro::Task<ThemeFileRead> readThemeFile(QString text, ThemeFonts& fonts, QString id);

}  // namespace pylo
