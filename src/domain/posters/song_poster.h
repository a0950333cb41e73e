#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

#include "core/theme/colour.h"
#include "domain/library/track.h"

namespace pylo {

enum class PosterTheme { paper, ink, tinted };
enum class PosterSizePreset { small, standard, large, xl };
enum class PosterAccentChoice { automatic, amber, teal, rose, lime };

// How much larger than the standard size a preset exports.
double posterScale(PosterSizePreset size);

// Everything the user can choose on a song's poster; edited in place while the poster screen is open.
struct SongPosterSpec {
  QString title, artist, album, genre, format, tags, listenerName;
  int year = 0;
  int trackNumber = 0;
  qint64 durationSeconds = 0;
  qint64 plays = 0;
  std::optional<QString> artPath;
  std::optional<QString> artUrl;
  std::optional<QString> backgroundPhoto;
  double photoOpacity = 0.15;
  QString numberOverride, spineOverride, catalogOverride;
  QString playsWord = QStringLiteral("plays");
  QString artistLabel = QStringLiteral("artist");
  QString albumLabel = QStringLiteral("album");
  QString genreLabel = QStringLiteral("genre");
  QString durationLabel = QStringLiteral("duration");
  QString formatLabel = QStringLiteral("format");
  QString tagsLabel = QStringLiteral("tags");
  PosterTheme theme = PosterTheme::paper;
  PosterSizePreset size = PosterSizePreset::standard;
  PosterAccentChoice accent = PosterAccentChoice::automatic;
  QString customAccent, customBackground, inkHex, subHex;
  bool showArt = true, showTitle = true, showYear = true, showNumber = true, showName = true, showPlays = true,
       showArtist = true, showAlbum = true, showGenre = true, showDuration = true, showFormat = true,
       showTags = true, showTicks = true, showSpine = true, showCatalog = true, showQr = true, showFrame = true;

  static SongPosterSpec fromTrack(const Track& track, std::optional<QString> artUrl, qint64 plays,
                                  const QStringList& tags, const QString& listenerName);
  // The reference's extension (query and fragment dropped), upper-cased, when it is 1 to 5
  // letters and digits; otherwise empty.
  static QString formatOf(const QString& reference);
};

struct PosterTick {
  bool major = false;
};

// What a drawing of the poster computes from its spec.
struct PosterDerived {
  Argb backgroundColor = 0, inkColor = 0, subColor = 0, accentColor = 0;
  ArtGradient gradient;
  QString yearText, durationText, numberText, tagsText, spineText, catalogText;
  QUrl link;
  QList<PosterTick> ticks;

  // `tint` is the first colour of the cover's tint pair; `site` the product site's address.
  static PosterDerived from(const SongPosterSpec& spec, std::optional<Argb> tint, const QUrl& site);
  // The song's catalogue number, 10000 to 99999, from its title, artist and album.
  static int catalogFor(const Track& track);
  static int catalogOf(const QString& title, const QString& artist, const QString& album);
  // The song's page on the product site: "/t/<number>" with the title and artist as "t" and "a".
  static QUrl linkFor(int catalog, const QString& artist, const QString& title, const QUrl& site);
};

// "#RRGGBB", "RRGGBB" or "AARRGGBB"; anything else is no colour.
std::optional<Argb> readPosterColour(const QString& text);
// A tick every 15 s (30 s past 8 minutes, doubled until at most 96 intervals); majors on minutes.
QList<PosterTick> posterTicks(qint64 seconds);

}  // namespace pylo
