#include "playback/tail_player.h"

namespace pylo {

MediaTailPlayer::MediaTailPlayer(const MediaPlayerOptions& options) : player_(new MediaPlayer(options)) {
  failing_ = QObject::connect(player_, &MediaPlayer::errorOccurred, player_, [this](const PlayerError& error) {
    // The callback may drop this player: it runs from a copy.
    const std::function<void(const PlayerError&)> tell = failed;
    if (tell) tell(error);
  });
}

MediaTailPlayer::~MediaTailPlayer() {
  QObject::disconnect(failing_);
  player_->deleteLater();
}

QCoro::Task<PlayerResult> MediaTailPlayer::open(PlayableSource source, qint64 positionMs) {
  QCoro::Task<PlayerResult> loading = player_->setSources({std::move(source)}, 0, positionMs, nullptr);
  co_return co_await std::move(loading);
}

QCoro::Task<PlayerResult> MediaTailPlayer::play() {
  QCoro::Task<PlayerResult> starting = player_->play();
  co_return co_await std::move(starting);
}

void MediaTailPlayer::stop() {
  QObject::disconnect(failing_);
  player_->stop();
}

void TailPlayers::prepare() {
  if (spare_) return;
  spare_ = std::make_shared<MediaTailPlayer>(options_);
  spare_->setEffects(effects_);
  if (!device_.isEmpty()) spare_->setAudioDevice(device_);
}

void TailPlayers::setAudioDevice(const QString& name) {
  device_ = name;
  if (spare_) spare_->setAudioDevice(name);
}

void TailPlayers::setEffects(const AudioEffects& effects) {
  effects_ = effects;
  if (spare_) spare_->setEffects(effects);
}

std::shared_ptr<TailPlayer> TailPlayers::take() {
  prepare();
  return std::exchange(spare_, nullptr);
}

}  // namespace pylo
