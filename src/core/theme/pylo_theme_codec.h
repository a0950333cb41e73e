#pragma once

#include <QString>
#include <optional>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include "core/theme/pylo_theme.h"

namespace pylo {

// The one text form of a theme document: a JSON object named "pylo.theme", version 1.
// Reading is lenient: past four gates every member falls back on its own.
namespace PyloThemeCodec {

inline constexpr qsizetype maxBytes = 65536;

PyloThemeDecode decode(const QString& text, bool repair = true);
PyloThemeDecode fromJson(const boost::json::object& object, bool repair = true);
boost::json::object toJson(const PyloTheme& theme);
// toJson printed with two-space indentation.
QString encode(const PyloTheme& theme);

std::optional<Argb> parseColour(const boost::json::value& value);
// "#RRGGBB", or "#RRGGBBAA" when the colour is translucent.
QString colourHex(Argb colour);

// The text with control and direction characters removed and trimmed; not cut.
QString cleanWords(const QString& text);

// The names the text form gives these choices; none for a name it does not know.
QString densityName(PyloDensity density);
std::optional<PyloDensity> densityNamed(const QString& name);
QString cardStyleName(PyloCardStyle style);
std::optional<PyloCardStyle> cardStyleNamed(const QString& name);
QString artShapeName(PlayerArtShape shape);
std::optional<PlayerArtShape> artShapeNamed(const QString& name);

}  // namespace PyloThemeCodec
}  // namespace pylo
