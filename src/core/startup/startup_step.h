#pragma once

#include <QDebug>
#include <QString>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include <qcoro/qcorotask.h>

#include "core/async/completion.h"
#include "core/expected.h"
#include "core/startup/startup_log.h"
#include "core/util/timer_source.h"

namespace pylo {

// Why a start-up step did not give its value.
struct StartupFailure {
  QString step;       // the step's logged name
  QString cause;      // the underlying error's text
  bool timedOut = false;

  // "Pylo could not get past "<step>": it stopped responding." or ...": <cause>".
  QString text() const;
};

template <typename T>
using StepResult = Expected<T, StartupFailure>;

// The limits of the start-up steps and where their timers come from.
struct StepOptions {
  std::chrono::milliseconds limit = std::chrono::seconds(30);
  TimerSource* timers = nullptr;  // none: the event loop's timers
};

// The text of an error a step body raised.
QString errorText(const std::exception_ptr& error);

namespace detail {

template <typename T>
struct StepOutcome {
  std::optional<T> value;
  std::exception_ptr error;
  bool timedOut = false;
};

// Keeps the body alive until its coroutine has ended: a lambda's coroutine refers to it.
template <typename T, typename Fn>
QCoro::Task<> forwardStep(Fn body, Completion<StepOutcome<T>> done) {
  try {
    QCoro::Task<T> running = body();
    T value = co_await std::move(running);
    done.complete(StepOutcome<T>{std::move(value), nullptr, false});
  } catch (...) {
    done.complete(StepOutcome<T>{std::nullopt, std::current_exception(), false});
  }
}

template <typename T>
struct StepValueOf;
template <typename T>
struct StepValueOf<QCoro::Task<T>> {
  using type = T;
};

void noteStepDone(const QString& name, qint64 startMs);

}  // namespace detail

// A step body that ran a step of its own passes that step's failure on unchanged by
// throwing it; runStep then adds no line of its own.
template <typename T>
T valueOrThrow(StepResult<T> result) {
  if (!result) throw result.error();
  return std::move(result).value();
}

// Runs one named start-up step: "-> " + name before the body first waits, then its "done"
// line with the duration, or its "FAILED" line and a StartupFailure. The body may throw
// before or after its first wait; at the limit the step fails although the body runs on,
// and its late result is dropped.
template <typename Fn, typename T = typename detail::StepValueOf<std::invoke_result_t<Fn&>>::type>
QCoro::Task<StepResult<T>> runStep(QString name, Fn body, StepOptions options = {}) {
  StartupLog::note(QStringLiteral("-> ") + name);
  const qint64 startMs = StartupLog::elapsedMs();
  Completion<detail::StepOutcome<T>> done;
  TimerSource& timers = options.timers ? *options.timers : TimerSource::system();
  std::unique_ptr<PendingTimer> limit = timers.start(options.limit, [done]() mutable {
    done.complete(detail::StepOutcome<T>{std::nullopt, nullptr, true});
  });
  detail::forwardStep<T>(std::move(body), done);
  detail::StepOutcome<T> outcome = co_await done;
  limit.reset();
  if (outcome.value) {
    detail::noteStepDone(name, startMs);
    co_return StepResult<T>(std::move(*outcome.value));
  }
  if (outcome.error) {
    try {
      std::rethrow_exception(outcome.error);
    } catch (const StartupFailure& inner) {
      co_return StepResult<T>(Unexpected{inner});
    } catch (...) {
    }
  }
  StartupFailure failure{name, outcome.timedOut ? QStringLiteral("timed out") : errorText(outcome.error),
                         outcome.timedOut};
  StartupLog::note(QStringLiteral("   FAILED: ") + name + QStringLiteral(": ") +
                   (failure.timedOut ? QStringLiteral("TimeoutException after ") +
                                           QString::number(options.limit.count()) + QStringLiteral(" ms")
                                     : failure.cause));
  co_return StepResult<T>(Unexpected{failure});
}

// A step whose failure does not stop the start-up: its name carries " (in the background)",
// and a failure yields `fallback` after one debug line and `onFailure`.
template <typename Fn, typename T = typename detail::StepValueOf<std::invoke_result_t<Fn&>>::type>
QCoro::Task<T> runInBackground(QString name, Fn body, T fallback, StepOptions options = {},
                               std::function<void(const StartupFailure&)> onFailure = {}) {
  StepResult<T> result = co_await runStep(name + QStringLiteral(" (in the background)"), std::move(body), options);
  if (result) co_return T(std::move(result).value());
  qWarning().noquote() << QStringLiteral("Pylo: ") + withoutSecrets(result.error().text());
  if (onFailure) onFailure(result.error());
  co_return fallback;
}

}  // namespace pylo
