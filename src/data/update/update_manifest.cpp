#include "data/update/update_manifest.h"

#include <QStringDecoder>
#include <algorithm>
#include <cmath>
#include <limits>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include "data/update/update_signature.h"

namespace pylo {
namespace json = boost::json;

namespace {

constexpr int kLongestDownloadTail = 200;

QString textOf(const json::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// A JSON number truncated; any other value read through its text form as a decimal
// integer, 0 when that fails; never negative.
qint64 codeOf(const json::value* value) {
  if (!value) return 0;
  qint64 code = 0;
  if (value->is_int64()) {
    code = value->as_int64();
  } else if (value->is_uint64()) {
    const std::uint64_t big = value->as_uint64();
    code = big > std::uint64_t(std::numeric_limits<qint64>::max()) ? 0 : qint64(big);
  } else if (value->is_double()) {
    const double whole = std::trunc(value->as_double());
    code = std::isfinite(whole) && std::abs(whole) < 9.0e18 ? qint64(whole) : 0;
  } else {
    const QString text = value->is_string() ? textOf(value->as_string())
                                            : QString::fromStdString(json::serialize(*value));
    bool ok = false;
    code = text.toLongLong(&ok, 10);
    if (!ok) code = 0;
  }
  return std::max<qint64>(code, 0);
}

QString stringOf(const json::object& object, const char* key) {
  const json::value* value = object.if_contains(key);
  return value && value->is_string() ? textOf(value->as_string()) : QString();
}

QList<ReleaseNote> releasesOf(const json::object& manifest) {
  QList<ReleaseNote> notes;
  const json::value* list = manifest.if_contains("releases");
  if (!list || !list->is_array()) return notes;
  for (const json::value& element : list->as_array()) {
    if (!element.is_object()) continue;
    const json::object& release = element.as_object();
    const qint64 code = codeOf(release.if_contains("code"));
    if (code < 1) continue;
    notes.append({code, stringOf(release, "name"), stringOf(release, "notes").trimmed()});
  }
  return notes;
}

std::optional<LinuxRelease> linuxReleaseOf(const json::object& manifest, const QString& folder) {
  const json::value* entry = manifest.if_contains("linux");
  if (!entry || !entry->is_object()) return std::nullopt;
  const json::object& linuxEntry = entry->as_object();
  const json::value* files = linuxEntry.if_contains("files");
  const json::value* image = files && files->is_object() ? files->as_object().if_contains("appimage") : nullptr;
  if (!image || !image->is_object()) return std::nullopt;
  const json::object& appImage = image->as_object();
  const json::value* url = appImage.if_contains("url");
  LinuxRelease release{codeOf(linuxEntry.if_contains("code")), stringOf(linuxEntry, "name"),
                       url && url->is_string() ? textOf(url->as_string()) : QString(),
                       normalisedSha256(stringOf(appImage, "sha256")), normalisedSignature(stringOf(appImage, "sig"))};
  if (release.code <= 0 || !url || !url->is_string() || !isLinuxDownload(release.url, folder) ||
      release.sha256.isEmpty())
    return std::nullopt;
  return release;
}

bool isBase64Letter(char16_t u) {
  return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '+' || u == '/';
}

}  // namespace

QString normalisedSha256(const QString& text) {
  const QString hash = text.trimmed().toLower();
  return isSha256Text(hash) ? hash : QString();
}

QString normalisedSignature(const QString& text) {
  const QString signature = text.trimmed();
  if (signature.size() != 88 || !signature.endsWith(QLatin1String("=="))) return {};
  for (qsizetype i = 0; i < 86; ++i)
    if (!isBase64Letter(signature.at(i).unicode())) return {};
  return signature;
}

bool isLinuxDownload(const QString& address, const QString& linuxFolder) {
  if (linuxFolder.isEmpty() || !address.startsWith(linuxFolder)) return false;
  const QString tail = address.mid(linuxFolder.size());
  if (tail.isEmpty() || tail.size() > kLongestDownloadTail) return false;
  if (tail.contains(QLatin1String("..")) || tail.startsWith(u'/')) return false;
  return std::all_of(tail.cbegin(), tail.cend(), [](QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '.' || u == '_' ||
           u == '/' || u == '-';
  });
}

LatestManifest readLatest(const json::value& value, const QString& linuxFolder) {
  LatestManifest manifest;
  if (!value.is_object()) return manifest;
  const json::object& object = value.as_object();
  manifest.code = codeOf(object.if_contains("code"));
  manifest.linuxRelease = linuxReleaseOf(object, linuxFolder);
  manifest.name = stringOf(object, "name");
  manifest.releases = releasesOf(object);
  manifest.windowsCode = codeOf(object.if_contains("windowsCode"));
  manifest.windowsName = stringOf(object, "windowsName");
  manifest.windowsSha256 = normalisedSha256(stringOf(object, "windowsSha256"));
  manifest.windowsSig = normalisedSignature(stringOf(object, "windowsSig"));
  return manifest;
}

std::optional<json::value> decodeManifest(const QByteArray& body, const QByteArray& contentType) {
  QString text;
  const qsizetype at = contentType.toLower().indexOf("charset=");
  const QByteArray charset = at < 0 ? QByteArray() : contentType.mid(at + 8).split(';').value(0).trimmed();
  QStringDecoder decoder(charset.isEmpty() ? "UTF-8" : charset.constData());
  text = decoder.isValid() ? QString(decoder.decode(body)) : QString::fromUtf8(body);
  const QByteArray utf8 = text.toUtf8();
  json::error_code error;
  json::value parsed = json::parse(json::string_view(utf8.constData(), size_t(utf8.size())), error);
  if (error) return std::nullopt;
  return parsed;
}

QList<ReleaseNote> unseenReleases(QList<ReleaseNote> notes, qint64 current, const QString& runningName) {
  QList<ReleaseNote> kept;
  for (ReleaseNote& note : notes) {
    if (note.code <= current || note.notes.isEmpty()) continue;
    if (!runningName.isEmpty() && note.name == runningName) continue;
    kept.append(std::move(note));
  }
  std::stable_sort(kept.begin(), kept.end(), [](const ReleaseNote& a, const ReleaseNote& b) { return a.code > b.code; });
  return kept;
}

}  // namespace pylo
