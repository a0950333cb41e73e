#pragma once

#include <QString>
#include <optional>

namespace pylo {

// The product's heading face is drawn with a geometric sans that Debian ships
// (fonts-league-spartan): its weights 400 to 700 are registered with the text engine and the
// family "Outfit", which themes name, is substituted by the family the engine reports.
inline const QString productTypefaceFolder = QStringLiteral("/usr/share/fonts/opentype/league-spartan");

// The family the engine reported, or none when no file could be registered (the platform's
// default family then draws headings).
std::optional<QString> registerProductTypeface(const QString& folder = productTypefaceFolder);

}  // namespace pylo
