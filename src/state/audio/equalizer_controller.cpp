#include "state/audio/equalizer_controller.h"

#include <algorithm>

#include "core/stores/settings_store.h"
#include "l10n/messages.h"

namespace pylo {

EqualizerController::EqualizerController(SettingsStore& settings, QObject* parent)
    : QObject(parent), settings_(&settings) {}

bool EqualizerController::enabled() const { return settings_->eqOn(); }

std::optional<SongEq> EqualizerController::songEq() const {
  if (!songId_) return std::nullopt;
  return settings_->songEqFor(*songId_);
}

QString EqualizerController::preset() const {
  if (const std::optional<SongEq> own = songEq()) return eqPresetInForce(own->preset, own->bands);
  return eqPresetInForce(settings_->eqPreset(), settings_->eqBands());
}

EqBands EqualizerController::bands() const {
  if (const std::optional<SongEq> own = songEq()) return own->bands;
  return settings_->eqBands();
}

bool EqualizerController::volumeBoost() const { return settings_->eqVolumeBoost(); }
bool EqualizerController::surround() const { return settings_->eqSurround(); }
bool EqualizerController::bassBoost() const { return settings_->eqBassBoost(); }

AudioEffects EqualizerController::effects() const {
  return AudioEffects{enabled() ? bands() : EqBands{}, bassBoost(), surround(), volumeBoost()};
}

void EqualizerController::setEnabled(bool on) {
  QCoro::Task<> writing = settings_->setEqOn(on);
  settle();
}

void EqualizerController::setVolumeBoost(bool on) {
  QCoro::Task<> writing = settings_->setEqVolumeBoost(on);
  settle();
}

void EqualizerController::setSurround(bool on) {
  QCoro::Task<> writing = settings_->setEqSurround(on);
  settle();
}

void EqualizerController::setBassBoost(bool on) {
  QCoro::Task<> writing = settings_->setEqBassBoost(on);
  settle();
}

void EqualizerController::pickPreset(const QString& id) {
  const std::optional<EqBands> values = eqPresetBands(id);
  if (!values || !enabled()) return;
  storeBands(*values, id);
  settle();
}

void EqualizerController::setBand(int index, int value) {
  if (!enabled() || index < 0 || index >= int(EqBands{}.size())) return;
  EqBands changed = bands();
  changed[std::size_t(index)] = std::clamp(value, eqMinGain, eqMaxGain);
  storeBands(changed, QStringLiteral("Custom"));
  settle();
}

void EqualizerController::keepForSong() {
  if (!songId_ || !enabled()) return;
  QCoro::Task<> writing = settings_->setSongEq(*songId_, SongEq{bands(), preset()});
  emit changed();
}

void EqualizerController::forgetSongBands() {
  if (!songId_ || !songEq()) return;
  QCoro::Task<> writing = settings_->setSongEq(*songId_, std::nullopt);
  settle();
}

void EqualizerController::noteSong(const TrackPtr& track) {
  songTitle_ = track ? track->title : QString();
  const std::optional<QString> id = track ? std::optional<QString>(track->id) : std::nullopt;
  if (id == songId_) return;
  songId_ = id;
  settle();
}

void EqualizerController::applyNow() {
  applied_ = effects();
  if (applyEffects) applyEffects(*applied_);
}

void EqualizerController::storeBands(const EqBands& bands, const QString& presetId) {
  if (songId_ && songEq()) {
    QCoro::Task<> writing = settings_->setSongEq(*songId_, SongEq{bands, presetId});
    return;
  }
  QCoro::Task<> preset = settings_->setEqPreset(presetId);
  QCoro::Task<> values = settings_->setEqBands(bands);
}

void EqualizerController::settle() {
  emit changed();
  if (applied_ == effects()) return;
  applyNow();
}

QString eqPresetLabel(const QString& id) {
  static const QHash<QString, QString> keys = {
      {QStringLiteral("Flat"), QStringLiteral("awEqFlat")},
      {QStringLiteral("Custom"), QStringLiteral("awEqCustom")},
      {QStringLiteral("Acoustic"), QStringLiteral("eqPresetAcoustic")},
      {QStringLiteral("Bass Booster"), QStringLiteral("eqPresetBassBooster")},
      {QStringLiteral("Bass Reducer"), QStringLiteral("eqPresetBassReducer")},
      {QStringLiteral("Classical"), QStringLiteral("eqPresetClassical")},
      {QStringLiteral("Deep"), QStringLiteral("eqPresetDeep")},
      {QStringLiteral("Electronic"), QStringLiteral("eqPresetElectronic")},
      {QStringLiteral("Hip-Hop"), QStringLiteral("eqPresetHipHop")},
      {QStringLiteral("Jazz"), QStringLiteral("eqPresetJazz")},
      {QStringLiteral("Latin"), QStringLiteral("eqPresetLatin")},
      {QStringLiteral("Loudness"), QStringLiteral("eqPresetLoudness")},
      {QStringLiteral("Lounge"), QStringLiteral("eqPresetLounge")},
      {QStringLiteral("Piano"), QStringLiteral("eqPresetPiano")},
      {QStringLiteral("Pop"), QStringLiteral("eqPresetPop")},
      {QStringLiteral("R&B"), QStringLiteral("eqPresetRnb")},
      {QStringLiteral("Rock"), QStringLiteral("eqPresetRock")},
      {QStringLiteral("Small Speakers"), QStringLiteral("eqPresetSmallSpeakers")},
      {QStringLiteral("Treble Booster"), QStringLiteral("eqPresetTrebleBooster")},
  };
  const auto key = keys.constFind(id);
  return key == keys.cend() ? id : L::of().textOf(*key);
}

}  // namespace pylo
