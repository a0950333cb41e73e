#include "ui/speed/speed_sheet_state.h"

#include <QVariantMap>
#include <algorithm>
#include <cmath>

#include "l10n/messages.h"
#include "playback/player_controller.h"

namespace pylo {
namespace {

constexpr double minSpeed = 0.25;
constexpr double maxSpeed = 4.0;
constexpr std::array<double, 6> presetSpeeds{0.5, 0.75, 1.0, 1.25, 1.5, 2.0};

}  // namespace

QString fmtSpeed(double speed) {
  QString text = QString::number(speed, 'f', 2);
  if (text.endsWith(QStringLiteral("00"))) {
    text.chop(3);
  } else if (text.endsWith(QLatin1Char('0'))) {
    text.chop(1);
  }
  return text + QChar(0x00D7);
}

double round2(double x) { return std::round(x * 100.0) / 100.0; }

std::optional<double> parseExactSpeed(const QString& text) {
  QString cleaned = text.trimmed();
  cleaned.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double value = cleaned.toDouble(&ok);
  if (!ok || !std::isfinite(value) || value <= 0) return std::nullopt;
  return std::clamp(value, minSpeed, maxSpeed);
}

namespace speed_slider {

double fractionOf(double speed) { return std::log(std::clamp(speed, minSpeed, maxSpeed) / minSpeed) / std::log(16.0); }

double speedOf(double fraction) {
  const double f = std::clamp(fraction, 0.0, 1.0);
  if (std::abs(f - fractionOf(1.0)) < 0.018) return 1.0;
  return std::clamp(round2(minSpeed * std::pow(16.0, f)), minSpeed, maxSpeed);
}

std::optional<double> speedAt(double x, double width) {
  if (width - 2 * inset <= 0) return std::nullopt;
  return speedOf((x - inset) / (width - 2 * inset));
}

}  // namespace speed_slider

int speedPresetsPerLine(double width, double widestLabel) {
  for (int count : {6, 3})
    if ((width - (count - 1) * 6.0) / count >= widestLabel + 8) return count;
  return 2;
}

SpeedSheetState::SpeedSheetState(PlayerController& player, QObject* parent) : QObject(parent), player_(player) {
  connect(&player_, &PlayerController::speedChanged, this, &SpeedSheetState::changed);
}

QString SpeedSheetState::readout() const { return fmtSpeed(player_.effectiveSpeed()); }

QString SpeedSheetState::line() const {
  return held() ? L::of().icuHoldingSkip(fmtSpeed(player_.speed())) : L::of().spdDragOrType();
}

QString SpeedSheetState::readoutCaption() const { return held() ? L::of().spdWhileHeld() : L::of().spdTapToType(); }
bool SpeedSheetState::accentReadout() const { return held() || !normal(); }
bool SpeedSheetState::held() const { return player_.speedHeld(); }
bool SpeedSheetState::normal() const { return player_.speed() == 1.0; }
double SpeedSheetState::fraction() const { return speed_slider::fractionOf(player_.effectiveSpeed()); }

QVariantList SpeedSheetState::presets() const {
  QVariantList list;
  for (double speed : presetSpeeds)
    list.append(QVariantMap{{QStringLiteral("label"), fmtSpeed(speed)},
                            {QStringLiteral("speed"), speed},
                            {QStringLiteral("selected"), player_.speed() == speed}});
  return list;
}

QString SpeedSheetState::exactInitial() const { return QString::number(player_.speed(), 'f', 2); }

void SpeedSheetState::slideTo(double x, double width) {
  const std::optional<double> speed = speed_slider::speedAt(x, width);
  if (!speed || *speed == player_.effectiveSpeed()) return;
  if (*speed == 1.0) emit clicked();
  set(*speed);
}

void SpeedSheetState::slower() { set(round2(player_.speed() - 0.05)); }
void SpeedSheetState::faster() { set(round2(player_.speed() + 0.05)); }
void SpeedSheetState::reset() { set(1.0); }
void SpeedSheetState::pick(double speed) { set(speed); }

void SpeedSheetState::setExact(const QString& text) {
  if (const std::optional<double> speed = parseExactSpeed(text)) set(*speed);
}

QString SpeedSheetState::rangeText() { return L::of().icuSpeedRange(fmtSpeed(minSpeed), fmtSpeed(maxSpeed)); }

void SpeedSheetState::set(double speed) { QCoro::Task<> setting = player_.setSpeed(speed); }

}  // namespace pylo
