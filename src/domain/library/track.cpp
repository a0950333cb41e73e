#include "domain/library/track.h"

#include <cmath>
#include <limits>

#include "core/stores/stored_json.h"
#include "core/text/app_words.h"
#include "core/text/word_joiners.h"
#include "domain/library/shared_texts.h"

namespace pylo {

namespace json = boost::json;

namespace ArtGradients {

ArtGradient forKey(const QString& key) {
  static constexpr ArtGradient table[6] = {
      {0xFF466B8Eu, 0xFF3D3556u}, {0xFFB47F50u, 0xFF70403Fu}, {0xFF3B765Cu, 0xFF0E3539u},
      {0xFFA3709Fu, 0xFF4E3F63u}, {0xFFA99765u, 0xFF445D3Eu}, {0xFF195766u, 0xFF1E2C42u},
  };
  if (key.isEmpty()) return grey;
  quint32 h = 0;
  for (const QChar c : key) h = (h * 31u + c.unicode()) & 0x7FFFFFFFu;
  return table[h % 6];
}

}  // namespace ArtGradients

namespace {

// How often a member's text repeats over a library's songs; texts that often repeat are kept
// once when the reader has shared texts.
enum class Repeats { rarely, often };

// Reads one member by the rules of its kind; a present value of the wrong kind is a type
// error naming the key.
class Reader {
 public:
  Reader(const json::object& map, SharedTexts* shared) : map_(map), shared_(shared) {}

  const std::optional<StoredValueError>& error() const { return error_; }

  QString requiredText(std::string_view key, Repeats repeats = Repeats::rarely) {
    const json::value* v = map_.if_contains(key);
    if (!v || !v->is_string()) {
      fail(key);
      return {};
    }
    return textOf(v->get_string(), repeats);
  }

  std::optional<QString> optionalText(std::string_view key, Repeats repeats = Repeats::rarely) {
    const json::value* v = map_.if_contains(key);
    if (!v) return std::nullopt;
    if (!v->is_string()) {
      fail(key);
      return std::nullopt;
    }
    return textOf(v->get_string(), repeats);
  }

  QString text(std::string_view key, Repeats repeats = Repeats::rarely) {
    return optionalText(key, repeats).value_or(QString());
  }

  std::optional<qint64> number(std::string_view key) {
    const json::value* v = map_.if_contains(key);
    if (!v) return std::nullopt;
    std::optional<qint64> n = jsonTruncatedInt(*v);
    if (!n) fail(key);
    return n;
  }

  std::optional<int> smallNumber(std::string_view key) {
    const std::optional<qint64> n = number(key);
    if (!n) return std::nullopt;
    return int(std::clamp<qint64>(*n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  }

  std::optional<bool> boolean(std::string_view key) {
    const json::value* v = map_.if_contains(key);
    if (!v) return std::nullopt;
    if (!v->is_bool()) {
      fail(key);
      return std::nullopt;
    }
    return v->get_bool();
  }

 private:
  QString textOf(const json::string& s, Repeats repeats) {
    if (repeats == Repeats::often && shared_) return shared_->fromUtf8(std::string_view(s.data(), s.size()));
    return jsonText(s);
  }

  void fail(std::string_view key) {
    if (!error_) error_ = StoredValueError::type(QString::fromUtf8(key.data(), qsizetype(key.size())));
  }

  const json::object& map_;
  SharedTexts* shared_;
  std::optional<StoredValueError> error_;
};

void putIfNotEmpty(json::object& out, std::string_view key, const QString& value) {
  if (!value.isEmpty()) out.emplace(key, jsonString(value));
}

}  // namespace

Expected<Track, StoredValueError> Track::fromJson(const json::object& map) { return read(map, nullptr); }

Expected<Track, StoredValueError> Track::fromJson(const json::object& map, SharedTexts& shared) {
  return read(map, &shared);
}

Expected<Track, StoredValueError> Track::read(const json::object& map, SharedTexts* shared) {
  Reader in(map, shared);
  Track t;
  t.id = in.requiredText("id");
  t.ref = in.requiredText("ref");
  t.title = in.requiredText("title", Repeats::often);
  t.sourceId = in.optionalText("src", Repeats::often).value_or(QStringLiteral("local"));
  t.artist = in.text("artist", Repeats::often);
  t.albumArtist = in.text("aartist", Repeats::often);
  t.composer = in.text("comp", Repeats::often);
  t.album = in.text("album", Repeats::often);
  t.genre = in.text("genre", Repeats::often);
  t.language = in.text("lang", Repeats::often);
  if (const json::value* isrc = map.if_contains("isrc"); isrc && isrc->is_string()) t.isrc = jsonText(isrc->get_string());
  t.durationMs = in.number("dur").value_or(0);
  t.year = in.smallNumber("year");
  t.trackNumber = in.smallNumber("no");
  t.ta = in.number("ta");
  t.tb = in.number("tb");
  t.added = in.number("added").value_or(0);
  t.artPath = in.optionalText("art", Repeats::often);
  t.tagged = in.boolean("tagged").value_or(true);
  if (in.error()) return Unexpected{*in.error()};
  return t;
}

json::object Track::toJson() const {
  json::object out;
  out.reserve(20);
  out.emplace("id", jsonString(id));
  out.emplace("src", jsonString(sourceId));
  out.emplace("ref", jsonString(ref));
  out.emplace("title", jsonString(title));
  out.emplace("artist", jsonString(artist));
  putIfNotEmpty(out, "aartist", albumArtist);
  putIfNotEmpty(out, "comp", composer);
  out.emplace("album", jsonString(album));
  putIfNotEmpty(out, "genre", genre);
  putIfNotEmpty(out, "lang", language);
  putIfNotEmpty(out, "isrc", isrc);
  out.emplace("dur", durationMs);
  if (year) out.emplace("year", *year);
  if (trackNumber) out.emplace("no", *trackNumber);
  out.emplace("added", added);
  if (artPath) out.emplace("art", jsonString(*artPath));
  if (ta) out.emplace("ta", *ta);
  if (tb) out.emplace("tb", *tb);
  out.emplace("tagged", tagged);
  return out;
}

Track Track::copyWith(const TrackChanges& changes) const {
  Track copy = *this;
  if (changes.albumArtist) copy.albumArtist = *changes.albumArtist;
  if (changes.artPath) copy.artPath = changes.artPath;
  if (changes.genre) copy.genre = *changes.genre;
  if (changes.language) copy.language = *changes.language;
  return copy;
}

QDateTime Track::addedAt() const { return QDateTime::fromMSecsSinceEpoch(added, Qt::LocalTime); }

QString Track::displayArtist() const {
  return artist.isEmpty() ? withoutWordJoiners(appWords()->awUnknownArtist) : artist;
}

QString Track::displayAlbum() const {
  return album.isEmpty() ? withoutWordJoiners(appWords()->awUnknownAlbum) : album;
}

QString Track::albumKey() const {
  if (album.isEmpty()) return {};
  return album + QChar(u'\0') + artist;
}

ArtGradient Track::gradient() const {
  if (ta && tb) return {quint32(*ta), quint32(*tb)};
  if (!tagged) return ArtGradients::grey;
  return ArtGradients::forKey(album.isEmpty() ? artist + title : albumKey());
}

bool Track::hasArtwork() const { return artPath.has_value() || (artUrl && !artUrl->isEmpty()); }

qint64 Track::durationSec() const { return std::llround(double(durationMs) / 1000.0); }

}  // namespace pylo
