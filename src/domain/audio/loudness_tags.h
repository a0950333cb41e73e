#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <variant>

#include "domain/library/track_marks.h"

namespace pylo {

// Key and text pairs in the order the file holds them.
using NamedTexts = QList<std::pair<QString, QString>>;

// What the tag reader found in a file, by the kind of tag it carries.
struct Id3Tags {
  NamedTexts userTexts;  // the user-defined text entries: description to text
};
struct Mp4Tags {};
struct RiffTags {};  // WAV and AIFF: the tag sits in a chunk of its own
struct VorbisTags {
  QStringList trackGain;
  QStringList trackPeak;
  QStringList albumGain;
  QStringList albumPeak;
  QHash<QString, QStringList> others;  // every other comment by upper-cased name
};
struct ApeTags {
  NamedTexts items;
};
struct OtherTags {};
using AudioTags = std::variant<Id3Tags, Mp4Tags, RiffTags, VorbisTags, ApeTags, OtherTags>;

// The first number in the text ("+3.10 dB" gives 3.1); none past 30 dB either way.
std::optional<double> parseGainDb(const std::optional<QString>& text);
// A positive, finite number; NUL characters and surrounding blanks are ignored.
std::optional<double> parsePeak(const std::optional<QString>& text);
// An Opus R128 gain: a Q7.8 whole number of dB relative to the 5 dB louder reference level.
std::optional<double> parseR128Gain(const std::optional<QString>& text);

// ReplayGain entries under any spelling of case and underscores; the first valid entry of
// each field counts.
Loudness loudnessOfNamed(const NamedTexts& entries);
// Vorbis comments prefer the R128 gains; ID3 and APE tags take their named entries.
Loudness loudnessOfTags(const AudioTags& tags);
// The reading of a stream whose header already shifts its level by `headerDb`.
Loudness withHeaderGain(Loudness reading, double headerDb);

}  // namespace pylo
