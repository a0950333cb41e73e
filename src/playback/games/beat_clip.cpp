#include "playback/games/beat_clip.h"

#include <QDebug>
#include <QFileInfo>
#include <QPointer>
#include <QtEndian>
#include <cmath>
#include <numbers>

#include "core/storage/file_ops.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

constexpr int kClickRate = 44100;
constexpr qint64 kClickFrames = 485100;
constexpr int kClickCount = 16;
constexpr qint64 kFirstClickMs = 1000;
constexpr qint64 kClickEveryMs = 600;
constexpr int kClickSamples = 1323;

void put32(QByteArray& bytes, quint32 value) {
  char raw[4];
  qToLittleEndian(value, raw);
  bytes.append(raw, 4);
}

void put16(QByteArray& bytes, quint16 value) {
  char raw[2];
  qToLittleEndian(value, raw);
  bytes.append(raw, 2);
}

}  // namespace

BeatClipFactory newBeatClip = [] { return std::unique_ptr<BeatClip>(std::make_unique<PlayerBeatClip>()); };

void BeatClip::setPlaying(bool on) {
  if (playing_ == on) return;
  playing_ = on;
  emit playingChanged();
}

PlayerBeatClip::PlayerBeatClip(MediaPlayerOptions options, QObject* parent)
    : BeatClip(parent), options_(std::move(options)) {}

PlayerBeatClip::~PlayerBeatClip() { dispose(); }

MediaPlayer& PlayerBeatClip::player() {
  if (!player_) {
    player_ = std::make_unique<MediaPlayer>(options_);
    MediaPlayer* made = player_.get();
    stateWatch_ = {
        connect(made, &MediaPlayer::playingChanged, this, &PlayerBeatClip::follow),
        connect(made, &MediaPlayer::processingStateChanged, this, &PlayerBeatClip::follow),
        connect(made, &MediaPlayer::errorOccurred, this, [this] { setPlaying(false); }),
    };
  }
  return *player_;
}

void PlayerBeatClip::follow() {
  setPlaying(player_ && player_->playing() && player_->processingState() != ProcessingState::completed);
}

void PlayerBeatClip::unwatchEnd() {
  if (endWatch_) disconnect(endWatch_);
  endWatch_ = {};
}

void PlayerBeatClip::watchEnd(quint64 generation, qint64 endMs) {
  unwatchEnd();
  endWatch_ = connect(player_.get(), &MediaPlayer::positionChanged, this, [this, generation, endMs] {
    if (generation == generation_ && !disposed_ && player_ && player_->positionMs() >= endMs) stop();
  });
}

QCoro::Task<PlayerResult> PlayerBeatClip::play(QUrl address, qint64 startMs, qint64 lengthMs) {
  if (disposed_) co_return PlayerResult();
  const quint64 mine = ++generation_;
  unwatchEnd();
  const QPointer<PlayerBeatClip> alive(this);
  const auto superseded = [&] { return !alive || disposed_ || generation_ != mine; };
  player().pause();
  if (loaded_ != address) {
    loaded_.reset();
    QCoro::Task<PlayerResult> loading = player_->setSources({PlayableSource{address, {}}}, 0, startMs, nullptr);
    const PlayerResult loaded = co_await std::move(loading);
    if (superseded()) co_return PlayerResult();
    if (!loaded) co_return loaded;
    loaded_ = address;
  }
  QCoro::Task<PlayerResult> seeking = player_->seek(startMs);
  const PlayerResult sought = co_await std::move(seeking);
  if (superseded()) co_return PlayerResult();
  if (!sought) co_return sought;
  watchEnd(mine, startMs + lengthMs);
  // A start that fails shows only as the clip not playing.
  QCoro::Task<PlayerResult> starting = player_->play();
  co_await std::move(starting);
  co_return PlayerResult();
}

void PlayerBeatClip::stop() {
  if (disposed_) return;
  ++generation_;
  unwatchEnd();
  if (player_) player_->pause();
}

qint64 PlayerBeatClip::positionMs() const { return player_ ? player_->positionMs() : 0; }

void PlayerBeatClip::dispose() {
  if (disposed_) return;
  disposed_ = true;
  ++generation_;
  unwatchEnd();
  for (const QMetaObject::Connection& connection : std::as_const(stateWatch_)) disconnect(connection);
  stateWatch_.clear();
  setPlaying(false);
  if (std::unique_ptr<MediaPlayer> dropped = std::move(player_)) dropped->stop();
}

QByteArray clickTrackWav() {
  QByteArray bytes;
  const auto dataBytes = quint32(2 * kClickFrames);
  bytes.reserve(int(44 + dataBytes));
  bytes.append("RIFF");
  put32(bytes, dataBytes + 36);
  bytes.append("WAVEfmt ");
  put32(bytes, 16);
  put16(bytes, 1);
  put16(bytes, 1);
  put32(bytes, kClickRate);
  put32(bytes, 2 * kClickRate);
  put16(bytes, 2);
  put16(bytes, 16);
  bytes.append("data");
  put32(bytes, dataBytes);
  std::vector<qint16> samples(std::size_t(kClickFrames), 0);
  for (const qint64 at : calibrationClickTimes()) {
    const auto first = qint64(std::llround(double(at) * kClickRate / 1000.0));
    for (int j = 0; j < kClickSamples && first + j < kClickFrames; ++j) {
      const double tone = std::sin(2.0 * std::numbers::pi * 1500.0 * j / kClickRate) * std::exp(-j / 264.6);
      samples[std::size_t(first + j)] = qint16(std::lround(tone * 0.8 * 32767.0));
    }
  }
  for (const qint16 sample : samples) put16(bytes, quint16(sample));
  return bytes;
}

QList<qint64> calibrationClickTimes() {
  QList<qint64> times;
  for (int i = 0; i < kClickCount; ++i) times.append(kFirstClickMs + kClickEveryMs * i);
  return times;
}

Expected<QUrl, QString> writeClickTrack(const QString& cacheFolder) {
  const QString path = cacheFolder + u"/pylo_calibration_clicks.wav"_s;
  const QByteArray bytes = clickTrackWav();
  if (QFileInfo(path).size() != bytes.size()) {
    const StorageResult<> written = fileops::writeFileAtomically(path, bytes);
    if (!written) return Unexpected{written.error().message};
  }
  return QUrl::fromLocalFile(path);
}

}  // namespace pylo
