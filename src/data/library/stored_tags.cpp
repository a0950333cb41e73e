#include "data/library/stored_tags.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <taglib/apefile.h>
#include <taglib/apetag.h>
#include <taglib/flacfile.h>
#include <taglib/id3v1genres.h>
#include <taglib/id3v2tag.h>
#include <taglib/infotag.h>
#include <taglib/mp4file.h>
#include <taglib/mp4tag.h>
#include <taglib/mpegfile.h>
#include <taglib/oggflacfile.h>
#include <taglib/opusfile.h>
#include <taglib/textidentificationframe.h>
#include <taglib/vorbisfile.h>
#include <taglib/wavfile.h>
#include <taglib/aifffile.h>
#include <taglib/xiphcomment.h>

#include "data/library/id3_frames.h"
#include "data/library/taglib_text.h"
#include "domain/library/tag_text.h"

namespace pylo {

using namespace Qt::StringLiterals;

std::optional<int> yearOfDate(const QString& text) {
  static const QRegularExpression date(uR"(^\s*(\d{1,4})(?:[-/.]\d{1,2}(?:[-/.]\d{1,2})?)?(?:[T ].*)?\s*$)"_s);
  const QRegularExpressionMatch match = date.match(text);
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1).toInt();
}

std::optional<int> numberOfTrack(const QString& text) {
  static const QRegularExpression track(uR"(^\s*(\d{1,9})\s*(?:/.*)?$)"_s);
  const QRegularExpressionMatch match = track.match(text);
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1).toInt();
}

namespace {

QString one(const std::optional<QString>& value) { return value ? repairTagText(*value).trimmed() : QString(); }

QString first(const QList<std::optional<QString>>& values) {
  for (const auto& value : values) {
    const QString text = one(value);
    if (!text.isEmpty()) return text;
  }
  return {};
}

QString firstOf(const QStringList& values) {
  for (const QString& value : values) {
    const QString text = one(value);
    if (!text.isEmpty()) return text;
  }
  return {};
}

QString many(const QStringList& values) {
  QStringList kept;
  for (const QString& value : values) {
    const QString text = one(value);
    if (!text.isEmpty()) kept.append(text);
  }
  return kept.join(u"; "_s);
}

std::optional<int> countedYear(std::optional<int> year) {
  if (year && *year >= 1) return year;
  return std::nullopt;
}

// ID3v2 -----------------------------------------------------------------------------------

std::optional<QString> frameText(const Id3Frames& tag, const char* id) {
  const TagLib::ID3v2::Frame* frame = tag.first(id);
  if (!frame) return std::nullopt;
  return qtText(frame->toString());
}

QString userText(const Id3Frames& tag, const QString& description) {
  for (TagLib::ID3v2::Frame* frame : tag.all("TXXX")) {
    auto* user = dynamic_cast<TagLib::ID3v2::UserTextIdentificationFrame*>(frame);
    if (!user || qtText(user->description()) != description) continue;
    const TagLib::StringList fields = user->fieldList();
    QStringList values;
    for (auto it = std::next(fields.begin()); it != fields.end(); ++it) values.append(qtText(*it));
    return values.join(u' ');
  }
  return {};
}

QString id3Genre(const std::optional<QString>& tcon) {
  if (!tcon) return {};
  static const QRegularExpression cuts(u"[;/|,]"_s);
  static const QRegularExpression numbered(uR"(^\(?(\d{1,3})\)?$)"_s);
  QStringList names;
  for (const QString& raw : tcon->split(cuts)) {
    QString piece = raw.trimmed();
    const QRegularExpressionMatch match = numbered.match(piece);
    if (match.hasMatch()) {
      const QString name = qtText(TagLib::ID3v1::genre(match.captured(1).toInt()));
      if (!name.isEmpty()) piece = name;
    }
    names.append(piece);
  }
  const QString joined = many(names);
  return joined.isEmpty() ? one(tcon) : joined;
}

StoredTags ofId3(const TagLib::ID3v2::Tag& id3) {
  const Id3Frames tag(id3);
  StoredTags s;
  s.title = one(frameText(tag, "TIT2"));
  s.artist = first({frameText(tag, "TPE1"), frameText(tag, "TPE2"), frameText(tag, "TOPE")});
  s.albumArtist = one(frameText(tag, "TPE2"));
  s.album = one(frameText(tag, "TALB"));
  s.composer = one(frameText(tag, "TCOM"));
  s.genre = id3Genre(frameText(tag, "TCON"));
  s.language = first({frameText(tag, "TLAN"), userText(tag, u"LANGUAGE"_s)});

  std::optional<QString> recording;
  for (const char* id : {"TDRC", "TYER", "TRDA"}) {
    const std::optional<QString> text = frameText(tag, id);
    if (text && !text->trimmed().isEmpty()) {
      recording = text;
      break;
    }
  }
  std::optional<int> year = recording ? yearOfDate(*recording) : std::nullopt;
  if (!year) {
    for (const char* id : {"TDOR", "TORY"}) {
      if (const std::optional<QString> text = frameText(tag, id)) {
        year = yearOfDate(*text);
        if (year) break;
      }
    }
  }
  s.year = countedYear(year);
  if (!s.year) {
    for (const char* id : {"TRDA", "TYER", "TDRC"}) {
      const std::optional<QString> text = frameText(tag, id);
      if (text && !text->trimmed().isEmpty()) {
        s.yearText = one(text);
        break;
      }
    }
  }
  const std::optional<QString> trck = frameText(tag, "TRCK");
  s.trackNumber = trck ? numberOfTrack(*trck) : std::nullopt;
  if (!s.trackNumber) s.trackText = one(trck);
  return s;
}

// MP4 -------------------------------------------------------------------------------------

std::optional<QString> mp4Text(const TagLib::MP4::Tag& tag, const char* key) {
  const TagLib::MP4::ItemMap& items = tag.itemMap();
  const auto it = items.find(key);
  if (it == items.end()) return std::nullopt;
  const TagLib::StringList list = it->second.toStringList();
  if (list.isEmpty()) return std::nullopt;
  return qtText(list.toString(", "));
}

StoredTags ofMp4(const TagLib::MP4::Tag& tag) {
  StoredTags s;
  s.title = one(mp4Text(tag, "\251nam"));
  s.artist = first({mp4Text(tag, "\251ART"), mp4Text(tag, "aART")});
  s.albumArtist = one(mp4Text(tag, "aART"));
  s.album = one(mp4Text(tag, "\251alb"));
  s.composer = one(mp4Text(tag, "\251wrt"));
  std::optional<QString> genre = mp4Text(tag, "\251gen");
  const TagLib::MP4::ItemMap& items = tag.itemMap();
  if (!genre) {
    if (const auto it = items.find("gnre"); it != items.end()) {
      genre = qtText(TagLib::ID3v1::genre(int(it->second.toInt()) - 1));
    }
  }
  s.genre = one(genre);
  s.language = one(mp4Text(tag, "----:com.apple.iTunes:LANGUAGE"));
  const std::optional<QString> day = mp4Text(tag, "\251day");
  s.year = countedYear(day ? yearOfDate(*day) : std::nullopt);
  if (!s.year) s.yearText = one(day);
  const std::optional<QString> cddb = mp4Text(tag, "----:com.apple.iTunes:iTunes_CDDB_TrackNumber");
  if (const auto it = items.find("trkn"); it != items.end() && it->second.toIntPair().first > 0) {
    s.trackNumber = it->second.toIntPair().first;
  } else if (cddb) {
    s.trackNumber = numberOfTrack(*cddb);
  }
  if (!s.trackNumber) s.trackText = one(cddb);
  return s;
}

// Vorbis comments ------------------------------------------------------------------------

QStringList xiphValues(const TagLib::Ogg::XiphComment& tag, const char* key) {
  QStringList out;
  const TagLib::Ogg::FieldListMap& fields = tag.fieldListMap();
  const auto it = fields.find(key);
  if (it == fields.end()) return out;
  for (const TagLib::String& value : it->second) out.append(qtText(value));
  return out;
}

StoredTags ofXiph(const TagLib::Ogg::XiphComment& tag) {
  StoredTags s;
  const QStringList titles = xiphValues(tag, "TITLE");
  if (!titles.isEmpty()) s.title = one(titles.first());
  QStringList albumArtists = xiphValues(tag, "ALBUMARTIST");
  albumArtists += xiphValues(tag, "ALBUM ARTIST");
  albumArtists += xiphValues(tag, "ALBUM_ARTIST");
  s.artist = firstOf(xiphValues(tag, "ARTIST") + albumArtists);
  s.albumArtist = many(albumArtists);
  const QStringList albums = xiphValues(tag, "ALBUM");
  if (!albums.isEmpty()) s.album = one(albums.first());
  s.composer = many(xiphValues(tag, "COMPOSER"));
  s.genre = many(xiphValues(tag, "GENRE"));
  QStringList languages = xiphValues(tag, "LANGUAGE");
  if (languages.isEmpty()) languages = xiphValues(tag, "LANG");
  s.language = many(languages);

  const QStringList dates = xiphValues(tag, "DATE");
  if (!dates.isEmpty()) s.year = countedYear(yearOfDate(dates.first()));
  if (!s.year) {
    QStringList unparsed;
    for (const QString& d : dates) {
      if (!yearOfDate(d)) unparsed.append(d);
    }
    s.yearText = firstOf(unparsed);
  }
  const QStringList tracks = xiphValues(tag, "TRACKNUMBER") + xiphValues(tag, "ITUNES_CDDB_TRACKNUMBER");
  QStringList unparsedTracks;
  for (const QString& t : tracks) {
    if (const auto n = numberOfTrack(t)) {
      s.trackNumber = n;
      break;
    }
    unparsedTracks.append(t);
  }
  if (!s.trackNumber) s.trackText = firstOf(unparsedTracks);
  return s;
}

// APE -------------------------------------------------------------------------------------

QStringList apeValues(const TagLib::APE::Tag& tag, const char* key) {
  QStringList out;
  const TagLib::APE::ItemListMap& items = tag.itemListMap();
  const auto it = items.find(key);
  if (it == items.end() || it->second.type() != TagLib::APE::Item::Text) return out;
  for (const TagLib::String& value : it->second.values()) out.append(qtText(value));
  return out;
}

std::optional<QString> apeText(const TagLib::APE::Tag& tag, const char* key) {
  const QStringList values = apeValues(tag, key);
  if (values.isEmpty()) return std::nullopt;
  return values.join(u", "_s);
}

StoredTags ofApe(const TagLib::APE::Tag& tag) {
  StoredTags s;
  s.title = one(apeText(tag, "TITLE"));
  s.artist = one(apeText(tag, "ARTIST"));
  s.albumArtist = one(apeText(tag, "ALBUMARTIST"));
  if (s.albumArtist.isEmpty()) s.albumArtist = one(apeText(tag, "ALBUM ARTIST"));
  s.album = one(apeText(tag, "ALBUM"));
  s.composer = one(apeText(tag, "COMPOSER"));
  s.genre = many(apeValues(tag, "GENRE"));
  QStringList languages = apeValues(tag, "LANGUAGE");
  if (languages.isEmpty()) languages = apeValues(tag, "LANG");
  s.language = many(languages);
  // APE writers use "Year" and "Track" as often as DATE and TRACKNUMBER.
  const std::optional<QString> date = apeText(tag, "DATE") ? apeText(tag, "DATE") : apeText(tag, "YEAR");
  s.year = countedYear(date ? yearOfDate(*date) : std::nullopt);
  const std::optional<QString> track = apeText(tag, "TRACKNUMBER") ? apeText(tag, "TRACKNUMBER") : apeText(tag, "TRACK");
  s.trackNumber = track ? numberOfTrack(*track) : std::nullopt;
  return s;
}

// RIFF INFO -------------------------------------------------------------------------------

QString infoText(const TagLib::RIFF::Info::Tag& tag, const char* id) {
  const TagLib::RIFF::Info::FieldListMap fields = tag.fieldListMap();
  const auto it = fields.find(id);
  if (it == fields.end()) return {};
  const TagLib::ByteVector bytes = it->second.data(TagLib::String::UTF8);
  QString text = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
  text.remove(QChar(u'\0'));
  return one(text);
}

StoredTags ofInfo(const TagLib::RIFF::Info::Tag& tag) {
  StoredTags s;
  s.title = infoText(tag, "INAM");
  s.artist = infoText(tag, "IART");
  s.album = infoText(tag, "IPRD");
  s.composer = infoText(tag, "IMUS");
  s.genre = infoText(tag, "IGNR");
  const QString date = infoText(tag, "ICRD");
  s.year = countedYear(yearOfDate(date));
  if (!s.year) s.yearText = date;
  const bool hasItrk = tag.fieldListMap().contains("ITRK");
  const QString track = hasItrk ? infoText(tag, "ITRK") : infoText(tag, "IPRT");
  s.trackNumber = numberOfTrack(track);
  if (!s.trackNumber) s.trackText = track;
  return s;
}

}  // namespace

StoredTags StoredTags::of(TagLib::File& file) {
  if (auto* mpeg = dynamic_cast<TagLib::MPEG::File*>(&file)) {
    return mpeg->hasID3v2Tag() ? ofId3(*mpeg->ID3v2Tag()) : StoredTags{};
  }
  if (auto* mp4 = dynamic_cast<TagLib::MP4::File*>(&file)) return mp4->tag() ? ofMp4(*mp4->tag()) : StoredTags{};
  if (auto* flac = dynamic_cast<TagLib::FLAC::File*>(&file)) {
    return flac->hasXiphComment() ? ofXiph(*flac->xiphComment()) : StoredTags{};
  }
  if (auto* vorbis = dynamic_cast<TagLib::Ogg::Vorbis::File*>(&file)) return ofXiph(*vorbis->tag());
  if (auto* opus = dynamic_cast<TagLib::Ogg::Opus::File*>(&file)) return ofXiph(*opus->tag());
  if (auto* oggFlac = dynamic_cast<TagLib::Ogg::FLAC::File*>(&file)) return ofXiph(*oggFlac->tag());
  if (auto* ape = dynamic_cast<TagLib::APE::File*>(&file)) return ape->hasAPETag() ? ofApe(*ape->APETag()) : StoredTags{};
  if (auto* wav = dynamic_cast<TagLib::RIFF::WAV::File*>(&file)) {
    if (wav->hasInfoTag()) return ofInfo(*wav->InfoTag());
    if (wav->hasID3v2Tag()) return ofId3(*wav->ID3v2Tag());
    return {};
  }
  if (auto* aiff = dynamic_cast<TagLib::RIFF::AIFF::File*>(&file)) {
    return aiff->hasID3v2Tag() ? ofId3(*aiff->tag()) : StoredTags{};
  }
  return {};
}

Expected<StoredTags, TagReadError> StoredTags::read(const QString& path) {
  const TagFile file = openTagFileReadOnly(path, false);
  if (!file) return Unexpected{TagReadError{TagReadFailure::unreadable, u"not a readable audio file"_s}};
  return of(*file);
}

}  // namespace pylo
