#pragma once

#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

#include "core/theme/colour.h"

namespace pylo {

using AccentListener = std::function<void(std::optional<Argb>)>;

// Where the operating system's accent colour comes from. On Linux the application reads the
// desktop settings portal itself; a host channel can stand behind the same interface.
class SystemAccentSource {
 public:
  virtual ~SystemAccentSource() = default;
  // The accent colour, or none; never fails.
  virtual QCoro::Task<std::optional<Argb>> accent() = 0;
  // From now on, the listener hears every new accent colour (or none).
  virtual void listen(AccentListener listener) = 0;
};

// No source (a host without a system accent) reads none.
QCoro::Task<std::optional<Argb>> readSystemAccent(SystemAccentSource* source);
void listenForSystemAccent(SystemAccentSource* source, AccentListener listener);

}  // namespace pylo
