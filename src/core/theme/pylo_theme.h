#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <memory>
#include <optional>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include "core/theme/colour.h"

namespace pylo {

enum class Brightness { dark, light };

struct PyloBoxShadow {
  Argb colour = 0;
  double blur = 0;    // 0 to 64
  double spread = 0;  // -8 to 8
  double dx = 0;      // -32 to 32
  double dy = 0;      // -32 to 32
  bool operator==(const PyloBoxShadow&) const = default;
};
using PyloShadows = QList<PyloBoxShadow>;  // at most 3

// Ordered name-to-colour lists, the order of the palette's tokens.
using PyloColourMap = QList<QPair<QString, Argb>>;
using PyloOverrideMap = QList<QPair<QString, std::optional<Argb>>>;

// The colour tokens of one brightness.
struct PyloPalette {
  Argb page = 0, surface = 0, surfaceHigh = 0, dragSurface = 0;
  Argb ink = 0, secondary = 0, tertiary = 0, placeholder = 0, quaternary = 0;
  double dimCurve = 1;  // 1 to 2
  Argb hairline = 0, hairlineStrong = 0, edge = 0;
  Argb fill4 = 0, fill6 = 0, fill8 = 0, fill10 = 0, fill12 = 0, fill14 = 0;
  Argb status = 0, away = 0, offline = 0;
  Argb danger = 0, dangerText = 0, onDanger = 0;
  Argb barrier = 0;
  double scrim = 1;  // 0.85 to 1
  PyloShadows shadowCard, shadowFloat, shadowSheet;
  std::optional<Argb> navBar, miniPlayer, player, card;

  // The 25 colour tokens in declaration order, "page" first, "barrier" last.
  static const QList<QString>& colourNames();
  static const QList<QString>& overrideNames();

  PyloColourMap colours() const;
  PyloOverrideMap overrides() const;  // only the set ones
  std::optional<Argb> colour(const QString& name) const;
  PyloPalette withColours(const QList<QPair<QString, std::optional<Argb>>>& map) const;
  PyloPalette withOverrides(const PyloOverrideMap& map) const;

  bool operator==(const PyloPalette&) const = default;
};

struct PyloRadii {
  double chip = 8, thumb = 12, control = 14, tile = 16, card = 22, sheet = 28;  // each 0 to 40
  QList<QPair<QString, double>> steps() const;
  PyloRadii scaled(double factor) const;
  bool operator==(const PyloRadii&) const = default;
};

struct PyloGlassTokens {
  double blur = 24;       // 0 to 40
  double tintDark = 0.8;  // 0.8 to 1
  double tintLight = 0.9;  // 0.9 to 1
  bool operator==(const PyloGlassTokens&) const = default;
};

enum class PyloFontSource { google, custom };

struct PyloFontRef {
  PyloFontSource source = PyloFontSource::google;
  QString family;        // 1 to 64 UTF-16 code units
  QList<int> weights;    // google: multiples of 100, 100 to 900; custom: empty
  QString sha256;        // custom only: 64 lower-case hex characters
  QString key() const;
  boost::json::object toJson() const;
  // None unless the value is a usable font reference object.
  static std::optional<PyloFontRef> fromJson(const boost::json::value& value);
  bool operator==(const PyloFontRef&) const = default;
};

struct PyloTypeTokens {
  std::optional<PyloFontRef> brandFont;
  std::optional<PyloFontRef> bodyFont;
  QString brand = QStringLiteral("outfit");
  QString body = QStringLiteral("system");
  double scale = 1.0;  // 0.9 to 1.15
  bool operator==(const PyloTypeTokens&) const = default;
};

struct PyloFont {
  QString id;
  QString family;
  bool offered = false;
};
// The built-in faces in their order.
const QList<PyloFont>& pyloFonts();
// The family to draw a face id with: none for "system", the family of an offered face,
// else the fallback.
std::optional<QString> pyloFaceFamily(const QString& faceId, const std::optional<QString>& fallback = std::nullopt);
QStringList pyloOfferedFaces();
// One of the built-in face ids, or "system".
bool isPyloFaceId(const QString& id);

enum class PlayerBackdrop { artTint, page, backdrop };
enum class PlayerArtShape { rounded, square, circle };
enum class PlayerProgress { bar, thin };

struct PyloPlayerLook {
  PlayerBackdrop backdrop = PlayerBackdrop::artTint;
  PlayerArtShape artShape = PlayerArtShape::rounded;
  bool artShadow = true;
  PlayerProgress progress = PlayerProgress::bar;
  bool operator==(const PyloPlayerLook&) const = default;
};

enum class PyloBackdropKind { none, gradient, image };

struct PyloBackdrop {
  PyloBackdropKind kind = PyloBackdropKind::none;
  int specVersion = 1;
  // Shared and never changed once made, member order kept.
  std::shared_ptr<const boost::json::object> spec = std::make_shared<const boost::json::object>();
  QString sha256;
  QString mime;
  qint64 bytes = 0;  // 1 to 1572864 for a picture
  bool operator==(const PyloBackdrop& other) const;
};

enum class PyloThemeVariants { both, darkOnly, lightOnly };
enum class PyloDensity { compact, normal, roomy };
enum class PyloCardStyle { flat, outlined, elevated };
enum class PyloThemeRejection { tooLarge, notJson, notATheme, badVersion };
enum class ThemeEditorMode { simple, advanced };

// A complete theme document: an immutable value, changed by copying.
struct PyloTheme {
  QString id;
  QString name;
  QString author;
  QString base;
  PyloPalette dark;
  PyloPalette light;
  Argb inkOnLightFill = 0xFF0B0A09;
  Argb inkOnDarkFill = 0xFFF2EDE4;
  std::optional<Argb> accent;
  PyloRadii radii;
  PyloGlassTokens glass;
  PyloTypeTokens typography;
  double glowAlpha = 0.32;   // 0 to 0.6
  double glowBlur = 32;      // 0 to 64
  double glowOffsetY = 12;   // -32 to 32
  PyloPlayerLook player;
  PyloBackdrop backdrop;
  PyloThemeVariants variants = PyloThemeVariants::both;
  PyloDensity density = PyloDensity::normal;
  PyloCardStyle cardStyle = PyloCardStyle::flat;

  const PyloPalette& palette(Brightness b) const { return b == Brightness::light ? light : dark; }
  // The blend asked for while animating between two themes: documents are never mixed.
  const PyloTheme& lerp(const PyloTheme* other, double t) const { return other && t >= 0.5 ? *other : *this; }

  bool operator==(const PyloTheme&) const = default;
};

// One contrast issue found by the audit.
struct PyloThemeIssue {
  Brightness brightness = Brightness::dark;
  QString token;
  QString ground;
  double ratio = 0;
  double minimum = 0;
  QString toString() const;
  bool operator==(const PyloThemeIssue&) const = default;
};

struct PyloThemeDecode {
  std::optional<PyloTheme> theme;
  std::optional<PyloThemeRejection> rejection;
};

inline double themeContrast(Argb a, Argb b) { return colour::contrast(a, b); }

}  // namespace pylo
