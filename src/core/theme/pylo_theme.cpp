#include "core/theme/pylo_theme.h"

#include <algorithm>

#include "core/json/json_writer.h"

namespace pylo {

namespace {

using ColourMember = Argb PyloPalette::*;
using OverrideMember = std::optional<Argb> PyloPalette::*;

const QList<QPair<QString, ColourMember>>& colourMembers() {
  static const QList<QPair<QString, ColourMember>> members = {
      {"page", &PyloPalette::page},
      {"surface", &PyloPalette::surface},
      {"surfaceHigh", &PyloPalette::surfaceHigh},
      {"dragSurface", &PyloPalette::dragSurface},
      {"ink", &PyloPalette::ink},
      {"secondary", &PyloPalette::secondary},
      {"tertiary", &PyloPalette::tertiary},
      {"placeholder", &PyloPalette::placeholder},
      {"quaternary", &PyloPalette::quaternary},
      {"hairline", &PyloPalette::hairline},
      {"hairlineStrong", &PyloPalette::hairlineStrong},
      {"edge", &PyloPalette::edge},
      {"fill4", &PyloPalette::fill4},
      {"fill6", &PyloPalette::fill6},
      {"fill8", &PyloPalette::fill8},
      {"fill10", &PyloPalette::fill10},
      {"fill12", &PyloPalette::fill12},
      {"fill14", &PyloPalette::fill14},
      {"status", &PyloPalette::status},
      {"away", &PyloPalette::away},
      {"offline", &PyloPalette::offline},
      {"danger", &PyloPalette::danger},
      {"dangerText", &PyloPalette::dangerText},
      {"onDanger", &PyloPalette::onDanger},
      {"barrier", &PyloPalette::barrier},
  };
  return members;
}

const QList<QPair<QString, OverrideMember>>& overrideMembers() {
  static const QList<QPair<QString, OverrideMember>> members = {
      {"navBar", &PyloPalette::navBar},
      {"miniPlayer", &PyloPalette::miniPlayer},
      {"player", &PyloPalette::player},
      {"card", &PyloPalette::card},
  };
  return members;
}

// The shortest form of a real with at least one decimal: 7 -> "7.0", 4.5 -> "4.5".
QString shortReal(double v) {
  QString text = QString::number(v, 'g', 17);
  for (int precision = 1; precision <= 17; ++precision) {
    const QString candidate = QString::number(v, 'g', precision);
    if (candidate.toDouble() == v) {
      text = candidate;
      break;
    }
  }
  if (!text.contains('.') && !text.contains('e')) text += QStringLiteral(".0");
  return text;
}

}  // namespace

const QList<QString>& PyloPalette::colourNames() {
  static const QList<QString> names = [] {
    QList<QString> list;
    for (const auto& [name, member] : colourMembers()) list << name;
    return list;
  }();
  return names;
}

const QList<QString>& PyloPalette::overrideNames() {
  static const QList<QString> names = {"navBar", "miniPlayer", "player", "card"};
  return names;
}

PyloColourMap PyloPalette::colours() const {
  PyloColourMap map;
  map.reserve(colourMembers().size());
  for (const auto& [name, member] : colourMembers()) map.append({name, this->*member});
  return map;
}

PyloOverrideMap PyloPalette::overrides() const {
  PyloOverrideMap map;
  for (const auto& [name, member] : overrideMembers()) {
    if (this->*member) map.append({name, this->*member});
  }
  return map;
}

std::optional<Argb> PyloPalette::colour(const QString& name) const {
  for (const auto& [token, member] : colourMembers()) {
    if (token == name) return this->*member;
  }
  return std::nullopt;
}

PyloPalette PyloPalette::withColours(const QList<QPair<QString, std::optional<Argb>>>& map) const {
  PyloPalette next = *this;
  for (const auto& [name, value] : map) {
    if (!value) continue;
    for (const auto& [token, member] : colourMembers()) {
      if (token == name) next.*member = *value;
    }
  }
  return next;
}

PyloPalette PyloPalette::withOverrides(const PyloOverrideMap& map) const {
  PyloPalette next = *this;
  for (const auto& [name, value] : map) {
    for (const auto& [token, member] : overrideMembers()) {
      if (token == name) next.*member = value;
    }
  }
  return next;
}

QList<QPair<QString, double>> PyloRadii::steps() const {
  return {{"chip", chip}, {"thumb", thumb}, {"control", control}, {"tile", tile}, {"card", card}, {"sheet", sheet}};
}

PyloRadii PyloRadii::scaled(double factor) const {
  const double f = std::clamp(factor, 0.0, 2.0);
  auto scale = [f](double r) { return std::clamp(r * f, 0.0, 40.0); };
  return {scale(chip), scale(thumb), scale(control), scale(tile), scale(card), scale(sheet)};
}

QString PyloFontRef::key() const {
  if (source == PyloFontSource::custom) return QStringLiteral("custom:") + sha256;
  QStringList parts;
  for (int w : weights) parts << QString::number(w);
  return QStringLiteral("google:") + family + QLatin1Char(':') + parts.join(QLatin1Char(','));
}

const QList<PyloFont>& pyloFonts() {
  static const QList<PyloFont> fonts = {
      {"outfit", "Outfit", true},
      {"inter", "Inter", false},
      {"manrope", "Manrope", false},
      {"dm-sans", "DM Sans", false},
      {"space-grotesk", "Space Grotesk", false},
      {"sora", "Sora", false},
      {"fraunces", "Fraunces", false},
      {"playfair", "Playfair Display", false},
      {"jetbrains-mono", "JetBrains Mono", false},
  };
  return fonts;
}

std::optional<QString> pyloFaceFamily(const QString& faceId, const std::optional<QString>& fallback) {
  if (faceId == QLatin1String("system")) return std::nullopt;
  for (const PyloFont& font : pyloFonts()) {
    if (font.id == faceId && font.offered) return font.family;
  }
  return fallback;
}

QStringList pyloOfferedFaces() {
  QStringList ids;
  for (const PyloFont& font : pyloFonts()) {
    if (font.offered) ids << font.id;
  }
  ids << QStringLiteral("system");
  return ids;
}

bool isPyloFaceId(const QString& id) {
  return id == QLatin1String("system") ||
         std::any_of(pyloFonts().begin(), pyloFonts().end(), [&id](const PyloFont& f) { return f.id == id; });
}

bool PyloBackdrop::operator==(const PyloBackdrop& other) const {
  return kind == other.kind && specVersion == other.specVersion &&
         writeJson(*spec) == writeJson(*other.spec) && sha256 == other.sha256 &&
         mime == other.mime && bytes == other.bytes;
}

QString PyloThemeIssue::toString() const {
  return QStringLiteral("%1.%2 on %3: %4:1, needs %5:1")
      .arg(brightness == Brightness::dark ? QStringLiteral("dark") : QStringLiteral("light"), token, ground,
           QString::number(ratio, 'f', 2), shortReal(minimum));
}

}  // namespace pylo
