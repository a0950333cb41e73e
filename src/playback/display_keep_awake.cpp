#include "playback/display_keep_awake.h"

namespace pylo {

using KeepResult = Expected<void, QString>;

DisplayKeepAwake::DisplayKeepAwake(DisplayHold& hold) : hold_(hold) { tail_.complete({}); }

QCoro::Task<KeepResult> DisplayKeepAwake::keepDisplayOn(bool on) {
  const Done previous = tail_;
  Done mine;
  tail_ = mine;
  co_await previous;
  QCoro::Task<KeepResult> step = on ? acquire() : letGo();
  const KeepResult result = co_await std::move(step);
  mine.complete({});
  co_return KeepResult(result);
}

QCoro::Task<KeepResult> DisplayKeepAwake::acquire() {
  if (cookie_) co_return KeepResult();
  QCoro::Task<Expected<quint32, QString>> inhibiting = hold_.inhibit();
  const Expected<quint32, QString> cookie = co_await std::move(inhibiting);
  if (!cookie) co_return KeepResult(Unexpected{cookie.error()});
  cookie_ = *cookie;
  co_return KeepResult();
}

QCoro::Task<KeepResult> DisplayKeepAwake::letGo() {
  // Taken first: a release that fails is not tried again.
  const std::optional<quint32> cookie = std::exchange(cookie_, std::nullopt);
  if (!cookie) co_return KeepResult();
  QCoro::Task<KeepResult> releasing = hold_.release(*cookie);
  const KeepResult result = co_await std::move(releasing);
  co_return KeepResult(result);
}

}  // namespace pylo
