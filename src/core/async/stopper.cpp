#include "core/async/stopper.h"

#include <algorithm>

namespace pylo {

Stopper::Stopper() : s_(std::make_shared<State>()) {}

bool Stopper::stopped() const { return s_->stopped.load(); }

void Stopper::stop() {
  if (s_->stopped.exchange(true)) return;
  const auto callbacks = std::exchange(s_->callbacks, {});
  for (const auto& [id, callback] : callbacks) callback();
}

std::function<void()> Stopper::onStop(std::function<void()> callback) {
  if (stopped()) {
    callback();
    return [] {};
  }
  const std::uint64_t id = s_->nextId++;
  s_->callbacks.emplace_back(id, std::move(callback));
  return [weak = std::weak_ptr<State>(s_), id] {
    const auto state = weak.lock();
    if (!state) return;
    std::erase_if(state->callbacks, [id](const auto& entry) { return entry.first == id; });
  };
}

}  // namespace pylo
