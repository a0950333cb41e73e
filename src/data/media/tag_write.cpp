#include "data/media/tag_write.h"

#include <QFile>
#include <QFileInfo>

#include <taglib/apefile.h>
#include <taglib/apetag.h>
#include <taglib/attachedpictureframe.h>
#include <taglib/flacfile.h>
#include <taglib/flacpicture.h>
#include <taglib/id3v2tag.h>
#include <taglib/infotag.h>
#include <taglib/mp4file.h>
#include <taglib/mp4tag.h>
#include <taglib/mpegfile.h>
#include <taglib/oggfile.h>
#include <taglib/textidentificationframe.h>
#include <taglib/wavfile.h>
#include <taglib/xiphcomment.h>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "data/library/taglib_text.h"
#include "data/media/file_moves.h"

namespace pylo::tagwrite {

using namespace Qt::StringLiterals;

namespace {

TagLib::String taglibText(const QString& text) { return TagLib::String(text.toStdWString()); }

// The tags of the file that hold the fields the common setters do not reach.
struct Containers {
  TagLib::ID3v2::Tag* id3 = nullptr;
  TagLib::Ogg::XiphComment* xiph = nullptr;
  TagLib::MP4::Tag* mp4 = nullptr;
  TagLib::APE::Tag* ape = nullptr;
  TagLib::RIFF::Info::Tag* info = nullptr;
};

Containers containersOf(TagLib::File& file) {
  Containers c;
  if (auto* mpeg = dynamic_cast<TagLib::MPEG::File*>(&file)) {
    c.id3 = mpeg->ID3v2Tag(true);
    if (mpeg->hasAPETag()) c.ape = mpeg->APETag();
  } else if (auto* flac = dynamic_cast<TagLib::FLAC::File*>(&file)) {
    c.xiph = flac->xiphComment(true);
  } else if (auto* mp4 = dynamic_cast<TagLib::MP4::File*>(&file)) {
    c.mp4 = mp4->tag();
  } else if (auto* wav = dynamic_cast<TagLib::RIFF::WAV::File*>(&file)) {
    c.info = wav->InfoTag();
    c.id3 = wav->ID3v2Tag();
  } else if (auto* ape = dynamic_cast<TagLib::APE::File*>(&file)) {
    c.ape = ape->APETag(true);
  } else if (auto* ogg = dynamic_cast<TagLib::Ogg::File*>(&file)) {
    c.xiph = dynamic_cast<TagLib::Ogg::XiphComment*>(ogg->tag());
  }
  return c;
}

void setId3Text(TagLib::ID3v2::Tag& tag, const char* id, const QString& text) {
  tag.removeFrames(id);
  if (text.isEmpty()) return;
  auto* frame = new TagLib::ID3v2::TextIdentificationFrame(id, TagLib::String::UTF8);
  frame->setText(taglibText(text));
  tag.addFrame(frame);
}

void setXiph(TagLib::Ogg::XiphComment& tag, std::initializer_list<const char*> keys, const QString& text) {
  for (const char* key : keys) tag.removeFields(key);
  if (!text.isEmpty()) tag.addField(*keys.begin(), taglibText(text));
}

void setMp4(TagLib::MP4::Tag& tag, const char* key, const QString& text) {
  if (text.isEmpty()) {
    tag.removeItem(key);
  } else {
    tag.setItem(key, TagLib::StringList(taglibText(text)));
  }
}

void setApe(TagLib::APE::Tag& tag, std::initializer_list<const char*> keys, const QString& text) {
  for (const char* key : keys) tag.removeItem(key);
  if (!text.isEmpty()) tag.addValue(*keys.begin(), taglibText(text));
}

void setInfo(TagLib::RIFF::Info::Tag& tag, const char* id, const QString& text) {
  if (text.isEmpty()) {
    tag.removeField(id);
  } else {
    tag.setFieldText(id, taglibText(text));
  }
}

void setAlbumArtist(const Containers& c, const QString& text) {
  // RIFF INFO has no album artist.
  if (c.info) return;
  if (c.id3) setId3Text(*c.id3, "TPE2", text);
  if (c.ape) setApe(*c.ape, {"ALBUMARTIST", "ALBUM ARTIST"}, text);
  if (c.xiph) setXiph(*c.xiph, {"ALBUMARTIST", "ALBUM ARTIST", "ALBUM_ARTIST"}, text);
  if (c.mp4) setMp4(*c.mp4, "aART", text);
}

void setComposer(const Containers& c, const QString& text) {
  if (c.id3) setId3Text(*c.id3, "TCOM", text);
  if (c.ape) setApe(*c.ape, {"COMPOSER"}, text);
  if (c.xiph) setXiph(*c.xiph, {"COMPOSER"}, text);
  if (c.mp4) setMp4(*c.mp4, "\251wrt", text);
  if (c.info) setInfo(*c.info, "IMUS", text);
}

void setLanguage(const Containers& c, const QString& text) {
  if (c.info) return;
  if (c.id3) setId3Text(*c.id3, "TLAN", text);
  if (c.ape) setApe(*c.ape, {"LANGUAGE", "LANG"}, text);
  if (c.xiph) setXiph(*c.xiph, {"LANGUAGE", "LANG"}, text);
  if (c.mp4) setMp4(*c.mp4, "----:com.apple.iTunes:LANGUAGE", text);
}

void setCommon(TagLib::Tag& tag, TagField field, const QString& value) {
  switch (field) {
    case TagField::title: tag.setTitle(taglibText(value)); break;
    case TagField::artist: tag.setArtist(taglibText(value)); break;
    case TagField::album: tag.setAlbum(taglibText(value)); break;
    case TagField::year: tag.setYear(uint(std::max(0, value.toInt()))); break;
    case TagField::trackNumber: tag.setTrack(uint(std::max(0, value.toInt()))); break;
    case TagField::genre: tag.setGenre(taglibText(value)); break;
    default: break;
  }
}

void setField(TagLib::File& file, const Containers& c, TagField field, const QString& value) {
  switch (field) {
    case TagField::albumArtist: setAlbumArtist(c, value); break;
    case TagField::composer: setComposer(c, value); break;
    case TagField::language: setLanguage(c, value); break;
    default:
      setCommon(*file.tag(), field, value);
      // A WAV file's common tag is its ID3v2 chunk alone; its INFO list is read first.
      if (c.info) setCommon(*c.info, field, value);
  }
}

// The new cover goes first; pictures of other kinds than a front cover or "other" stay behind it.
void setId3Cover(TagLib::ID3v2::Tag& tag, const TagLib::ByteVector& bytes, const QString& mime) {
  using Picture = TagLib::ID3v2::AttachedPictureFrame;
  const TagLib::ID3v2::FrameList pictures = tag.frameList("APIC");
  std::vector<TagLib::ID3v2::Frame*> kept;
  for (TagLib::ID3v2::Frame* frame : pictures) {
    auto* picture = dynamic_cast<Picture*>(frame);
    const bool replaced = !picture || picture->type() == Picture::FrontCover || picture->type() == Picture::Other;
    tag.removeFrame(frame, replaced);
    if (!replaced) kept.push_back(frame);
  }
  auto* cover = new Picture;
  cover->setType(Picture::FrontCover);
  cover->setMimeType(taglibText(mime));
  cover->setPicture(bytes);
  tag.addFrame(cover);
  for (TagLib::ID3v2::Frame* frame : kept) tag.addFrame(frame);
}

void setFlacCover(TagLib::FLAC::File& flac, const TagLib::ByteVector& bytes, const QString& mime) {
  using Picture = TagLib::FLAC::Picture;
  const TagLib::List<Picture*> pictures = flac.pictureList();
  std::vector<Picture*> kept;
  for (Picture* picture : pictures) {
    const bool replaced = picture->type() == Picture::FrontCover || picture->type() == Picture::Other;
    flac.removePicture(picture, replaced);
    if (!replaced) kept.push_back(picture);
  }
  auto* cover = new Picture;
  cover->setType(Picture::FrontCover);
  cover->setMimeType(taglibText(mime));
  cover->setData(bytes);
  flac.addPicture(cover);
  for (Picture* picture : kept) flac.addPicture(picture);
}

void setMp4Cover(TagLib::MP4::Tag& tag, const TagLib::ByteVector& bytes, const QString& mime) {
  using Art = TagLib::MP4::CoverArt;
  const Art::Format format = mime == u"image/png"_s ? Art::PNG
                             : mime == u"image/gif"_s ? Art::GIF
                             : mime == u"image/bmp"_s ? Art::BMP
                                                      : Art::JPEG;
  TagLib::MP4::CoverArtList covers;
  covers.append(Art(format, bytes));
  tag.setItem("covr", covers);
}

void setCover(TagLib::File& file, const Containers& c, const QByteArray& artwork, const QString& mime) {
  const TagLib::ByteVector bytes(artwork.constData(), uint(artwork.size()));
  if (auto* flac = dynamic_cast<TagLib::FLAC::File*>(&file)) {
    setFlacCover(*flac, bytes, mime);
  } else if (c.mp4) {
    setMp4Cover(*c.mp4, bytes, mime);
  } else if (auto* wav = dynamic_cast<TagLib::RIFF::WAV::File*>(&file)) {
    setId3Cover(*wav->ID3v2Tag(), bytes, mime);
  } else if (c.id3) {
    setId3Cover(*c.id3, bytes, mime);
  }
}

QString trimmedText(const std::optional<QString>& text) { return text ? text->trimmed() : QString(); }

WriteProblem fileSystemProblem(int code) { return {WriteFailure::fileSystem, filemoves::systemReason(code)}; }

// Removes the private copy when the write does not get as far as the rename.
struct CopyGuard {
  QByteArray path;
  ~CopyGuard() {
    if (!path.isEmpty()) ::unlink(path.constData());
  }
};

int copyFileInto(const QByteArray& from, int out, mode_t* mode) {
  const int in = ::open(from.constData(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return errno;
  struct stat facts {};
  int problem = ::fstat(in, &facts) == 0 ? 0 : errno;
  if (!problem) *mode = facts.st_mode & 07777;
  QByteArray buffer(1 << 18, Qt::Uninitialized);
  while (!problem) {
    const ssize_t got = ::read(in, buffer.data(), size_t(buffer.size()));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) problem = errno;
    if (got <= 0) break;
    for (ssize_t done = 0; done < got && !problem;) {
      const ssize_t put = ::write(out, buffer.constData() + done, size_t(got - done));
      if (put < 0 && errno != EINTR) problem = errno;
      if (put > 0) done += put;
    }
  }
  ::close(in);
  return problem;
}

int flushFile(const QByteArray& path) {
  const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int problem = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return problem;
}

void flushFolder(const QString& folder) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

QMap<TagField, QString> wantedOf(const TagEdit& edit) {
  QMap<TagField, QString> wanted;
  const auto text = [&](TagField field, const std::optional<QString>& value) {
    if (!value) return;
    const QString trimmed = value->trimmed();
    if (!trimmed.isEmpty() || edit.blanksClear) wanted.insert(field, trimmed);
  };
  if (const QString title = trimmedText(edit.title); !title.isEmpty()) wanted.insert(TagField::title, title);
  text(TagField::artist, edit.artist);
  text(TagField::albumArtist, edit.albumArtist);
  text(TagField::composer, edit.composer);
  text(TagField::album, edit.album);
  if (edit.year) wanted.insert(TagField::year, QString::number(*edit.year));
  if (edit.trackNumber) wanted.insert(TagField::trackNumber, QString::number(*edit.trackNumber));
  text(TagField::genre, edit.genre);
  text(TagField::language, edit.language);
  return wanted;
}

QSet<TagField> applyEdit(TagLib::File& file, const TagEdit& edit, const QMap<TagField, QString>& wanted) {
  QSet<TagField> kept;
  if (!edit.keepExisting.isEmpty()) {
    const StoredTags current = StoredTags::of(file);
    for (TagField field : edit.keepExisting) {
      if (!storedValue(current, field).isEmpty()) kept.insert(field);
    }
  }
  const Containers containers = containersOf(file);
  static constexpr TagField order[] = {TagField::title, TagField::artist,      TagField::albumArtist,
                                       TagField::composer, TagField::album,    TagField::year,
                                       TagField::trackNumber, TagField::genre, TagField::language};
  for (TagField field : order) {
    if (const auto it = wanted.find(field); it != wanted.end() && !kept.contains(field)) {
      setField(file, containers, field, *it);
    }
  }
  if (edit.artwork) setCover(file, containers, *edit.artwork, edit.artworkMime);
  return kept;
}

namespace {

// How a write fills the private copy: the file's bytes as they are, or rebuilt.
using CopyFill = std::function<int(const QByteArray& from, int out, mode_t* mode)>;

Expected<QSet<TagField>, WriteProblem> editThroughCopy(const QString& path, const TagEdit& edit,
                                                       const QMap<TagField, QString>& wanted, const CopyFill& fill,
                                                       bool id3Only) {
  const QString target = QFileInfo(path).canonicalFilePath();
  if (target.isEmpty()) return Unexpected{WriteProblem{WriteFailure::fileGone, u"no file at the path"_s}};
  const QByteArray targetName = QFile::encodeName(target);
  if (::access(targetName.constData(), W_OK) != 0) return Unexpected{fileSystemProblem(errno)};

  const QFileInfo info(target);
  const QByteArray suffix = QFile::encodeName(u'.' + info.suffix());
  QByteArray copyName = QFile::encodeName(info.absolutePath() + u"/.pylo-tags-XXXXXX"_s) + suffix;
  const int out = ::mkostemps(copyName.data(), int(suffix.size()), O_CLOEXEC);
  if (out < 0) return Unexpected{fileSystemProblem(errno)};
  CopyGuard guard{copyName};
  mode_t mode = 0600;
  int problem = fill(targetName, out, &mode);
  if (problem < 0) {
    ::close(out);
    return Unexpected{WriteProblem{WriteFailure::damaged, u"no audio after the damaged tag"_s}};
  }
  if (!problem && ::fchmod(out, mode) != 0) problem = errno;
  if (::close(out) != 0 && !problem) problem = errno;
  if (problem) return Unexpected{fileSystemProblem(problem)};

  QSet<TagField> kept;
  {
    const std::unique_ptr<TagLib::File> file = openTagFile(QFile::decodeName(copyName), false);
    if (!file) return Unexpected{WriteProblem{WriteFailure::damaged, u"TagLib cannot read the file's tags"_s}};
    kept = applyEdit(*file, edit, wanted);
    auto* mpeg = dynamic_cast<TagLib::MPEG::File*>(file.get());
    const bool saved = id3Only && mpeg ? mpeg->save(TagLib::MPEG::File::ID3v2, TagLib::File::StripOthers) : file->save();
    if (!saved) return Unexpected{WriteProblem{WriteFailure::refused, u"TagLib did not save the tags"_s}};
  }
  if (const int unflushed = flushFile(copyName)) return Unexpected{fileSystemProblem(unflushed)};
  if (::rename(copyName.constData(), targetName.constData()) != 0) return Unexpected{fileSystemProblem(errno)};
  guard.path.clear();
  flushFolder(info.absolutePath());
  return kept;
}

int readWhole(const QByteArray& from, QByteArray* bytes, mode_t* mode) {
  const int in = ::open(from.constData(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return errno;
  struct stat facts {};
  if (::fstat(in, &facts) != 0) {
    const int problem = errno;
    ::close(in);
    return problem;
  }
  *mode = facts.st_mode & 07777;
  bytes->resize(qsizetype(facts.st_size));
  qsizetype done = 0;
  int problem = 0;
  while (done < bytes->size()) {
    const ssize_t got = ::read(in, bytes->data() + done, size_t(bytes->size() - done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) problem = errno;
    if (got <= 0) break;
    done += got;
  }
  ::close(in);
  bytes->resize(done);
  return problem;
}

int writeAll(int out, const char* data, qsizetype size) {
  for (qsizetype done = 0; done < size;) {
    const ssize_t put = ::write(out, data + done, size_t(size - done));
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return errno;
    done += put;
  }
  return 0;
}

// The length of the MPEG layer III frame whose header starts at `at`, or 0.
int mp3FrameLength(const QByteArray& b, qsizetype at) {
  if (at + 4 > b.size() || quint8(b[at]) != 0xFF || (quint8(b[at + 1]) & 0xE0) != 0xE0) return 0;
  const int version = (quint8(b[at + 1]) >> 3) & 3;  // 3: MPEG 1, 2: MPEG 2, 0: MPEG 2.5
  const int layer = (quint8(b[at + 1]) >> 1) & 3;     // 1: layer III
  const int rateIndex = quint8(b[at + 2]) >> 4;
  const int sampleIndex = (quint8(b[at + 2]) >> 2) & 3;
  const int padding = (quint8(b[at + 2]) >> 1) & 1;
  if (version == 1 || layer != 1 || rateIndex == 0 || rateIndex == 15 || sampleIndex == 3) return 0;
  static constexpr int mpeg1[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
  static constexpr int mpeg2[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
  static constexpr int rates[] = {44100, 48000, 32000};
  const int kbps = version == 3 ? mpeg1[rateIndex] : mpeg2[rateIndex];
  const int sampleRate = rates[sampleIndex] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
  return (version == 3 ? 144 : 72) * kbps * 1000 / sampleRate + padding;
}

// Where the audio of an MP3 begins: the first of three frames in a row after `from`.
qsizetype audioStartOf(const QByteArray& b, qsizetype from) {
  for (qsizetype at = from; at + 4 <= b.size(); ++at) {
    qsizetype next = at;
    int frames = 0;
    while (frames < 3) {
      const int length = mp3FrameLength(b, next);
      if (length <= 0) break;
      ++frames;
      next += length;
      if (next == b.size()) frames = 3;
    }
    if (frames == 3) return at;
  }
  return -1;
}

QByteArray synchsafe(qsizetype size) {
  QByteArray out(4, 0);
  for (int i = 3; i >= 0; --i, size >>= 7) out[i] = char(size & 0x7F);
  return out;
}

}  // namespace

bool claimsWholeFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = file.read(10);
  if (head.size() < 10 || !head.startsWith("ID3")) return false;
  qint64 size = 0;
  for (int i = 6; i <= 9; ++i) {
    if (quint8(head[i]) & 0x80) return false;
    size = (size << 7) | quint8(head[i]);
  }
  return size + 10 + ((quint8(head[5]) & 0x10) ? 10 : 0) >= file.size();
}

Expected<QSet<TagField>, WriteProblem> writeIntoCopy(const QString& path, const TagEdit& edit,
                                                     const QMap<TagField, QString>& wanted) {
  // TagLib would take the whole file for the tag and write the audio away.
  if (claimsWholeFile(path)) return Unexpected{WriteProblem{WriteFailure::damaged, u"the tag claims the whole file"_s}};
  return editThroughCopy(path, edit, wanted, copyFileInto, false);
}

Expected<QSet<TagField>, WriteProblem> rebuildDamagedMp3(const QString& path, const TagEdit& edit,
                                                         const QMap<TagField, QString>& wanted) {
  const CopyFill rebuilt = [](const QByteArray& from, int out, mode_t* mode) -> int {
    QByteArray bytes;
    if (const int problem = readWhole(from, &bytes, mode)) return problem;
    if (!bytes.startsWith("ID3") || bytes.size() < 10) return -1;
    const qsizetype audio = audioStartOf(bytes, 10);
    if (audio < 0) return -1;
    // The old block, cut to end where the audio begins, so TagLib reads what it holds and
    // writes one new tag in its place.
    QByteArray head = bytes.left(10);
    head[5] = char(quint8(head[5]) & ~0x10);
    head.replace(6, 4, synchsafe(audio - 10));
    if (const int problem = writeAll(out, head.constData(), head.size())) return problem;
    return writeAll(out, bytes.constData() + 10, bytes.size() - 10);
  };
  return editThroughCopy(path, edit, wanted, rebuilt, true);
}

ReadBack readBack(const QString& path, const QMap<TagField, QString>& toConfirm, const StoredTagsReader& reader) {
  const Expected<StoredTags, TagReadError> read = reader(path);
  if (!read) return {read.error().message, std::nullopt};
  ReadBack out;
  for (TagField field : {TagField::title, TagField::artist, TagField::album}) {
    const QString wanted = toConfirm.value(field).trimmed();
    if (!wanted.isEmpty() && wanted != storedValue(*read, field).trimmed()) {
      out.problem = QString();
      break;
    }
  }
  if (!toConfirm.isEmpty()) out.stored = *read;
  return out;
}

QString storedValue(const StoredTags& tags, TagField field) {
  switch (field) {
    case TagField::title: return tags.title;
    case TagField::artist: return tags.artist;
    case TagField::albumArtist: return tags.albumArtist;
    case TagField::album: return tags.album;
    case TagField::composer: return tags.composer;
    case TagField::genre: return tags.genre;
    case TagField::language: return tags.language;
    case TagField::year: return tags.year ? QString::number(*tags.year) : tags.yearText;
    case TagField::trackNumber: return tags.trackNumber ? QString::number(*tags.trackNumber) : tags.trackText;
  }
  return {};
}

}  // namespace pylo::tagwrite
