#include "data/library/taglib_text.h"

#include <QFile>
#include <type_traits>

#include <taglib/aifffile.h>
#include <taglib/apefile.h>
#include <taglib/flacfile.h>
#include <taglib/id3v2framefactory.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/oggflacfile.h>
#include <taglib/opusfile.h>
#include <taglib/vorbisfile.h>
#include <taglib/wavfile.h>

#include "data/library/tag_read_stream.h"

namespace pylo {

namespace {

template <typename F>
using Kind = std::type_identity<F>;

// Calls `open` with the TagLib class (or, for Ogg, the classes in turn) that the extension of
// `path` names; the first valid answer wins.
template <typename Result, typename Open>
Result openByExtension(const QString& path, Open open) {
  const qsizetype dot = path.lastIndexOf(u'.');
  if (dot < 0) return {};
  const QString ext = path.mid(dot + 1).toLower();
  if (ext == u"mp3" || ext == u"aac") return open(Kind<TagLib::MPEG::File>{});
  if (ext == u"m4a" || ext == u"mp4" || ext == u"m4b") return open(Kind<TagLib::MP4::File>{});
  if (ext == u"flac") return open(Kind<TagLib::FLAC::File>{});
  if (ext == u"ogg" || ext == u"oga") {
    if (Result vorbis = open(Kind<TagLib::Ogg::Vorbis::File>{})) return vorbis;
    if (Result opus = open(Kind<TagLib::Ogg::Opus::File>{})) return opus;
    return open(Kind<TagLib::Ogg::FLAC::File>{});
  }
  if (ext == u"opus") return open(Kind<TagLib::Ogg::Opus::File>{});
  if (ext == u"ape") return open(Kind<TagLib::APE::File>{});
  if (ext == u"wav") return open(Kind<TagLib::RIFF::WAV::File>{});
  if (ext == u"aiff" || ext == u"aif") return open(Kind<TagLib::RIFF::AIFF::File>{});
  return {};
}

template <typename F>
std::unique_ptr<F> onStream(TagLib::IOStream* stream, bool properties) {
  // The classes whose tags may hold ID3v2 frames take the frame factory their file-name
  // constructors use.
  if constexpr (std::is_same_v<F, TagLib::MPEG::File> || std::is_same_v<F, TagLib::FLAC::File>) {
    return std::make_unique<F>(stream, TagLib::ID3v2::FrameFactory::instance(), properties);
  } else {
    return std::make_unique<F>(stream, properties);
  }
}

}  // namespace

std::unique_ptr<TagLib::File> openTagFile(const QString& path, bool readAudioProperties) {
  const QByteArray name = QFile::encodeName(path);
  return openByExtension<std::unique_ptr<TagLib::File>>(path, [&]<typename F>(Kind<F>) -> std::unique_ptr<TagLib::File> {
    auto file = std::make_unique<F>(name.constData(), readAudioProperties);
    if (!file->isValid()) return nullptr;
    return file;
  });
}

TagFile openTagFileReadOnly(const QString& path, bool readAudioProperties) {
  const QByteArray name = QFile::encodeName(path);
  return openByExtension<TagFile>(path, [&]<typename F>(Kind<F>) -> TagFile {
    auto stream = std::make_unique<TagReadStream>(name);
    if (!stream->isOpen()) return {};
    std::unique_ptr<F> file = onStream<F>(stream.get(), readAudioProperties);
    if (!file->isValid()) return {};
    return TagFile(std::move(stream), std::move(file));
  });
}

}  // namespace pylo
