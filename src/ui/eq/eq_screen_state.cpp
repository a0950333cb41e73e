#include "ui/eq/eq_screen_state.h"

#include <QVariantMap>
#include <algorithm>
#include <cmath>

#include "l10n/messages.h"
#include "state/audio/equalizer_controller.h"

namespace pylo {

namespace eq_slider {

double yOf(int value) { return std::clamp((0.5 - value / 24.0) * trackHeight, 8.5, trackHeight - 8.5); }

int valueAt(double y) {
  const double value = std::round((0.5 - y / trackHeight) * 24.0);
  return int(std::clamp(value, double(eqMinGain), double(eqMaxGain)));
}

bool clicks(int from, int to) {
  if (from == to || from == 0) return false;
  return to == 0 || (from > 0) != (to > 0);
}

}  // namespace eq_slider

QString signedGain(int value) { return value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value); }

QString spokenBand(const QString& label) {
  if (label.endsWith(QLatin1Char('K'))) return L::of().a11yKilohertz(label.chopped(1));
  return L::of().a11yHertz(label);
}

double eqColumnWidth(double available) { return std::max(33.0, available / double(EqBands{}.size())); }

EqScreenState::EqScreenState(EqualizerController& eq, QObject* parent) : QObject(parent), eq_(eq) {
  connect(&eq_, &EqualizerController::changed, this, &EqScreenState::changed);
}

bool EqScreenState::enabled() const { return eq_.enabled(); }
QString EqScreenState::preset() const { return eq_.preset(); }

QVariantList EqScreenState::chips() const {
  const QString inForce = eq_.preset();
  QVariantList chips;
  auto chip = [&](const QString& id) {
    chips.append(QVariantMap{{QStringLiteral("id"), id},
                             {QStringLiteral("label"), eqPresetLabel(id)},
                             {QStringLiteral("selected"), id == inForce}});
  };
  for (const EqPreset& preset : eqPresets()) chip(preset.id);
  if (inForce == QStringLiteral("Custom")) chip(inForce);
  return chips;
}

QVariantList EqScreenState::bands() const {
  const EqBands values = eq_.bands();
  QVariantList bands;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const int v = values[i];
    const QString label = eqBandLabels()[qsizetype(i)];
    bands.append(QVariantMap{
        {QStringLiteral("label"), label},
        {QStringLiteral("value"), v},
        {QStringLiteral("text"), signedGain(v)},
        {QStringLiteral("spoken"), spokenBand(label)},
        {QStringLiteral("valueText"), L::of().setPreampDb(signedGain(v))},
        {QStringLiteral("upText"), L::of().setPreampDb(signedGain(std::min(v + 1, eqMaxGain)))},
        {QStringLiteral("downText"), L::of().setPreampDb(signedGain(std::max(v - 1, eqMinGain)))},
    });
  }
  return bands;
}

bool EqScreenState::hasSong() const { return eq_.songId().has_value(); }
QString EqScreenState::songTitle() const { return eq_.songTitle(); }
bool EqScreenState::songOwn() const { return eq_.songEq().has_value(); }
QString EqScreenState::hint() const { return eq_.enabled() ? L::of().eqTapBand() : L::of().eqTurnOn(); }
bool EqScreenState::bassBoost() const { return eq_.bassBoost(); }
bool EqScreenState::surround() const { return eq_.surround(); }
bool EqScreenState::volumeBoost() const { return eq_.volumeBoost(); }

void EqScreenState::toggleEnabled() { eq_.setEnabled(!eq_.enabled()); }
void EqScreenState::pickPreset(const QString& id) { eq_.pickPreset(id); }
void EqScreenState::setBand(int index, int value) { eq_.setBand(index, value); }
void EqScreenState::keepForSong() { eq_.keepForSong(); }
void EqScreenState::forgetSongBands() { eq_.forgetSongBands(); }
void EqScreenState::toggleBassBoost() { eq_.setBassBoost(!eq_.bassBoost()); }
void EqScreenState::toggleSurround() { eq_.setSurround(!eq_.surround()); }
void EqScreenState::toggleVolumeBoost() { eq_.setVolumeBoost(!eq_.volumeBoost()); }

}  // namespace pylo
