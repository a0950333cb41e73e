// Feeds arbitrary text through the readers of stored and downloaded JSON records: the parser
// with its depth limit, the number conversion, radio directory records, the lyrics file and a
// month of the listening log.
#include <cstddef>
#include <cstdint>

#include "core/stores/stored_json.h"
#include "data/listening/listen_json.h"
#include "data/lyrics/lyrics_file.h"
#include "data/radio/radio_records.h"

namespace {

void walk(const boost::json::value& value) {
  (void)pylo::jsonTruncatedInt(value);
  if (value.is_array()) {
    for (const boost::json::value& element : value.get_array()) walk(element);
  } else if (value.is_object()) {
    for (const auto& member : value.get_object()) walk(member.value());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  auto parsed = pylo::parseStoredJson(text);
  if (const boost::json::value* value = std::get_if<boost::json::value>(&parsed)) {
    walk(*value);
    (void)pylo::stationFromJson(*value);
    if (value->is_array()) {
      for (const boost::json::value& element : value->get_array()) (void)pylo::stationFromJson(element);
    }
    if (value->is_object()) (void)pylo::readListenContent(value->get_object());
    (void)pylo::storedJsonText(*value);
  }
  (void)pylo::readLyricsFile(text);
  return 0;
}
