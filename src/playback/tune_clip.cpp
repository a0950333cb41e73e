#include "playback/tune_clip.h"

#include <QPointer>

#include "playback/player_controller.h"

namespace pylo {

TuneClipFactory newTuneClip = [] { return std::unique_ptr<TuneClip>(std::make_unique<PlayerTuneClip>()); };

void TuneClip::setPlaying(bool on) {
  if (playing_ == on) return;
  playing_ = on;
  emit playingChanged();
}

PlayerTuneClip::PlayerTuneClip(PlayerMaker maker, QObject* parent) : TuneClip(parent), maker_(std::move(maker)) {
  if (!maker_) maker_ = [] { return std::make_unique<PlayerClip>(); };
}

PlayerTuneClip::~PlayerTuneClip() = default;

PlayerClip& PlayerTuneClip::player() {
  if (!player_) {
    player_ = maker_();
    connect(player_.get(), &PreviewClip::playingChanged, this, [this] { setPlaying(player_->playing()); });
  }
  return *player_;
}

QCoro::Task<PlayerResult> PlayerTuneClip::play(QUrl uri, qint64 startMs, qint64 lengthMs) {
  if (disposed_) co_return PlayerResult();
  const quint64 generation = ++generation_;
  const QPointer<PlayerTuneClip> alive(this);
  QCoro::Task<PlayerResult> starting = player().playSpan(uri, startMs, startMs + lengthMs);
  const PlayerResult started = co_await std::move(starting);
  // A superseded play reports nothing, whatever became of its load.
  if (!alive || disposed_ || generation_ != generation) co_return PlayerResult();
  co_return PlayerResult(started);
}

QCoro::Task<> PlayerTuneClip::stop() {
  if (disposed_) co_return;
  ++generation_;
  if (player_) player_->stop();
}

QCoro::Task<> PlayerTuneClip::dispose() {
  if (disposed_) co_return;
  disposed_ = true;
  ++generation_;
  std::unique_ptr<PlayerClip> leaving = std::move(player_);
  setPlaying(false);
  if (!leaving) co_return;
  disconnect(leaving.get(), nullptr, this, nullptr);
  co_await leaving->dispose();
}

namespace {

QCoro::Task<> pauseIfPlaying(PlayerController& player) {
  if (player.playing()) co_await player.toggle();
}

QCoro::Task<> resumeIfPaused(PlayerController& player) {
  if (!player.playing()) co_await player.toggle();
}

}  // namespace

TuneAudio TuneAudio::ofPlayer(PlayerController& player,
                              std::function<QCoro::Task<Expected<QUrl, QString>>(TrackPtr)> uriOf) {
  TuneAudio audio;
  audio.isMainPlaying = [&player] { return player.playing(); };
  audio.pauseMainPlayer = [&player] { return pauseIfPlaying(player); };
  audio.resumeMainPlayer = [&player] { return resumeIfPaused(player); };
  audio.uriOf = std::move(uriOf);
  return audio;
}

}  // namespace pylo
