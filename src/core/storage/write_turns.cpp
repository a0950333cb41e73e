#include "core/storage/write_turns.h"

namespace pylo {

QHash<QString, Done>& WriteTurns::tails() {
  static QHash<QString, Done> map;
  return map;
}

bool WriteTurns::holds(const QString& key) { return tails().contains(key); }

std::optional<Done> WriteTurns::enter(const QString& key, const Done& tail) {
  std::optional<Done> previous;
  if (auto it = tails().find(key); it != tails().end()) previous = *it;
  tails().insert(key, tail);
  return previous;
}

void WriteTurns::leave(const QString& key, Done& tail) {
  tail.complete({});
  auto it = tails().find(key);
  if (it != tails().end() && it->sameAs(tail)) tails().erase(it);
}

}  // namespace pylo
