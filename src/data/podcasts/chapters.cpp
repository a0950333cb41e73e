#include "data/podcasts/chapters.h"

#include <QDebug>
#include <QFile>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include <boost/json.hpp>

#include "core/async/workers.h"
#include "core/net/http_get.h"
#include "core/stores/stored_json.h"

namespace pylo {

using namespace Qt::StringLiterals;
namespace json = boost::json;

namespace {

constexpr qint64 kMaxTag = 16777216;

quint32 int32At(const QByteArray& b, qsizetype at) {
  if (at < 0 || at + 4 > b.size()) return 0;
  const auto u = [&](qsizetype i) { return quint32(static_cast<unsigned char>(b[at + i])); };
  return (u(0) << 24) | (u(1) << 16) | (u(2) << 8) | u(3);
}

quint32 synchsafeAt(const QByteArray& b, qsizetype at) {
  if (at < 0 || at + 4 > b.size()) return 0;
  const auto u = [&](qsizetype i) { return quint32(static_cast<unsigned char>(b[at + i]) & 0x7F); };
  return (u(0) << 21) | (u(1) << 14) | (u(2) << 7) | u(3);
}

QList<Chapter> ordered(QList<Chapter> chapters) {
  std::stable_sort(chapters.begin(), chapters.end(),
                   [](const Chapter& a, const Chapter& b) { return a.startMs < b.startMs; });
  if (chapters.size() > kMaxChapters) chapters.resize(kMaxChapters);
  for (qsizetype i = 0; i < chapters.size(); ++i) {
    if (chapters[i].title.isEmpty()) chapters[i].title = u"Chapter "_s + QString::number(i + 1);
  }
  return chapters;
}

QString utf16(const QByteArray& b, bool bigEndianDefault) {
  if (b.size() < 2) return {};
  bool big = bigEndianDefault;
  qsizetype at = 0;
  const auto c0 = static_cast<unsigned char>(b[0]);
  const auto c1 = static_cast<unsigned char>(b[1]);
  if (c0 == 0xFF && c1 == 0xFE) {
    big = false;
    at = 2;
  } else if (c0 == 0xFE && c1 == 0xFF) {
    big = true;
    at = 2;
  }
  QString text;
  for (; at + 1 < b.size(); at += 2) {
    const auto hi = static_cast<unsigned char>(b[big ? at : at + 1]);
    const auto lo = static_cast<unsigned char>(b[big ? at + 1 : at]);
    const char16_t unit = char16_t((hi << 8) | lo);
    if (unit == 0) break;
    text += QChar(unit);
  }
  return text;
}

QString cutAtZero(QString text) {
  const qsizetype zero = text.indexOf(QChar(0));
  if (zero >= 0) text.truncate(zero);
  return text;
}

QString textFrame(const QByteArray& content) {
  if (content.size() <= 1) return {};
  const QByteArray rest = content.mid(1);
  switch (content[0]) {
    case 0: return cutAtZero(QString::fromLatin1(rest));
    case 1: return utf16(rest, false);
    case 2: return utf16(rest, true);
    default: return cutAtZero(QString::fromUtf8(rest));
  }
}

struct Frame {
  QByteArray id;
  qsizetype start = 0;  // of the content
  qsizetype size = 0;
};

// Frames from `at` up to `end`, stopping at padding or a frame that does not fit.
template <typename Visit>
void walkFrames(const QByteArray& b, qsizetype at, qsizetype end, int version, Visit visit) {
  while (end - at >= 10) {
    const QByteArray id = b.mid(at, 4);
    if (id.trimmed().isEmpty() || id[0] == 0) return;
    const qint64 size = version == 4 ? synchsafeAt(b, at + 4) : int32At(b, at + 4);
    if (size < 1 || at + 10 + size > end) return;
    visit(Frame{id, at + 10, qsizetype(size)});
    at += 10 + size;
  }
}

std::optional<Chapter> chapFrame(const QByteArray& b, const Frame& frame, int version) {
  const qsizetype end = frame.start + frame.size;
  qsizetype zero = b.indexOf('\0', frame.start);
  if (zero < 0 || zero >= end) zero = end;
  const qsizetype times = zero + 1;
  if (end - times < 16) return std::nullopt;
  Chapter chapter;
  chapter.startMs = int32At(b, times);
  chapter.endMs = int32At(b, times + 4);
  walkFrames(b, times + 16, end, version, [&](const Frame& sub) {
    if (sub.id == "TIT2") chapter.title = textFrame(b.mid(sub.start, sub.size));
  });
  chapter.title = chapter.title.trimmed();
  return chapter;
}

QString jsonTextForm(const json::object& object, std::string_view key) {
  const json::value* member = object.if_contains(key);
  if (!member || member->is_null()) return {};
  if (member->is_string()) return jsonText(member->get_string());
  return QString::fromStdString(json::serialize(*member));
}

}  // namespace

QList<Chapter> parseId3Chapters(const QByteArray& b) {
  if (b.size() < 10 || !b.startsWith("ID3")) return {};
  const int version = b[3];
  if (version != 3 && version != 4) return {};
  const qsizetype end = std::min<qsizetype>(qsizetype(synchsafeAt(b, 6)) + 10, b.size());
  qsizetype start = 10;
  if ((static_cast<unsigned char>(b[5]) & 0x40) && end >= 14) {
    const qint64 extended = version == 4 ? synchsafeAt(b, 10) : int32At(b, 10);
    if (extended >= 1) start = version == 4 ? 10 + extended : 10 + extended + 4;
  }
  QList<Chapter> chapters;
  walkFrames(b, start, end, version, [&](const Frame& frame) {
    if (frame.id != "CHAP" || chapters.size() >= kMaxChapters) return;
    if (auto chapter = chapFrame(b, frame, version)) chapters.push_back(std::move(*chapter));
  });
  return ordered(std::move(chapters));
}

QList<Chapter> parseJsonChapters(const QString& text) {
  auto decoded = parseStoredJson(text);
  const json::value* value = std::get_if<json::value>(&decoded);
  if (!value || !value->is_object()) return {};
  const json::value* list = value->get_object().if_contains("chapters");
  if (!list || !list->is_array()) return {};
  QList<Chapter> chapters;
  for (const json::value& item : list->get_array()) {
    if (chapters.size() >= kMaxChapters) break;
    const json::object* object = item.if_object();
    if (!object) continue;
    const json::value* startTime = object->if_contains("startTime");
    if (!startTime || !startTime->is_number() || startTime->to_number<double>() < 0) continue;
    const json::value* toc = object->if_contains("toc");
    if (toc && toc->is_bool() && !toc->get_bool()) continue;
    Chapter chapter;
    chapter.startMs = truncatedInt(std::round(startTime->to_number<double>() * 1000)).value_or(0);
    if (const json::value* endTime = object->if_contains("endTime"); endTime && endTime->is_number()) {
      chapter.endMs = truncatedInt(std::round(endTime->to_number<double>() * 1000)).value_or(0);
    }
    chapter.title = jsonTextForm(*object, "title").trimmed();
    chapter.image = jsonTextForm(*object, "img");
    chapter.url = jsonTextForm(*object, "url");
    chapters.push_back(std::move(chapter));
  }
  return ordered(std::move(chapters));
}

std::optional<Chapter> chapterAt(const QList<Chapter>& chapters, qint64 positionMs) {
  const Chapter* last = nullptr;
  for (const Chapter& chapter : chapters) {
    if (chapter.startMs > positionMs) break;
    last = &chapter;
  }
  if (!last || (last->endMs != 0 && positionMs >= last->endMs)) return std::nullopt;
  return *last;
}

QCoro::Task<QList<Chapter>> ChapterReader::fromFile(QString path) {
  auto read = co_await runOffUi(
      [path]() -> QByteArray {
        QFile file(path);
        if (!file.exists() || !file.open(QIODevice::ReadOnly)) return {};
        const QByteArray head = file.read(10);
        if (head.size() < 10 || !head.startsWith("ID3")) return {};
        const qint64 size = synchsafeAt(head, 6);
        if (size < 1 || size + 10 > kMaxTag) return {};
        return head + file.read(size);
      },
      u"id3 chapters"_s);
  if (!read) {
    qDebug().noquote() << u"Pylo: id3 chapters failed (%1)"_s.arg(read.error().message);
    co_return {};
  }
  co_return parseId3Chapters(*read);
}

QCoro::Task<QList<Chapter>> ChapterReader::fromUrl(QString address) {
  const QUrl url(address, QUrl::StrictMode);
  const QString scheme = url.scheme();
  if (address.isEmpty() || !url.isValid() || (scheme != u"http"_s && scheme != u"https"_s)) co_return {};
  const auto body = co_await httpGet(url, {std::chrono::milliseconds(10000), kMaxChaptersDocument});
  if (!body) {
    if (body.error().kind != HttpGetFailure::status) {
      qDebug().noquote() << u"Pylo: chapters fetch failed (%1)"_s.arg(body.error().message);
    }
    co_return {};
  }
  co_return parseJsonChapters(QString::fromUtf8(*body));
}

}  // namespace pylo
