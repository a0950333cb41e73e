#include "data/library/taglib_text.h"

#include <QFile>

#include <taglib/aifffile.h>
#include <taglib/apefile.h>
#include <taglib/flacfile.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/oggflacfile.h>
#include <taglib/opusfile.h>
#include <taglib/vorbisfile.h>
#include <taglib/wavfile.h>

namespace pylo {

namespace {

template <typename F>
std::unique_ptr<TagLib::File> tryOpen(const QByteArray& name, bool properties) {
  auto file = std::make_unique<F>(name.constData(), properties);
  if (!file->isValid()) return nullptr;
  return file;
}

}  // namespace

std::unique_ptr<TagLib::File> openTagFile(const QString& path, bool readAudioProperties) {
  const QByteArray name = QFile::encodeName(path);
  const qsizetype dot = path.lastIndexOf(u'.');
  if (dot < 0) return nullptr;
  const QString ext = path.mid(dot + 1).toLower();
  const bool p = readAudioProperties;
  if (ext == u"mp3" || ext == u"aac") return tryOpen<TagLib::MPEG::File>(name, p);
  if (ext == u"m4a" || ext == u"mp4" || ext == u"m4b") return tryOpen<TagLib::MP4::File>(name, p);
  if (ext == u"flac") return tryOpen<TagLib::FLAC::File>(name, p);
  if (ext == u"ogg" || ext == u"oga") {
    if (auto vorbis = tryOpen<TagLib::Ogg::Vorbis::File>(name, p)) return vorbis;
    if (auto opus = tryOpen<TagLib::Ogg::Opus::File>(name, p)) return opus;
    return tryOpen<TagLib::Ogg::FLAC::File>(name, p);
  }
  if (ext == u"opus") return tryOpen<TagLib::Ogg::Opus::File>(name, p);
  if (ext == u"ape") return tryOpen<TagLib::APE::File>(name, p);
  if (ext == u"wav") return tryOpen<TagLib::RIFF::WAV::File>(name, p);
  if (ext == u"aiff" || ext == u"aif") return tryOpen<TagLib::RIFF::AIFF::File>(name, p);
  return nullptr;
}

}  // namespace pylo
