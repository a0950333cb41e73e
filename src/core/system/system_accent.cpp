#include "core/system/system_accent.h"

namespace pylo {

QCoro::Task<std::optional<Argb>> readSystemAccent(SystemAccentSource* source) {
  if (!source) co_return std::nullopt;
  co_return co_await source->accent();
}

void listenForSystemAccent(SystemAccentSource* source, AccentListener listener) {
  if (source) source->listen(std::move(listener));
}

}  // namespace pylo
