#include "core/stores/stats_seal.h"

#include <algorithm>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "core/stores/stored_json.h"

namespace pylo {

namespace json = boost::json;

QString statsHmac(const QString& salt, const QString& text) {
  const QByteArray key = salt.toUtf8();
  const QByteArray message = text.toUtf8();
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha256(), key.constData(), int(key.size()), reinterpret_cast<const unsigned char*>(message.constData()),
       std::size_t(message.size()), digest, &length);
  return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex());
}

QString sealedEnvelope(const QString& salt, const QString& dataJson) {
  json::object envelope;
  envelope["v"] = 1;
  envelope["d"] = jsonString(dataJson);
  envelope["s"] = jsonString(statsHmac(salt, dataJson));
  return storedJsonText(envelope);
}

namespace {

template <typename Map>
QStringList sortedKeys(const Map& map) {
  QStringList keys = map.keys();
  std::sort(keys.begin(), keys.end());
  return keys;
}

json::string_view utf8View(const QByteArray& bytes) { return {bytes.constData(), std::size_t(bytes.size())}; }

json::object countsObject(const QHash<QString, qint64>& counts, const json::storage_ptr& storage) {
  json::object object(storage);
  object.reserve(std::size_t(counts.size()));
  for (const QString& key : sortedKeys(counts)) object.emplace(utf8View(key.toUtf8()), counts.value(key));
  return object;
}

}  // namespace

QString playCountsJson(const PlayCounts& counts) { return storedJsonText(countsObject(counts, scratchStorage())); }

QString playTimesJson(const PlayTimes& times) {
  const json::storage_ptr storage = scratchStorage();
  json::object object(storage);
  object.reserve(std::size_t(times.size()));
  for (const QString& key : sortedKeys(times)) {
    object.emplace(utf8View(key.toUtf8()), countsObject(times.value(key), storage));
  }
  return storedJsonText(object);
}

SealedStats sealPlayStats(const PlayCounts& counts, const PlayTimes& times, const QString& salt) {
  return {sealedEnvelope(salt, playCountsJson(counts)), sealedEnvelope(salt, playTimesJson(times))};
}

}  // namespace pylo
