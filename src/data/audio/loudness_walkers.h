#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <optional>

#include "domain/audio/loudness_tags.h"

namespace TagLib::ID3v2 {
class Tag;
}

namespace pylo {

// Walkers over the headers of untrusted song files. Each reads only the bytes it needs,
// seeks over media data, stays inside the device and answers none on anything malformed.

// Where a WAV or AIFF file keeps its ID3v2 tag: the tag's offset and length, both checked
// against its chunk and the file.
struct ByteSpan {
  qint64 offset = 0;
  qint64 length = 0;
  bool operator==(const ByteSpan&) const = default;
};
std::optional<ByteSpan> chunkId3Span(QIODevice& file);
// The user-defined text entries of that tag, parsed by the tag reader.
std::optional<NamedTexts> chunkId3(QIODevice& file);
// The user-defined text entries of an ID3v2 tag: description to text, in frame order.
NamedTexts id3UserTexts(const TagLib::ID3v2::Tag& tag);
// The same of a tag held whole in `tag`; none when it does not parse.
std::optional<NamedTexts> parseId3UserTexts(const QByteArray& tag);

// An MP4 file's freeform items ("----"): lower-cased name to text, the first text of each name.
NamedTexts mp4FreeformText(QIODevice& file);
// The output gain in dB of the first Opus track of an MP4 file.
std::optional<double> mp4OpusOutputGainDb(QIODevice& file);
// The output gain in dB of the Opus header among the first pages of an Ogg file.
std::optional<double> opusHeaderGainDb(QIODevice& file);

}  // namespace pylo
