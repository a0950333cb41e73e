#include "core/theme/pylo_theme_codec.h"

#include "core/json/json_writer.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include "core/theme/pylo_theme_audit.h"
#include "core/theme/pylo_themes.h"

namespace pylo {

namespace json = boost::json;

namespace {

constexpr int maxWords = 40;
constexpr int maxFamily = 64;
constexpr qint64 maxPictureBytes = 1572864;
constexpr qsizetype maxSpecBytes = 16384;
constexpr int plainDepth = 7;
constexpr qsizetype maxPlainString = 512;
constexpr qsizetype maxPlainKey = 64;

template <typename E>
using Names = QList<QPair<const char*, E>>;

const Names<PyloThemeVariants> variantNames = {
    {"both", PyloThemeVariants::both}, {"darkOnly", PyloThemeVariants::darkOnly},
    {"lightOnly", PyloThemeVariants::lightOnly}};
const Names<PyloDensity> densityNames = {
    {"compact", PyloDensity::compact}, {"normal", PyloDensity::normal}, {"roomy", PyloDensity::roomy}};
const Names<PyloCardStyle> cardStyleNames = {
    {"flat", PyloCardStyle::flat}, {"outlined", PyloCardStyle::outlined}, {"elevated", PyloCardStyle::elevated}};
const Names<PlayerBackdrop> playerBackdropNames = {
    {"artTint", PlayerBackdrop::artTint}, {"page", PlayerBackdrop::page}, {"backdrop", PlayerBackdrop::backdrop}};
const Names<PlayerArtShape> artShapeNames = {
    {"rounded", PlayerArtShape::rounded}, {"square", PlayerArtShape::square}, {"circle", PlayerArtShape::circle}};
const Names<PlayerProgress> progressNames = {{"bar", PlayerProgress::bar}, {"thin", PlayerProgress::thin}};
const Names<PyloBackdropKind> backdropKindNames = {
    {"none", PyloBackdropKind::none}, {"gradient", PyloBackdropKind::gradient}, {"image", PyloBackdropKind::image}};

template <typename E>
const char* nameOf(const Names<E>& names, E value) {
  for (const auto& [name, v] : names) {
    if (v == value) return name;
  }
  return names.front().first;
}

template <typename E>
std::optional<E> named(const Names<E>& names, const QString& name) {
  for (const auto& [known, value] : names)
    if (name == QLatin1String(known)) return value;
  return std::nullopt;
}

QString qstring(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

json::string jsonString(const QString& s) {
  const QByteArray utf8 = s.toUtf8();
  return json::string(std::string_view(utf8.constData(), size_t(utf8.size())));
}

const json::object& objectAt(const json::object& o, std::string_view key) {
  static const json::object empty;
  const json::value* v = o.if_contains(key);
  return v && v->is_object() ? v->get_object() : empty;
}

std::optional<QString> stringAt(const json::object& o, std::string_view key) {
  const json::value* v = o.if_contains(key);
  if (!v || !v->is_string()) return std::nullopt;
  return qstring(v->get_string());
}

std::optional<double> finiteNumber(const json::value* v) {
  if (!v) return std::nullopt;
  double d;
  switch (v->kind()) {
    case json::kind::int64: d = double(v->get_int64()); break;
    case json::kind::uint64: d = double(v->get_uint64()); break;
    case json::kind::double_: d = v->get_double(); break;
    default: return std::nullopt;
  }
  if (!std::isfinite(d)) return std::nullopt;
  return d;
}

// A JSON integer (never a real, even a whole one); very large ones saturate.
std::optional<qint64> integerOf(const json::value* v) {
  if (!v) return std::nullopt;
  if (v->is_int64()) return v->get_int64();
  if (v->is_uint64()) return qint64(std::min<std::uint64_t>(v->get_uint64(), std::numeric_limits<qint64>::max()));
  return std::nullopt;
}

double numberAt(const json::object& o, std::string_view key, double lo, double hi, double fallback) {
  const std::optional<double> n = finiteNumber(o.if_contains(key));
  return n ? std::clamp(*n, lo, hi) : fallback;
}

std::optional<Argb> colourAt(const json::object& o, std::string_view key) {
  const json::value* v = o.if_contains(key);
  return v ? PyloThemeCodec::parseColour(*v) : std::nullopt;
}

Argb colourAt(const json::object& o, std::string_view key, Argb fallback, bool opaque) {
  const std::optional<Argb> c = colourAt(o, key);
  if (!c) return fallback;
  return opaque ? colour::opaque(*c) : *c;
}

template <typename E>
E choiceAt(const json::object& o, std::string_view key, const Names<E>& names, E fallback) {
  const json::value* v = o.if_contains(key);
  if (!v || !v->is_string()) return fallback;
  for (const auto& [name, value] : names) {
    if (v->get_string() == name) return value;
  }
  return fallback;
}

QString cutToGraphemes(const QString& text, int max) {
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  qsizetype end = 0;
  for (int count = 0; count < max; ++count) {
    end = finder.toNextBoundary();
    if (end < 0) return text;
  }
  return text.left(end);
}

QString wordsAt(const json::object& o, std::string_view key, const QString& fallback) {
  const std::optional<QString> text = stringAt(o, key);
  if (!text) return fallback;
  const QString cleaned = PyloThemeCodec::cleanWords(*text);
  return cleaned.isEmpty() ? fallback : cutToGraphemes(cleaned, maxWords);
}

bool isLowerHexDigit(QChar c) {
  return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
}

bool isHexDigit(QChar c) { return isLowerHexDigit(c) || (c >= QLatin1Char('A') && c <= QLatin1Char('F')); }

bool isLowerHex(const QString& text, qsizetype length) {
  return text.size() == length && std::all_of(text.begin(), text.end(), isLowerHexDigit);
}

bool isSha256(const std::optional<QString>& text) { return text && isLowerHex(*text, 64); }

// --- backdrop -------------------------------------------------------------------------------

bool isPlainString(const json::string& s) {
  const QString text = qstring(s);
  if (text.size() > maxPlainString) return false;
  const QString lower = text.toLower();
  return !lower.contains(QLatin1String("://")) && !lower.contains(QLatin1Char('<')) &&
         !lower.startsWith(QLatin1String("data:")) && !lower.startsWith(QLatin1String("javascript:"));
}

bool isPlain(const json::value& v, int depth) {
  if (depth >= plainDepth) return false;
  switch (v.kind()) {
    case json::kind::null:
    case json::kind::bool_: return true;
    case json::kind::int64:
    case json::kind::uint64:
    case json::kind::double_: return finiteNumber(&v).has_value();
    case json::kind::string: return isPlainString(v.get_string());
    case json::kind::array:
      return std::all_of(v.get_array().begin(), v.get_array().end(),
                         [depth](const json::value& e) { return isPlain(e, depth + 1); });
    case json::kind::object:
      return std::all_of(v.get_object().begin(), v.get_object().end(), [depth](const json::key_value_pair& m) {
        return qstring(m.key()).size() <= maxPlainKey && isPlain(m.value(), depth + 1);
      });
  }
  return false;
}

bool isMime(const std::optional<QString>& mime) {
  return mime && (*mime == QLatin1String("image/jpeg") || *mime == QLatin1String("image/png") ||
                  *mime == QLatin1String("image/webp"));
}

PyloBackdrop readBackdrop(const json::object& o) {
  const PyloBackdrop none;
  const PyloBackdropKind kind = choiceAt(o, "kind", backdropKindNames, PyloBackdropKind::none);
  if (kind == PyloBackdropKind::none) return none;
  const json::object& spec = objectAt(o, "spec");
  if (!isPlain(spec, 0) || qsizetype(writeJson(spec).size()) > maxSpecBytes) return none;
  PyloBackdrop backdrop;
  backdrop.kind = kind;
  const json::object& image = objectAt(o, "image");
  if (!image.empty()) {
    const std::optional<QString> sha256 = stringAt(image, "sha256");
    const std::optional<QString> mime = stringAt(image, "mime");
    const std::optional<qint64> bytes = integerOf(image.if_contains("bytes"));
    if (!isSha256(sha256) || !isMime(mime) || !bytes || *bytes < 1 || *bytes > maxPictureBytes) return none;
    backdrop.sha256 = *sha256;
    backdrop.mime = *mime;
    backdrop.bytes = *bytes;
  } else if (kind == PyloBackdropKind::image) {
    return none;
  }
  const std::optional<qint64> version = integerOf(o.if_contains("specVersion"));
  backdrop.specVersion = version && *version >= 1 && *version <= std::numeric_limits<int>::max() ? int(*version) : 1;
  backdrop.spec = std::make_shared<const json::object>(spec);
  return backdrop;
}

json::object writeBackdrop(const PyloBackdrop& backdrop) {
  json::object o;
  o["kind"] = nameOf(backdropKindNames, backdrop.kind);
  o["specVersion"] = backdrop.specVersion;
  o["spec"] = *backdrop.spec;
  if (!backdrop.sha256.isEmpty()) {
    json::object image;
    image["sha256"] = jsonString(backdrop.sha256);
    image["mime"] = jsonString(backdrop.mime);
    image["bytes"] = backdrop.bytes;
    o["image"] = std::move(image);
  }
  return o;
}

// --- palette --------------------------------------------------------------------------------

constexpr int opaqueGrounds = 4;  // page, surface, surfaceHigh, dragSurface

PyloShadows readShadows(const json::object& o, std::string_view key, const PyloShadows& fallback) {
  const json::value* v = o.if_contains(key);
  if (!v || !v->is_array() || v->get_array().size() > 3) return fallback;
  PyloShadows list;
  for (const json::value& element : v->get_array()) {
    if (!element.is_object()) return fallback;
    const json::object& s = element.get_object();
    const std::optional<Argb> c = colourAt(s, "color");
    if (!c) return fallback;
    list.append(PyloBoxShadow{*c, numberAt(s, "blur", 0, 64, 0), numberAt(s, "spread", -8, 8, 0),
                              numberAt(s, "x", -32, 32, 0), numberAt(s, "y", -32, 32, 0)});
  }
  return list;
}

PyloPalette readPalette(const json::object& o, std::string_view key, const PyloPalette& fallback) {
  const json::object& p = objectAt(o, key);
  if (p.empty()) return fallback;
  QList<QPair<QString, std::optional<Argb>>> colours;
  const QList<QString>& names = PyloPalette::colourNames();
  for (qsizetype i = 0; i < names.size(); ++i) {
    const QByteArray name = names[i].toLatin1();
    std::optional<Argb> c = colourAt(p, std::string_view(name.constData(), size_t(name.size())));
    if (c && i < opaqueGrounds) c = colour::opaque(*c);
    colours.append({names[i], c});
  }
  PyloOverrideMap overrides;
  for (const QString& name : PyloPalette::overrideNames()) {
    const QByteArray key8 = name.toLatin1();
    const std::optional<Argb> c = colourAt(p, std::string_view(key8.constData(), size_t(key8.size())));
    overrides.append({name, c ? std::optional<Argb>(colour::opaque(*c)) : std::nullopt});
  }
  PyloPalette palette = fallback.withColours(colours).withOverrides(overrides);
  palette.dimCurve = numberAt(p, "dimCurve", 1, 2, fallback.dimCurve);
  palette.scrim = numberAt(p, "scrim", 0.85, 1, fallback.scrim);
  const json::object& shadows = objectAt(p, "shadows");
  palette.shadowCard = readShadows(shadows, "card", fallback.shadowCard);
  palette.shadowFloat = readShadows(shadows, "float", fallback.shadowFloat);
  palette.shadowSheet = readShadows(shadows, "sheet", fallback.shadowSheet);
  return palette;
}

json::array writeShadows(const PyloShadows& shadows) {
  json::array list;
  for (const PyloBoxShadow& s : shadows) {
    json::object o;
    o["color"] = jsonString(PyloThemeCodec::colourHex(s.colour));
    o["blur"] = s.blur;
    o["x"] = s.dx;
    o["y"] = s.dy;
    if (s.spread != 0) o["spread"] = s.spread;
    list.push_back(std::move(o));
  }
  return list;
}

json::object writePalette(const PyloPalette& palette) {
  json::object o;
  for (const auto& [name, c] : palette.colours()) o[name.toStdString()] = jsonString(PyloThemeCodec::colourHex(c));
  for (const auto& [name, c] : palette.overrides()) o[name.toStdString()] = jsonString(PyloThemeCodec::colourHex(*c));
  o["dimCurve"] = palette.dimCurve;
  o["scrim"] = palette.scrim;
  json::object shadows;
  shadows["card"] = writeShadows(palette.shadowCard);
  shadows["float"] = writeShadows(palette.shadowFloat);
  shadows["sheet"] = writeShadows(palette.shadowSheet);
  o["shadows"] = std::move(shadows);
  return o;
}

// --- other members --------------------------------------------------------------------------

QString faceAt(const json::object& o, std::string_view key, const QString& fallback) {
  const std::optional<QString> id = stringAt(o, key);
  return id && isPyloFaceId(*id) ? *id : fallback;
}

std::optional<PyloFontRef> fontRefAt(const json::object& o, std::string_view key) {
  const json::value* v = o.if_contains(key);
  return v ? PyloFontRef::fromJson(*v) : std::nullopt;
}

PyloTypeTokens readType(const json::object& o, const PyloTypeTokens& fallback) {
  PyloTypeTokens type;
  type.brand = faceAt(o, "brand", fallback.brand);
  type.body = faceAt(o, "body", fallback.body);
  type.scale = numberAt(o, "scale", 0.9, 1.15, fallback.scale);
  type.brandFont = fontRefAt(o, "brandFont");
  type.bodyFont = fontRefAt(o, "bodyFont");
  return type;
}

QString readId(const json::object& o) {
  // Anchored on the whole text: "$" alone would also let a final line feed through.
  static const QRegularExpression pattern(
      QRegularExpression::anchoredPattern(QStringLiteral("[a-z0-9][a-z0-9-]{0,63}")));
  const std::optional<QString> id = stringAt(o, "id");
  return id && pattern.match(*id).hasMatch() ? *id : QStringLiteral("imported");
}

const PyloTheme& baseFor(const json::object& o) {
  const std::optional<QString> id = stringAt(o, "base");
  const PyloTheme* preset = id ? PyloThemes::builtIn(*id) : nullptr;
  return preset ? *preset : PyloThemes::slate();
}

bool inksFit(Argb onLightFill, Argb onDarkFill) {
  return colour::luminance(onLightFill) <= 0.2 && colour::luminance(onDarkFill) >= 0.6;
}

PyloThemeDecode rejected(PyloThemeRejection rejection) { return {std::nullopt, rejection}; }

}  // namespace

boost::json::object PyloFontRef::toJson() const {
  json::object o;
  o["source"] = source == PyloFontSource::google ? "google" : "custom";
  o["family"] = jsonString(family);
  if (source == PyloFontSource::google) {
    json::array list;
    for (int w : weights) list.push_back(w);
    o["weights"] = std::move(list);
  } else {
    o["sha256"] = jsonString(sha256);
  }
  return o;
}

std::optional<PyloFontRef> PyloFontRef::fromJson(const boost::json::value& value) {
  if (!value.is_object()) return std::nullopt;
  const json::object& o = value.get_object();
  const std::optional<QString> family = stringAt(o, "family");
  const std::optional<QString> source = stringAt(o, "source");
  if (!family || !source) return std::nullopt;
  PyloFontRef ref;
  ref.family = PyloThemeCodec::cleanWords(*family);
  if (ref.family.isEmpty() || ref.family.size() > maxFamily) return std::nullopt;
  if (*source == QLatin1String("google")) {
    ref.source = PyloFontSource::google;
    const json::value* weights = o.if_contains("weights");
    if (weights && weights->is_array()) {
      const json::array& list = weights->get_array();
      for (size_t i = 0; i < std::min<size_t>(list.size(), 9); ++i) {
        const std::optional<qint64> w = integerOf(&list[i]);
        if (w && *w >= 100 && *w <= 900 && *w % 100 == 0) ref.weights.append(int(*w));
      }
    }
    if (ref.weights.isEmpty()) ref.weights = {400, 700};
    return ref;
  }
  if (*source == QLatin1String("custom")) {
    const std::optional<QString> sha256 = stringAt(o, "sha256");
    if (!isSha256(sha256)) return std::nullopt;
    ref.source = PyloFontSource::custom;
    ref.sha256 = *sha256;
    return ref;
  }
  return std::nullopt;
}

namespace PyloThemeCodec {

QString cleanWords(const QString& text) {
  QString kept;
  kept.reserve(text.size());
  for (QChar c : text) {
    const char16_t u = c.unicode();
    const bool removed = u <= 0x1F || u == 0x7F || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
    if (!removed) kept.append(c);
  }
  return kept.trimmed();
}

std::optional<Argb> parseColour(const boost::json::value& value) {
  if (!value.is_string()) return std::nullopt;
  const QString text = qstring(value.get_string()).trimmed();
  if (!text.startsWith(QLatin1Char('#'))) return std::nullopt;
  QString hex = text.mid(1);
  if (!std::all_of(hex.begin(), hex.end(), isHexDigit)) return std::nullopt;
  if (hex.size() == 3) {
    const QChar doubled[] = {hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
    hex = QString(doubled, 6);
  }
  if (hex.size() == 6) return 0xFF000000u | hex.toUInt(nullptr, 16);
  if (hex.size() == 8) {
    const Argb rgba = hex.toUInt(nullptr, 16);
    return (rgba >> 8) | (rgba << 24);
  }
  return std::nullopt;
}

QString colourHex(Argb c) {
  QString text = QStringLiteral("#%1").arg(c & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
  if (colour::alpha(c) != 0xFF) text += QStringLiteral("%1").arg(colour::alpha(c), 2, 16, QLatin1Char('0'));
  return text.toUpper();
}

PyloThemeDecode decode(const QString& text, bool repair) {
  const QByteArray utf8 = text.toUtf8();
  if (utf8.size() > maxBytes) return rejected(PyloThemeRejection::tooLarge);
  // The parser's own depth limit (32): the document model frees nested values recursively,
  // so a deep document must never be built.
  boost::system::error_code error;
  const json::value value = json::parse(std::string_view(utf8.constData(), size_t(utf8.size())), error);
  if (error || !value.is_object()) return rejected(PyloThemeRejection::notJson);
  return fromJson(value.get_object(), repair);
}

PyloThemeDecode fromJson(const boost::json::object& o, bool repair) {
  if (stringAt(o, "format") != QStringLiteral("pylo.theme")) return rejected(PyloThemeRejection::notATheme);
  const std::optional<qint64> version = integerOf(o.if_contains("version"));
  if (!version || *version < 1) return rejected(PyloThemeRejection::badVersion);

  const PyloTheme& base = baseFor(o);
  PyloTheme theme;
  theme.base = base.id;
  theme.variants = choiceAt(o, "variants", variantNames, PyloThemeVariants::both);
  theme.density = choiceAt(o, "density", densityNames, base.density);
  theme.cardStyle = choiceAt(o, "cardStyle", cardStyleNames, base.cardStyle);
  theme.id = readId(o);
  theme.name = wordsAt(o, "name", QStringLiteral("Untitled"));
  theme.author = wordsAt(o, "author", QString());
  theme.dark = readPalette(o, "dark", base.dark);
  theme.light = readPalette(o, "light", base.light);

  const json::object& inks = objectAt(o, "inks");
  theme.inkOnLightFill = colourAt(inks, "onLightFill", base.inkOnLightFill, true);
  theme.inkOnDarkFill = colourAt(inks, "onDarkFill", base.inkOnDarkFill, true);
  if (!inksFit(theme.inkOnLightFill, theme.inkOnDarkFill)) {
    theme.inkOnLightFill = base.inkOnLightFill;
    theme.inkOnDarkFill = base.inkOnDarkFill;
  }
  if (const std::optional<Argb> accent = colourAt(o, "accent")) theme.accent = colour::opaque(*accent);

  const json::object& radii = objectAt(o, "radii");
  theme.radii.chip = numberAt(radii, "chip", 0, 40, base.radii.chip);
  theme.radii.thumb = numberAt(radii, "thumb", 0, 40, base.radii.thumb);
  theme.radii.control = numberAt(radii, "control", 0, 40, base.radii.control);
  theme.radii.tile = numberAt(radii, "tile", 0, 40, base.radii.tile);
  theme.radii.card = numberAt(radii, "card", 0, 40, base.radii.card);
  theme.radii.sheet = numberAt(radii, "sheet", 0, 40, base.radii.sheet);

  const json::object& glass = objectAt(o, "glass");
  theme.glass.blur = numberAt(glass, "blur", 0, 40, base.glass.blur);
  theme.glass.tintDark = numberAt(glass, "tintDark", 0.8, 1, base.glass.tintDark);
  theme.glass.tintLight = numberAt(glass, "tintLight", 0.9, 1, base.glass.tintLight);

  theme.typography = readType(objectAt(o, "type"), base.typography);

  const json::object& glow = objectAt(o, "glow");
  theme.glowAlpha = numberAt(glow, "alpha", 0, 0.6, base.glowAlpha);
  theme.glowBlur = numberAt(glow, "blur", 0, 64, base.glowBlur);
  theme.glowOffsetY = numberAt(glow, "y", -32, 32, base.glowOffsetY);

  const json::object& player = objectAt(o, "player");
  theme.player.backdrop = choiceAt(player, "backdrop", playerBackdropNames, PlayerBackdrop::artTint);
  theme.player.artShape = choiceAt(player, "artShape", artShapeNames, PlayerArtShape::rounded);
  const json::value* shadow = player.if_contains("artShadow");
  theme.player.artShadow = shadow && shadow->is_bool() ? shadow->get_bool() : true;
  theme.player.progress = choiceAt(player, "progress", progressNames, PlayerProgress::bar);

  theme.backdrop = readBackdrop(objectAt(o, "backdrop"));

  theme = PyloThemes::derive(theme);
  if (repair && !PyloThemeAudit::check(theme).isEmpty()) theme = PyloThemeAudit::repair(theme);
  return {std::move(theme), std::nullopt};
}

boost::json::object toJson(const PyloTheme& theme) {
  json::object o;
  o["format"] = "pylo.theme";
  o["version"] = 1;
  o["id"] = jsonString(theme.id);
  o["name"] = jsonString(theme.name);
  if (!theme.author.isEmpty()) o["author"] = jsonString(theme.author);
  o["base"] = jsonString(theme.base);
  o["variants"] = nameOf(variantNames, theme.variants);
  o["density"] = nameOf(densityNames, theme.density);
  o["cardStyle"] = nameOf(cardStyleNames, theme.cardStyle);
  o["dark"] = writePalette(theme.dark);
  o["light"] = writePalette(theme.light);
  o["inks"] = json::object{{"onLightFill", jsonString(colourHex(theme.inkOnLightFill))},
                           {"onDarkFill", jsonString(colourHex(theme.inkOnDarkFill))}};
  if (theme.accent) o["accent"] = jsonString(colourHex(*theme.accent));
  json::object radii;
  for (const auto& [name, r] : theme.radii.steps()) radii[name.toStdString()] = r;
  o["radii"] = std::move(radii);
  o["glass"] = json::object{
      {"blur", theme.glass.blur}, {"tintDark", theme.glass.tintDark}, {"tintLight", theme.glass.tintLight}};
  json::object type;
  type["brand"] = jsonString(theme.typography.brand);
  type["body"] = jsonString(theme.typography.body);
  type["scale"] = theme.typography.scale;
  if (theme.typography.brandFont) type["brandFont"] = theme.typography.brandFont->toJson();
  if (theme.typography.bodyFont) type["bodyFont"] = theme.typography.bodyFont->toJson();
  o["type"] = std::move(type);
  o["glow"] = json::object{{"alpha", theme.glowAlpha}, {"blur", theme.glowBlur}, {"y", theme.glowOffsetY}};
  o["player"] = json::object{{"backdrop", nameOf(playerBackdropNames, theme.player.backdrop)},
                             {"artShape", nameOf(artShapeNames, theme.player.artShape)},
                             {"artShadow", theme.player.artShadow},
                             {"progress", nameOf(progressNames, theme.player.progress)}};
  o["backdrop"] = writeBackdrop(theme.backdrop);
  return o;
}

QString encode(const PyloTheme& theme) { return QString::fromStdString(writeJson(toJson(theme), JsonLayout::indented)); }

QString densityName(PyloDensity density) { return QLatin1String(nameOf(densityNames, density)); }
std::optional<PyloDensity> densityNamed(const QString& name) { return named(densityNames, name); }
QString cardStyleName(PyloCardStyle style) { return QLatin1String(nameOf(cardStyleNames, style)); }
std::optional<PyloCardStyle> cardStyleNamed(const QString& name) { return named(cardStyleNames, name); }
QString artShapeName(PlayerArtShape shape) { return QLatin1String(nameOf(artShapeNames, shape)); }
std::optional<PlayerArtShape> artShapeNamed(const QString& name) { return named(artShapeNames, name); }

}  // namespace PyloThemeCodec
}  // namespace pylo
