#include "data/playlists/playlist_io.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringDecoder>
#include <cmath>

#include "core/async/in_background.h"
#include "data/playlists/playlist_readers.h"
#include "domain/playlists/match_text.h"

namespace pylo::PlaylistIo {

using namespace Qt::StringLiterals;

namespace readers {

void Collected::take(ImportedSong song) {
  ++usable;
  if (songs.size() < ImportedPlaylist::kMaxSongs) songs.append(std::move(song));
}

std::optional<ImportedPlaylist> capped(const QString& name, Collected collected) {
  if (collected.songs.isEmpty()) return std::nullopt;
  ImportedPlaylist out;
  out.name = name;
  out.rows = std::max<int>(collected.usable, int(collected.songs.size()));
  out.skipped = collected.skipped;
  out.songs = std::move(collected.songs);
  return out;
}

qint64 roundedMs(double value, double scale) {
  const double ms = std::round(value * scale);
  if (!std::isfinite(ms) || ms <= 0 || ms >= 9.0e18) return 0;
  return qint64(ms);
}

QString baseName(const QString& fileName) { return matchtext::stem(fileName); }

QStringList lines(const QString& text) {
  QStringList out;
  const QChar* data = text.constData();
  const qsizetype size = text.size();
  qsizetype start = 0;
  for (qsizetype i = 0; i <= size; ++i) {
    if (i < size && data[i] != u'\n' && data[i] != u'\r') continue;
    const QString line = QStringView(data + start, i - start).trimmed().toString();
    if (!line.isEmpty()) out.append(line);
    if (i + 1 < size && data[i] == u'\r' && data[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  return out;
}

namespace {

// The duration of an extended-info line's "#EXTINF:<seconds>," part, when it has one.
std::optional<qint64> extinfDuration(const QString& line) {
  const qsizetype comma = line.indexOf(u',');
  const qsizetype colon = line.indexOf(u':');
  const qsizetype end = comma < 0 ? line.size() : comma;
  if (colon <= 0 || end <= colon) return std::nullopt;
  const QString text = line.mid(colon + 1, end - colon - 1).trimmed();
  bool ok = false;
  double value = double(text.toLongLong(&ok));
  if (!ok) value = text.toDouble(&ok);
  return ok ? roundedMs(value, 1000) : 0;
}

}  // namespace

std::optional<ImportedPlaylist> parseM3u(const QString& fileName, const QString& text) {
  Collected collected;
  qint64 pendingDuration = 0;
  QString pendingArtist, pendingTitle;
  for (const QString& line : lines(text)) {
    if (line.startsWith(u"#EXTINF"_s)) {
      if (const std::optional<qint64> duration = extinfDuration(line)) pendingDuration = *duration;
      const qsizetype comma = line.indexOf(u',');
      pendingTitle = comma < 0 ? QString() : line.mid(comma + 1).trimmed();
      const qsizetype dash = pendingTitle.indexOf(u" - "_s);
      pendingArtist = dash >= 1 ? pendingTitle.left(dash).trimmed() : QString();
      if (dash >= 1) pendingTitle = pendingTitle.mid(dash + 3).trimmed();
      continue;
    }
    if (line.startsWith(u'#')) continue;
    ImportedSong song;
    song.title = pendingTitle.isEmpty() ? baseName(line) : pendingTitle;
    song.artist = pendingArtist;
    song.durationMs = pendingDuration;
    song.path = line;
    pendingDuration = 0;
    pendingArtist.clear();
    pendingTitle.clear();
    if (song.title.isEmpty()) ++collected.skipped;
    else collected.take(std::move(song));
  }
  return capped(baseName(fileName), std::move(collected));
}

std::optional<ImportedPlaylist> parseTxt(const QString& fileName, const QString& text) {
  static const QRegularExpression number = matchtext::pattern(uR"(^[0-9]{1,5}[.)]{ws}+)"_s);
  static const QRegularExpression separator = matchtext::pattern(uR"({ws}[-\x{2013}\x{2014}]{ws})"_s);
  Collected collected;
  for (QString line : lines(text)) {
    if (line.startsWith(u'#')) continue;
    line.remove(number);
    line = line.trimmed();
    if (line.isEmpty()) continue;
    ImportedSong song;
    const QRegularExpressionMatch split = separator.match(line);
    const QString before = split.hasMatch() ? line.left(split.capturedStart()).trimmed() : line;
    const QString after = split.hasMatch() ? line.mid(split.capturedEnd()).trimmed() : QString();
    song.title = after.isEmpty() ? before : after;
    song.artist = after.isEmpty() ? QString() : before;
    if (song.title.isEmpty()) ++collected.skipped;
    else collected.take(std::move(song));
  }
  return capped(baseName(fileName), std::move(collected));
}

std::optional<ImportedPlaylist> parsePylopl(const QString& fileName, const QString& text) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
  const QJsonObject root = document.object();
  const QJsonValue marker = root.value(u"pylopl"_s);
  if (!marker.isDouble() || marker.toDouble() != 1) return std::nullopt;
  const QJsonValue songs = root.value(u"songs"_s);
  const QJsonValue name = root.value(u"name"_s);
  if (!(songs.isArray() || songs.isUndefined()) || !(name.isString() || name.isUndefined())) return std::nullopt;
  Collected collected;
  for (const QJsonValue& item : songs.toArray()) {
    if (!item.isObject()) continue;
    const QJsonObject object = item.toObject();
    const QJsonValue title = object.value(u"title"_s);
    const QJsonValue artist = object.value(u"artist"_s);
    if (!(title.isString() || title.isUndefined()) || !(artist.isString() || artist.isUndefined())) return std::nullopt;
    const QJsonValue duration = object.value(u"durationMs"_s);
    if (title.toString().isEmpty()) {
      ++collected.skipped;
      continue;
    }
    ImportedSong song;
    song.title = title.toString();
    song.artist = artist.toString();
    song.durationMs = duration.isDouble() ? roundedMs(std::trunc(duration.toDouble()), 1) : 0;
    collected.take(std::move(song));
  }
  const QString given = name.toString().trimmed();
  return capped(given.isEmpty() ? baseName(fileName) : given, std::move(collected));
}

}  // namespace readers

namespace {

struct ReadBytes {
  QByteArray bytes;
  bool truncated = false;
  QString error;
};

ReadBytes readCapped(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {{}, false, file.errorString()};
  const qint64 length = file.size();
  ReadBytes out;
  out.bytes = file.read(std::min(length, kMaxBytes));
  if (out.bytes.size() < std::min(length, kMaxBytes) && file.error() != QFileDevice::NoError)
    return {{}, false, file.errorString()};
  out.truncated = length > kMaxBytes;
  return out;
}

// Characters written compactly as a JSON string.
QString jsonString(const QString& text) {
  QString out = u"\""_s;
  for (QChar c : text) {
    switch (c.unicode()) {
      case u'"': out += u"\\\""_s; break;
      case u'\\': out += u"\\\\"_s; break;
      case u'\n': out += u"\\n"_s; break;
      case u'\r': out += u"\\r"_s; break;
      case u'\t': out += u"\\t"_s; break;
      default:
        if (c.unicode() < 0x20) out += u"\\u"_s + QString::number(c.unicode(), 16).rightJustified(4, u'0');
        else out += c;
    }
  }
  return out + u'"';
}

}  // namespace

QCoro::Task<Expected<QString, PlaylistReadFailure>> readFile(QString path, QString name) {
  auto work = [path] { return readCapped(path); };
  const ReadBytes read = co_await inBackground(std::move(work));
  if (!read.error.isEmpty()) co_return Unexpected(PlaylistReadFailure{read.error});
  co_return decode(read.bytes, name, read.truncated);
}

QString decode(const QByteArray& bytes, const QString& name, bool truncated) {
  QByteArrayView view(bytes);
  if (truncated) {
    const qsizetype lineFeed = view.lastIndexOf('\n');
    if (lineFeed >= 1) view = view.first(lineFeed);
  }
  QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
  QString text = utf8.decode(view);
  if (!utf8.hasError()) return text;
  const QString lower = name.toLower();
  if (lower.endsWith(u".json"_s) || lower.endsWith(u".pylopl"_s)) return text;
  return QString::fromLatin1(view);
}

QList<ImportedPlaylist> parseAll(const QString& name, const QString& source) {
  QString text = source.startsWith(QChar(0xFEFF)) ? source.mid(1) : source;
  if (text.size() > kMaxBytes) {
    const qsizetype lineFeed = text.lastIndexOf(u'\n', kMaxBytes);
    text.truncate(lineFeed > 0 ? lineFeed : kMaxBytes);
  }
  const QString lower = name.toLower();
  const bool list = lower.endsWith(u".m3u"_s) || lower.endsWith(u".m3u8"_s);
  const bool table = lower.endsWith(u".csv"_s) || lower.endsWith(u".tsv"_s);
  const bool textList = lower.endsWith(u".txt"_s);
  qsizetype first = 0;
  while (first < text.size() && text[first].isSpace()) ++first;
  const bool jsonLike = first < text.size() && (text[first] == u'{' || text[first] == u'[');
  if (lower.endsWith(u".pylopl"_s) || lower.endsWith(u".json"_s) || (!list && !table && !textList && jsonLike)) {
    if (auto own = readers::parsePylopl(name, text)) return {*own};
    return readers::parseSpotifyJson(name, text);
  }
  std::optional<ImportedPlaylist> read;
  if (list) read = readers::parseM3u(name, text);
  else if (table) read = readers::parseCsv(name, text);
  else if (textList) read = readers::parseTxt(name, text);
  if (!read) return {};
  return {*read};
}

QString exportPyloplRows(const QString& name, const QList<ImportedSong>& rows) {
  QStringList songs;
  songs.reserve(rows.size());
  for (const ImportedSong& row : rows)
    songs.append(u"{\"title\":"_s + jsonString(row.title) + u",\"artist\":"_s + jsonString(row.artist) +
                 u",\"durationMs\":"_s + QString::number(row.durationMs) + u'}');
  return u"{\"pylopl\":1,\"name\":"_s + jsonString(name) + u",\"songs\":["_s + songs.join(u',') + u"]}"_s;
}

}  // namespace pylo::PlaylistIo
