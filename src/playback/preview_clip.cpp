#include "playback/preview_clip.h"

#include <QPointer>

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

PlayerResult failure(const QString& message) {
  return PlayerResult(Unexpected{PlayerError{PlayerFailure::engine, message}});
}

}  // namespace

PreviewClipFactory newPreviewClip = [] { return std::unique_ptr<PreviewClip>(std::make_unique<PlayerClip>()); };

void PreviewClip::setPlaying(bool on) {
  if (playing_ == on) return;
  playing_ = on;
  emit playingChanged();
}

PlayerClip::PlayerClip(MediaPlayerOptions options, QObject* parent)
    : PreviewClip(parent), player_(std::make_unique<MediaPlayer>(std::move(options))) {
  MediaPlayer* player = player_.get();
  subscription_ = {
      connect(player, &MediaPlayer::playingChanged, this, &PlayerClip::follow),
      connect(player, &MediaPlayer::processingStateChanged, this, &PlayerClip::follow),
      connect(player, &MediaPlayer::errorOccurred, this, &PlayerClip::failed),
      connect(player, &MediaPlayer::positionChanged, this, &PlayerClip::watchEnd),
  };
}

PlayerClip::~PlayerClip() { interruptLoading(); }

void PlayerClip::follow() {
  const ProcessingState state = player_->processingState();
  // The player still counts as playing once the clip has run out.
  setPlaying(player_->playing() && state != ProcessingState::completed);
  if (loading_ && state == ProcessingState::ready) std::exchange(loading_, std::nullopt)->complete(PlayerResult());
}

void PlayerClip::watchEnd() {
  if (!endMs_ || player_->positionMs() < *endMs_) return;
  endMs_.reset();
  player_->stop();
}

void PlayerClip::failed(const PlayerError& error) {
  setPlaying(false);
  if (loading_) std::exchange(loading_, std::nullopt)->complete(PlayerResult(Unexpected{error}));
}

void PlayerClip::interruptLoading() {
  if (loading_) std::exchange(loading_, std::nullopt)->complete(failure(u"the clip was stopped before it loaded"_s));
}

QCoro::Task<PlayerResult> PlayerClip::play(QUrl address) { return playSpan(std::move(address), 0, std::nullopt); }

QCoro::Task<PlayerResult> PlayerClip::playSpan(QUrl address, qint64 startMs, std::optional<qint64> endMs) {
  if (!player_) co_return failure(u"the clip player is gone"_s);
  interruptLoading();
  endMs_.reset();
  Completion<PlayerResult> loaded;
  loading_ = loaded;
  QCoro::Task<PlayerResult> setting = player_->setSources({PlayableSource{address, {}}}, 0, startMs, nullptr);
  const PlayerResult set = co_await std::move(setting);
  if (!set) {
    if (loading_ && loading_->sameAs(loaded)) loading_.reset();
    co_return PlayerResult(set);
  }
  const QPointer<PlayerClip> alive(this);
  const PlayerResult result = co_await loaded;
  if (!result || !alive || !player_) co_return PlayerResult(result);
  endMs_ = endMs;
  QCoro::Task<PlayerResult> starting = player_->play();
  const PlayerResult started = co_await std::move(starting);
  co_return PlayerResult(started);
}

void PlayerClip::stop() {
  interruptLoading();
  endMs_.reset();
  if (player_) player_->stop();
}

QCoro::Task<> PlayerClip::dispose() {
  for (const QMetaObject::Connection& connection : std::as_const(subscription_)) disconnect(connection);
  subscription_.clear();
  interruptLoading();
  player_.reset();
  co_return;
}

}  // namespace pylo
