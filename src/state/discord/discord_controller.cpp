#include "state/discord/discord_controller.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <algorithm>

#include "core/json/json_writer.h"
#include "core/stores/social_settings.h"
#include "core/util/timer_source.h"
#include "data/discord/discord_activity.h"
#include "data/discord/discord_frames.h"
#include "data/discord/discord_link.h"
#include "l10n/lookup.h"

namespace pylo {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto kOfferDelay = 1500ms;
constexpr auto kPollEvery = 500ms;
constexpr auto kRetryAfter = 60000ms;
constexpr qint64 kRateWindowMs = 20000;
constexpr int kSendsPerWindow = 5;
constexpr qint64 kStartDriftMs = 3000;
constexpr qsizetype kLargestBuffer = 1048576;
constexpr int kArtCacheSize = 64;

std::optional<QString> textAt(const boost::json::object& object, const char* key) {
  const auto* value = object.if_contains(key);
  if (!value || !value->is_string()) return std::nullopt;
  return fromJsonString(value->get_string());
}

std::optional<QString> signatureOf(const std::optional<boost::json::object>& activity) {
  if (!activity) return std::nullopt;
  boost::json::object copy = *activity;
  copy.erase("timestamps");
  return QString::fromStdString(writeJson(copy));
}

std::optional<qint64> startOf(const std::optional<boost::json::object>& activity) {
  if (!activity) return std::nullopt;
  const auto* timestamps = activity->if_contains("timestamps");
  if (!timestamps || !timestamps->is_object()) return std::nullopt;
  const auto* start = timestamps->as_object().if_contains("start");
  if (!start || !start->is_int64()) return std::nullopt;
  return start->get_int64();
}

}  // namespace

DiscordController::DiscordController(SocialSettings& settings, Options options, QObject* parent)
    : QObject(parent),
      settings_(settings),
      options_(std::move(options)),
      timers_(options_.timers ? *options_.timers : TimerSource::system()) {
  options_.builtInAppId = options_.builtInAppId.trimmed();
  if (options_.pid == 0) options_.pid = QCoreApplication::applicationPid();
}

DiscordController::~DiscordController() {
  *alive_ = false;
  retryTimer_.reset();
  flushTimer_.reset();
  pollTimer_.reset();
  if (link_) link_->close();
}

bool DiscordController::validAppId(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.size() < 17 || trimmed.size() > 20) return false;
  return std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool DiscordController::enabled() const { return settings_.discordOn(); }
bool DiscordController::hideNames() const { return settings_.discordHideNames(); }
QString DiscordController::ownAppId() const { return settings_.discordAppId().trimmed(); }
bool DiscordController::usingOwnAppId() const { return validAppId(settings_.discordAppId()); }

QString DiscordController::applicationId() const {
  if (usingOwnAppId()) return ownAppId();
  return hasBuiltInAppId() ? options_.builtInAppId : QString();
}

qint64 DiscordController::now() const {
  return options_.nowMs ? options_.nowMs() : QDateTime::currentMSecsSinceEpoch();
}

void DiscordController::start() {
  if (enabled()) connectLink();
}

void DiscordController::update(TrackPtr track, bool playing, qint64 positionMs) {
  if (!track) {
    current_.reset();
    if (enabled()) offer();
    return;
  }
  if (!enabled()) return;
  current_ = Playback{std::move(track), playing, positionMs};
  updatedAt_ = now();
  if (linked_) {
    offer();
  } else if (!link_ && !retryTimer_) {
    connectLink();
  }
}

void DiscordController::noteSeek() {
  if (enabled() && linked_ && current_) offer();
}

QCoro::Task<> DiscordController::setEnabled(bool on) {
  QCoro::Task<> saving = settings_.setDiscordOn(on);
  if (on) refusal_.reset();
  emit changed();
  if (on) {
    connectLink();
  } else {
    teardown(true);
  }
  co_await std::move(saving);
}

QCoro::Task<> DiscordController::setHideNames(bool hide) {
  QCoro::Task<> saving = settings_.setDiscordHideNames(hide);
  emit changed();
  offer();
  co_await std::move(saving);
}

QCoro::Task<> DiscordController::setApplicationId(QString text) {
  QCoro::Task<> saving = settings_.setDiscordAppId(text.trimmed());
  refusal_.reset();
  emit changed();
  teardown(true);
  if (enabled()) connectLink();
  co_await std::move(saving);
}

void DiscordController::dispose() {
  retryTimer_.reset();
  teardown(true);
}

void DiscordController::connectLink() {
  if (!enabled() || link_ || refusal_) return;
  if (!validAppId(applicationId())) return;
  link_ = options_.openLink ? options_.openLink() : nullptr;
  if (!link_) {
    scheduleRetry();
    return;
  }
  linked_ = false;
  pending_.clear();
  if (!link_->write(encodeFrame(0, handshakePayload(applicationId())))) {
    teardown();
    scheduleRetry();
    return;
  }
  pollTimer_ = timers_.start(kPollEvery, [this] { pump(); });
}

void DiscordController::scheduleRetry() {
  retryTimer_ = timers_.start(kRetryAfter, [this] {
    auto fired = std::move(retryTimer_);
    if (enabled()) connectLink();
  });
}

void DiscordController::pump() {
  auto fired = std::move(pollTimer_);
  if (!link_ || !link_->isOpen()) {
    teardown();
    scheduleRetry();
    return;
  }
  const QByteArray bytes = link_->read();
  if (!bytes.isEmpty()) {
    pending_ += bytes;
    DecodedFrames decoded = decodeFrames(pending_);
    if (decoded.consumed > 0) {
      pending_.remove(0, decoded.consumed);
    } else if (pending_.size() > kLargestBuffer) {
      teardown();
      scheduleRetry();
      return;
    }
    const std::weak_ptr<bool> alive = alive_;
    for (const DiscordFrame& frame : decoded.frames) {
      onFrame(frame);
      if (alive.expired() || !link_) return;
    }
  }
  if (!link_->isOpen()) {
    teardown();
    scheduleRetry();
    return;
  }
  pollTimer_ = timers_.start(kPollEvery, [this] { pump(); });
}

void DiscordController::refuse(const QString& message, const char* line) {
  refusal_ = message;
  qDebug().noquote() << QString::fromLatin1(line) + u" ("_s + message + u")"_s;
  teardown();
  emit changed();
}

void DiscordController::onFrame(const DiscordFrame& frame) {
  const boost::json::object& data = frame.data;
  switch (frame.op) {
    case 3:
      if (link_) link_->write(encodeFrame(4, data));
      return;
    case 2: {
      const auto* code = data.if_contains("code");
      if (!linked_ && code && code->is_int64() && code->get_int64() >= 4000) {
        refuse(textAt(data, "message").value_or(QString()), "Pylo: discord refused the handshake");
        return;
      }
      teardown();
      scheduleRetry();
      return;
    }
    case 1: {
      const auto evt = textAt(data, "evt");
      if (evt == u"READY"_s) {
        linked_ = true;
        emit changed();
        lastSignature_.reset();
        lastStart_.reset();
        offer();
      } else if (evt == u"ERROR"_s) {
        const auto* inner = data.if_contains("data");
        const auto message = inner && inner->is_object() ? textAt(inner->as_object(), "message") : std::nullopt;
        refuse(message.value_or(QString()), "Pylo: discord refused us");
      } else if (textAt(data, "cmd") == u"SET_ACTIVITY"_s && !data.contains("data") && !evt) {
        qDebug().noquote() << u"Pylo: discord did not take the last update"_s;
      }
      return;
    }
    default:
      return;
  }
}

void DiscordController::offer() {
  if (!linked_ || flushTimer_) return;
  if (differs(desired())) flushTimer_ = timers_.start(kOfferDelay, [this] { flush(); });
}

void DiscordController::flush() {
  auto fired = std::move(flushTimer_);
  if (!linked_) return;
  const qint64 at = now();
  sentAt_.removeIf([at](qint64 sent) { return at - sent >= kRateWindowMs; });
  if (sentAt_.size() < kSendsPerWindow) {
    const std::optional<boost::json::object> wanted = desired();
    if (!differs(wanted)) return;
    lastSignature_ = signatureOf(wanted);
    lastStart_ = startOf(wanted);
    sentAt_ << at;
    write(DiscordActivity::setActivity(nonce(), options_.pid, wanted));
    return;
  }
  const qint64 wait = kRateWindowMs - (at - sentAt_.front());
  flushTimer_ = timers_.start(std::chrono::milliseconds(std::max<qint64>(wait, 1)), [this] { flush(); });
}

bool DiscordController::differs(const std::optional<boost::json::object>& wanted) const {
  if (signatureOf(wanted) != lastSignature_) return true;
  const std::optional<qint64> start = startOf(wanted);
  if (!start && !lastStart_) return false;
  if (!start || !lastStart_) return true;
  return std::abs(*start - *lastStart_) > kStartDriftMs;
}

std::optional<boost::json::object> DiscordController::desired() {
  if (!enabled() || !current_) return std::nullopt;
  const bool hidden = hideNames();
  const std::optional<QString> cover = hidden ? std::nullopt : artFor(current_->track);
  if (!current_->playing) return std::nullopt;
  const qint64 at = now();
  const qint64 position = current_->positionMs + (at - updatedAt_);
  const Track& track = *current_->track;
  const std::optional<QString> extra = streamTitleOf ? streamTitleOf(track) : std::nullopt;
  return DiscordActivity::forTrack(track, cover, hidden, extra, at, position, options_.siteAddress);
}

std::optional<QString> DiscordController::artFor(const TrackPtr& track) {
  const std::optional<QString> own = artOf ? artOf(*track) : std::nullopt;
  if (DiscordActivity::usableArtUrl(own)) return own;
  for (const auto& [id, address] : artCache_) {
    if (id == track->id) return address;
  }
  if (lookUpArt && !artPending_.contains(track->id)) {
    artPending_.insert(track->id);
    lookUp(track);
  }
  return std::nullopt;
}

QCoro::Task<> DiscordController::lookUp(TrackPtr track) {
  const std::weak_ptr<bool> alive = alive_;
  const std::optional<QString> found = co_await lookUpArt(track);
  if (alive.expired()) co_return;
  if (found) {
    if (artCache_.size() >= kArtCacheSize) artCache_.removeFirst();
    artCache_ << qMakePair(track->id, DiscordActivity::usableArtUrl(found) ? found : std::nullopt);
  }
  artPending_.remove(track->id);
  if (current_ && current_->track->id == track->id) offer();
}

void DiscordController::write(const boost::json::object& command) {
  if (!link_) return;
  if (!link_->write(encodeFrame(1, command))) {
    teardown();
    scheduleRetry();
  }
}

void DiscordController::teardown(bool clear) {
  if (clear && linked_) clearNow();
  flushTimer_.reset();
  pollTimer_.reset();
  if (link_) link_->close();
  link_.reset();
  linked_ = false;
  lastSignature_.reset();
  lastStart_.reset();
  pending_.clear();
  emit changed();
}

void DiscordController::clearNow() {
  flushTimer_.reset();
  if (!linked_ || !lastSignature_) return;
  lastSignature_.reset();
  lastStart_.reset();
  sentAt_ << now();
  write(DiscordActivity::setActivity(nonce(), options_.pid, std::nullopt));
}

QString DiscordController::nonce() {
  ++nonceCount_;
  std::uniform_int_distribution<quint64> draw(0, 4294967295ull);
  return QString::number(nonceCount_) + u"-"_s + QString::number(draw(random_));
}

QString discordRefusalLine(const std::optional<QString>& message) {
  const QString reason = message.value_or(QString()).trimmed();
  return reason.isEmpty() ? L::of().dcRefusedNoReason() : L::of().dcRefused(reason);
}

}  // namespace pylo
