#include "tagged_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <taglib/attachedpictureframe.h>
#include <taglib/flacfile.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tpropertymap.h>

#include "data/library/taglib_text.h"
#include "support/audio_fixtures.h"

namespace pylo::test {

namespace {

// One short tone per format, made once for the whole test program.
QString templateOf(const QString& extension) {
  static QTemporaryDir folder;
  static QMutex lock;
  QMutexLocker guard(&lock);
  const QString path = folder.path() + QStringLiteral("/template.") + extension;
  if (!QFileInfo::exists(path)) {
    ToneSpec spec;
    spec.seconds = 0.5;
    if (!makeTone(path, spec)) return {};
  }
  return path;
}

TagLib::String taglibText(const QString& text) { return TagLib::String(text.toStdWString()); }

}  // namespace

bool makePlainFile(const QString& path) {
  const QString source = templateOf(QFileInfo(path).suffix().toLower());
  if (source.isEmpty()) return false;
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile::remove(path);
  return QFile::copy(source, path) && QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool makeTaggedFile(const QString& path, const QMap<QString, QStringList>& properties, const QByteArray& frontCover) {
  if (!makePlainFile(path)) return false;
  std::unique_ptr<TagLib::File> file = openTagFile(path, false);
  if (!file) return false;
  TagLib::PropertyMap map;
  for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
    TagLib::StringList values;
    for (const QString& value : it.value()) values.append(taglibText(value));
    map.insert(taglibText(it.key()), values);
  }
  file->setProperties(map);
  if (!frontCover.isEmpty()) {
    const TagLib::ByteVector bytes(frontCover.constData(), uint(frontCover.size()));
    if (auto* mpeg = dynamic_cast<TagLib::MPEG::File*>(file.get())) {
      auto* frame = new TagLib::ID3v2::AttachedPictureFrame;
      frame->setType(TagLib::ID3v2::AttachedPictureFrame::FrontCover);
      frame->setMimeType("image/png");
      frame->setPicture(bytes);
      mpeg->ID3v2Tag(true)->addFrame(frame);
    } else if (auto* flac = dynamic_cast<TagLib::FLAC::File*>(file.get())) {
      auto* picture = new TagLib::FLAC::Picture;
      picture->setType(TagLib::FLAC::Picture::FrontCover);
      picture->setMimeType("image/png");
      picture->setData(bytes);
      flac->addPicture(picture);
    }
  }
  return file->save();
}

}  // namespace pylo::test
