#include "domain/audio/loudness_tags.h"

#include <QRegularExpression>
#include <cmath>
#include <type_traits>

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

constexpr double kMaxGainDb = 30.0;

std::optional<double> validGain(double db) {
  if (!std::isfinite(db) || std::abs(db) > kMaxGainDb) return std::nullopt;
  return db;
}

std::optional<QString> firstOf(const QStringList& values) {
  if (values.isEmpty()) return std::nullopt;
  return values.first();
}

std::optional<QString> firstOther(const VorbisTags& tags, const QString& name) {
  const auto found = tags.others.constFind(name);
  return found == tags.others.constEnd() ? std::nullopt : firstOf(*found);
}

std::optional<double> vorbisGain(const VorbisTags& tags, const QString& r128Name, const QStringList& replayGain) {
  if (const std::optional<double> r128 = parseR128Gain(firstOther(tags, r128Name))) return r128;
  return parseGainDb(firstOf(replayGain));
}

Loudness loudnessOfVorbis(const VorbisTags& tags) {
  return {.albumGainDb = vorbisGain(tags, u"R128_ALBUM_GAIN"_s, tags.albumGain),
          .albumPeak = parsePeak(firstOf(tags.albumPeak)),
          .gainDb = vorbisGain(tags, u"R128_TRACK_GAIN"_s, tags.trackGain),
          .peak = parsePeak(firstOf(tags.trackPeak))};
}

void fillOnce(std::optional<double>& field, std::optional<double> value) {
  if (!field) field = value;
}

}  // namespace

std::optional<double> parseGainDb(const std::optional<QString>& text) {
  if (!text) return std::nullopt;
  static const QRegularExpression number(u"-?[0-9]+(\\.[0-9]+)?"_s);
  const QRegularExpressionMatch match = number.match(text->trimmed());
  if (!match.hasMatch()) return std::nullopt;
  bool ok = false;
  const double db = match.captured().toDouble(&ok);
  return ok ? validGain(db) : std::nullopt;
}

std::optional<double> parsePeak(const std::optional<QString>& text) {
  if (!text) return std::nullopt;
  QString cleaned = *text;
  cleaned.remove(QChar(u'\0'));
  bool ok = false;
  const double peak = cleaned.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(peak) || peak <= 0) return std::nullopt;
  return peak;
}

std::optional<double> parseR128Gain(const std::optional<QString>& text) {
  bool ok = false;
  const qlonglong q78 = text.value_or(QString()).trimmed().toLongLong(&ok, 10);
  if (!ok || q78 < -32768 || q78 > 32767) return std::nullopt;
  return validGain(double(q78) / 256.0 + 5.0);
}

Loudness loudnessOfNamed(const NamedTexts& entries) {
  Loudness reading;
  for (const auto& [key, value] : entries) {
    const QString name = key.toLower().remove(u'_');
    if (name == u"replaygaintrackgain"_s) {
      fillOnce(reading.gainDb, parseGainDb(value));
    } else if (name == u"replaygaintrackpeak"_s) {
      fillOnce(reading.peak, parsePeak(value));
    } else if (name == u"replaygainalbumgain"_s) {
      fillOnce(reading.albumGainDb, parseGainDb(value));
    } else if (name == u"replaygainalbumpeak"_s) {
      fillOnce(reading.albumPeak, parsePeak(value));
    }
  }
  return reading;
}

Loudness loudnessOfTags(const AudioTags& tags) {
  return std::visit(
      [](const auto& kind) -> Loudness {
        using Kind = std::decay_t<decltype(kind)>;
        if constexpr (std::is_same_v<Kind, VorbisTags>) {
          return loudnessOfVorbis(kind);
        } else if constexpr (std::is_same_v<Kind, Id3Tags>) {
          return loudnessOfNamed(kind.userTexts);
        } else if constexpr (std::is_same_v<Kind, ApeTags>) {
          return loudnessOfNamed(kind.items);
        } else {
          return Loudness{};
        }
      },
      tags);
}

Loudness withHeaderGain(Loudness reading, double headerDb) {
  if (headerDb == 0) return reading;
  const double peakScale = std::pow(10.0, -headerDb / 20.0);
  for (std::optional<double>* gain : {&reading.gainDb, &reading.albumGainDb}) {
    if (*gain) **gain += headerDb;
  }
  for (std::optional<double>* peak : {&reading.peak, &reading.albumPeak}) {
    if (*peak) **peak *= peakScale;
  }
  return reading;
}

}  // namespace pylo
