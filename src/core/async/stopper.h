#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace pylo {

// A stop request that many parties watch, one per long pass. Copies share one request.
// Callbacks run on the thread that calls stop() (the UI thread); `stopped()` may also be
// polled from a worker's loop.
class Stopper {
 public:
  Stopper();

  void stop();
  bool stopped() const;

  // Runs `callback` when the request fires (at once when it already has); the returned
  // function unregisters it and does nothing once the request has fired.
  std::function<void()> onStop(std::function<void()> callback);

 private:
  struct State {
    std::atomic<bool> stopped{false};
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
    std::uint64_t nextId = 0;
  };
  std::shared_ptr<State> s_;
};

}  // namespace pylo
