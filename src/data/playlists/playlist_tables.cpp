// The table reader (CSV, TSV) and the streaming service's account-data export.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>
#include <cmath>

#include "data/playlists/playlist_readers.h"
#include "domain/playlists/match_text.h"

namespace pylo::PlaylistIo::readers {

using namespace Qt::StringLiterals;

namespace {

const QString kWebPlayerHost = u"open.spotify.com"_s;

enum class Column { title, artist, album, isrc, duration, trackId, link };

struct HeaderNames {
  Column column;
  QStringList names;
};

const QList<HeaderNames>& headerNames() {
  static const QList<HeaderNames> table = {
      {Column::title,
       {u"title"_s, u"track name"_s, u"name"_s, u"song"_s, u"track"_s, u"song name"_s, u"track title"_s,
        u"song title"_s, u"titel"_s, u"songtitel"_s, u"başlık"_s, u"şarkı"_s, u"şarkı adı"_s, u"parça"_s,
        u"mahnı"_s, u"ad"_s, u"название"_s, u"песня"_s, u"трек"_s}},
      {Column::artist,
       {u"artist"_s, u"artist name(s)"_s, u"artists"_s, u"artist name"_s, u"artist(s)"_s, u"artist names"_s,
        u"interpret"_s, u"künstler"_s, u"sanatçı"_s, u"ifaçı"_s, u"исполнитель"_s, u"артист"_s}},
      {Column::album, {u"album"_s, u"album name"_s, u"album title"_s, u"albüm"_s, u"альбом"_s}},
      {Column::isrc, {u"isrc"_s}},
      {Column::duration,
       {u"duration"_s, u"track duration (ms)"_s, u"duration (ms)"_s, u"duration_ms"_s, u"length"_s, u"time"_s,
        u"dauer"_s, u"länge"_s, u"süre"_s, u"müddət"_s, u"длительность"_s}},
      {Column::trackId, {u"track uri"_s, u"spotify uri"_s, u"uri"_s, u"spotify id"_s}},
      {Column::link, {u"url"_s, u"link"_s, u"track url"_s, u"spotify url"_s}},
  };
  return table;
}

struct Header {
  QHash<Column, qsizetype> at;
  bool durationInMs = false;
};

// Takes one header cell: the first cell named for a column is that column's.
void readHeaderCell(Header& header, qsizetype index, const QString& cell) {
  const QString name = matchtext::lower(cell.trimmed());
  for (const HeaderNames& names : headerNames()) {
    if (header.at.contains(names.column) || !names.names.contains(name)) continue;
    header.at.insert(names.column, index);
    if (names.column == Column::duration) header.durationInMs = name.contains(u"ms"_s);
  }
}

// The cells of one data row that the header names; the others are never kept.
using KeptCells = QHash<qsizetype, QString>;

QString cellOf(const KeptCells& row, const Header& header, Column column) {
  const qsizetype at = header.at.value(column, -1);
  if (at < 0) return {};
  return unguard(row.value(at).trimmed());
}

void fillTrackId(ImportedSong& song, const QString& idText, const QString& link) {
  const QString id = spotifyTrackId(idText);
  if (id.isEmpty()) {
    song.url = link;
    return;
  }
  song.source = ImportSource::spotifyFile;
  song.sourceId = u"spotify:track:"_s + id;
  song.url = spotifyTrackLink(id);
}

std::optional<double> plainNumber(const QString& text) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  if (!ok) return std::nullopt;
  return value;
}

}  // namespace

QChar sniffSeparator(const QString& text) {
  const qsizetype lineEnd = text.indexOf(u'\n');
  const QStringView first = QStringView(text).first(lineEnd < 0 ? text.size() : lineEnd);
  int comma = 0, semicolon = 0, tab = 0;
  bool quoted = false;
  for (QChar c : first) {
    if (c == u'"') quoted = !quoted;
    else if (quoted) continue;
    else if (c == u',') ++comma;
    else if (c == u';') ++semicolon;
    else if (c == u'\t') ++tab;
  }
  if (comma >= semicolon && comma >= tab) return u',';
  return semicolon >= tab ? u';' : u'\t';
}

void scanCsv(QStringView text, QChar separator, const CsvCell& cell, const CsvRowEnd& rowEnd) {
  QString content;
  qsizetype column = 0;
  bool blank = true;
  bool quoted = false;
  const auto finishCell = [&] {
    if (blank && !content.trimmed().isEmpty()) blank = false;
    cell(column++, std::move(content));
    content = QString();
  };
  const auto finishRow = [&] {
    finishCell();
    rowEnd(blank);
    column = 0;
    blank = true;
  };
  const QChar* data = text.constData();
  const qsizetype size = text.size();
  for (qsizetype i = 0; i < size; ++i) {
    const QChar c = data[i];
    if (quoted) {
      if (c == u'"' && i + 1 < size && data[i + 1] == u'"') {
        content += u'"';
        ++i;
      } else if (c == u'"') {
        quoted = false;
      } else {
        content += c;
      }
    } else if (c == u'"') {
      quoted = true;
    } else if (c == separator) {
      finishCell();
    } else if (c == u'\n') {
      finishRow();
    } else if (c != u'\r') {
      content += c;
    }
  }
  if (!content.isEmpty() || column > 0) finishRow();
}

QString unguard(const QString& cell) {
  static const QString guarded = u"=+-@\t\r"_s;
  if (cell.size() >= 2 && cell[0] == u'\'' && guarded.contains(cell[1])) return cell.mid(1);
  return cell;
}

qint64 durationMs(const QString& source, bool milliseconds) {
  const QString text = source.trimmed();
  if (text.isEmpty()) return 0;
  if (text.contains(u':')) {
    double value = 0;
    for (const QString& part : text.split(u':')) {
      const std::optional<double> number = plainNumber(part);
      if (!number || *number < 0) return 0;
      value = value * 60 + *number;
    }
    return roundedMs(value, 1000);
  }
  QString decimal = text;
  decimal.replace(u',', u'.');
  const std::optional<double> value = plainNumber(decimal);
  if (!value) return 0;
  return roundedMs(*value, milliseconds || *value > 36000 ? 1 : 1000);
}

QString spotifyTrackId(const QString& text) {
  static const QRegularExpression id(
      u"(?:spotify:track:|"_s + QRegularExpression::escape(kWebPlayerHost) + u"/track/)([A-Za-z0-9]{22})(?![A-Za-z0-9])"_s);
  const QRegularExpressionMatch m = id.match(text);
  return m.hasMatch() ? m.captured(1) : QString();
}

QString spotifyTrackLink(const QString& id) { return u"https://"_s + kWebPlayerHost + u"/track/"_s + id; }

std::optional<ImportedPlaylist> parseCsv(const QString& fileName, const QString& text) {
  // Read a cell at a time, keeping only the named columns: a huge row costs no more memory
  // than its largest cell.
  std::optional<Header> header;
  Header reading;
  KeptCells row;
  Collected collected;
  const auto takeRow = [&] {
    ImportedSong song;
    song.title = cellOf(row, *header, Column::title);
    if (song.title.isEmpty()) {
      ++collected.skipped;
      return;
    }
    song.artist = cellOf(row, *header, Column::artist);
    song.album = cellOf(row, *header, Column::album);
    song.isrc = cellOf(row, *header, Column::isrc);
    song.durationMs = durationMs(cellOf(row, *header, Column::duration), header->durationInMs);
    fillTrackId(song, cellOf(row, *header, Column::trackId), cellOf(row, *header, Column::link));
    collected.take(std::move(song));
  };
  scanCsv(
      text, sniffSeparator(text),
      [&](qsizetype index, QString&& cell) {
        if (!header) {
          readHeaderCell(reading, index, cell);
        } else if (std::find(header->at.cbegin(), header->at.cend(), index) != header->at.cend()) {
          row.insert(index, std::move(cell));
        }
      },
      [&](bool blank) {
        if (!header) {
          if (!blank) header = reading;
          reading = Header();
          return;
        }
        if (!blank) takeRow();
        row.clear();
      });
  if (!header || !header->at.contains(Column::title)) return std::nullopt;
  return capped(baseName(fileName), std::move(collected));
}

namespace {

QString firstText(const QJsonObject& object, std::initializer_list<const char16_t*> keys) {
  for (const char16_t* key : keys) {
    const QJsonValue value = object.value(QString::fromUtf16(key));
    if (value.isString() && !value.toString().trimmed().isEmpty()) return value.toString().trimmed();
  }
  return {};
}

QString queryPart(const QString& piece) {
  QString spaced = piece;
  spaced.replace(u'+', u' ');
  QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  const QString decoded = utf8.decode(QByteArray::fromPercentEncoding(spaced.toUtf8()));
  return (utf8.hasError() ? piece : decoded).trimmed();
}

std::optional<ImportedSong> spotifyItem(const QJsonValue& value) {
  if (!value.isObject()) return std::nullopt;
  const QJsonObject item = value.toObject();
  const QJsonObject track = item.value(u"track"_s).isObject() ? item.value(u"track"_s).toObject() : item;
  ImportedSong song;
  song.source = ImportSource::spotifyFile;
  song.title = firstText(track, {u"trackName", u"track_name", u"title", u"name"});
  if (!song.title.isEmpty()) {
    song.artist = firstText(track, {u"artistName", u"artist_name", u"artist"});
    song.album = firstText(track, {u"albumName", u"album_name", u"album"});
    const QString id = spotifyTrackId(firstText(track, {u"trackUri", u"uri", u"track_uri"}));
    if (!id.isEmpty()) {
      song.sourceId = u"spotify:track:"_s + id;
      song.url = spotifyTrackLink(id);
    }
    return song;
  }
  const QJsonValue local = item.value(u"localTrack"_s);
  if (!local.isObject()) return std::nullopt;
  const QString uri = firstText(local.toObject(), {u"uri"});
  static const QString prefix = u"spotify:local:"_s;
  if (!uri.startsWith(prefix)) return std::nullopt;
  const QStringList pieces = uri.mid(prefix.size()).split(u':');
  const auto part = [&](int i) { return i < pieces.size() ? queryPart(pieces[i]) : QString(); };
  song.title = part(2);
  if (song.title.isEmpty()) return std::nullopt;
  song.artist = part(0);
  song.album = part(1);
  bool ok = false;
  const qint64 seconds = part(3).toLongLong(&ok);
  song.durationMs = ok && seconds >= 1 ? seconds * 1000 : 0;
  return song;
}

}  // namespace

QList<ImportedPlaylist> parseSpotifyJson(const QString& fileName, const QString& text) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
  if (error.error != QJsonParseError::NoError) return {};
  QJsonArray playlists;
  if (document.isObject() && document.object().value(u"playlists"_s).isArray())
    playlists = document.object().value(u"playlists"_s).toArray();
  else if (document.isArray())
    playlists = document.array();
  QList<ImportedPlaylist> out;
  for (const QJsonValue& value : playlists) {
    if (!value.isObject()) continue;
    const QJsonObject playlist = value.toObject();
    QJsonValue items = playlist.value(u"items"_s);
    if (items.isUndefined() || items.isNull()) items = playlist.value(u"tracks"_s);
    if (!items.isArray()) continue;
    Collected collected;
    for (const QJsonValue& item : items.toArray()) {
      if (std::optional<ImportedSong> song = spotifyItem(item)) collected.take(std::move(*song));
      else ++collected.skipped;
    }
    const QJsonValue name = playlist.value(u"name"_s);
    const QString given = name.isString() ? name.toString().trimmed() : QString();
    if (auto read = capped(given.isEmpty() ? baseName(fileName) : given, std::move(collected))) out.append(*read);
  }
  return out;
}

}  // namespace pylo::PlaylistIo::readers
