#include "core/theme/backdrop_gradient.h"

#include <algorithm>
#include <cmath>

namespace pylo {

namespace json = boost::json;

namespace {

constexpr int maxColours = 3;

const QList<QPair<const char*, BackdropGradientKind>>& kindNames() {
  static const QList<QPair<const char*, BackdropGradientKind>> names = {{"linear", BackdropGradientKind::linear},
                                                                        {"radial", BackdropGradientKind::radial},
                                                                        {"mesh", BackdropGradientKind::mesh}};
  return names;
}

std::optional<Argb> colourOf(const json::value& v) {
  if (v.is_int64()) return colour::opaque(Argb(v.get_int64()));
  if (v.is_uint64()) return colour::opaque(Argb(v.get_uint64()));
  return std::nullopt;
}

}  // namespace

boost::json::object BackdropGradient::toJson() const {
  json::array list;
  for (Argb c : colours) list.push_back(std::uint64_t(c));
  json::object o;
  o["colors"] = std::move(list);
  for (const auto& [name, k] : kindNames()) {
    if (k == kind) o["kind"] = name;
  }
  o["angle"] = angle;
  o["moving"] = moving;
  return o;
}

BackdropGradient BackdropGradient::fromJson(const boost::json::value& value) {
  BackdropGradient gradient;
  if (!value.is_object()) return gradient;
  const json::object& o = value.get_object();
  QList<Argb> colours;
  if (const json::value* list = o.if_contains("colors"); list && list->is_array()) {
    const json::array& a = list->get_array();
    for (size_t i = 0; i < std::min<size_t>(a.size(), maxColours); ++i) {
      if (const std::optional<Argb> c = colourOf(a[i])) colours.append(*c);
    }
  }
  if (colours.size() < 2) return gradient;
  gradient.colours = colours;
  if (const json::value* kind = o.if_contains("kind"); kind && kind->is_string()) {
    for (const auto& [name, k] : kindNames()) {
      if (kind->get_string() == name) gradient.kind = k;
    }
  }
  if (const json::value* angle = o.if_contains("angle"); angle && angle->is_number()) {
    const double a = angle->to_number<double>();
    if (std::isfinite(a)) gradient.angle = std::clamp(a, 0.0, 360.0);
  }
  const json::value* moving = o.if_contains("moving");
  gradient.moving = moving && moving->is_bool() && moving->get_bool();
  return gradient;
}

}  // namespace pylo
