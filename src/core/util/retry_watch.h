#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <memory>

#include "core/util/timer_source.h"

namespace pylo {

// Cancels a subscription: after it returns, the subscription's handlers are not called again.
using CancelSubscription = std::function<void()>;
template <typename Event>
using OnStreamEvent = std::function<void(const Event&)>;
using OnStreamError = std::function<void(const QString& error)>;
// Opens a stream and subscribes the two handlers to it.
template <typename Event>
using StreamFactory = std::function<CancelSubscription(OnStreamEvent<Event>, OnStreamError)>;

namespace retry_watch_detail {
// 5 s shifted left by the failures so far, at most 80 s.
std::chrono::milliseconds waitAfter(int failures);
void logFailure(const QString& name, const QString& error);
}  // namespace retry_watch_detail

// Keeps a live subscription alive: on a stream error it logs, tells the owner, and
// subscribes again after a growing wait, until the owner stops it.
template <typename Event>
class RetryWatch {
 public:
  explicit RetryWatch(QString name, TimerSource& timers = TimerSource::system())
      : name_(std::move(name)), timers_(&timers) {}
  ~RetryWatch() { stop(); }
  RetryWatch(const RetryWatch&) = delete;
  RetryWatch& operator=(const RetryWatch&) = delete;

  void listen(StreamFactory<Event> factory, OnStreamEvent<Event> onData,
              OnStreamError onError = {}) {
    stop();
    factory_ = std::move(factory);
    onData_ = std::move(onData);
    onError_ = std::move(onError);
    subscribe();
  }

  void stop() {
    ++generation_;
    cancelSubscription();
    retry_.reset();
    failures_ = 0;
    factory_ = {};
    onData_ = {};
    onError_ = {};
  }

  const QString& name() const { return name_; }

 private:
  void subscribe() {
    const quint64 generation = generation_;
    const quint64 subscription = ++subscription_;
    auto cancel = factory_(
        [this, subscription](const Event& event) {
          if (subscription != subscription_) return;
          failures_ = 0;
          if (onData_) onData_(event);
        },
        [this, generation, subscription](const QString& error) {
          if (subscription != subscription_) return;
          failed(generation, error);
        });
    // An error raised while subscribing has already moved on from this subscription.
    if (subscription == subscription_) {
      cancel_ = std::move(cancel);
    } else if (cancel) {
      cancel();
    }
  }

  void failed(quint64 generation, const QString& error) {
    retry_watch_detail::logFailure(name_, error);
    cancelSubscription();
    if (onError_) {
      auto onError = onError_;
      onError(error);
    }
    if (generation != generation_) return;
    const auto wait = retry_watch_detail::waitAfter(failures_);
    if (failures_ < 10) ++failures_;
    retry_.reset();
    retry_ = timers_->start(wait, [this] {
      retry_.reset();
      if (factory_) subscribe();
    });
  }

  void cancelSubscription() {
    ++subscription_;  // late handlers of the old subscription are ignored
    if (auto cancel = std::exchange(cancel_, {})) cancel();
  }

  QString name_;
  TimerSource* timers_;
  StreamFactory<Event> factory_;
  OnStreamEvent<Event> onData_;
  OnStreamError onError_;
  CancelSubscription cancel_;
  std::unique_ptr<PendingTimer> retry_;
  int failures_ = 0;
  quint64 generation_ = 0;
  quint64 subscription_ = 0;
};

// A retry watch bound to the signed-in user: follows the new user on every sign-in change
// and stops when nobody is signed in.
template <typename Event>
class UidScopedWatch {
 public:
  using StreamOpener = std::function<CancelSubscription(const QString& uid, OnStreamEvent<Event>,
                                                        OnStreamError)>;

  explicit UidScopedWatch(QString name, TimerSource& timers = TimerSource::system())
      : watch_(std::move(name), timers) {}

  // Whether the followed user changed (the owner then clears what it showed).
  bool follow(const QString& uid, StreamOpener open, OnStreamEvent<Event> onData) {
    if (uid == uid_) return false;
    uid_ = uid;
    if (uid.isEmpty()) {
      watch_.stop();
    } else {
      watch_.listen(
          [open = std::move(open), uid](OnStreamEvent<Event> data, OnStreamError error) {
            return open(uid, std::move(data), std::move(error));
          },
          std::move(onData));
    }
    return true;
  }

  void stop() {
    watch_.stop();
    uid_.clear();
  }

  const QString& uid() const { return uid_; }

 private:
  RetryWatch<Event> watch_;
  QString uid_;
};

}  // namespace pylo
