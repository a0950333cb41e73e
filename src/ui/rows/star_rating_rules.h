#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace pylo {

// A rating counts half stars, 0..10; a song or artist without one has none (0 is a rating of
// zero stars).
namespace StarRatingRules {

inline constexpr int most = 10;
inline constexpr double sliderInset = 25;
inline constexpr double unboundedWidth = 280;
inline constexpr double labelWidth = 90;

// "0", "½", "3", "3½", "5".
QString halfStarLabel(int value);

enum class Star { outline, half, full };
// Star `index` (0..4) of the row face.
Star starFor(int index, std::optional<int> value);
// The star is lit (accent) rather than dimmed.
bool starLit(int index, std::optional<int> value);

// The readers' value, and the values a step up or down would give; none where no step goes.
QString readerValue(std::optional<int> value);
std::optional<int> increased(std::optional<int> value);
std::optional<int> decreased(std::optional<int> value);

// The slider face over `width` px.
double span(double width);
double starX(int value, double width);
double starSize(int value);
int valueAt(double x, double width);
double labelLeft(int value, double width);
// The slider tells the owner only what differs from the owner's value.
bool commits(int sliding, std::optional<int> owner);

}  // namespace StarRatingRules

// The star control's rules and texts for QML; -1 stands for no rating.
class StarRatingLook : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
 public:
  using QObject::QObject;
  static StarRatingLook* create(QQmlEngine*, QJSEngine*) { return new StarRatingLook; }

  Q_INVOKABLE static QString halfStarLabel(int value) { return StarRatingRules::halfStarLabel(value); }
  // 0 outline, 1 half, 2 full.
  Q_INVOKABLE static int star(int index, int value) { return int(StarRatingRules::starFor(index, rating(value))); }
  Q_INVOKABLE static bool starLit(int index, int value) { return StarRatingRules::starLit(index, rating(value)); }
  Q_INVOKABLE static QString readerValue(int value) { return StarRatingRules::readerValue(rating(value)); }
  // -1 where no step goes.
  Q_INVOKABLE static int increased(int value) { return StarRatingRules::increased(rating(value)).value_or(-1); }
  Q_INVOKABLE static int decreased(int value) { return StarRatingRules::decreased(rating(value)).value_or(-1); }
  Q_INVOKABLE static QString stepText(int value);
  Q_INVOKABLE static double sliderWidth(double available) {
    return available > 0 && available < 1e6 ? available : StarRatingRules::unboundedWidth;
  }
  Q_INVOKABLE static double span(double width) { return StarRatingRules::span(width); }
  Q_INVOKABLE static double starX(int value, double width) { return StarRatingRules::starX(value, width); }
  Q_INVOKABLE static double starSize(int value) { return StarRatingRules::starSize(value); }
  Q_INVOKABLE static int valueAt(double x, double width) { return StarRatingRules::valueAt(x, width); }
  Q_INVOKABLE static double labelLeft(int value, double width) { return StarRatingRules::labelLeft(value, width); }
  Q_INVOKABLE static bool commits(int sliding, int owner) { return StarRatingRules::commits(sliding, rating(owner)); }
  // "stars" under an odd value, else "star"/"stars" for its whole stars.
  Q_INVOKABLE static QString unitWord(int value);
  Q_INVOKABLE static QString hint(int owner);

 private:
  static std::optional<int> rating(int value) {
    return value < 0 ? std::nullopt : std::optional<int>(std::min(value, StarRatingRules::most));
  }
};

}  // namespace pylo
