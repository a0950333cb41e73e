#include "data/audio/loudness_reader.h"

#include <QDebug>
#include <QFile>

#include <taglib/aifffile.h>
#include <taglib/apefile.h>
#include <taglib/apetag.h>
#include <taglib/flacfile.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/oggflacfile.h>
#include <taglib/opusfile.h>
#include <taglib/vorbisfile.h>
#include <taglib/wavfile.h>
#include <taglib/xiphcomment.h>

#include "core/async/workers.h"
#include "data/audio/loudness_walkers.h"
#include "data/library/taglib_text.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

QStringList qtTexts(const TagLib::StringList& values) {
  QStringList texts;
  texts.reserve(qsizetype(values.size()));
  for (const TagLib::String& value : values) texts.append(qtText(value));
  return texts;
}

VorbisTags vorbisTags(const TagLib::Ogg::XiphComment* comments) {
  VorbisTags tags;
  if (!comments) return tags;
  for (const auto& [name, values] : comments->fieldListMap()) {
    const QString key = qtText(name).toUpper();
    QStringList* list = key == u"REPLAYGAIN_TRACK_GAIN"_s   ? &tags.trackGain
                        : key == u"REPLAYGAIN_TRACK_PEAK"_s ? &tags.trackPeak
                        : key == u"REPLAYGAIN_ALBUM_GAIN"_s ? &tags.albumGain
                        : key == u"REPLAYGAIN_ALBUM_PEAK"_s ? &tags.albumPeak
                                                            : &tags.others[key];
    list->append(qtTexts(values));
  }
  return tags;
}

Id3Tags id3Tags(TagLib::MPEG::File& file) {
  if (!file.hasID3v2Tag()) return {};
  return {id3UserTexts(*file.ID3v2Tag())};
}

ApeTags apeTags(TagLib::APE::Tag* ape) {
  ApeTags tags;
  if (!ape) return tags;
  for (const auto& [key, item] : ape->itemListMap()) {
    if (item.type() == TagLib::APE::Item::Text) tags.items.append({qtText(item.key()), qtText(item.toString())});
  }
  return tags;
}

AudioTags tagsOf(TagLib::File& file) {
  if (auto* mpeg = dynamic_cast<TagLib::MPEG::File*>(&file)) return id3Tags(*mpeg);
  if (dynamic_cast<TagLib::MP4::File*>(&file)) return Mp4Tags{};
  if (dynamic_cast<TagLib::RIFF::File*>(&file)) return RiffTags{};
  if (auto* flac = dynamic_cast<TagLib::FLAC::File*>(&file)) return vorbisTags(flac->xiphComment(false));
  if (auto* ogg = dynamic_cast<TagLib::Ogg::File*>(&file)) {
    return vorbisTags(dynamic_cast<TagLib::Ogg::XiphComment*>(ogg->tag()));
  }
  if (auto* ape = dynamic_cast<TagLib::APE::File*>(&file)) return apeTags(ape->APETag(false));
  return OtherTags{};
}

// Runs `action` on the file opened for reading; the file is closed on every path.
template <typename Action>
auto reading(const QString& path, Action action) -> std::optional<decltype(action(std::declval<QIODevice&>()))> {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return action(file);
}

}  // namespace

Expected<AudioTags, QString> readAudioTags(const QString& path) {
  const TagFile file = openTagFileReadOnly(path, false);
  if (!file) return Unexpected{u"unreadable tags"_s};
  return tagsOf(*file);
}

Expected<Loudness, QString> loudnessOfFile(const QString& path, bool headerGainApplied) {
  const Expected<AudioTags, QString> tags = readAudioTags(path);
  if (!tags) return Unexpected{tags.error()};
  std::optional<Loudness> values;
  if (std::holds_alternative<Mp4Tags>(*tags)) {
    values = reading(path, [headerGainApplied](QIODevice& file) {
      const Loudness named = loudnessOfNamed(mp4FreeformText(file));
      const std::optional<double> header = headerGainApplied ? std::nullopt : mp4OpusOutputGainDb(file);
      return header ? withHeaderGain(named, *header) : named;
    });
  } else if (std::holds_alternative<RiffTags>(*tags)) {
    values = reading(path, [](QIODevice& file) {
      const std::optional<NamedTexts> id3 = chunkId3(file);
      return id3 ? loudnessOfNamed(*id3) : Loudness{};
    });
  } else if (headerGainApplied || !std::holds_alternative<VorbisTags>(*tags)) {
    values = loudnessOfTags(*tags);
  } else {
    values = reading(path, [&tags](QIODevice& file) {
      const std::optional<double> header = opusHeaderGainDb(file);
      return header ? withHeaderGain(loudnessOfTags(*tags), *header) : loudnessOfTags(*tags);
    });
  }
  if (!values) return Unexpected{u"unreadable file"_s};
  return *values;
}

LoudnessFileReader loudnessReader = &loudnessOfFile;

QCoro::Task<Loudness> readLoudness(QString path, std::chrono::milliseconds deadline) {
  auto read = [reader = loudnessReader, path]() -> Loudness {
    if (!reader) return Loudness{};
    const Expected<Loudness, QString> values = reader(path, true);
    return values ? *values : Loudness{};
  };
  QCoro::Task<WorkerResult<Loudness>> working = runWorker(std::move(read), u"loudness"_s, {.deadline = deadline});
  const WorkerResult<Loudness> result = co_await std::move(working);
  if (result) co_return Loudness(*result);
  qDebug().noquote() << u"Pylo: loudness read failed ("_s + result.error().message + u")"_s;
  co_return Loudness{};
}

}  // namespace pylo
