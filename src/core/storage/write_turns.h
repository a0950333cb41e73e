#pragma once

#include <QHash>
#include <QString>
#include <type_traits>

#include <qcoro/qcorotask.h>

#include "core/async/completion.h"

namespace pylo {

// Keeps writes to one key (a song file's path) from overlapping: turns of one key run one
// after another in the order they were taken, turns of different keys run side by side.
// UI thread only.
class WriteTurns {
 public:
  // Runs `fn` (returning a task) once every earlier turn of `key` has finished, and never
  // inside this call. A turn that fails never blocks the next one; its failure reaches only
  // its own caller.
  template <typename Fn>
  static std::invoke_result_t<Fn&> take(QString key, Fn fn) {
    Done mine;
    const std::optional<Done> previous = enter(key, mine);
    Turn turn{key, mine};
    if (previous) {
      co_await *previous;
    } else {
      co_await nextEventLoopTurn();
    }
    co_return co_await fn();
  }

  // Whether a turn of `key` is running or waiting.
  static bool holds(const QString& key);

 private:
  // Ends a turn when the coroutine holding it leaves, however it leaves.
  struct Turn {
    QString key;
    Done tail;
    ~Turn() { leave(key, tail); }
  };

  static std::optional<Done> enter(const QString& key, const Done& tail);
  static void leave(const QString& key, Done& tail);
  static QHash<QString, Done>& tails();
};

}  // namespace pylo
