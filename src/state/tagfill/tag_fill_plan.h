#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <optional>

#include "data/media/media_ops.h"
#include "data/musicbrainz/tag_suggestion.h"
#include "domain/library/track.h"

namespace pylo {

// One proposed change of a song's tag.
struct TagChange {
  TagField field = TagField::title;
  QString current;    // what the song has now, trimmed
  QString suggested;  // trimmed, never empty
  bool accepted = false;
  bool supported = false;  // the file's format can hold the field
  bool operator==(const TagChange&) const = default;
};

// The changes proposed for one song, in field order; never empty.
struct TagFillPlan {
  TrackPtr track;
  QList<TagChange> changes;
  int score = 0;
  bool bySound = false;

  // The changes both accepted and supported, in order.
  QList<TagChange> accepted() const;

  // None when the suggestion changes nothing. `onlyEmpty` ticks only changes to blank fields;
  // `unread` holds stored texts the library could not read as numbers (year, track number).
  static std::optional<TagFillPlan> from(TrackPtr track, const TagSuggestion& suggestion, bool onlyEmpty,
                                         const QMap<TagField, QString>& unread = {});
  // The song's present value, else the stored text the library could not read.
  static QString current(const Track& track, TagField field, const QMap<TagField, QString>& unread);
  // The suggestion only adds a qualifier ("Song" to "Song (Remastered 2011)").
  static bool onlyAddsQualifier(const QString& current, const QString& suggested);
  // The suggested genre is already one of the current value's genres, ignoring case and marks.
  static bool genreListed(const QString& current, const QString& suggested);
};

// The name of a field as the history and the cloud copy store it ("title", "trackNumber").
QString tagFieldName(TagField field);

inline constexpr TagField allTagFields[] = {TagField::title,    TagField::artist, TagField::albumArtist,
                                            TagField::album,    TagField::composer, TagField::year,
                                            TagField::trackNumber, TagField::genre, TagField::language};

}  // namespace pylo
