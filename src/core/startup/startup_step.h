#pragma once

#include <QDebug>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include <qcoro/qcorotask.h>

#include "core/async/completion.h"
#include "core/expected.h"
#include "core/startup/crash_reports.h"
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

// Why a step body gave no value: its own cause, or the failure of a step it ran itself,
// passed on unchanged.
struct StepError {
  QString cause;
  std::optional<StartupFailure> inner;
};

// What a step body gives: its value, or why it has none.
template <typename T>
using StepOutcome = Expected<T, StepError>;

inline Unexpected<StepError> stepFailed(QString cause) { return Unexpected{StepError{std::move(cause), std::nullopt}}; }
// A body that ran a step of its own passes that step's failure on; the outer step then adds
// no line of its own.
inline Unexpected<StepError> passOn(StartupFailure inner) { return Unexpected{StepError{QString(), std::move(inner)}}; }

// The limits of the start-up steps and where their timers come from.
struct StepOptions {
  std::chrono::milliseconds limit = std::chrono::seconds(30);
  TimerSource* timers = nullptr;  // none: the event loop's timers
};

namespace detail {

// How a step ended: its body's outcome, or none when the limit came first.
template <typename T>
struct StepEnd {
  std::optional<StepOutcome<T>> outcome;
};

// Keeps the body alive until its coroutine has ended: a lambda's coroutine refers to it.
// Bodies fail by their outcome; one that throws all the same (out of memory, a library's
// own throw) fails its step at once with the error's shape, instead of at its time limit.
template <typename T, typename Fn>
QCoro::Task<> forwardStep(Fn body, Completion<StepEnd<T>> done) {
  try {
    QCoro::Task<StepOutcome<T>> running = body();
    StepOutcome<T> outcome = co_await std::move(running);
    done.complete(StepEnd<T>{std::move(outcome)});
  } catch (...) {
    done.complete(StepEnd<T>{StepOutcome<T>(stepFailed(errorShape(std::current_exception())))});
  }
}

template <typename T>
struct StepValueOf;
template <typename T>
struct StepValueOf<QCoro::Task<StepOutcome<T>>> {
  using type = T;
};

void noteStepDone(const QString& name, qint64 startMs);
void noteStepFailed(const QString& name, const StartupFailure& failure, std::chrono::milliseconds limit);

}  // namespace detail

// Runs one named start-up step: "-> " + name before the body first waits, then its "done"
// line with the duration, or its "FAILED" line and a StartupFailure. At the limit the step
// fails although the body runs on, and its late result is dropped.
template <typename Fn, typename T = typename detail::StepValueOf<std::invoke_result_t<Fn&>>::type>
QCoro::Task<StepResult<T>> runStep(QString name, Fn body, StepOptions options = {}) {
  StartupLog::note(QStringLiteral("-> ") + name);
  const qint64 startMs = StartupLog::elapsedMs();
  Completion<detail::StepEnd<T>> done;
  TimerSource& timers = options.timers ? *options.timers : TimerSource::system();
  std::unique_ptr<PendingTimer> limit =
      timers.start(options.limit, [done]() mutable { done.complete(detail::StepEnd<T>{std::nullopt}); });
  detail::forwardStep<T>(std::move(body), done);
  detail::StepEnd<T> end = co_await done;
  limit.reset();
  if (end.outcome && *end.outcome) {
    detail::noteStepDone(name, startMs);
    co_return StepResult<T>(std::move(*end.outcome).value());
  }
  if (end.outcome && end.outcome->error().inner) co_return StepResult<T>(Unexpected{*end.outcome->error().inner});
  const StartupFailure failure = end.outcome ? StartupFailure{name, end.outcome->error().cause, false}
                                             : StartupFailure{name, QStringLiteral("timed out"), true};
  detail::noteStepFailed(name, failure, options.limit);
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
