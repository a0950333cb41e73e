#include "data/library/tag_reader.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <taglib/aifffile.h>
#include <taglib/apefile.h>
#include <taglib/apetag.h>
#include <taglib/attachedpictureframe.h>
#include <taglib/flacfile.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/oggflacfile.h>
#include <taglib/opusfile.h>
#include <taglib/textidentificationframe.h>
#include <taglib/vorbisfile.h>
#include <taglib/wavfile.h>
#include <taglib/xiphcomment.h>

extern "C" {
#include <libavformat/avformat.h>
}

#include "data/library/id3_frames.h"
#include "data/library/stored_tags.h"
#include "data/library/taglib_text.h"
#include "domain/library/tag_text.h"

namespace pylo {

using namespace Qt::StringLiterals;

std::optional<QString> CoverSaver::save(const QByteArray& picture) {
  const QByteArray digest = QCryptographicHash::hash(picture, QCryptographicHash::Md5).toHex();
  if (const auto known = saved_.constFind(digest); known != saved_.cend()) return *known;
  const QString path = folder_ + u'/' + QString::fromLatin1(digest) + u".img"_s;
  std::optional<QString> answer = path;
  if (!QFileInfo::exists(path)) {
    // A temporary name of its own, so that jobs saving the same picture at once never collide.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(picture) != picture.size() || !file.commit()) {
      answer = std::nullopt;
    }
  }
  saved_.insert(digest, answer);
  return answer;
}

QString fileNameWithoutExtension(const QString& path) {
  const QString name = path.mid(path.lastIndexOf(u'/') + 1);
  const qsizetype dot = name.lastIndexOf(u'.');
  return dot > 0 ? name.left(dot) : name;
}

namespace {

std::optional<QString> readable(const std::optional<QString>& text) {
  if (!text) return std::nullopt;
  QString repaired = repairTagText(*text);
  repaired.remove(QChar(0xFEFF));
  return repaired.trimmed();
}

QString readableText(const QString& text) { return readable(text).value_or(QString()); }

// What the reader gives for a file beyond the stored tags: the common fields and the
// per-kind extras.
struct Reading {
  QString title;
  QString artist;
  QString album;
  qint64 durationMs = 0;
  std::optional<int> year;
  std::optional<int> trackNumber;
  QString albumArtist;
  QString composer;
  QString isrc;
  StoredTags stored;
  std::optional<QByteArray> cover;
};

QByteArray bytesOf(const TagLib::ByteVector& v) { return QByteArray(v.data(), qsizetype(v.size())); }

std::optional<QString> id3Frame(const Id3Frames& tag, const char* id) {
  const TagLib::ID3v2::Frame* frame = tag.first(id);
  if (!frame) return std::nullopt;
  return qtText(frame->toString());
}

std::optional<QByteArray> id3Cover(const Id3Frames& tag) {
  std::optional<QByteArray> firstPicture;
  for (TagLib::ID3v2::Frame* frame : tag.all("APIC")) {
    auto* picture = dynamic_cast<TagLib::ID3v2::AttachedPictureFrame*>(frame);
    if (!picture || picture->picture().isEmpty()) continue;
    if (picture->type() == TagLib::ID3v2::AttachedPictureFrame::FrontCover) return bytesOf(picture->picture());
    if (!firstPicture) firstPicture = bytesOf(picture->picture());
  }
  return firstPicture;
}

std::optional<QByteArray> flacCover(const TagLib::List<TagLib::FLAC::Picture*>& pictures) {
  std::optional<QByteArray> firstPicture;
  for (const TagLib::FLAC::Picture* picture : pictures) {
    if (picture->data().isEmpty()) continue;
    if (picture->type() == TagLib::FLAC::Picture::FrontCover) return bytesOf(picture->data());
    if (!firstPicture) firstPicture = bytesOf(picture->data());
  }
  return firstPicture;
}

void readId3(const TagLib::ID3v2::Tag& id3, Reading& r) {
  const Id3Frames tag(id3);
  r.albumArtist = readableText(id3Frame(tag, "TPE2").value_or(QString()));
  r.composer = readableText(id3Frame(tag, "TCOM").value_or(QString()));
  r.isrc = readableText(id3Frame(tag, "TSRC").value_or(QString()));
  r.cover = id3Cover(tag);
}

std::optional<QString> mp4Item(const TagLib::MP4::Tag& tag, const char* key) {
  const auto it = tag.itemMap().find(key);
  if (it == tag.itemMap().end()) return std::nullopt;
  const TagLib::StringList list = it->second.toStringList();
  if (list.isEmpty()) return std::nullopt;
  return qtText(list.toString(", "));
}

void readMp4(const TagLib::MP4::Tag& tag, Reading& r) {
  r.albumArtist = readableText(mp4Item(tag, "aART").value_or(QString()));
  r.composer = readableText(mp4Item(tag, "\251wrt").value_or(QString()));
  r.isrc = readableText(mp4Item(tag, "----:com.apple.iTunes:ISRC").value_or(QString()));
  const auto covers = tag.itemMap().find("covr");
  if (covers == tag.itemMap().end()) return;
  for (const TagLib::MP4::CoverArt& art : covers->second.toCoverArtList()) {
    if (!art.data().isEmpty()) {
      r.cover = bytesOf(art.data());
      return;
    }
  }
}

// `blocks` are a FLAC file's picture blocks: they come before the comment's own pictures, and
// the front cover wins wherever it is.
void readXiph(TagLib::Ogg::XiphComment& tag, Reading& r, TagLib::List<TagLib::FLAC::Picture*> blocks = {}) {
  const TagLib::Ogg::FieldListMap& fields = tag.fieldListMap();
  if (const auto it = fields.find("COMPOSER"); it != fields.end() && !it->second.isEmpty()) {
    QStringList composers;
    for (const TagLib::String& value : it->second) composers.append(qtText(value));
    r.composer = composers.join(u"; "_s);
  }
  r.albumArtist = r.stored.albumArtist;
  if (const auto it = fields.find("ISRC"); it != fields.end() && !it->second.isEmpty()) {
    r.isrc = readableText(qtText(it->second.front()));
  }
  blocks.append(tag.pictureList());
  r.cover = flacCover(blocks);
}

void readApe(const TagLib::APE::Tag& tag, Reading& r) {
  const TagLib::APE::ItemListMap& items = tag.itemListMap();
  auto text = [&](const char* key) {
    const auto it = items.find(key);
    return it == items.end() ? QString() : readableText(qtText(it->second.toString()));
  };
  r.albumArtist = text("ALBUMARTIST");
  if (r.albumArtist.isEmpty()) r.albumArtist = text("ALBUM ARTIST");
  r.composer = text("COMPOSER");
  for (const char* key : {"COVER ART (FRONT)", "COVER ART (OTHER)"}) {
    const auto it = items.find(key);
    if (it == items.end() || it->second.type() != TagLib::APE::Item::Binary) continue;
    // The picture follows its file name and a NUL.
    const TagLib::ByteVector data = it->second.binaryData();
    const int nul = data.find('\0');
    const TagLib::ByteVector picture = nul >= 0 ? data.mid(uint(nul) + 1) : data;
    if (!picture.isEmpty()) {
      r.cover = bytesOf(picture);
      return;
    }
  }
}

// TagLib does not measure raw ADTS streams; the decoder's demuxer estimates them.
qint64 adtsDurationMs(const QString& path) {
  AVFormatContext* context = nullptr;
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  const QByteArray url = "file:" + QFile::encodeName(path);
  const int opened = avformat_open_input(&context, url.constData(), nullptr, &options);
  av_dict_free(&options);
  if (opened < 0) return 0;
  qint64 ms = 0;
  if (avformat_find_stream_info(context, nullptr) >= 0 && context->duration > 0) {
    ms = context->duration / (AV_TIME_BASE / 1000);
  }
  avformat_close_input(&context);
  return ms;
}

std::optional<Reading> readFileTags(const QString& path) {
  const TagFile file = openTagFileReadOnly(path, true);
  if (!file) return std::nullopt;
  Reading r;
  if (TagLib::Tag* tag = file->tag()) {
    r.title = qtText(tag->title());
    r.artist = qtText(tag->artist());
    r.album = qtText(tag->album());
    if (tag->year() > 0) r.year = int(tag->year());
    if (tag->track() > 0) r.trackNumber = int(tag->track());
  }
  if (const TagLib::AudioProperties* audio = file->audioProperties()) r.durationMs = audio->lengthInMilliseconds();
  r.stored = StoredTags::of(*file);
  if (auto* mpeg = dynamic_cast<TagLib::MPEG::File*>(file.get())) {
    if (mpeg->hasID3v2Tag()) readId3(*mpeg->ID3v2Tag(), r);
    if (path.endsWith(u".aac"_s, Qt::CaseInsensitive)) r.durationMs = adtsDurationMs(path);
  } else if (auto* mp4 = dynamic_cast<TagLib::MP4::File*>(file.get())) {
    if (mp4->tag()) readMp4(*mp4->tag(), r);
  } else if (auto* flac = dynamic_cast<TagLib::FLAC::File*>(file.get())) {
    if (flac->hasXiphComment()) {
      readXiph(*flac->xiphComment(), r, flac->pictureList());
    } else {
      r.cover = flacCover(flac->pictureList());
    }
  } else if (auto* vorbis = dynamic_cast<TagLib::Ogg::Vorbis::File*>(file.get())) {
    readXiph(*vorbis->tag(), r);
  } else if (auto* opus = dynamic_cast<TagLib::Ogg::Opus::File*>(file.get())) {
    readXiph(*opus->tag(), r);
  } else if (auto* oggFlac = dynamic_cast<TagLib::Ogg::FLAC::File*>(file.get())) {
    readXiph(*oggFlac->tag(), r);
  } else if (auto* wav = dynamic_cast<TagLib::RIFF::WAV::File*>(file.get())) {
    r.composer = r.stored.composer;
    if (wav->hasID3v2Tag()) r.cover = id3Cover(Id3Frames(*wav->ID3v2Tag()));
  } else if (auto* aiff = dynamic_cast<TagLib::RIFF::AIFF::File*>(file.get())) {
    if (aiff->hasID3v2Tag()) readId3(*aiff->tag(), r);
  } else if (auto* ape = dynamic_cast<TagLib::APE::File*>(file.get())) {
    if (ape->hasAPETag()) readApe(*ape->APETag(), r);
  }
  // Our own reading of the year and number wins where the generic one has none.
  if (!r.year) r.year = r.stored.year;
  if (!r.trackNumber) r.trackNumber = r.stored.trackNumber;
  return r;
}

}  // namespace

ParsedTrack untaggedTrack(const DiscoveredAudio& file) {
  ParsedTrack t;
  t.path = file.path;
  t.modified = file.modified;
  t.title = collapseRepeated(fileNameWithoutExtension(file.path).trimmed());
  t.tagged = false;
  return t;
}

ParsedTrack parseOne(const DiscoveredAudio& file, CoverSaver& covers) {
  const std::optional<Reading> reading = readFileTags(file.path);
  if (!reading) return untaggedTrack(file);
  const Reading& r = *reading;
  ParsedTrack t = untaggedTrack(file);
  const QString title = readableText(r.title);
  const QString artist = readableText(r.artist);
  const QString album = readableText(r.album);
  if (!title.isEmpty()) t.title = collapseRepeated(title);
  t.artist = collapseRepeatedCredits(collapseRepeated(artist));
  t.album = collapseRepeated(album);
  t.tagged = !title.isEmpty() || !artist.isEmpty() || !album.isEmpty();
  t.durationMs = r.durationMs;
  if (r.year && *r.year >= 1) t.year = r.year;
  t.trackNumber = r.trackNumber;
  t.albumArtist = r.albumArtist;
  t.composer = r.composer;
  t.isrc = r.isrc;
  t.genre = r.stored.genre;
  t.language = r.stored.language;
  if (r.cover) t.artPath = covers.save(*r.cover);
  return t;
}

QList<ParsedTrack> parseFiles(const QList<DiscoveredAudio>& files, const QString& coverFolder) {
  QDir().mkpath(coverFolder);
  CoverSaver covers(coverFolder);
  QList<ParsedTrack> out;
  out.reserve(files.size());
  for (const DiscoveredAudio& file : files) out.append(parseOne(file, covers));
  return out;
}

namespace {

using FileReader = std::function<ParsedTrack(const DiscoveredAudio&, CoverSaver&)>;

struct ScanState {
  QList<QList<DiscoveredAudio>> jobs;
  QList<std::optional<QList<ParsedTrack>>> results;
  QString coverFolder;
  TagReadOptions options;
  FileReader read;
  std::function<void(int, int)> progress;
  ParsedBatch batches;
  int total = 0;
  qsizetype nextJob = 0;
  qsizetype reported = 0;  // jobs whose results were counted in input order
  int done = 0;
  int running = 0;
  std::optional<WorkerError> failure;
  Done finished;
};

QCoro::Task<WorkerResult<QList<ParsedTrack>>> runJob(QList<DiscoveredAudio> files, QString folder, FileReader read,
                                                     std::chrono::milliseconds deadline, TimerSource* timers) {
  auto job = [files, folder, read]() {
    QDir().mkpath(folder);
    CoverSaver covers(folder);
    QList<ParsedTrack> out;
    out.reserve(files.size());
    for (const DiscoveredAudio& file : files) out.append(read(file, covers));
    return out;
  };
  const QString name = QStringLiteral("library-scan");
  WorkerResult<QList<ParsedTrack>> result =
      co_await runWorker(std::move(job), name, WorkerOptions{deadline, std::nullopt, timers});
  co_return result;
}

void noteGaveUp(const QString& path) { qDebug().noquote() << QStringLiteral("Pylo: gave up reading the tags of ") + path; }

void noteChunkOverran() {
  qDebug().noquote() << QStringLiteral("Pylo: a library scan chunk ran out of time; going one file at a time");
}

QCoro::Task<WorkerResult<QList<ParsedTrack>>> runJobFileByFile(std::shared_ptr<ScanState> s,
                                                               QList<DiscoveredAudio> files) {
  QList<ParsedTrack> out;
  for (const DiscoveredAudio& file : files) {
    const QList<DiscoveredAudio> single{file};
    WorkerResult<QList<ParsedTrack>> one =
        co_await runJob(single, s->coverFolder, s->read, s->options.fileDeadline, s->options.timers);
    if (one) {
      out.append(one->isEmpty() ? untaggedTrack(file) : one->first());
    } else if (one.error().kind == WorkerFailure::gaveNoAnswer) {
      noteGaveUp(file.path);
      out.append(untaggedTrack(file));
    } else {
      co_return Unexpected{one.error()};
    }
  }
  co_return WorkerResult<QList<ParsedTrack>>(std::move(out));
}

void reportInOrder(ScanState& s) {
  while (s.reported < s.results.size() && s.results[s.reported]) {
    if (s.batches) s.batches(*s.results[s.reported]);
    s.done += int(s.results[s.reported]->size());
    ++s.reported;
    if (s.progress) s.progress(s.done, s.total);
  }
}

QCoro::Task<> scanRunner(std::shared_ptr<ScanState> s) {
  while (!s->failure && s->nextJob < s->jobs.size()) {
    const qsizetype index = s->nextJob++;
    const QList<DiscoveredAudio> files = s->jobs[index];
    WorkerResult<QList<ParsedTrack>> result =
        co_await runJob(files, s->coverFolder, s->read, s->options.jobDeadline, s->options.timers);
    if (!result && result.error().kind == WorkerFailure::gaveNoAnswer) {
      noteChunkOverran();
      result = co_await runJobFileByFile(s, files);
    }
    if (!result) {
      if (!s->failure) s->failure = result.error();
      break;
    }
    s->results[index] = std::move(result.value());
    if (!s->failure) reportInOrder(*s);
  }
  if (--s->running == 0) s->finished.complete({});
}

}  // namespace

QCoro::Task<ParseResult> parseFilesInWorker(QList<DiscoveredAudio> files, QString coverFolder,
                                            std::function<void(int, int)> progress, TagReadOptions options,
                                            ParsedBatch batches) {
  if (files.isEmpty()) co_return ParseResult(QList<ParsedTrack>{});
  auto s = std::make_shared<ScanState>();
  s->total = int(files.size());
  s->coverFolder = std::move(coverFolder);
  s->read = options.readFile ? options.readFile : FileReader(&parseOne);
  s->options = std::move(options);
  s->progress = std::move(progress);
  s->batches = std::move(batches);
  const int size = std::max(1, s->options.jobSize);
  for (qsizetype i = 0; i < files.size(); i += size) s->jobs.append(files.mid(i, size));
  s->results.resize(s->jobs.size());
  if (s->progress) s->progress(0, s->total);

  // Two jobs per core unless told: one runs while the other's result goes through the UI thread.
  const int inFlight = s->options.parallel > 0 ? s->options.parallel : 2 * std::max(1, QThread::idealThreadCount());
  const int runners = int(std::min<qsizetype>(inFlight, s->jobs.size()));
  s->running = runners;
  for (int i = 0; i < runners; ++i) scanRunner(s);
  co_await s->finished;

  if (s->failure) co_return Unexpected{*s->failure};
  QList<ParsedTrack> out;
  out.reserve(files.size());
  for (auto& job : s->results) out.append(std::move(*job));
  co_return out;
}

}  // namespace pylo
