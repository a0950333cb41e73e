#include "core/channels/channel_value.h"

namespace pylo {

bool ChannelList::operator==(const ChannelList& other) const { return items == other.items; }

void ChannelMap::insert(ChannelValue key, ChannelValue value) {
  entries.emplace_back(std::move(key), std::move(value));
}

const ChannelValue* ChannelMap::value(QStringView key) const {
  for (const auto& [k, v] : entries) {
    if (const auto* text = k.as<QString>(); text && *text == key) return &v;
  }
  return nullptr;
}

bool ChannelMap::operator==(const ChannelMap& other) const { return entries == other.entries; }

std::optional<qint64> ChannelValue::integer() const {
  if (const auto* v = as<qint32>()) return *v;
  if (const auto* v = as<qint64>()) return *v;
  return std::nullopt;
}

}  // namespace pylo
