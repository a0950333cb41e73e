#include "domain/backdrop/backdrop_choice.h"

#include <algorithm>
#include <cmath>

#include <boost/json/parse.hpp>

#include "core/json/json_writer.h"

namespace pylo {

namespace json = boost::json;

namespace {

struct EffectField {
  const char* key;
  double PhotoEffects::*member;
  double min;
  double max;
};

constexpr EffectField effectFields[] = {
    {"blur", &PhotoEffects::blur, 0, 1},           {"mosaic", &PhotoEffects::mosaic, 0, 1},
    {"brightness", &PhotoEffects::brightness, -1, 1}, {"saturation", &PhotoEffects::saturation, 0, 2},
    {"tint", &PhotoEffects::tint, 0, 1},           {"grain", &PhotoEffects::grain, 0, 1},
    {"vignette", &PhotoEffects::vignette, 0, 1},   {"focalX", &PhotoEffects::focalX, -1, 1},
    {"focalY", &PhotoEffects::focalY, -1, 1},
};

constexpr int bakeFieldCount = 6;

std::optional<double> finiteNumber(const json::value* v) {
  if (!v || !v->is_number()) return std::nullopt;
  const double d = v->to_number<double>();
  if (!std::isfinite(d)) return std::nullopt;
  return d;
}

const json::value* member(const json::value& v, const char* key) {
  return v.is_object() ? v.get_object().if_contains(key) : nullptr;
}

// A name member must be a text when present; anything else spoils the whole choice.
bool nameOk(const json::value* v) { return !v || v->is_string(); }

double channel(Argb c, int shift) { return double((c >> shift) & 0xFF) / 255.0; }

}  // namespace

QString backdropSourceName(BackdropSource source) {
  switch (source) {
    case BackdropSource::photo: return QStringLiteral("photo");
    case BackdropSource::gradient: return QStringLiteral("gradient");
    case BackdropSource::none: break;
  }
  return QStringLiteral("none");
}

BackdropSource backdropSourceFromName(const QString& name) {
  if (name == QLatin1String("photo")) return BackdropSource::photo;
  if (name == QLatin1String("gradient")) return BackdropSource::gradient;
  return BackdropSource::none;
}

PhotoEffects PhotoEffects::neutral() {
  PhotoEffects e;
  e.blur = 0;
  return e;
}

PhotoEffects PhotoEffects::fromJson(const json::value& value) {
  PhotoEffects e;
  for (const EffectField& f : effectFields) {
    if (const std::optional<double> d = finiteNumber(member(value, f.key))) e.*f.member = std::clamp(*d, f.min, f.max);
  }
  return e;
}

json::object PhotoEffects::toJson() const {
  json::object o;
  for (const EffectField& f : effectFields) o[f.key] = double(this->*f.member);
  return o;
}

QString PhotoEffects::bakeKey(Argb accent) const {
  QStringList items;
  for (int i = 0; i < bakeFieldCount; ++i) items.append(QString::number(this->*effectFields[i].member, 'f', 3));
  if (tint > 0) items.append(QString::number(accent, 16));
  return items.join(QLatin1Char(','));
}

PhotoEffects PhotoEffects::clamped() const {
  PhotoEffects e = *this;
  for (const EffectField& f : effectFields) {
    const double v = e.*f.member;
    e.*f.member = std::isfinite(v) ? std::clamp(v, f.min, f.max) : PhotoEffects().*f.member;
  }
  return e;
}

BackdropSpec BackdropSpec::asBeforeSpec() {
  BackdropSpec spec;
  spec.source = BackdropSource::photo;
  spec.photo = PhotoEffects::neutral();
  spec.asBefore = true;
  return spec;
}

BackdropSpec BackdropSpec::decode(const QString& text) {
  boost::system::error_code error;
  const json::value root = json::parse(text.toStdString(), error);
  if (error || !root.is_object()) return {};
  const json::value* source = member(root, "source");
  const json::value* gradient = member(root, "gradient");
  if (!nameOk(source) || (gradient && !nameOk(member(*gradient, "kind")))) return {};
  BackdropSpec spec;
  if (source) spec.source = backdropSourceFromName(fromJsonString(source->get_string()));
  if (const json::value* photo = member(root, "photo")) spec.photo = PhotoEffects::fromJson(*photo);
  if (gradient) spec.gradient = BackdropGradient::fromJson(*gradient);
  const json::value* asBefore = member(root, "asBefore");
  spec.asBefore = asBefore && asBefore->is_bool() && asBefore->get_bool();
  return spec;
}

QString BackdropSpec::encode() const {
  json::object o;
  o["v"] = 1;
  o["source"] = toJsonString(backdropSourceName(source));
  o["photo"] = photo.toJson();
  o["gradient"] = gradient.toJson();
  if (asBefore) o["asBefore"] = true;
  return QString::fromStdString(writeJson(o));
}

std::optional<BackdropTone> BackdropTone::fromJson(const json::value& value) {
  if (!value.is_array() || value.get_array().size() != 3) return std::nullopt;
  Argb c[3];
  for (int i = 0; i < 3; ++i) {
    const json::value& v = value.get_array()[size_t(i)];
    if (v.is_int64()) c[i] = Argb(v.get_int64());
    else if (v.is_uint64()) c[i] = Argb(v.get_uint64());
    else return std::nullopt;
  }
  return BackdropTone{c[0], c[1], c[2]};
}

json::value BackdropTone::toJson() const {
  return json::array{std::uint64_t(average), std::uint64_t(lightest), std::uint64_t(darkest)};
}

BackdropTone BackdropTone::ofColours(const QList<Argb>& colours) {
  if (colours.isEmpty()) return {};
  double r = 0, g = 0, b = 0;
  for (Argb c : colours) {
    r += channel(c, 16);
    g += channel(c, 8);
    b += channel(c, 0);
  }
  const double n = double(colours.size());
  const auto to8 = [](double v) { return int(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  BackdropTone tone;
  tone.average = colour::argb(0xFF, to8(r / n), to8(g / n), to8(b / n));
  QList<Argb> sorted = colours;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](Argb a, Argb b) { return colour::luminance(a) < colour::luminance(b); });
  tone.darkest = sorted.first();
  tone.lightest = sorted.last();
  return tone;
}

BackdropLook BackdropLook::ofGradient(const BackdropGradient& gradient) {
  BackdropLook look;
  look.gradient = gradient;
  look.tone = BackdropTone::ofColours(gradient.colours);
  return look;
}

BackdropLook BackdropLook::ofPicture(const QString& path, const PhotoEffects& effects, std::optional<BackdropTone> tone) {
  BackdropLook look;
  look.path = path;
  look.effects = effects;
  look.tone = tone;
  return look;
}

double readableScrim(Argb page, const BackdropTone& tone, const QList<ScrimNeed>& needs, double max, double vignette) {
  Argb dark = tone.darkest;
  if (vignette > 0) dark = colour::alphaBlend(colour::withOpacity(colour::black, 0.6 * vignette), tone.darkest);
  const Argb samples[] = {tone.average, tone.lightest, dark};
  const long top = std::lround(max * 100);
  for (long i = 30; i < top; ++i) {
    const double alpha = double(i) / 100;
    const bool passes = std::all_of(std::begin(samples), std::end(samples), [&](Argb s) {
      const Argb ground = colour::alphaBlend(colour::withOpacity(page, alpha), s);
      return std::all_of(needs.begin(), needs.end(), [&](const ScrimNeed& need) {
        return colour::contrast(colour::alphaBlend(need.words, ground), ground) >= need.min;
      });
    });
    if (passes) return alpha;
  }
  return max;
}

bool backdropMotionAllowed(bool reduceMotion, bool reduceEffects, bool powerSaving) {
  return !reduceMotion && !reduceEffects && !powerSaving;
}

}  // namespace pylo
