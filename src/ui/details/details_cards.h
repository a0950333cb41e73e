#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/text/dates.h"
#include "domain/library/track.h"
#include "domain/listening/listen_queries.h"
#include "ui/details/details_rules.h"

namespace pylo {

class L;

// What was read of a song's file; each part absent until known.
struct SongFileFacts {
  std::optional<QString> path;
  std::optional<qint64> bytes;
  std::optional<int> kbps;
  std::optional<int> sampleRate;
};

// What the listener filed about the song.
struct SongMarks {
  QStringList tags;
  std::optional<int> stars;  // half stars 0..10; none when not rated
  bool liked = false;
  QString note;
};

// How the song was listened to: its play count and its figures in the listening log.
struct SongPlays {
  qint64 plays = 0;
  listen_queries::SongListening heard;
};

// One line of a card: its label's catalogue key, the value, and whether the value is in the
// accent.
struct DetailsRow {
  QString labelKey;
  QString value;
  bool highlight = false;
  bool operator==(const DetailsRow&) const = default;
};

// A titled card of rows. Cards without rows are not made.
struct DetailsCard {
  QString titleKey;
  QList<DetailsRow> rows;
};

struct DetailsFacts {
  const Track& track;
  SongMarks marks;
  SongPlays plays;
  SongFileFacts file;
  bool loaded = false;  // the file's facts have been read (or given up on)
  UiLocale locale;
};

// The cards of the details page in their order: tags, audio, file and stats. Rows whose
// feature this build lacks (the cloud, server names) are left out.
QList<DetailsCard> detailsCards(const L& words, const DetailsFacts& facts);

}  // namespace pylo
