#include "ui/rows/star_rating_rules.h"

#include <algorithm>
#include <cmath>

#include "l10n/messages.h"

namespace pylo {

namespace StarRatingRules {

QString halfStarLabel(int value) {
  const int whole = value / 2;
  const bool half = value % 2 == 1;
  if (whole == 0) return half ? QStringLiteral("½") : QStringLiteral("0");
  return QString::number(whole) + (half ? QStringLiteral("½") : QString());
}

Star starFor(int index, std::optional<int> value) {
  const int d = value.value_or(0) - 2 * index;
  if (d >= 2) return Star::full;
  return d == 1 ? Star::half : Star::outline;
}

bool starLit(int index, std::optional<int> value) { return value.value_or(0) - 2 * index > 0; }

QString readerValue(std::optional<int> value) {
  const L& words = L::of();
  return value ? words.a11yStars(*value / 2.0) : words.a11yNotRated();
}

std::optional<int> increased(std::optional<int> value) {
  const int v = value.value_or(0);
  return v <= most - 1 ? std::optional<int>(v + 1) : std::nullopt;
}

std::optional<int> decreased(std::optional<int> value) {
  return value && *value >= 1 ? std::optional<int>(*value - 1) : std::nullopt;
}

double span(double width) { return std::max(width - 2 * sliderInset, 1.0); }

double starX(int value, double width) { return span(width) * value / double(most) + sliderInset; }

double starSize(int value) { return value / double(most) * 30 + 16; }

int valueAt(double x, double width) {
  const double p = std::clamp((x - sliderInset) / span(width), 0.0, 1.0);
  return int(std::lround(p * most));
}

double labelLeft(int value, double width) {
  return std::clamp(starX(value, width) - labelWidth / 2, 0.0, std::max(width - labelWidth, 0.0));
}

bool commits(int sliding, std::optional<int> owner) { return !owner || *owner != sliding; }

}  // namespace StarRatingRules

QString StarRatingLook::stepText(int value) { return L::of().a11yStars(value / 2.0); }

QString StarRatingLook::unitWord(int value) {
  const L& words = L::of();
  return value % 2 == 1 ? words.srHalfStarsWord() : words.srStarWord(value / 2);
}

QString StarRatingLook::hint(int owner) {
  const L& words = L::of();
  return owner < 0 ? words.srDragStarZero() : words.srDragStar();
}

}  // namespace pylo
